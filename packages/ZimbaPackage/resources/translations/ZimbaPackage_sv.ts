<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Blåaktig</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Rödaktig</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialog/Sång</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Live/Pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Studiomonitor</translation>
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
        <translation>Lägg till program</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Färgläge per program</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Byt till angivet färgläge när olika program används</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Välj ett färgläge</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Färgläge per program är tillfälligt inaktiverat eftersom ingångskällan skickar HDR-innehåll.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktioner i konflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Stäng först av den smarta scenarioassistenten för att aktivera den här funktionen.</translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Lokal kontrast</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI-kontrast</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatiskt scenario</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktioner i konflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Stäng först av Färgläge per program för att aktivera den här funktionen.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Redigera scenariolistan</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Lägg till eller ta bort program och webbsidor i listorna för de tre scenarierna nedan efter behov. Varje scenario kan innehålla upp till 50 objekt.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Välj scenario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Webbläsarbokmärke</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Välj ett webbläsarbokmärke</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Färgläge/ljusstyrka</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Färglägeskoppling</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Jämnhet</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>När funktionen är aktiverad kompenseras variationer i ljusstyrka över visningsytan så att hela skärmen får jämn ljusstyrka. Stäng av funktionen om du vill ha hög kontrast och ljusstyrka.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>När rUdured Avoze Radi är aktiverat väljer VL2 den färginställning som bäst matchar din nuvarande dator.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Mål för färgmatchning</translation>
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
        <translation>Annan enhet</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Apple-enheter utan egen skärm tilldelas en färginställning som är särskilt anpassad av Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Programvarudimning</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Synka ljusstyrkan på alla bildskärmar</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Färgomfång</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Färgtemperatur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Återställ färg</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-profil</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Styrs av Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Bildskärmen återställde inte färgerna.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Återställer färgerna…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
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
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Inställningar för ljusstyrka.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Programvarudimning</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Med programvarudimning kan ljusstyrkan sänkas ytterligare via programvaran.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>När %1 är aktiverat är programvarudimningen tillfälligt avaktiverad.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Aktivera Pavrel Control för att justera bildskärmens ljusstyrka med ljusstyrketangenterna F1/F2 på Mac-tangentbordet. Vilken bildskärm som styrs beror på var muspekaren befinner sig.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Använd F14/F15 i Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Använd F14 och F15 som alternativa ljusstyrketangenter. Det kan vara användbart med vissa externa tangentbord.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Synkad ljusstyrka</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Aktivera synkad ljusstyrka för att automatiskt ge alla bildskärmar samma upplevda ljusstyrka. Du kan även välja en sensor för automatisk styrning som känner av omgivningsljuset och justerar skärmens ljusstyrka.</translation>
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
        <translation>Styrs av Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Bildskärmens färg styrs av Prismelo, så rUdured Avoze Radi är tillfälligt otillgängligt. Stäng Prismelo för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Klicka för detaljer</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Prova att justera skärmens ljusstyrka.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lågt blått ljus Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lågt blått ljus</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Färgsvaghet</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Byt färgläge för alla.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Följande inställningar är kopplade:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Synka ICC-profiler automatiskt med %1 för att säkerställa bildskärmens färgåtergivning.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Om Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Programvarudimning är inte tillgänglig: det här skrivbordet kan inte visa genomskinliga fönster (ingen sammansättande fönsterhanterare körs).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Ljusstyrka inbyggd skärm</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klicka på</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>för att synka ljusstyrkan på alla anslutna skärmar.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Färgsvaghet</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 stöds inte i det här läget. Kontrollera systeminställningarna för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Röd: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Grön: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Direktsökning</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Prova ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Direktsökning med</translation>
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
        <translation>Skalad upplösning</translation>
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
        <translation>På grund av skalningsinställningarna i macOS är HDR tillfälligt otillgängligt. Prova att stänga av HiDPI eller sänka upplösningen.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 stöds inte i det här läget. Kontrollera systeminställningarna för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Anpassa bildskärmen automatiskt för att visa innehåll med stort dynamiskt omfång.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR-systeminställning</translation>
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
        <translation>Låg DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Den valda upplösningen stöder endast HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Den valda upplösningen stöder endast låg DPI. Välj en annan upplösning för HiDPI-alternativ.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>HiDPI-läget utnyttjar den höga pixeltätheten och fördubblar i praktiken skärmupplösningen, medan gränssnittets element behåller sin fysiska storlek. Aktivera det för en enastående bildkvalitet.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Ingångskälla</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lågt blått ljus Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lågt blått ljus</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Soluppgång till solnedgång</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 stöds inte i det här läget. Kontrollera systeminställningarna för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Utanför intervallet</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Ange soluppgång mellan 00:00 och 11:59 och solnedgång mellan 12:00 och 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Dygnsrytmsläge</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Anpassar färgtonerna automatiskt efter lokal tid och din naturliga dygnsrytm för komfort hela dagen.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Soluppgång</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Solnedgång</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>På grund av en instabil internetanslutning eller andra problem kunde tiderna för soluppgång och solnedgång inte hämtas. Byt till manuellt läge.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Väderdata från</translation>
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
        <translation>Synkad ljusstyrka följer en annan bildskärms sensor. Välj den här bildskärmens sensor för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 stöds inte i det här läget. Kontrollera systeminställningarna för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>För att passa personliga önskemål kan du styra skärmens ljusstyrka manuellt med %1. Den lär sig och sparar din senaste justering och använder den för att anpassa kurvan för automatisk ljusstyrka efter dina önskemål.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Ljusstyrka + färgtemperatur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Ljusmätare</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensorkänslighet</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Skrivbordsindelning</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Om skrivbordsindelning</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Med ”Skrivbordsindelning” delar du in skärmen i områden som du kan dra fönster till. Fönstret fyller sedan området.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Välj ett område</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Tillämpas när du väljer.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Välj en förinställd layout och anpassa dina områden. Klicka på ”Spara som” när du är klar.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Anpassa dina områden och justera proportionerna efter din arbetsyta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Pivot</translation>
    </message>
</context>
<context>
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Pomodoro-timer pågår</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>arbetstid</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>paustid</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Pomodoro-timer</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Prova!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Stoppa aktuell nedräkning</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Arbetstid (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Paustid (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Omgångar</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Ljudsignal</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Välj vilka webbläsare som ska användas</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Färgtemperatur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nyans</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lågt blått ljus Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lågt blått ljus</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Soluppgång till solnedgång</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Dygnsrytmsläge</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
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
        <translation>Sensorkänslighet</translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Pausen är slut</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Fokustiden är slut</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Grattis! Du har slutfört din Pomodoro-session!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Klicka på Start för att börja fokustiden</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Dags för en paus</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Klicka på Start för att börja pausen</translation>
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
        <translation>Programmet finns redan i listan för ett annat scenario. Ta först bort det från den andra listan om du vill lägga till det här.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Programmet finns redan i scenariolistan. Samma program kan inte läggas till två gånger.</translation>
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
        <translation>Arbete</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>När dokumenthantering, arbete, studier eller vanlig surfning identifieras växlar bildskärmen automatiskt till ögonskyddsläge för bekvämare tittande.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>När videouppspelning eller streamingtjänster identifieras växlar bildskärmen automatiskt till bioläge för en mer uppslukande bild- och ljudupplevelse.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>När spel eller molnspelstjänster identifieras växlar bildskärmen automatiskt till spelläge för en optimerad spelupplevelse.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Funktionsbeskrivning för Automatiskt scenario</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Identifierar aktiva program och webbinnehåll och växlar automatiskt till det visnings- och ljudläge som passar bäst för hur du använder datorn – så får du den bästa upplevelsen utan att behöva justera något manuellt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Scenario bytt</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Om styrning av Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Du har öppnat kalibreringsprogrammet Prismelo. För att bevara färgkonsekvensen styrs Telcora av Prismelo. Utför alla relaterade åtgärder i det programmet.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Tilldela ICC-profil efter Prismelo-kalibrering</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Om du vill använda den Prismelo-kalibrerade ICC-profilen efter att ha stängt Prismelo lägger du till ICC-profilen i listan och tilldelar den. Du kan också låta Prismelo vara öppet.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Styrs av Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Ljudläge:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Skalad upplösning</translation>
    </message>
</context>
<context>
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Vecka %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>timme</numerusform>
            <numerusform>timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktioner i konflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Stäng först av Färgläge per program för att aktivera den här funktionen.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Anpassa hur du växlar mellan spel, arbete och film.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Visa statistikdiagram</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatiskt scenario</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI registrerar hur länge du använder olika scenarier, lär sig ditt användningsmönster och rekommenderar lämpligt scenario vid olika tidpunkter framöver.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Redigera scenariolistan</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Mönsterbaserat schema</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Lägg till ett schema</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Aktivera det här scenariot automatiskt vid en angiven tid</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Välj scenario</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Redigera schemat</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingång</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Byt till %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Växla mellan alla färglägen</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Färgläge</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Minska</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Öka</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Växla mellan alla högtalarutgångar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Växla mellan alla ljudlägen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Nattskydd</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Slå på/av</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Växla mellan alla KVM-ingångar</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Extra kopiera/klistra in</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Funktionen stöder bilder, text, filer och URL:er. Att kopiera andra typer av innehåll kan påverka innehållet i urklipp.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Återställ alla kortkommandon</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Anpassa snabbtangenter för snabba och enkla justeringar.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Tangentkombinationen kan inte användas.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Kortkommandot kan inte användas eftersom det redan används av en annan funktion.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Klicka på knappen ”Återställ” nedan för att återställa dina kortkommandon. När du har bekräftat återställer appen genast standardinställningarna.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>Volymen kan justeras på huvudsidan när som helst. Du kan också fälla ut menyn för att välja ljudkälla.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Aktivera Pavrel Control för att justera volymen för vald ljudutgång med volymtangenterna F11/F12 på Mac-tangentbordet.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Systemvolym</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Ljudläge</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Equalizerinställning</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ÅTERSTÄLL</translation>
    </message>
    <message>
        <source>+6db</source>
        <translation>+6 dB</translation>
    </message>
    <message>
        <source>0db</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>-6db</source>
        <translation>-6 dB</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utgång</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Pomodoro-timern ökar din effektivitet</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Pomodoro-timer: ett fokuserat arbetspass följt av 5 minuters paus. Metoden hjälper dig att hålla fokus och förebygga utbrändhet.</translation>
    </message>
</context>
</TS>
