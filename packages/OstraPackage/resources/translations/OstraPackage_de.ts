<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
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
        <translation>Anwendungen hinzufügen</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Anwendungs-Farbmodus</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Beim Verwenden verschiedener Anwendungen automatisch zum jeweils festgelegten Farbmodus wechseln</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Farbmodus auswählen</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Der Anwendungs-Farbmodus ist vorübergehend deaktiviert, weil Ihre Eingangsquelle HDR-Inhalte liefert.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktionskonflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Um diese Funktion zu aktivieren, schalten Sie bitte zuerst den intelligenten Szenario-Assistenten aus.</translation>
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
        <translation>Anzeigeeinstellungen automatisch an den Fokus-Modus des Systems anpassen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Aktion festlegen</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Bitte erlauben Sie Vistrel 2 den Zugriff auf Ihre Fokus-Modi. Danach werden sie hier angezeigt.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Zugriff erlauben</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Auflösungshinweis</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Betriebs-LED</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatisch ausschalten</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Automatische Eingangssuche</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Suchintervall</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Dauerladen</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Laden bei Betrieb</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Laden im Standby</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Laden im Aus-Zustand</translation>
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
        <translation>USB-C-Konfiguration</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Tiefschlaf</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB-PC-Bereich</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Hintergrundlicht-Steuerung</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Aufgrund technischer Beschränkungen von USB-C™ ändert sich die USB-Übertragungsgeschwindigkeit entsprechend. Wählen Sie eine Konfiguration nach Ihrem Bedarf:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Bildwiederholrate: %2 x %3 @ %4 Hz
USB-Übertragungsgeschwindigkeit: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>die Website des Grafikkartenherstellers</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Legt die Sprache des OSD-Menüs fest.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Legt fest, ob ein Hinweis auf die empfohlene Auflösung angezeigt wird, wenn der Monitor eine neue Eingangsquelle erkennt.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Bilder verschiedener Eingangsquellen können auf einem Monitor, der mit seiner nativen Auflösung läuft, verzerrt oder gestreckt erscheinen. Für die optimale Darstellung jeder Eingangsquelle können Sie mit der Funktion „Anzeigemodus“ ein passendes Seitenverhältnis festlegen.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Legt fest, nach welcher Zeit sich der Monitor im Standby-Modus automatisch ausschaltet.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Erkennt verfügbare Eingangsquellen automatisch und wählt sie aus.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Das Intervall der automatischen Eingangssuche lässt sich an Ihre Vorlieben anpassen und sorgt für nahtlose Übergänge. Die kurze Einstellung sucht schneller, kann aber die Gerätekompatibilität beeinträchtigen; für optimale Leistung wird daher die Standardeinstellung empfohlen.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Ist diese Funktion deaktiviert, wird der USB-C™-Anschluss im Standby-Modus des Monitors nicht mit Strom versorgt. Damit der USB-C™-Anschluss auch im Standby-Modus Strom liefert, stellen Sie diese Einstellung auf EIN.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Sind „Laden bei Betrieb“ und „Laden im Standby“ beide auf EIN, kann Ihr angeschlossenes Gerät den Monitor über %1 oder den Hub aus dem Standby-Modus wecken.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Nur verfügbar, wenn USB-C Awake auf EIN gesetzt ist.)
Aktivieren Sie diese Funktion, damit der USB-C™-Anschluss und der USB-Hub auch bei ausgeschaltetem Monitor Strom liefern.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Ihr %1-Anschluss (Upstream) lädt Ihr Gerät weiter; wird „Laden bei Betrieb“ deaktiviert, ist auch „Laden im Standby“ deaktiviert.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Ihr %1-Anschluss und der Hub laden auch im Standby-Modus weiter, wenn USB-C Awake und „Laden bei Betrieb“ beide auf EIN stehen.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Ihr %1-Anschluss und der Hub laden auch im ausgeschalteten Zustand weiter, wenn USB-C Awake auf EIN steht.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV steht für Quavera und steuert die Reaktionszeit des Monitors. Vor allem verringert es die Bildschirmlatenz, damit kompetitive Spieler die bestmögliche Leistung erzielen. Für die optimale Bildqualität wird empfohlen, QRV auf „Hoch“ zu belassen.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Schaltet FreeSync Premium ein oder aus.&lt;br&gt;Monitore mit FreeSync beseitigen beim Spielen Tearing, Stottern und Ruckeln. Ist diese Funktion aktiviert, werden FreeSync und HDR aktiviert, sofern Monitor und Grafikkarte dies unterstützen und HDR-Inhalte eingespeist werden. Die verfügbaren FreeSync-Funktionen hängen vom Inhalt ab.&lt;br&gt;Bei Fragen zur FreeSync™-Leistung lesen Sie bitte %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Ist diese Option aktiviert, wechselt der Monitor beim Drücken der Ein/Aus-Taste in den Tiefschlaf und verbraucht weniger Strom. Ist sie deaktiviert, schaltet der Monitor beim Drücken der Ein/Aus-Taste nur die Hintergrundbeleuchtung aus, ohne in den Tiefschlaf zu wechseln, und wacht dadurch schneller auf.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Der RGB-PC-Bereich beschreibt die Darstellung von Farbwerten in der Computergrafik, bei der jeder Farbkanal (Rot, Grün und Blau) einen Wertebereich von 0 bis 255 oder von 16 bis 235 hat. Die beiden Bereiche werden in unterschiedlichen Szenarien verwendet. Wählen Sie die Option, die der RGB-Bereichseinstellung des angeschlossenen Geräts entspricht.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Diese Funktion ist nur mit HDR-kompatiblem Eingangssignal verfügbar. Ist sie aktiviert, kann der Monitor bei HDR-Inhalten flimmern, da sich die Hintergrundbeleuchtung dynamisch an den Inhalt anpasst. Dies ist normal. Sie können die Funktion bei Bedarf deaktivieren.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Monitor-Systemeinstellungen</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Auto-Pivot</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Bildschirm-Pivot</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Farbmodus / Helligkeit</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Farbmodus-Verknüpfung</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Ist diese Funktion aktiviert, gleicht sie Helligkeitsunterschiede über die Bildfläche aus, sodass die gesamte Anzeige gleichmäßig hell wirkt. Wenn Sie hohen Kontrast und hohe Helligkeit wünschen, schalten Sie diese Funktion bitte aus.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Ist rUdured Avoze Radi aktiviert, wählt VL2 die beste Farbeinstellung passend zu Ihrem aktuellen Computer.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Ziel des Farbabgleichs</translation>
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
        <translation>Anderes Gerät</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Apple-Geräten ohne eigenes Display wird eine speziell von Apple abgestimmte Farbeinstellung zugewiesen.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Software-Dimmung</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Helligkeit aller Monitore synchronisieren</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Farbe zurücksetzen</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Von Prismelo gesteuert</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Der Monitor hat die Farben nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Farben werden zurückgesetzt…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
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
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Helligkeitseinstellungen.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Software-Dimmung</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Mit der Software-Dimmung lässt sich die Helligkeit per Software noch weiter verringern.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Solange %1 aktiv ist, ist die Software-Dimmung vorübergehend deaktiviert.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Aktivieren Sie Pavrel Control, um die Helligkeit Ihres Monitors mit den Helligkeitstasten F1/F2 der Mac-Tastatur einzustellen. Welcher Monitor gesteuert wird, hängt von der Position des Mauszeigers ab.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 in Pavrel Control verwenden</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>F14 und F15 als alternative Helligkeitstasten verwenden. Das kann bei manchen externen Tastaturen hilfreich sein.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Helligkeitsabgleich</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Aktivieren Sie den Helligkeitsabgleich, um die Helligkeit aller Monitore automatisch auf dasselbe sichtbare Niveau zu bringen. Wählen Sie zusätzlich einen Sensor zur automatischen Steuerung, der das Umgebungslicht erkennt und die Bildschirmhelligkeit anpasst.</translation>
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
        <translation>Von Prismelo gesteuert</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Die Monitorfarbe wird von Prismelo gesteuert, daher ist rUdured Avoze Radi vorübergehend nicht verfügbar. Um diese Funktion zu nutzen, schließen Sie bitte Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Für Details klicken</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Passen Sie die Bildschirmhelligkeit an.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Blaulichtfilter Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Farbsehschwäche</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Farbmodus für alle wechseln.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Folgende Einstellungen sind verknüpft:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>ICC-Profile automatisch mit %1 synchronisieren, um die Farbgenauigkeit des Monitors sicherzustellen.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Über Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Software-Dimmung ist nicht verfügbar: Dieser Desktop kann keine durchscheinenden Fenster anzeigen (es läuft kein Compositing-Fenstermanager).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Helligkeit (integriert)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klicken Sie auf</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>um die Helligkeit aller angeschlossenen Bildschirme zu synchronisieren.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Farbsehschwäche</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wird in diesem Modus nicht unterstützt. Bitte prüfen Sie Ihre Systemeinstellungen, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Rot: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Grün: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Direktsuche</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>ChatGPT ausprobieren</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Direktsuche mit</translation>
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
        <translation>Skalierte Auflösung</translation>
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
        <translation>Schritt 1.
Auf EIN stellen</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel-Einstellungen</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Eigene Einstellungen festlegen, die mit Ihrem Mac-Fokus verknüpft sind.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Schritt 2.
Zu den Einstellungen</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Bitte erlauben Sie Vistrel 2 den Zugriff auf Ihre Fokus-Modi. Danach werden sie hier angezeigt.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Eigene Einstellungen festlegen, die mit dem Fokus-Modus des Systems verknüpft sind.</translation>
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
        <translation>Aufgrund der Skalierungseinstellungen von macOS ist HDR vorübergehend nicht verfügbar. Bitte deaktivieren Sie HiDPI oder verringern Sie die Auflösung.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wird in diesem Modus nicht unterstützt. Bitte prüfen Sie Ihre Systemeinstellungen, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Anzeige automatisch anpassen, um Inhalte mit hohem Dynamikumfang darzustellen.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR-Systemeinstellung</translation>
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
        <translation>Niedrige DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Die ausgewählte Auflösung unterstützt nur HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Die ausgewählte Auflösung unterstützt nur niedrige DPI. Wählen Sie eine andere Auflösung, um HiDPI-Optionen zu erhalten.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Der HiDPI-Modus nutzt die hohe Pixeldichte und verdoppelt effektiv die Bildschirmauflösung, während Bedienelemente ihre physische Größe behalten. Aktivieren Sie ihn für eine herausragende Bildqualität.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Eingangsquelle</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Blaulichtfilter Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Sonnenaufgang bis -untergang</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wird in diesem Modus nicht unterstützt. Bitte prüfen Sie Ihre Systemeinstellungen, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Legen Sie den Sonnenaufgang zwischen 00:00 und 11:59 und den Sonnenuntergang zwischen 12:00 und 23:59 fest.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Tagesrhythmus-Modus</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Passt die Farbtöne automatisch an Ihre Ortszeit und Ihren natürlichen Rhythmus an – für angenehmes Sehen den ganzen Tag.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Wegen einer instabilen Internetverbindung oder eines anderen Problems konnten die Zeiten für Sonnenaufgang und Sonnenuntergang nicht abgerufen werden. Bitte wechseln Sie in den manuellen Modus.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Wetterdaten bereitgestellt von</translation>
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
        <translation>Der Helligkeitsabgleich folgt dem Sensor eines anderen Monitors. Wählen Sie den Sensor dieses Monitors, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 wird in diesem Modus nicht unterstützt. Bitte prüfen Sie Ihre Systemeinstellungen, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Damit Sie die Bildschirmhelligkeit nach Ihren Wünschen einstellen können, erlaubt %1 die manuelle Steuerung. Ihre letzte Anpassung wird gelernt und gespeichert und fließt in die Kurve der automatischen Helligkeitsregelung ein, damit diese besser zu Ihren Vorlieben passt.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Helligkeit + Farbtemperatur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Lichtmesser</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensorempfindlichkeit</translation>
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
        <translation>Möchten Sie den PBP-Modus und %1 ausschalten?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 funktioniert nur im PBP-Modus. Wenn Sie den PBP-Modus ausschalten, wird auch %1 deaktiviert.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Audioquelle</translation>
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
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Hauptbild:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Nebenbild:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Größe des Nebenbilds</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Position des Nebenbilds</translation>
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
        <translation>Desktop-Aufteilung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Über die Desktop-Aufteilung</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Mit der „Desktop-Aufteilung“ teilen Sie den Bildschirm in Bereiche, in die Sie Fenster ziehen können. Das Fenster füllt dann den jeweiligen Bereich aus.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Wird nach der Auswahl übernommen.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Wählen Sie ein vordefiniertes Layout und passen Sie Ihre Bereiche an. Klicken Sie auf „Speichern unter“, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Passen Sie Ihre Bereiche an und stellen Sie die Verhältnisse passend zu Ihrer Arbeitsfläche ein.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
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
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Blaulichtfilter Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Sonnenaufgang bis -untergang</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Tagesrhythmus-Modus</translation>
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
        <translation>Sensorempfindlichkeit</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Zur Steuerung von Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Sie haben die Kalibrierungssoftware Prismelo geöffnet. Um die Farbkonsistenz zu wahren, wird Telcora von Prismelo gesteuert. Bitte nehmen Sie alle zugehörigen Aktionen in dieser Anwendung vor.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>ICC-Profil nach Prismelo-Kalibrierung zuweisen</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Wenn Sie das mit Prismelo kalibrierte ICC-Profil auch nach dem Schließen von Prismelo verwenden möchten, fügen Sie das ICC-Profil bitte der Liste hinzu und weisen Sie es zu. Alternativ können Sie Prismelo geöffnet lassen.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Von Prismelo gesteuert</translation>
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
        <translation>Auflösung</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Skalierte Auflösung</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Alle Farbmodi durchschalten</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Alle Lautsprecherausgänge durchschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Alle Audiomodi durchschalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Nachtschutz</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Alle KVM-Eingänge durchschalten</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Erweitertes Kopieren/Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Diese Funktion unterstützt Bilder, Text, Dateien und URLs. Das Kopieren anderer Inhalte kann den Inhalt der Zwischenablage beeinträchtigen.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Alle Tastenkürzel zurücksetzen</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Legen Sie Tastenkombinationen für schnelle, mühelose Anpassungen fest.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Diese Tastenkombination kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Dieses Tastenkürzel kann nicht verwendet werden, da es bereits von einer anderen Funktion belegt ist.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Um Ihre Tastenkürzel zurückzusetzen, klicken Sie unten auf „Zurücksetzen“. Nach der Bestätigung stellt die App sofort die Standardeinstellungen wieder her.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic ist aktiviert</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic macht Multitasking mühelos: Steuern Sie zwei Computer mit nur einer Tastatur und einer Maus. Da automatisch umgeschaltet wird, sobald der Mauszeiger den Bildschirmrand überquert, arbeiten Sie nahtlos auf beiden Systemen. Installieren Sie einfach Vistrel 2 auf beiden Geräten und aktivieren Sie den PBP-Modus, um loszulegen.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic funktioniert nur im PBP-Modus. Wenn Sie den PBP-Modus ausschalten, wird auch Smart KVM Basic deaktiviert.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM aktiviert</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Treiberinstallation erforderlich</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Mit Corvane Smart KVM verwenden Sie eine einzige Tastatur und Maus an zwei angeschlossenen Computern. Außerdem lassen sich Dateien und Daten zwischen den beiden Systemen übertragen.

Installieren und starten Sie dazu einfach Vistrel 2 auf beiden Computern und aktivieren Sie den PBP-Modus und die KVM-Auto-Umschaltung. Dann nutzen Sie Tastatur und Maus nahtlos gemeinsam und übertragen Dateien zwischen den beiden Geräten.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM funktioniert nur im PBP-Modus. Wenn Sie Smart KVM weiterhin verwenden möchten, können wir für Sie in den PBP-Modus wechseln.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Treiberinstallation erforderlich.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM benötigt Ihre Zustimmung, um seinen Treiber zu installieren. Möchten Sie ihn jetzt installieren?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Auto-Umschaltung</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C-Upstream</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B-Upstream</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT-Upstream</translation>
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
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Möchten Sie in den PBP-Modus wechseln?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Position dieses Geräts</translation>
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
        <translation>Hauptbild</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Nebenbild</translation>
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
        <translation>Von Prismelo gesteuert</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Von rUdured Avoze Radi gesteuert</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora muss aktiviert bleiben, solange rUdured Avoze Radi eingeschaltet ist.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Sie haben die Kalibrierungssoftware Prismelo geöffnet. Um die Farbkonsistenz zu wahren, wird Telcora von Prismelo gesteuert. Bitte nehmen Sie alle zugehörigen Aktionen in dieser Anwendung vor.</translation>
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
        <translation>Die Lautstärke lässt sich jederzeit auf der Hauptseite einstellen. Sie können auch das Menü aufklappen, um die Audioquelle zu wählen.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Aktivieren Sie Pavrel Control, um die Lautstärke der ausgewählten Audioausgabe mit den Lautstärketasten F11/F12 der Mac-Tastatur einzustellen.</translation>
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
        <translation>Systemlautstärke</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Equalizer-Einstellung</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ZURÜCKSETZEN</translation>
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
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>iDevice-Farbe abgleichen</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Sehen Sie vorab, wie Farben auf Apple-Geräten wie MacBook, iPhone und iPad aussehen – für ein einheitliches Bild auf allen Bildschirmen.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Mit Fokus-Modus synchronisieren</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synchronisieren Sie den Fokus-Modus Ihres MacBook mit unserem Monitor. Passen Sie Einstellungen wie Farbmodi, Blaulichtfilter, Lautstärke und Tonmodi an, um noch konzentrierter zu arbeiten.</translation>
    </message>
</context>
</TS>
