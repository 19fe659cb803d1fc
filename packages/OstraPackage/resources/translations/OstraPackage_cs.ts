<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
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
        <translation>Přidat aplikace</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Barevný režim aplikací</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Přepínat na určený barevný režim podle používané aplikace</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Vyberte barevný režim</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Barevný režim aplikací je dočasně vypnutý, protože zdroj signálu přenáší obsah HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcí</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Chcete-li zapnout tuto funkci, nejprve vypněte chytrého asistenta scénářů.</translation>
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
        <translation>Automaticky přepínat nastavení monitoru podle režimu soustředění v systému</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Nastavit akci</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Povolte aplikaci Vistrel 2 přístup k režimům soustředění. Poté se zde zobrazí.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Udělit přístup</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Upozornění na rozlišení</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Kontrolka napájení</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatické vypnutí</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Automatické vyhledání vstupu</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Interval automatického vyhledávání</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Trvalé nabíjení</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Nabíjení při zapnutí</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Nabíjení v pohotovostním režimu</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Nabíjení při vypnutí</translation>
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
        <translation>Konfigurace USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Hluboký spánek</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Rozsah RGB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Ovládání podsvícení</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Kvůli omezením technologie USB-C™ se rychlost přenosu USB mění podle konfigurace. Vyberte konfigurační kanál podle svých potřeb:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Obnovovací frekvence: %2 x %3 @ %4 Hz
Rychlost přenosu USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>web výrobce grafické karty</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Nastaví jazyk nabídky OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Nastaví, zda se má po rozpoznání nového zdroje signálu zobrazit upozornění na doporučené rozlišení.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Na monitoru běžícím v nativním rozlišení může obraz z různých zdrojů signálu vypadat zkresleně nebo roztaženě. Chcete-li dosáhnout optimálního zobrazení u každého typu zdroje, nastavte pro něj vhodný poměr stran pomocí funkce Režim zobrazení.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Nastaví dobu, po které se monitor v pohotovostním režimu automaticky vypne.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Nastaví automatické rozpoznání a výběr dostupného zdroje signálu.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Interval automatického vyhledávání lze přizpůsobit vlastním preferencím a zajistit tak plynulé přepínání. Krátké nastavení vyhledává rychleji, ale může ovlivnit kompatibilitu zařízení, proto pro optimální výkon doporučujeme standardní nastavení.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Pokud je tato funkce vypnutá, port USB-C™ není v pohotovostním režimu monitoru napájen. Chcete-li port USB-C™ napájet i v pohotovostním režimu, změňte nastavení na Zap.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Když jsou zapnuté funkce Nabíjení při zapnutí i Nabíjení v pohotovostním režimu, může připojené zařízení probudit monitor z pohotovostního režimu přes %1 nebo rozbočovač.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(K dispozici pouze v případě, že je funkce USB-C Awake nastavena na Zap.)
Po zapnutí této funkce port USB-C™ a rozbočovač USB napájejí připojená zařízení, i když je monitor vypnutý.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Nabíjení zařízení přes port upstream %1. Vypnutím funkce Nabíjení při zapnutí se vypne i Nabíjení v pohotovostním režimu.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Nabíjení zařízení přes %1 a rozbočovač v pohotovostním režimu, když jsou zapnuté funkce USB-C Awake i Nabíjení při zapnutí.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Nabíjení zařízení přes %1 a rozbočovač ve vypnutém stavu, když je zapnutá funkce USB-C Awake.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) řídí dobu odezvy monitoru. Jejím hlavním účelem je snížit zpoždění obrazu, aby soutěžní hráči dosáhli co nejlepšího výkonu. Pro optimální kvalitu obrazu doporučujeme ponechat QRV nastavené na „Vysoká“.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Zapne nebo vypne FreeSync Premium.&lt;br&gt;Monitory s technologií FreeSync při hraní odstraňují trhání, zasekávání a chvění obrazu. Po zapnutí této funkce se aktivují funkce FreeSync a HDR, pokud je podporuje monitor i grafická karta a na vstupu je obsah HDR. Dostupné funkce FreeSync se liší podle obsahu.&lt;br&gt;S dotazy k výkonu FreeSync™ se obraťte na %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Pokud je funkce zapnutá, monitor po stisknutí tlačítka napájení přejde do hlubokého spánku a spotřebuje méně energie. Pokud je vypnutá, monitor po stisknutí tlačítka napájení pouze vypne podsvícení bez přechodu do hlubokého spánku, takže se rychleji probudí.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Rozsah RGB PC je způsob vyjádření hodnot barev v počítačové grafice, kdy každý barevný kanál (červený, zelený a modrý) nabývá hodnot od 0 do 255 nebo od 16 do 235. Tyto rozsahy se používají v různých situacích. Vyberte možnost, která odpovídá nastavení rozsahu RGB v připojeném zařízení.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Tato funkce je dostupná pouze v případě, že vstup podporuje HDR. Po jejím zapnutí může monitor při přehrávání obsahu HDR blikat, protože se podsvícení dynamicky mění podle obsahu. Jde o běžný jev. Funkci můžete podle potřeby vypnout.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Systémová nastavení monitoru</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatické otočení</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Otočení obrazovky</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Barevný režim / Jas</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Vazba na barevný režim</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Rovnoměrnost</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Tato funkce vyrovnává rozdíly jasu na celé ploše displeje, aby celý obraz působil rovnoměrně jasný. Pokud požadujete vysoký kontrast a jas, tuto funkci vypněte.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Když je zapnutá funkce rUdured Avoze Radi, VL2 zvolí nastavení barev, které nejlépe odpovídá vašemu počítači.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Cíl sladění barev</translation>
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
        <translation>Jiné zařízení</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Zařízením Apple bez displeje je přiřazeno nastavení barev speciálně vyladěné společností Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softwarové stmívání</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Synchronizovat jas všech monitorů</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrost</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Barevný gamut</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Resetovat barvy</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Řízeno aplikací Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Monitor barvy neobnovil.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Obnovování barev…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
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
        <translation>Jas</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Nastavení jasu.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softwarové stmívání</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Po zapnutí softwarového stmívání lze jas dále snížit softwarově.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Když je zapnutá funkce %1, softwarové stmívání je dočasně vypnuté.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Zapněte Pavrel Control, chcete-li upravovat jas monitoru klávesami jasu F1/F2 na klávesnici Mac. Upravuje se jas monitoru, na kterém je ukazatel myši.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 v Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Používat F14 a F15 jako alternativní klávesy jasu. Hodí se to u některých externích klávesnic.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Synchronizace jasu</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Zapnutím synchronizace jasu automaticky sjednotíte jas všech monitorů na stejnou vizuální úroveň. Dále můžete vybrat snímač automatického ovládání, který rozpozná okolní osvětlení a upraví jas obrazovky.</translation>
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
        <translation>Řízeno aplikací Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Barvy monitoru řídí aplikace Prismelo, proto je funkce rUdured Avoze Radi dočasně nedostupná. Chcete-li ji zapnout, ukončete aplikaci Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Kliknutím zobrazíte podrobnosti</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Zkuste upravit jas obrazovky.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr modrého světla Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr modrého světla</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Porucha barvocitu</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Přepnutí barevného režimu se týká všech vázaných nastavení.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Vázána jsou všechna tato nastavení:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Automaticky synchronizovat profily ICC s %1 pro přesné podání barev monitoru.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>O funkci Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Softwarové stmívání není k dispozici: tato plocha neumí zobrazit průhledná okna (neběží žádný kompozitní správce oken).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Jas vestavěného displeje</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klikněte na</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>a synchronizujte jas všech připojených displejů.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Porucha barvocitu</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkce %1 není v tomto režimu podporována. Chcete-li ji zapnout, zkontrolujte nastavení systému.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Červená: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Zelená: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Přímé vyhledávání</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Vyzkoušet ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Vyhledávat pomocí</translation>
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
        <translation>Škálované rozlišení</translation>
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
        <translation>Krok 1.
Zapněte funkci</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Nastavení Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Vytvořte vlastní nastavení propojená s režimy soustředění na Macu.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Krok 2.
Přejděte do nastavení</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Povolte aplikaci Vistrel 2 přístup k režimům soustředění. Poté se zde zobrazí.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Udělit přístup</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Vytvořte vlastní nastavení propojená s režimy soustředění v systému.</translation>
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
        <translation>Kvůli nastavení škálování v macOS je HDR dočasně nedostupné. Zkuste vypnout HiDPI nebo snížit rozlišení.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkce %1 není v tomto režimu podporována. Chcete-li ji zapnout, zkontrolujte nastavení systému.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Automaticky upravovat zobrazení pro obsah s vysokým dynamickým rozsahem.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Systémové nastavení HDR</translation>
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
        <translation>Nízké DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Aktuálně vybrané rozlišení podporuje pouze HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Aktuálně vybrané rozlišení podporuje pouze nízké DPI. Pro možnosti HiDPI zkuste vybrat jiné rozlišení.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Režim HiDPI využívá vysokou hustotu pixelů a efektivně zdvojnásobuje rozlišení obrazovky při zachování fyzické velikosti prvků rozhraní. Zapněte jej a vychutnejte si mimořádnou kvalitu obrazu.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Zdroj signálu</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr modrého světla Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr modrého světla</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od východu do západu slunce</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkce %1 není v tomto režimu podporována. Chcete-li ji zapnout, zkontrolujte nastavení systému.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Mimo rozsah</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Čas východu slunce nastavte v rozsahu 00:00 až 11:59 a čas západu slunce v rozsahu 12:00 až 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadiánní režim</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Automaticky přizpůsobuje barevné tóny místnímu času a přirozenému rytmu pro pohodlí po celý den.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Východ slunce</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Západ slunce</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Kvůli nestabilnímu připojení k internetu nebo jiným potížím se systému nepodařilo získat časy západu a východu slunce. Přepněte na ruční režim.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Data o počasí poskytuje</translation>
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
        <translation>Synchronizace jasu se řídí snímačem jiného monitoru. Chcete-li tuto funkci zapnout, vyberte snímač tohoto monitoru.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkce %1 není v tomto režimu podporována. Chcete-li ji zapnout, zkontrolujte nastavení systému.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O funkci %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Aby vyhověla individuálním preferencím, umožňuje funkce %1 ruční ovládání jasu obrazovky. Učí se z vaší poslední úpravy, zaznamenává ji a používá ji k vyladění křivky automatické úpravy jasu podle vašich preferencí.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Jas + teplota barev</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxmetr</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Citlivost snímače</translation>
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
        <translation>Vypnout režim PBP a funkci %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>Funkce %1 funguje pouze v režimu PBP. Pokud režim PBP vypnete, vypne se i funkce %1.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Zdroj zvuku</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Prohodit</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Hlavní:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Podokno:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Velikost podokna</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Poloha podokna</translation>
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
        <translation>Vlevo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Vpravo:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Rozdělení plochy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>O rozdělení plochy</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Funkce „Rozdělení plochy“ rozdělí obrazovku na oddíly, do kterých můžete přetahovat okna. Přetažené okno pak vyplní celý oddíl.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Vyberte oddíl</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Použije se ihned po výběru.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Přizpůsobit</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Vyberte přednastavené rozložení a přizpůsobte oddíly. Po dokončení úprav klikněte na „Uložit jako“.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Rozložení</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Přizpůsobte si oddíly a jejich poměry svému pracovnímu prostoru.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Otočení</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrost</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr modrého světla Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr modrého světla</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od východu do západu slunce</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadiánní režim</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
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
        <translation>Citlivost snímače</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Ovládání funkce Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otevřeli jste kalibrační software Prismelo. Kvůli zachování konzistence barev je funkce Telcora řízena aplikací Prismelo. Všechny související akce provádějte v této aplikaci.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Přiřazení profilu ICC po kalibraci v Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Chcete-li po zavření aplikace Prismelo dál používat profil ICC zkalibrovaný v Prismelo, přidejte tento profil ICC do seznamu a přiřaďte jej. Případně můžete aplikaci Prismelo ponechat otevřenou.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Řízeno aplikací Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Zvukový režim:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Škálované rozlišení</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Přepnout na %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Procházet barevné režimy</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Barevný režim</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Snížit</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Zvýšit</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Procházet výstupy reproduktorů</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Procházet zvukové režimy</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Noční ochrana</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Zap./vyp.</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Procházet porty KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Rozšířené kopírování/vložení</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Tato funkce podporuje obrázky, text, soubory a adresy URL. Kopírování jiných typů obsahu může ovlivnit obsah schránky.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Resetovat všechny zkratky</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Přizpůsobte si horké klávesy pro rychlé a snadné úpravy.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Tuto kombinaci kláves nelze použít.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Tuto zkratku nelze použít, protože ji již používá jiná funkce.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Chcete-li resetovat klávesové zkratky, klikněte níže na tlačítko „Resetovat“. Po potvrzení aplikace okamžitě obnoví výchozí nastavení.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic je zapnuto</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic usnadňuje práci s více úlohami – jednou klávesnicí a myší ovládáte dva počítače. Díky automatickému přepnutí, když kurzor přejde přes okraj obrazovky, můžete plynule pracovat na obou systémech. Stačí nainstalovat aplikaci Vistrel 2 na obě zařízení a zapnout režim PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Funkce Smart KVM Basic funguje pouze v režimu PBP. Vypnutím režimu PBP se vypne i funkce Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM zapnuto</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Je nutné nainstalovat ovladač</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Funkce Corvane Smart KVM umožňuje používat jednu klávesnici a myš se dvěma připojenými počítači. Podporuje také přenos souborů a dat mezi oběma systémy.

Chcete-li tuto funkci používat, stačí nainstalovat a spustit aplikaci Vistrel 2 na obou počítačích a zapnout režim PBP a automatické přepínání KVM. Potom můžete plynule sdílet klávesnici a myš a přenášet soubory mezi oběma zařízeními.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Funkce Smart KVM funguje pouze v režimu PBP. Pokud chcete funkci Smart KVM dál používat, můžeme za vás přepnout do režimu PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Je nutné nainstalovat ovladač.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Funkce Smart KVM potřebuje vaše svolení k instalaci ovladače. Chcete ho nainstalovat nyní?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatické přepínání</translation>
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
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Přepnout do režimu PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Umístění tohoto zařízení</translation>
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
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Podokno</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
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
        <translation>Vlevo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Vpravo:</translation>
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
        <translation>Řízeno aplikací Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Řízeno funkcí rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Když je zapnutá funkce rUdured Avoze Radi, musí funkce Telcora zůstat zapnutá.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otevřeli jste kalibrační software Prismelo. Kvůli zachování konzistence barev je funkce Telcora řízena aplikací Prismelo. Všechny související akce provádějte v této aplikaci.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>Hlasitost můžete kdykoli upravit na hlavní stránce. Rozbalením nabídky můžete také vybrat zdroj zvuku.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Zapněte Pavrel Control, chcete-li upravovat hlasitost vybraného zvukového výstupu klávesami hlasitosti F11/F12 na klávesnici Mac.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Hlasitost systému</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Zvukový režim</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Nastavení ekvalizéru</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETOVAT</translation>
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
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Sladit barvy s iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Prohlédněte si, jak barvy vypadají na zařízeních Apple, jako jsou MacBook, iPhone a iPad. Zajistěte jednotný vzhled na všech obrazovkách.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Synchronizace s režimem soustředění</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synchronizujte režim soustředění na MacBooku s monitorem. Přizpůsobte si nastavení, jako jsou barevné režimy, filtr modrého světla, hlasitost a zvukové režimy, abyste se lépe soustředili.</translation>
    </message>
</context>
</TS>
