<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Bläulich</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Rötlich</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialog/Gesang</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Lokaler Kontrast</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>KI-Kontrast</translation>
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
        <translation>Auto-Szenario</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktionskonflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Um diese Funktion zu aktivieren, schalten Sie bitte zuerst den Anwendungs-Farbmodus aus.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Szenarioliste bearbeiten</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Fügen Sie den Listen der folgenden drei Szenarien nach Bedarf Anwendungen oder Webseiten hinzu oder entfernen Sie sie. Jedes Szenario kann bis zu 50 Einträge enthalten.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Szenario auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Browser-Lesezeichen</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Bitte wählen Sie ein Browser-Lesezeichen aus</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Pomodoro-Timer läuft</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>Arbeitsdauer</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Pomodoro-Timer</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Ausprobieren!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Aktuellen Countdown beenden</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Arbeitsdauer (Min.)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Pausendauer (Min.)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Tonsignal</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Wählen Sie die zu verwendenden Browser aus</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Pause beendet</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Fokuszeit beendet</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Glückwunsch! Sie haben Ihre Pomodoro-Sitzung abgeschlossen!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Klicken Sie auf „Start“, um die Fokuszeit zu beginnen</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Klicken Sie auf „Start“, um die Pause zu beginnen</translation>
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
        <translation>Diese Anwendung wurde bereits der Liste eines anderen Szenarios hinzugefügt. Um sie hier hinzuzufügen, entfernen Sie sie bitte zuerst aus der anderen Liste.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Diese Anwendung ist bereits in der Szenarioliste enthalten. Dieselbe Anwendung kann nicht zweimal hinzugefügt werden.</translation>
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
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Wird Dokumentbearbeitung, Arbeit, Lernen oder allgemeines Surfen erkannt, wechselt der Monitor automatisch in den Augenschutzmodus – für angenehmes Sehen.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Werden Videowiedergabe oder Streaming-Plattformen erkannt, wechselt der Monitor automatisch in den Kinomodus – für ein noch intensiveres Bild- und Klangerlebnis.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Werden Spiele oder Cloud-Gaming-Plattformen erkannt, wechselt der Monitor automatisch in den Spielmodus – für ein optimales Spielerlebnis.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Auto-Szenario: Funktionsbeschreibung</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Erkennt die aktiven Anwendungen und aufgerufenen Webinhalte und wechselt je nach Nutzungsszenario automatisch in den passenden Anzeige- und Audiomodus – so genießen Sie stets das beste Erlebnis, ganz ohne manuelle Anpassungen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Szenario gewechselt</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funktionskonflikt</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Um diese Funktion zu aktivieren, schalten Sie bitte zuerst den Anwendungs-Farbmodus aus.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Legen Sie fest, wie zwischen Spiel, Arbeit und Kino gewechselt wird.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Statistikdiagramme anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Auto-Szenario</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>Die KI erfasst, wie lange Sie die einzelnen Szenarien nutzen, lernt Ihre Nutzungsmuster und empfiehlt Ihnen künftig zu verschiedenen Tageszeiten das passende Szenario.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Szenarioliste bearbeiten</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Musterbasierte Planung</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Zeitplan hinzufügen</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Dieses Szenario zu einer festgelegten Zeit automatisch aktivieren</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Szenario auswählen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Zeitplan bearbeiten</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Mehr Effizienz mit dem Pomodoro-Timer</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Pomodoro-Timer: konzentriert arbeiten, danach 5 Minuten Pause. Diese Methode hilft, fokussiert zu bleiben und Erschöpfung vorzubeugen.</translation>
    </message>
</context>
</TS>
