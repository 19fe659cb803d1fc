<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Plavkasto</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Crvenkasto</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dijalog/vokal</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Uživo/pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Studijski monitor</translation>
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
        <translation>Dodaj aplikacije</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Način boja za aplikacije</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Prebacivanje na dodijeljeni način boja pri korištenju različitih aplikacija</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Odaberite način boja</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Način boja za aplikacije privremeno je onemogućen jer ulazni izvor šalje HDR sadržaj.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funkcije u sukobu</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Da biste omogućili ovu značajku, najprije isključite pametnog pomoćnika za scenarije.</translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Lokalni kontrast</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI kontrast</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Softver</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatski scenarij</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funkcije u sukobu</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Da biste omogućili ovu značajku, najprije isključite način boja za aplikacije.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Uredi popis scenarija</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Prema potrebi dodajte softver i web-stranice na popise triju scenarija u nastavku ili ih uklonite s njih. Svaki scenarij može sadržavati najviše 50 stavki.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Odaberite scenarij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Oznaka preglednika</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Odaberite oznaku preglednika</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Način boja / Svjetlina</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Povezivanje načina boja</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Ujednačenost</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Kada je aktivirana, ova funkcija ujednačava razlike u svjetlini na površini prikaza, tako da cijeli zaslon izgleda jednako svijetao. Ako želite visok kontrast i svjetlinu, isključite ovu funkciju.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Kada je rUdured Avoze Radi aktiviran, VL2 odabire najbolju postavku boja za vaše trenutačno računalo.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Cilj usklađivanja boja</translation>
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
        <translation>Drugi uređaj</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Appleovim uređajima bez zaslona dodjeljuje se postavka boja koju je posebno ugodio Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softversko zatamnjivanje</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Sinkroniziraj svjetlinu svih monitora</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Oštrina</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Raspon boja</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura boje</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nijansa</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Vrati boju na zadano</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC profil</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Upravlja Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Monitor nije vratio boje na zadane.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Vraćanje boja na zadano…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Crvena</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Plava</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cijan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žuta</translation>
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
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Postavke svjetline.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Softversko zatamnjivanje</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Uz softversko zatamnjivanje svjetlina se može dodatno smanjiti putem softvera.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Kada je %1 aktivan, softversko zatamnjivanje privremeno je onemogućeno.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Omogućite Pavrel Control kako biste tipkama za svjetlinu F1/F2 na Mac tipkovnici podešavali svjetlinu monitora. Koji se monitor podešava, ovisi o položaju pokazivača miša.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Korištenje F14/F15 u značajci Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Koristite F14 i F15 kao zamjenske tipke za svjetlinu. To može pomoći kod nekih vanjskih tipkovnica.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Sinkronizacija svjetline</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Omogućite sinkronizaciju svjetline kako bi se svjetlina svih monitora automatski uskladila na istu vizualnu razinu. Dodatno možete odabrati senzor za automatsko upravljanje koji otkriva ambijentalno svjetlo i prilagođava svjetlinu zaslona.</translation>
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
        <translation>Upravlja Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Bojom monitora upravlja Prismelo, pa je rUdured Avoze Radi privremeno nedostupan. Da biste omogućili ovu funkciju, zatvorite Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Kliknite za pojedinosti</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Pokušajte podesiti svjetlinu zaslona.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Smanjeno plavo svjetlo Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Smanjeno plavo svjetlo</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonizam</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Promjena načina boja mijenja sve povezane postavke.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Sljedeće su postavke povezane:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Automatski sinkronizirajte ICC profile s %1 kako biste osigurali točnost boja monitora.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>O značajci Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Softversko zatamnjivanje nije dostupno: ova radna površina ne može prikazati prozirne prozore (ne radi nijedan kompozitni upravitelj prozora).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Svjetlina ugrađenog zaslona</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknite</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>za sinkronizaciju svjetline svih povezanih zaslona.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonizam</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nije podržan u ovom načinu. Provjerite postavke sustava kako biste omogućili ovu funkciju.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Crvena: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Zelena: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Izravno pretraživanje</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Isprobajte ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Izravno pretraživanje putem</translation>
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
        <translation>Skalirana razlučivost</translation>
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
        <translation>Zbog postavki skaliranja u macOS-u HDR je privremeno nedostupan. Pokušajte isključiti HiDPI ili smanjiti razlučivost.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nije podržan u ovom načinu. Provjerite postavke sustava kako biste omogućili ovu funkciju.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Automatski prilagodi zaslon za prikaz sadržaja s visokim dinamičkim rasponom.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR postavka sustava</translation>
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
        <translation>Niski DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Odabrana razlučivost podržava samo HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Odabrana razlučivost podržava samo niski DPI. Za mogućnosti HiDPI odaberite drugu razlučivost.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Način HiDPI iskorištava veliku gustoću piksela i praktički udvostručuje razlučivost zaslona, a elementi sučelja zadržavaju fizičku veličinu. Aktivirajte ga za vrhunsku kvalitetu slike.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Ulazni izvor</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ulaz</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Smanjeno plavo svjetlo Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Smanjeno plavo svjetlo</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od izlaska do zalaska sunca</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nije podržan u ovom načinu. Provjerite postavke sustava kako biste omogućili ovu funkciju.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Izvan raspona</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Postavite izlazak sunca između 00:00 i 11:59, a zalazak sunca između 12:00 i 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Razina</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadijalni način</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Automatski prilagođava tonove boja vašem lokalnom vremenu i prirodnom ritmu za ugodu tijekom cijelog dana.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Izlazak sunca</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zalazak sunca</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Zbog nestabilne internetske veze ili drugog problema sustav nije mogao dohvatiti vrijeme izlaska i zalaska sunca. Prijeđite na ručni način.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Vremenske podatke pruža</translation>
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
        <translation>Sinkronizacija svjetline prati senzor drugog monitora. Odaberite senzor ovog monitora kako biste omogućili ovu funkciju.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nije podržan u ovom načinu. Provjerite postavke sustava kako biste omogućili ovu funkciju.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O značajci %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Kako bi se prilagodio osobnim željama, %1 omogućuje ručno upravljanje svjetlinom zaslona. Uči i bilježi vašu posljednju prilagodbu te je primjenjuje kako bi krivulja automatskog podešavanja svjetline bolje odgovarala vašim željama.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Svjetlina + temperatura boje</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Svjetlomjer</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Osjetljivost senzora</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Particija radne površine</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrati na zadano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spremi kao</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>O particiji radne površine</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>„Particija radne površine” dijeli zaslon na područja u koja možete povući prozore. Prozor tada ispunjava particiju.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Odaberite particiju</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Primjenjuje se nakon odabira.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Prilagodi</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Odaberite unaprijed postavljeni raspored i prilagodite particije. Kada završite, kliknite „Spremi kao”.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Prilagodite particije i omjere svom radnom prostoru.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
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
        <translation>Pomodoro mjerač vremena radi</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>Trajanje rada</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>Trajanje pauze</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Pomodoro mjerač vremena</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Isprobajte!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Zaustavi trenutačno odbrojavanje</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Trajanje rada (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Trajanje pauze (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Krugovi</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Skočni prozor</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Zvučno upozorenje</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Odaberite preglednike koje želite koristiti</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Oštrina</translation>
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
        <translation>Temperatura boje</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nijansa</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Smanjeno plavo svjetlo Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Smanjeno plavo svjetlo</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od izlaska do zalaska sunca</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Cirkadijalni način</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Način</translation>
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
        <translation>Osjetljivost senzora</translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Kraj pauze</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Kraj vremena za fokus</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Čestitamo! Završili ste Pomodoro sesiju!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Kliknite za početak fokusa</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Vrijeme je za pauzu</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Kliknite za početak pauze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>Ovaj je softver već dodan na popis drugog scenarija. Da biste ga dodali ovdje, najprije ga uklonite s drugog popisa.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Ovaj je softver već na popisu scenarija. Isti softver ne može se dodati dvaput.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioExplanation</name>
    <message>
        <source>Work</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Kada otkrije obradu dokumenata, rad, učenje ili uobičajeno pregledavanje weba, automatski prelazi u način zaštite očiju za ugodno gledanje.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Kada otkrije reprodukciju videozapisa ili platforme za streaming, automatski prelazi u način Kino za dojmljiviju sliku i zvuk.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Igra</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Kada otkrije igre ili platforme za igranje u oblaku, automatski prelazi u način za igre za optimalan doživljaj igranja.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Opis značajke Automatski scenarij</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Prepoznaje trenutačno aktivne aplikacije i sadržaj koji pregledavate te, ovisno o načinu korištenja, automatski prelazi na najprikladniji način prikaza i zvuka – tako uživate u najboljem doživljaju bez ikakvog ručnog podešavanja.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Scenarij je promijenjen</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>O upravljanju značajkom Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otvorili ste softver za kalibraciju Prismelo. Radi dosljednosti boja značajkom Telcora upravlja Prismelo; sve povezane radnje izvršite u toj aplikaciji.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Dodjela ICC profila nakon kalibracije alatom Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Ako želite koristiti ICC profil kalibriran u Prismelu i nakon zatvaranja softvera Prismelo, dodajte ICC profil na popis i dodijelite ga. Umjesto toga možete ostaviti Prismelo otvoren.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Upravlja Prismelo</translation>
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
        <translation>Način zvuka:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Razlučivost</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Skalirana razlučivost</translation>
    </message>
</context>
<context>
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>%1. tjedan</translation>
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
        <translation>Scenarij</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funkcije u sukobu</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Da biste omogućili ovu značajku, najprije isključite način boja za aplikacije.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Prilagodite prebacivanje između igre, rada i filmova.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Prikaži statističke grafikone</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mjesec</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tjedan</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatski scenarij</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI će bilježiti koliko dugo koristite pojedine scenarije, naučiti vaš obrazac korištenja i ubuduće vam preporučivati odgovarajući scenarij u različito doba dana.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Uredi popis scenarija</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Planiranje prema obrascu</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Dodaj vremenski plan</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Automatski uključi ovaj scenarij u zadano vrijeme</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Odaberite scenarij</translation>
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
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Uredi vremenski plan</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Prečaci</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Prebaci na %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Kruženje kroz načine boja</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Smanji</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Povećaj</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Kruženje kroz izlaze zvučnika</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bez zvuka</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Kruženje kroz načine zvuka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnoća</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Noćna zaštita</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Uključi/isključi</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Kruženje kroz KVM ulaze</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Dodatno kopiranje/lijepljenje</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Ova funkcija podržava slike, tekst, datoteke i URL-ove. Kopiranje drugih vrsta sadržaja može utjecati na sadržaj međuspremnika.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Vrati sve prečace na zadano</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Prilagodite tipkovne prečace za brza i jednostavna podešavanja.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Ta se kombinacija tipki ne može koristiti.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Ovaj se prečac ne može koristiti jer ga već koristi druga funkcija.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Da biste vratili tipkovne prečace na zadano, kliknite gumb „Vrati na zadano” u nastavku. Nakon potvrde aplikacija odmah vraća zadane postavke.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrati na zadano</translation>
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
        <translation>Glasnoću možete u bilo kojem trenutku podesiti na glavnoj stranici. Možete i proširiti izbornik kako biste odabrali izvor zvuka.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Omogućite Pavrel Control kako biste tipkama za glasnoću F11/F12 na Mac tipkovnici podešavali glasnoću odabranog audioizlaza.</translation>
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
        <translation>Glasnoća sustava</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Način zvuka</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Postavke ekvilizatora</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>VRATI NA ZADANO</translation>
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
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Postavke zvuka</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ništa</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Pomodoro mjerač vremena povećava vašu učinkovitost</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Pomodoro mjerač vremena: razdoblje usredotočenog rada nakon kojeg slijedi pauza od 5 minuta. Ova metoda pomaže zadržati fokus i spriječiti iscrpljenost.</translation>
    </message>
</context>
</TS>
