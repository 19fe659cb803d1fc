<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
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
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>Ändra bildskärmsinställningarna automatiskt efter systemets fokusläge</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Ange en åtgärd</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Ge Vistrel 2 åtkomst till dina fokuslägen. Sedan visas de här.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Ge åtkomst</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Upplösningsmeddelande</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Strömindikator</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatisk avstängning</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Automatisk ingångssökning</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Sökintervall</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Laddning alltid på</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Laddning i påslaget läge</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Laddning i vänteläge</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Laddning i avstängt läge</translation>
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
        <translation>USB-C-konfiguration</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Djupviloläge</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB-PC-omfång</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Styrning av bakgrundsbelysning</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>På grund av tekniska begränsningar i USB-C™ ändras USB-överföringshastigheten i motsvarande grad. Välj en konfiguration efter dina behov:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Uppdateringsfrekvens: %2 x %3 @ %4 Hz
USB-överföringshastighet: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>grafikkortstillverkarens webbplats</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Anger språk för OSD-menyn.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Anger om ett meddelande om rekommenderad upplösning ska visas när bildskärmen identifierar en ny ingångskälla.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Bilder från olika ingångskällor kan se förvrängda eller utdragna ut på en bildskärm som körs med sin inbyggda upplösning. För bästa visning av varje ingångskälla kan du ange ett lämpligt bildförhållande med funktionen Visningsläge.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Anger efter hur lång tid bildskärmen stängs av automatiskt i vänteläge.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Identifierar och väljer tillgänglig ingångskälla automatiskt.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Intervallet för automatisk sökning kan anpassas efter önskemål för sömlösa övergångar. Den korta inställningen söker snabbare men kan påverka enheters kompatibilitet, så standardinställningen rekommenderas för bästa prestanda.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Om funktionen är avaktiverad får USB-C™-porten ingen ström medan bildskärmen är i vänteläge. Ändra inställningen till PÅ om USB-C™-porten ska fortsätta få ström i vänteläge.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>När både ”Laddning i påslaget läge” och ”Laddning i vänteläge” är PÅ kan den anslutna enheten väcka bildskärmen ur vänteläget via %1 eller hubben.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Endast tillgängligt när funktionen USB-C Awake är PÅ.)
Aktivera funktionen för att USB-C™-porten och USB-hubben ska fortsätta leverera ström även när bildskärmen är avstängd.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>%1-porten (uppströms) fortsätter ladda din enhet; om ”Laddning i påslaget läge” avaktiveras avaktiveras även ”Laddning i vänteläge”.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>%1-porten och hubben fortsätter ladda i vänteläge när både USB-C Awake och ”Laddning i påslaget läge” är PÅ.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>%1-porten och hubben fortsätter ladda när bildskärmen är avstängd och USB-C Awake är PÅ.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV står för Quavera och styr bildskärmens svarstid. Huvudsyftet är att sänka skärmens latens så att tävlingsspelare får bästa möjliga prestanda. Vi rekommenderar att QRV står kvar på ”Hög” för optimal bildkvalitet.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Slår på eller av FreeSync Premium.&lt;br&gt;Bildskärmar med FreeSync eliminerar bildrivning, stakning och ryckighet när du spelar. Om funktionen är aktiverad aktiveras FreeSync och HDR, förutsatt att bildskärmen och grafikkortet stöder dem och att HDR-innehåll tas emot. Vilka FreeSync-funktioner som är tillgängliga beror på innehållet.&lt;br&gt;Vid frågor om FreeSync™-prestanda, se %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>När funktionen är aktiverad går bildskärmen till djupviloläge när du trycker på strömknappen och förbrukar mindre ström. När den är avaktiverad stänger bildskärmen bara av bakgrundsbelysningen utan att gå till djupviloläge, så att den vaknar snabbare.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB-PC-omfång beskriver hur färgvärden representeras i datorgrafik, där varje färgkanal (röd, grön och blå) har ett värdeintervall från 0 till 255 eller från 16 till 235. De två intervallen används i olika scenarier. Välj det alternativ som matchar RGB-omfångsinställningen på den anslutna enheten.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Funktionen är endast tillgänglig när ingången är HDR-kompatibel. När den är aktiverad kan bildskärmen flimra vid uppspelning av HDR-innehåll, eftersom bakgrundsbelysningen ändras dynamiskt med innehållet. Detta är normalt. Du kan avaktivera funktionen när du vill.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Bildskärmens systeminställningar</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatisk pivot</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Skärmpivot</translation>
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
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>Steg 1.
Slå PÅ</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel-inställningar</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Ställ in egna inställningar som kopplas till fokus på din Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Steg 2.
Gå till Inställningar</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Ge Vistrel 2 åtkomst till dina fokuslägen. Sedan visas de här.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Ge åtkomst</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Ställ in egna inställningar som kopplas till systemets fokusläge.</translation>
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
        <translation>Vill du stänga av PBP-läget och %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 fungerar endast i PBP-läge. Om du stänger av PBP-läget avaktiveras även %1.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Ljudkälla</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Byt plats</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Huvudbild:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Delbild:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Delbildens storlek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Delbildens position</translation>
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
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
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
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic är aktiverat</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic gör multitasking enkelt – använd ett tangentbord och en mus för att styra två datorer. Med automatisk växling när markören passerar skärmkanten kan du arbeta sömlöst mellan systemen. Installera bara Vistrel 2 på båda enheterna och aktivera PBP-läge för att komma igång.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic fungerar endast i PBP-läge. Om du stänger av PBP-läget avaktiveras även Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM aktiverat</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Drivrutinen måste installeras</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Med Corvane Smart KVM kan du använda ett tangentbord och en mus med två anslutna datorer. Funktionen stöder även överföring av filer och data mellan de två systemen.

Installera och kör bara Vistrel 2 på båda datorerna och aktivera PBP-läge och automatisk KVM-växling, så kan du smidigt dela tangentbord och mus och överföra filer mellan de två enheterna.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM fungerar endast i PBP-läge. Om du vill fortsätta använda Smart KVM kan vi växla till PBP-läge åt dig.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Drivrutinen måste installeras.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM behöver din tillåtelse för att installera sin drivrutin. Vill du installera den nu?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatisk växling</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C uppströms</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B uppströms</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT uppströms</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Vill du växla till PBP-läge?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Den här enhetens placering</translation>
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
        <translation>Huvudbild</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Delbild</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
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
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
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
        <translation>Styrs av Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Styrs av rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora måste vara aktiverat när rUdured Avoze Radi är på.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Du har öppnat kalibreringsprogrammet Prismelo. För att bevara färgkonsekvensen styrs Telcora av Prismelo. Utför alla relaterade åtgärder i det programmet.</translation>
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
        <source>Match iDevice Color</source>
        <translation>Matcha iDevice-färger</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Förhandsgranska hur färger ser ut på Apple-enheter som MacBook, iPhone och iPad, för en enhetlig bild på alla skärmar.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Synka med fokusläge</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synka fokusläget på din MacBook med vår bildskärm. Anpassa inställningar som färglägen, lågt blått ljus, volym och ljudlägen för att fokusera ännu bättre.</translation>
    </message>
</context>
</TS>
