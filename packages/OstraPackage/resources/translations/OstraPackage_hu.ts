<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translation>Thunderbolt</translation>
    </message>
</context>
<context>
    <name>SectionAppMode</name>
    <message>
        <source>Add applications</source>
        <translation>Alkalmazások hozzáadása</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Alkalmazásonkénti színmód</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Váltás a megadott színmódra a használt alkalmazástól függően</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Színmód kiválasztása</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Az alkalmazásonkénti színmód átmenetileg ki van kapcsolva, mert a bemeneti forrás HDR-tartalmat küld.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Ütköző funkciók</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>A funkció bekapcsolásához előbb kapcsolja ki az intelligens forgatókönyv-asszisztenst.</translation>
    </message>
</context>
<context>
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>A monitorbeállítások automatikus váltása a rendszer Fókusz módja szerint</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Művelet beállítása</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Engedélyezze, hogy a Vistrel 2 hozzáférjen a Fókusz módokhoz. Ezután a Fókusz módok itt jelennek meg.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Hozzáférés megadása</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Felbontásértesítés</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Bekapcsolásjelző LED</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatikus kikapcsolás</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Bemenet automatikus keresése</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Automatikus keresés időköze</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Folyamatos töltés</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Töltés bekapcsolt állapotban</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Készenléti töltés</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Töltés kikapcsolt állapotban</translation>
    </message>
    <message>
        <source>QRV</source>
        <translation>QRV</translation>
    </message>
    <message>
        <source>FreeSync Premium</source>
        <translation>FreeSync Premium</translation>
    </message>
    <message>
        <source>USB-C Configuration</source>
        <translation>USB-C-konfiguráció</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Mély alvás</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB PC-tartomány</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Háttérvilágítás vezérlése</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Az USB-C™ technológia korlátai miatt az USB átviteli sebessége a konfigurációtól függően változik. Válasszon az igényeinek megfelelő konfigurációs csatornát:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Frissítési gyakoriság: %2 x %3 @ %4 Hz
USB-átviteli sebesség: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>a videokártya gyártójának webhelye</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Az OSD-menü nyelvének beállítása.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Annak beállítása, hogy a monitor megjelenítse-e az ajánlott felbontásról szóló értesítést, amikor új bemeneti forrást észlel.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>A natív felbontáson működő monitoron a különböző bemeneti forrásokból érkező kép torznak vagy megnyújtottnak tűnhet. Ha minden forrástípusnál optimális megjelenítést szeretne, a Megjelenítési mód funkcióval állítson be megfelelő képarányt a bemeneti forrásokhoz.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Annak az időnek a beállítása, amely után a készenléti módban lévő monitor automatikusan kikapcsol.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Az elérhető bemeneti forrás automatikus felismerése és kiválasztása.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Az automatikus keresés időköze az igényekhez igazítható, így a váltások zökkenőmentesek. A rövid beállítás gyorsabban keres, de befolyásolhatja az eszközök kompatibilitását, ezért az optimális működéshez a normál beállítás ajánlott.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Ha ez a funkció ki van kapcsolva, az USB-C™ port nem kap áramot, amíg a monitor készenléti módban van. Ha azt szeretné, hogy az USB-C™ port készenléti módban is áramot kapjon, állítsa a beállítást Be értékre.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Ha a „Töltés bekapcsolt állapotban” és a „Készenléti töltés” funkció is be van kapcsolva, a csatlakoztatott eszköz %1 porton vagy hubon keresztül felébresztheti a monitort a készenléti módból.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Csak akkor érhető el, ha az USB-C Awake funkció Be értékre van állítva.)
Ha bekapcsolja ezt a funkciót, az USB-C™ port és az USB-hub akkor is ellát áramot, amikor a monitor ki van kapcsolva.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Az eszköz töltése a(z) %1 upstream porton keresztül. A „Töltés bekapcsolt állapotban” kikapcsolásával a „Készenléti töltés” is kikapcsol.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Az eszközök töltése %1 porton és hubon keresztül készenléti módban is, ha az USB-C Awake és a „Töltés bekapcsolt állapotban” funkció is be van kapcsolva.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Az eszközök töltése %1 porton és hubon keresztül kikapcsolt állapotban is, ha az USB-C Awake be van kapcsolva.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>A QRV (Quavera) a monitor válaszidejét szabályozza. Elsődleges célja a képernyő késleltetésének csökkentése, hogy a versenyszerűen játszók a lehető legjobb teljesítményt érjék el. Az optimális képminőség érdekében ajánlott a QRV beállítást „Magas” értéken hagyni.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>A FreeSync Premium be- és kikapcsolása.&lt;br&gt;A FreeSync funkcióval rendelkező monitorok játék közben megszüntetik a képszakadást, az akadozást és a remegést. Ha ez a funkció be van kapcsolva, a FreeSync és a HDR funkció aktiválódik, feltéve, hogy a monitor és a videokártya támogatja, és HDR-tartalom érkezik a bemenetre. Az elérhető FreeSync funkciók a tartalomtól függően eltérhetnek.&lt;br&gt;A FreeSync™ teljesítményével kapcsolatos kérdésekben tájékozódjon itt: %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Ha be van kapcsolva, a monitor a bekapcsológomb megnyomásakor mély alvó állapotba lép, és kevesebb energiát fogyaszt. Ha ki van kapcsolva, a monitor a bekapcsológomb megnyomásakor csak a háttérvilágítást kapcsolja ki, mély alvás nélkül, így gyorsabban felébreszthető.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Az RGB PC-tartomány a színértékek ábrázolásának módja a számítógépes grafikában: az egyes színcsatornák (vörös, zöld és kék) értéke 0 és 255 vagy 16 és 235 között lehet. A két tartományt különböző helyzetekben használják. Válassza azt a lehetőséget, amely megfelel a csatlakoztatott eszköz RGB-tartomány-beállításának.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Ez a funkció csak akkor érhető el, ha a bemenet HDR-kompatibilis. Bekapcsolása után a monitor villoghat HDR-tartalom lejátszásakor, mert a háttérvilágítás a tartalomtól függően dinamikusan változik. Ez normális jelenség. Igény szerint kikapcsolhatja a funkciót.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>A monitor rendszerbeállításai</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatikus elforgatás</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Képernyő elforgatása</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Színmód / Fényerő</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Színmódhoz kötés</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Egyenletesség</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Ha be van kapcsolva, ez a funkció kiegyenlíti a fényerő eltéréseit a kijelző teljes felületén, így az egész kép egyenletesen világosnak látszik. Ha nagy kontrasztra és fényerőre van szüksége, kapcsolja ki a funkciót.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Ha a rUdured Avoze Radi be van kapcsolva, a VL2 az aktuális számítógéphez legjobban illő színbeállítást választja.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Színegyeztetés célja</translation>
    </message>
    <message>
        <source>MacBook</source>
        <translation>MacBook</translation>
    </message>
    <message>
        <source>iPad</source>
        <translation>iPad</translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Egyéb eszköz</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>A kijelző nélküli Apple-eszközök az Apple-hez külön hangolt színbeállítást kapnak.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Szoftveres halványítás</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Az összes monitor fényerejének szinkronizálása</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Élesség</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Színtartomány</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Színhőmérséklet</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Árnyalat</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Szín visszaállítása</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-profil</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>A Prismelo vezérli</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>A monitor nem állította vissza a színeket.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Színek visszaállítása…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Vörös</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cián</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Bíbor</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Fényerő-beállítások.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Szoftveres halványítás</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>A szoftveres halványítás bekapcsolásával a fényerő szoftveresen tovább csökkenthető.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Amíg a(z) %1 be van kapcsolva, a szoftveres halványítás átmenetileg nem működik.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Kapcsolja be a Pavrel Control funkciót, ha a Mac-billentyűzet F1/F2 fényerőgombjaival szeretné állítani a monitor fényerejét. Mindig annak a monitornak a fényereje változik, amelyen az egérmutató van.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 használata a Pavrel Control funkcióban</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Az F14 és az F15 használata alternatív fényerőgombként. Bizonyos külső billentyűzeteknél hasznos lehet.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Fényerő-szinkronizálás</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>A fényerő-szinkronizálás bekapcsolásával az összes monitor fényereje automatikusan azonos vizuális szintre áll. Emellett kiválaszthat egy automatikus vezérlésű érzékelőt is, amely érzékeli a környezeti fényt, és ahhoz igazítja a képernyő fényerejét.</translation>
    </message>
    <message>
        <source>(rUdured Avoze Radi)</source>
        <translation>(rUdured Avoze Radi)</translation>
    </message>
    <message>
        <source>rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>A Prismelo vezérli</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>A monitor színeit a Prismelo vezérli, ezért a rUdured Avoze Radi átmenetileg nem érhető el. A funkció bekapcsolásához zárja be a Prismelo alkalmazást.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Kattintson a részletekért</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Próbálja meg módosítani a képernyő fényerejét.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Kékfény-csökkentés Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Kékfény-csökkentés</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Színtévesztés</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>A színmód váltása az összes hozzá kötött beállításra kiterjed.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>A következő beállítások mind össze vannak kötve:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>ICC-profilok automatikus szinkronizálása ezzel: %1, a monitor pontos színvisszaadásáért.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>A Telcora funkcióról</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>A szoftveres halványítás nem érhető el: ez az asztal nem tud áttetsző ablakokat megjeleníteni (nem fut kompozitáló ablakkezelő).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Beépített kijelző fényereje</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kattintson a(z)</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>ikonra az összes csatlakoztatott kijelző fényerejének szinkronizálásához.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Színtévesztés</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>A(z) %1 ebben a módban nem támogatott. A funkció bekapcsolásához ellenőrizze a rendszerbeállításokat.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Vörös: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Zöld: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Közvetlen keresés</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Próbálja ki a ChatGPT-t</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Keresőszolgáltatás</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
</context>
<context>
    <name>VxDpiScalingWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Méretezett felbontás</translation>
    </message>
</context>
<context>
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>1. lépés
Kapcsolja be</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel beállítása</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Adjon meg egyéni beállításokat a Mac Fókusz módjaihoz.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>2. lépés
Nyissa meg a beállításokat</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Engedélyezze, hogy a Vistrel 2 hozzáférjen a Fókusz módokhoz. Ezután a Fókusz módok itt jelennek meg.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Hozzáférés megadása</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Adjon meg egyéni beállításokat a rendszer Fókusz módjaihoz.</translation>
    </message>
</context>
<context>
    <name>VxHDRWidget</name>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Due to macOS scaling settings, HDR is temporarily unavailable. Please try turning off HiDPI or lowering the resolution.</source>
        <translation>A macOS méretezési beállításai miatt a HDR átmenetileg nem érhető el. Kapcsolja ki a HiDPI módot, vagy csökkentse a felbontást.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>A(z) %1 ebben a módban nem támogatott. A funkció bekapcsolásához ellenőrizze a rendszerbeállításokat.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>A kijelző automatikus beállítása nagy dinamikatartományú tartalom megjelenítéséhez.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR-rendszerbeállítás</translation>
    </message>
</context>
<context>
    <name>VxHiDPIWidget</name>
    <message>
        <source>HiDPI</source>
        <translation>HiDPI</translation>
    </message>
    <message>
        <source>Low DPI</source>
        <translation>Alacsony DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>A jelenleg kiválasztott felbontás csak a HiDPI módot támogatja.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>A jelenleg kiválasztott felbontás csak az alacsony DPI-t támogatja. HiDPI-lehetőségekhez válasszon másik felbontást.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>A HiDPI mód kihasználja a nagy pixelsűrűséget: gyakorlatilag megduplázza a képernyő felbontását, miközben a kezelőfelület elemeinek fizikai mérete nem változik. Kapcsolja be, és élvezze a kiváló képminőséget.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Bemeneti forrás</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Bemenet</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Kékfény-csökkentés Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Kékfény-csökkentés</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Napkeltétől napnyugtáig</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>A(z) %1 ebben a módban nem támogatott. A funkció bekapcsolásához ellenőrizze a rendszerbeállításokat.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Tartományon kívül</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>A napkelte időpontja 00:00 és 11:59, a napnyugtáé 12:00 és 23:59 között állítható be.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadián mód</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>A színtónusokat automatikusan a helyi időhöz és a természetes napi ritmushoz igazítja, hogy egész nap kényelmes legyen.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Napkelte</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Napnyugta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Instabil internetkapcsolat vagy egyéb probléma miatt a rendszer nem tudta lekérni a napnyugta és a napkelte idejét. Váltson kézi módra.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Az időjárásadatokat szolgáltatja:</translation>
    </message>
</context>
<context>
    <name>VxLumetraPlusWidget</name>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Brightness sync follows the sensor of another monitor. Please choose this monitor&apos;s sensor to enable this function.</source>
        <translation>A fényerő-szinkronizálás egy másik monitor érzékelőjét követi. A funkció bekapcsolásához válassza ennek a monitornak az érzékelőjét.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>A(z) %1 ebben a módban nem támogatott. A funkció bekapcsolásához ellenőrizze a rendszerbeállításokat.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 funkcióról</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Az egyéni igények érdekében a(z) %1 lehetővé teszi a képernyő fényerejének kézi szabályozását. Megtanulja és rögzíti az utolsó módosítást, és ennek alapján finomítja az automatikus fényerő-szabályozás görbéjét, hogy jobban igazodjon az Ön igényeihez.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Fényerő + színhőmérséklet</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Fénymérő</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Érzékelő érzékenysége</translation>
    </message>
</context>
<context>
    <name>VxPIPPBPWidget</name>
    <message>
        <source>PIP / PBP</source>
        <translation>PIP / PBP</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PBP</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Do you want to turn off PBP Mode and %1?</source>
        <translation>Kikapcsolja a PBP módot és a következőt: %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>A(z) %1 csak PBP módban működik. Ha kikapcsolja a PBP módot, a(z) %1 is kikapcsol.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Hangforrás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Fő:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Mellék:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Mellékkép mérete</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Kicsi</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nagy</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Mellékkép helyzete</translation>
    </message>
    <message>
        <source>16 : 9</source>
        <translation>16 : 9</translation>
    </message>
    <message>
        <source>9 : 5</source>
        <translation>9 : 5</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Bal:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Jobb:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Asztalfelosztás</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Az asztalfelosztásról</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Az „Asztalfelosztás” funkció területekre osztja a képernyőt, és az ablakokat ezekre a területekre húzhatja. Az ablak ezután kitölti a teljes területet.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Terület kiválasztása</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Kiválasztás után azonnal érvénybe lép.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Testreszabás</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Válasszon egy előre beállított elrendezést, és szabja testre a területeket. Ha végzett, kattintson a „Mentés másként” gombra.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Szabja testre a területeket, és igazítsa az arányokat a munkaterületéhez.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Elforgatás</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Élesség</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Színhőmérséklet</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Árnyalat</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Telítettség</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Kékfény-csökkentés Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Kékfény-csökkentés</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Napkeltétől napnyugtáig</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadián mód</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
</context>
<context>
    <name>VxPopupLumetraPlusAction</name>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Érzékelő érzékenysége</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>A Telcora vezérléséről</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Megnyitotta a Prismelo kalibrálószoftvert. A színek egységessége érdekében a Telcora funkciót a Prismelo vezérli; minden kapcsolódó műveletet ebben az alkalmazásban végezzen.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>ICC-profil hozzárendelése Prismelo-kalibrálás után</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Ha a Prismelo szoftver bezárása után is a Prismelo által kalibrált ICC-profilt szeretné használni, adja hozzá az ICC-profilt a listához, és rendelje hozzá. Másik megoldásként nyitva hagyhatja a Prismelo alkalmazást.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>A Prismelo vezérli</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Hangmód:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Méretezett felbontás</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Bemenet</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Váltás erre: %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Színmódok léptetése</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Csökkentés</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Növelés</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Hangszórókimenetek léptetése</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Hangmódok léptetése</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Éjszakai védelem</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Be/Ki</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>KVM-portok léptetése</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Bővített másolás/beillesztés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>A funkció képeket, szöveget, fájlokat és URL-címeket támogat. Más típusú tartalom másolása befolyásolhatja a vágólap tartalmát.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Billentyűparancsok visszaállítása</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Szabja testre a gyorsbillentyűket a gyors és egyszerű beállításokhoz.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Ez a billentyűkombináció nem használható.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Ez a billentyűparancs nem használható, mert egy másik funkció már használja.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>A billentyűparancsok visszaállításához kattintson az alábbi „Visszaállítás” gombra. A megerősítés után az alkalmazás azonnal visszaállítja az alapértelmezett beállításokat.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic bekapcsolva</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>A Corvane Smart KVM Basic megkönnyíti a párhuzamos munkát: egyetlen billentyűzettel és egérrel két számítógépet vezérelhet. Mivel a váltás automatikus, amikor a kurzor átlépi a képernyő szélét, zökkenőmentesen dolgozhat a két rendszeren. A kezdéshez csak telepítse a Vistrel 2 alkalmazást mindkét eszközre, és kapcsolja be a PBP módot.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>A Smart KVM Basic csak PBP módban működik. A PBP mód kikapcsolásával a Smart KVM Basic is kikapcsol.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM bekapcsolva</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Illesztőprogram telepítése szükséges</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>A Corvane Smart KVM segítségével egyetlen billentyűzetet és egeret használhat két csatlakoztatott számítógéphez. Emellett a két rendszer közötti fájl- és adatátvitelt is támogatja.

A funkció használatához egyszerűen telepítse és indítsa el a Vistrel 2 alkalmazást mindkét számítógépen, majd kapcsolja be a PBP módot és a KVM automatikus váltását. Ezután zökkenőmentesen megoszthatja a billentyűzetet és az egeret, és fájlokat vihet át a két eszköz között.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>A Smart KVM csak PBP módban működik. Ha továbbra is használni szeretné a Smart KVM funkciót, átválthatunk PBP módba.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Illesztőprogram telepítése szükséges.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>A Smart KVM engedélyt kér az illesztőprogramja telepítéséhez. Szeretné most telepíteni?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatikus váltás</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C upstream</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B upstream</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT upstream</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alsó</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Átvált PBP módba?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Ezen eszköz helye</translation>
    </message>
</context>
<context>
    <name>VxTandriPlusWidget</name>
    <message>
        <source>Tandri Plus</source>
        <translation>Tandri Plus</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Mellék</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
</context>
<context>
    <name>VxTandriWidget</name>
    <message>
        <source>Tandri</source>
        <translation>Tandri</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Bal:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Jobb:</translation>
    </message>
</context>
<context>
    <name>VxTelcoraWidget</name>
    <message>
        <source>rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>A Prismelo vezérli</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>A rUdured Avoze Radi vezérli</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Amíg a rUdured Avoze Radi be van kapcsolva, a Telcora funkciónak bekapcsolva kell maradnia.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Megnyitotta a Prismelo kalibrálószoftvert. A színek egységessége érdekében a Telcora funkciót a Prismelo vezérli; minden kapcsolódó műveletet ebben az alkalmazásban végezzen.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>A hangerő bármikor módosítható a főoldalon. A menüt kibontva a hangforrást is kiválaszthatja.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Kapcsolja be a Pavrel Control funkciót, ha a Mac-billentyűzet F11/F12 hangerőgombjaival szeretné állítani a kiválasztott hangkimenet hangerejét.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Rendszerhangerő</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Hangmód</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Hangszínszabályzó beállításai</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>VISSZAÁLLÍTÁS</translation>
    </message>
    <message>
        <source>+6db</source>
        <translation>+6db</translation>
    </message>
    <message>
        <source>0db</source>
        <translation>0db</translation>
    </message>
    <message>
        <source>-6db</source>
        <translation>-6db</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Hangbeállítások</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>iDevice-színek egyeztetése</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Nézze meg, hogyan jelennek meg a színek az olyan Apple-eszközökön, mint a MacBook, az iPhone és az iPad. Biztosítson egységes megjelenést minden képernyőn.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Szinkronizálás a Fókusz móddal</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Szinkronizálja a MacBook Fókusz módját a monitorral. Szabja testre a beállításokat – például a színmódokat, a kékfény-csökkentést, a hangerőt és a hangmódokat –, hogy jobban tudjon összpontosítani.</translation>
    </message>
</context>
</TS>
