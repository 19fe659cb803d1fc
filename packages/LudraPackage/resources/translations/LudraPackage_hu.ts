<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>HomePageGen3</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Channel</name>
    <message>
        <source>IR Channel Setting</source>
        <translation>IR-csatorna</translation>
    </message>
    <message>
        <source>Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.</source>
        <translation>Állítsa be ugyanazt a csatornát, mint a Tolvane vezérlőn, hogy azzal vezérelhesse a monitort. Ez segít csökkenteni az interferenciát, ha több monitor van csatlakoztatva.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Dial</name>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>Adjust brightness, contrast, and volume using the Dial button.</source>
        <translation>A fényerőt, a kontrasztot és a hangerőt a tárcsával állíthatja be.</translation>
    </message>
    <message>
        <source>Rotate to adjust</source>
        <translation>Forgassa el a beállításhoz</translation>
    </message>
    <message>
        <source>Press to confirm</source>
        <translation>Nyomja meg a megerősítéshez</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Looping</name>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>Set a primary function and 2-%1 options for easy switching.</source>
        <translation>Állítson be egy fő funkciót és 2–%1 opciót, amelyek között könnyen válthat.</translation>
    </message>
    <message>
        <source>Set a primary function and at least two options for easy switching.</source>
        <translation>Állítson be egy fő funkciót és legalább két opciót, amelyek között könnyen válthat.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Shortcut123</name>
    <message>
        <source>Function</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Gomb</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Shortcut 1, 2, 3 can be customized for easy access to different functions.</source>
        <translation>Az 1., 2. és 3. gyorsgomb testre szabható, így gyorsan elérheti a különböző funkciókat.</translation>
    </message>
    <message>
        <source>*There must be 3 items selected.</source>
        <translation>*3 elemet kell kiválasztani.</translation>
    </message>
</context>
<context>
    <name>PackageStrings</name>
    <message>
        <source>B+W</source>
        <translation>B+W</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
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
    <name>VxAppleColorSync</name>
    <message>
        <source>Auto (%1)</source>
        <translation>Automatikus (%1)</translation>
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
        <source>Color mode</source>
        <translation>Színmód</translation>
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
        <source>Click to view details</source>
        <translation>Kattintson a részletekért</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Próbálja meg módosítani a képernyő fényerejét.</translation>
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
    <name>VxPrintAssistWidget</name>
    <message>
        <source>Print Assist</source>
        <translation>Nyomtatási segéd</translation>
    </message>
    <message>
        <source>Move print assist to another screen.</source>
        <translation>A nyomtatási segéd áthelyezése egy másik képernyőre.</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Próbálja ki!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rács</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Vonalszín</translation>
    </message>
    <message>
        <source>Line weight</source>
        <translation>Vonalvastagság</translation>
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
    <name>VxTolvaneWidget</name>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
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
        <source>Print Assist</source>
        <translation>Nyomtatási segéd</translation>
    </message>
    <message>
        <source>Helps you to preview projects in actual print size</source>
        <translation>Segít a projekteket valós nyomtatási méretben megtekinteni</translation>
    </message>
    <message>
        <source>Match iDevice Color</source>
        <translation>iDevice-színek egyeztetése</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Nézze meg, hogyan jelennek meg a színek az olyan Apple-eszközökön, mint a MacBook, az iPhone és az iPad. Biztosítson egységes megjelenést minden képernyőn.</translation>
    </message>
</context>
</TS>
