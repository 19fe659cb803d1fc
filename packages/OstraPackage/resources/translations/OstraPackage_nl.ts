<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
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
        <translation>Toepassingen toevoegen</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Kleurmodus per toepassing</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Automatisch naar de ingestelde kleurmodus overschakelen bij gebruik van verschillende toepassingen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Selecteer een kleurmodus</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Kleurmodus per toepassing is tijdelijk uitgeschakeld omdat uw ingangsbron HDR-inhoud levert.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Conflicterende functies</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Schakel eerst de slimme scenario-assistent uit om deze functie in te schakelen.</translation>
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
        <translation>Weergave-instellingen automatisch aanpassen aan de Focus-modus van het systeem</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Actie instellen</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Geef Vistrel 2 toegang tot uw Focus-modi. Daarna worden ze hier weergegeven.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Toegang verlenen</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Resolutiemelding</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Aan/uit-lampje</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatisch uitschakelen</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Automatisch ingang zoeken</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Scaninterval</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Altijd opladen</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Opladen bij aan</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Opladen in stand-by</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Opladen bij uit</translation>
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
        <translation>USB-C-configuratie</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Diepe slaap</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB-pc-bereik</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Regeling achtergrondverlichting</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Door technische beperkingen van USB-C™ verandert de USB-overdrachtssnelheid mee. Kies een configuratie die bij uw behoeften past:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Verversingssnelheid: %2 x %3 @ %4 Hz
USB-overdrachtssnelheid: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>de website van de fabrikant van de grafische kaart</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Stelt de taal van het OSD-menu in.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Stelt in of een melding met de aanbevolen resolutie wordt weergegeven wanneer de monitor een nieuwe ingangsbron detecteert.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Beelden van verschillende ingangsbronnen kunnen vervormd of uitgerekt lijken op een monitor die op zijn eigen resolutie werkt. Voor de beste weergave van elke ingangsbron kunt u met de functie Weergavemodus een passende beeldverhouding instellen.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Stelt in na hoeveel tijd de monitor in stand-by automatisch wordt uitgeschakeld.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Detecteert en selecteert automatisch de beschikbare ingangsbron.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Het interval voor automatisch zoeken kan naar wens worden aangepast voor naadloze overgangen. De korte instelling zoekt sneller, maar kan de compatibiliteit met apparaten beïnvloeden. Voor de beste prestaties wordt daarom de standaardinstelling aanbevolen.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Als deze functie is uitgeschakeld, krijgt de USB-C™-poort geen stroom zolang de monitor in stand-by staat. Zet deze instelling op AAN om de USB-C™-poort ook in stand-by van stroom te blijven voorzien.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Als &apos;Opladen bij aan&apos; en &apos;Opladen in stand-by&apos; beide op AAN staan, kan uw aangesloten apparaat de monitor via %1 of de hub uit stand-by wekken.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Alleen beschikbaar als de functie USB-C Awake op AAN staat.)
Schakel deze functie in om de USB-C™-poort en de USB-hub stroom te laten leveren, ook als de monitor uit staat.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Uw %1-poort (upstream) blijft uw apparaat opladen; als u &apos;Opladen bij aan&apos; uitschakelt, wordt ook &apos;Opladen in stand-by&apos; uitgeschakeld.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Uw %1-poort en de hub blijven opladen in stand-by als USB-C Awake en &apos;Opladen bij aan&apos; beide op AAN staan.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Uw %1-poort en de hub blijven opladen als de monitor uit staat en USB-C Awake op AAN staat.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV staat voor Quavera en regelt de reactietijd van de monitor. Het belangrijkste doel is de schermlatentie te verlagen, zodat competitieve gamers de best mogelijke prestaties halen. Voor de beste beeldkwaliteit wordt aanbevolen QRV op &apos;Hoog&apos; te laten staan.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Schakelt FreeSync Premium in of uit.&lt;br&gt;Monitoren met FreeSync voorkomen scheurend, haperend en schokkerig beeld tijdens het gamen. Als deze functie is ingeschakeld, worden FreeSync en HDR geactiveerd, mits uw monitor en grafische kaart dit ondersteunen en er HDR-inhoud binnenkomt. Welke FreeSync-functies beschikbaar zijn, hangt af van de inhoud.&lt;br&gt;Raadpleeg %1 voor vragen over de prestaties van FreeSync™.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Als deze optie is ingeschakeld, gaat de monitor bij het indrukken van de aan/uit-knop in diepe slaap en verbruikt hij minder stroom. Als de optie is uitgeschakeld, schakelt de monitor alleen de achtergrondverlichting uit zonder in diepe slaap te gaan, zodat hij sneller weer actief is.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Het RGB-pc-bereik is een weergave van kleurwaarden in computergraphics, waarbij elk kleurkanaal (rood, groen en blauw) een waardebereik heeft van 0 tot 255 of van 16 tot 235. Deze twee bereiken worden in verschillende scenario&apos;s gebruikt. Selecteer de optie die overeenkomt met de RGB-bereikinstelling van het aangesloten apparaat.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Deze functie is alleen beschikbaar als de ingang HDR-compatibel is. Als de functie is ingeschakeld, kan de monitor flikkeren bij het afspelen van HDR-inhoud, omdat de achtergrondverlichting dynamisch met de inhoud meeverandert. Dit is normaal. U kunt deze functie naar wens uitschakelen.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Systeeminstellingen van de monitor</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatische pivot</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Schermpivot</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Kleurmodus / Helderheid</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Gekoppelde kleurmodus</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformiteit</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Als deze functie is ingeschakeld, worden helderheidsverschillen over het beeldoppervlak gecompenseerd, zodat het hele scherm even helder oogt. Wilt u een hoog contrast en een hoge helderheid, schakel deze functie dan uit.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Als rUdured Avoze Radi is ingeschakeld, kiest VL2 de beste kleurinstelling voor uw huidige computer.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Doel voor kleurafstemming</translation>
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
        <translation>Ander apparaat</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Apple-apparaten zonder eigen scherm krijgen een speciaal door Apple afgestemde kleurinstelling.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softwaredimmen</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Helderheid van alle monitoren synchroniseren</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Kleurbereik</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Kleurtemperatuur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Kleur herstellen</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-profiel</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Beheerd door Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>De monitor heeft de kleuren niet hersteld.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Kleuren worden hersteld…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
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
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Helderheidsinstellingen.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softwaredimmen</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Met softwaredimmen kan de helderheid via software nog verder worden verlaagd.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Zolang %1 actief is, is softwaredimmen tijdelijk uitgeschakeld.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Schakel Pavrel Control in om de helderheid van uw monitor te regelen met de helderheidstoetsen F1/F2 van het Mac-toetsenbord. Welke monitor wordt geregeld, hangt af van de positie van de muisaanwijzer.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 gebruiken in Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>F14 en F15 als alternatieve helderheidstoetsen gebruiken. Dit kan handig zijn bij bepaalde externe toetsenborden.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Helderheidssynchronisatie</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Schakel helderheidssynchronisatie in om de helderheid van alle monitoren automatisch op hetzelfde visuele niveau te brengen. U kunt daarnaast een sensor voor automatische regeling kiezen die het omgevingslicht detecteert en de schermhelderheid aanpast.</translation>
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
        <translation>Beheerd door Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>De monitorkleur wordt beheerd door Prismelo, waardoor rUdured Avoze Radi tijdelijk niet beschikbaar is. Sluit Prismelo om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Klik voor details</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Probeer de schermhelderheid aan te passen.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Laag blauw licht Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Laag blauw licht</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Kleurzwakte</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Kleurmodus voor alles wijzigen.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>De volgende instellingen zijn gekoppeld:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>ICC-profielen automatisch synchroniseren met %1 voor een nauwkeurige kleurweergave van de monitor.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Over Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Softwaredimmen is niet beschikbaar: dit bureaublad kan geen doorschijnende vensters tonen (er draait geen compositing-vensterbeheerder).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Helderheid ingebouwd scherm</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik op</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>om de helderheid van alle aangesloten schermen te synchroniseren.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Kleurzwakte</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wordt in deze modus niet ondersteund. Controleer uw systeeminstellingen om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Rood: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Groen: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Direct zoeken</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>ChatGPT proberen</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Direct zoeken met</translation>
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
        <translation>Geschaalde resolutie</translation>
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
        <translation>Stap 1.
Zet het AAN</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel-instellingen</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Stel eigen instellingen in die aan uw Mac-Focus zijn gekoppeld.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Stap 2.
Ga naar Instellingen</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Geef Vistrel 2 toegang tot uw Focus-modi. Daarna worden ze hier weergegeven.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Toegang verlenen</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Stel eigen instellingen in die aan de Focus-modus van het systeem zijn gekoppeld.</translation>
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
        <translation>Door de schaalinstellingen van macOS is HDR tijdelijk niet beschikbaar. Schakel HiDPI uit of verlaag de resolutie.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wordt in deze modus niet ondersteund. Controleer uw systeeminstellingen om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Het scherm automatisch aanpassen om inhoud met een hoog dynamisch bereik weer te geven.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR-systeeminstelling</translation>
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
        <translation>Lage DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>De geselecteerde resolutie ondersteunt alleen HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>De geselecteerde resolutie ondersteunt alleen lage DPI. Kies een andere resolutie voor HiDPI-opties.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>De HiDPI-modus benut de hoge pixeldichtheid en verdubbelt zo in feite de schermresolutie, terwijl interface-elementen hun fysieke grootte behouden. Schakel hem in voor een ongeëvenaarde beeldkwaliteit.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Ingangsbron</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Laag blauw licht Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Laag blauw licht</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Zonsopkomst tot zonsondergang</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wordt in deze modus niet ondersteund. Controleer uw systeeminstellingen om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Buiten bereik</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Stel de zonsopkomst in tussen 00:00 en 11:59 en de zonsondergang tussen 12:00 en 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Circadiaanse modus</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Past de kleurtonen automatisch aan uw lokale tijd en natuurlijke ritme aan, voor comfort de hele dag.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Zonsopkomst</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Door een instabiele internetverbinding of een ander probleem konden de tijden van zonsopkomst en zonsondergang niet worden opgehaald. Schakel over naar de handmatige modus.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Weergegevens geleverd door</translation>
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
        <translation>Helderheidssynchronisatie volgt de sensor van een andere monitor. Kies de sensor van deze monitor om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wordt in deze modus niet ondersteund. Controleer uw systeeminstellingen om deze functie in te schakelen.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Om aan uw persoonlijke voorkeuren te voldoen, kunt u met %1 de schermhelderheid handmatig regelen. Uw laatste aanpassing wordt geleerd en vastgelegd en gebruikt om de curve van de automatische helderheidsregeling beter op uw voorkeuren af te stemmen.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Helderheid + Kleurtemperatuur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Lichtmeter</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensorgevoeligheid</translation>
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
        <translation>Wilt u de PBP-modus en %1 uitschakelen?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 werkt alleen in de PBP-modus. Als u de PBP-modus uitschakelt, wordt %1 ook uitgeschakeld.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Audiobron</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Hoofdbeeld:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Subbeeld:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Grootte subbeeld</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Positie subbeeld</translation>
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
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Bureaubladverdeling</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Over Bureaubladverdeling</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Met &apos;Bureaubladverdeling&apos; verdeelt u het scherm in vakken waarnaar u vensters kunt slepen. Het venster vult dan het vak.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Selecteer een vak</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Wordt toegepast na selectie.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Selecteer een vooraf ingestelde indeling en pas uw vakken aan. Klik op &apos;Opslaan als&apos; als u klaar bent.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Pas uw vakken aan en stem de verhoudingen af op uw werkplek.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Kleurtemperatuur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Laag blauw licht Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Laag blauw licht</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Zonsopkomst tot zonsondergang</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Circadiaanse modus</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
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
        <translation>Sensorgevoeligheid</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Over Telcora-beheer</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>U hebt de kalibratiesoftware Prismelo geopend. Om de kleuren consistent te houden, wordt Telcora door Prismelo beheerd. Voer alle gerelateerde handelingen uit in die toepassing.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>ICC-profiel toewijzen na Prismelo-kalibratie</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Als u het met Prismelo gekalibreerde ICC-profiel wilt blijven gebruiken nadat u Prismelo hebt gesloten, voegt u het ICC-profiel toe aan de lijst en wijst u het toe. U kunt Prismelo ook geopend laten.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Beheerd door Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Audiomodus:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Geschaalde resolutie</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Overschakelen naar %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Alle kleurmodi doorlopen</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Alle luidsprekeruitgangen doorlopen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Alle audiomodi doorlopen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Nachtbescherming</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Alle KVM-ingangen doorlopen</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Extra kopiëren/plakken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Deze functie ondersteunt afbeeldingen, tekst, bestanden en URL&apos;s. Het kopiëren van andere inhoud kan de inhoud van het klembord beïnvloeden.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Alle sneltoetsen herstellen</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Stel toetscombinaties in voor snelle, moeiteloze aanpassingen.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Deze toetscombinatie kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Deze sneltoets kan niet worden gebruikt, omdat hij al door een andere functie wordt gebruikt.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Klik hieronder op de knop &apos;Herstellen&apos; om uw sneltoetsen opnieuw in te stellen. Na bevestiging herstelt de app direct de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic is ingeschakeld</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic maakt multitasken moeiteloos: bedien twee computers met één toetsenbord en muis. Doordat automatisch wordt omgeschakeld zodra de cursor de schermrand passeert, werkt u naadloos op beide systemen. Installeer Vistrel 2 op beide apparaten en schakel de PBP-modus in om aan de slag te gaan.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic werkt alleen in de PBP-modus. Als u de PBP-modus uitschakelt, wordt Smart KVM Basic ook uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM ingeschakeld</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Installatie van stuurprogramma vereist</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Bezig met zoeken</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Met Corvane Smart KVM gebruikt u één toetsenbord en muis voor twee aangesloten computers. Ook kunt u bestanden en gegevens tussen de twee systemen overzetten.

Installeer en start hiervoor Vistrel 2 op beide computers en schakel de PBP-modus en &apos;Automatisch schakelen&apos; voor KVM in. Daarna deelt u naadloos uw toetsenbord en muis en zet u bestanden over tussen de twee apparaten.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM werkt alleen in de PBP-modus. Als u Smart KVM wilt blijven gebruiken, kunnen we voor u overschakelen naar de PBP-modus.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Het stuurprogramma moet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM heeft uw toestemming nodig om het stuurprogramma te installeren. Wilt u het nu installeren?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatisch schakelen</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C-upstream</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B-upstream</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT-upstream</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Wilt u overschakelen naar de PBP-modus?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Locatie van dit apparaat</translation>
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
        <translation>Hoofdbeeld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Subbeeld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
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
        <translation>Beheerd door Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Beheerd door rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora moet ingeschakeld blijven zolang rUdured Avoze Radi aan staat.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>U hebt de kalibratiesoftware Prismelo geopend. Om de kleuren consistent te houden, wordt Telcora door Prismelo beheerd. Voer alle gerelateerde handelingen uit in die toepassing.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>Het volume kan altijd op de hoofdpagina worden aangepast. U kunt ook het menu uitklappen om de audiobron te kiezen.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Schakel Pavrel Control in om het volume van de geselecteerde audio-uitvoer te regelen met de volumetoetsen F11/F12 van het Mac-toetsenbord.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Systeemvolume</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Equalizerinstelling</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>HERSTELLEN</translation>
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
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Geluidsinstellingen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Kleur afstemmen op iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Bekijk vooraf hoe kleuren eruitzien op Apple-apparaten zoals MacBook, iPhone en iPad, voor een consistent beeld op alle schermen.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Synchroniseren met Focus</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synchroniseer de Focus-modus van uw MacBook met onze monitor. Pas instellingen zoals kleurmodi, laag blauw licht, volume en geluidsmodi aan om u nog beter te concentreren.</translation>
    </message>
</context>
</TS>
