<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Studená</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Teplá</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialog/vokály</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Koncert/pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Studiový monitor</translation>
    </message>
    <message>
        <source>DP</source>
        <translation>DP</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Místní kontrast</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>Kontrast AI</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatický scénář</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcí</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Chcete-li zapnout tuto funkci, nejprve vypněte barevný režim aplikací.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Upravit seznam scénářů</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Podle potřeby přidávejte nebo odebírejte software a webové stránky v seznamech tří níže uvedených scénářů. Každý scénář může obsahovat až 50 položek.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Vyberte scénář</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Záložka prohlížeče</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Vyberte záložku prohlížeče</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Časovač Pomodoro běží</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>Doba práce</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>Doba přestávky</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Časovač Pomodoro</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Vyzkoušejte!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Zastavit aktuální odpočet</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Doba práce (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Doba přestávky (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Vyskakovací okno</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Zvukové upozornění</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Vyberte prohlížeče, které se mají používat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Konec přestávky</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Konec doby soustředění</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Gratulujeme! Dokončili jste relaci Pomodoro!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Kliknutím zahájíte soustředění</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Dejte si přestávku</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Kliknutím zahájíte přestávku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>Tento software je již přidán do seznamu jiného scénáře. Chcete-li jej přidat sem, nejprve jej z druhého seznamu odeberte.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Tento software je již v seznamu scénáře. Stejný software nelze přidat dvakrát.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioExplanation</name>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Při zjištění práce s dokumenty, pracovních činností, učení nebo běžného procházení webu automaticky přepne do režimu ochrany zraku pro pohodlné sledování.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Při zjištění přehrávání videa nebo streamovacích platforem automaticky přepne do režimu Kino pro působivější obraz a zvuk.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Při zjištění her nebo platforem pro cloudové hraní automaticky přepne do herního režimu pro optimální herní zážitek.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Popis funkce Automatický scénář</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Rozpozná právě používané aplikace a procházený obsah a podle způsobu používání automaticky přepne na nejvhodnější režim zobrazení a zvuku – nejlepší zážitek si tak vychutnáte bez jakéhokoli ručního nastavování.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Scénář byl přepnut</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Týden %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>min</numerusform>
            <numerusform>min</numerusform>
            <numerusform>min</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénář</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcí</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Chcete-li zapnout tuto funkci, nejprve vypněte barevný režim aplikací.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Přizpůsobte si přepínání mezi hrou, prací a filmem.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Zobrazit statistické grafy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Týden</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatický scénář</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI zaznamenává, v jakých časech používáte jednotlivé scénáře, učí se vaše zvyklosti a v budoucnu vám v různých časech doporučí vhodný scénář.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Upravit seznam scénářů</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Plánování podle vzoru</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Přidat plán</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Automaticky zapínat tento scénář v nastavený čas</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Vyberte scénář</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Upravit plán</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Časovač Pomodoro zvyšuje vaši efektivitu</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Časovač Pomodoro: blok soustředěné práce a po něm 5minutová přestávka. Tato metoda pomáhá udržet soustředění a předcházet vyhoření.</translation>
    </message>
</context>
</TS>
