<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en_US">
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
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>Automatsko prebacivanje postavki zaslona prema načinu Fokus u sustavu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Postavi radnju</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Dopustite aplikaciji Vistrel 2 pristup vašim načinima Fokus. Nakon toga prikazat će se ovdje.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Dopusti pristup</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Obavijest o razlučivosti</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Način prikaza</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>LED indikator napajanja</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatsko isključivanje</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Automatsko traženje ulaza</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Interval pretraživanja</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Stalno punjenje</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Punjenje pri radu</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Punjenje u pripravnosti</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Punjenje pri isključenom monitoru</translation>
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
        <translation>Konfiguracija USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Duboko mirovanje</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB raspon za PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Upravljanje pozadinskim osvjetljenjem</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Zbog tehničkih ograničenja tehnologije USB-C™ brzina USB prijenosa mijenja se u skladu s time. Odaberite konfiguraciju prema svojim potrebama:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Frekvencija osvježavanja: %2 x %3 @ %4 Hz
Brzina USB prijenosa: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>web-mjesto proizvođača grafičke kartice</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Postavlja jezik OSD izbornika.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Određuje hoće li se prikazati obavijest o preporučenoj razlučivosti kada monitor otkrije novi ulazni izvor.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Slike s različitih ulaznih izvora mogu izgledati izobličeno ili razvučeno na monitoru koji radi u izvornoj razlučivosti. Za optimalan prikaz svakog ulaznog izvora funkcijom Način prikaza možete postaviti odgovarajući omjer slike.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Postavlja nakon koliko se vremena monitor u stanju pripravnosti automatski isključuje.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Automatski otkriva i odabire dostupni ulazni izvor.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Interval automatskog traženja može se prilagoditi vašim željama radi neprimjetnih prijelaza. Kratka postavka brže traži, ali može utjecati na kompatibilnost uređaja, pa se za optimalne performanse preporučuje standardna postavka.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Ako je ova funkcija onemogućena, USB-C™ priključak ne dobiva napajanje dok je monitor u stanju pripravnosti. Da bi USB-C™ priključak i u stanju pripravnosti dobivao napajanje, promijenite postavku na UKLJUČENO.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Kada su „Punjenje pri radu” i „Punjenje u pripravnosti” UKLJUČENI, ova značajka omogućuje povezanom uređaju da probudi monitor iz stanja pripravnosti putem priključka %1 ili koncentratora.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Dostupno samo kada je funkcija USB-C Awake postavljena na UKLJUČENO.)
Omogućite ovu funkciju kako bi USB-C™ priključak i USB koncentrator nastavili davati napajanje i kada je monitor isključen.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Uzlazni priključak %1 nastavlja puniti vaš uređaj; onemogućivanjem „Punjenja pri radu” onemogućuje se i „Punjenje u pripravnosti”.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Priključak %1 i koncentrator nastavljaju puniti u stanju pripravnosti kada su USB-C Awake i „Punjenje pri radu” UKLJUČENI.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Priključak %1 i koncentrator nastavljaju puniti kada je monitor isključen, ako je USB-C Awake UKLJUČEN.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) upravlja vremenom odziva monitora. Glavna mu je svrha smanjiti kašnjenje zaslona kako bi natjecateljski igrači postigli najbolje moguće performanse. Za optimalnu kvalitetu slike preporučuje se ostaviti QRV na „Visoko”.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Uključuje ili isključuje FreeSync Premium.&lt;br&gt;Monitori s tehnologijom FreeSync uklanjaju kidanje slike, zastajkivanje i trzanje tijekom igranja. Ako je ova funkcija omogućena, aktiviraju se FreeSync i HDR, uz uvjet da ih podržavaju monitor i grafička kartica te da se prima HDR sadržaj. Dostupne FreeSync funkcije ovise o sadržaju.&lt;br&gt;Za pitanja o performansama tehnologije FreeSync™ pogledajte %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Kada je omogućeno, monitor pritiskom gumba za uključivanje prelazi u duboko mirovanje i troši manje energije. Kada je onemogućeno, monitor pritiskom gumba za uključivanje samo isključuje pozadinsko osvjetljenje, bez dubokog mirovanja, pa se brže budi.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB raspon za PC način je prikaza vrijednosti boja u računalnoj grafici, u kojem svaki kanal boje (crveni, zeleni i plavi) ima raspon vrijednosti od 0 do 255 ili od 16 do 235. Ta se dva raspona primjenjuju u različitim scenarijima. Odaberite mogućnost koja odgovara postavci RGB raspona na povezanom uređaju.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Ova je funkcija dostupna samo kada je ulaz kompatibilan s HDR-om. Kada je omogućena, monitor može treperiti pri reprodukciji HDR sadržaja jer se pozadinsko osvjetljenje dinamički mijenja sa sadržajem. To je normalna pojava. Funkciju možete onemogućiti po želji.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Postavke sustava monitora</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatski pivot</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivot zaslona</translation>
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
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>1. korak
Uključite</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Postavke značajke Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Postavite prilagođene postavke povezane s Fokusom na Macu.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>2. korak
Otvorite Postavke</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Dopustite aplikaciji Vistrel 2 pristup vašim načinima Fokus. Nakon toga prikazat će se ovdje.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Dopusti pristup</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Postavite prilagođene postavke povezane s načinom Fokus u sustavu.</translation>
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
        <translation>Želite li isključiti način PBP i %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 radi samo u načinu PBP. Ako isključite način PBP, onemogućit će se i %1.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Izvor zvuka</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Glavna:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Sporedna:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Veličina sporedne slike</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Srednja</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velika</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Položaj sporedne slike</translation>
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
        <translation>Lijevo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Desno:</translation>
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
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic je omogućen</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic olakšava rad s više zadataka – jednom tipkovnicom i mišem upravljajte dvama računalima. Zahvaljujući automatskom prebacivanju kada pokazivač prijeđe rub zaslona, možete neometano raditi na oba sustava. Za početak samo instalirajte Vistrel 2 na oba uređaja i uključite način PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic radi samo u načinu PBP. Isključivanjem načina PBP onemogućit će se i Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM je omogućen</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Potrebna je instalacija upravljačkog programa</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Traženje</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM omogućuje korištenje jedne tipkovnice i miša na dvama povezanim računalima. Podržava i prijenos datoteka i podataka između tih dvaju sustava.

Za korištenje ove značajke samo instalirajte i pokrenite Vistrel 2 na oba računala te uključite način PBP i automatsko prebacivanje KVM-a. Tada ćete moći neometano dijeliti tipkovnicu i miš te prenositi datoteke između dvaju uređaja.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM radi samo u načinu PBP. Ako želite nastaviti koristiti Smart KVM, možemo umjesto vas prijeći na način PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Potrebna je instalacija upravljačkog programa.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM treba vaše dopuštenje za instalaciju svojeg upravljačkog programa. Želite li ga sada instalirati?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatsko prebacivanje</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>Uzlazni USB-C</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>Uzlazni USB-B</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>Uzlazni TBT</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Želite li prijeći na način PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Položaj ovog uređaja</translation>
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
        <translation>Glavna</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sporedna</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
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
        <translation>Lijevo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Desno:</translation>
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
        <translation>Upravlja Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Upravlja rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora mora ostati omogućena dok je rUdured Avoze Radi uključen.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otvorili ste softver za kalibraciju Prismelo. Radi dosljednosti boja značajkom Telcora upravlja Prismelo; sve povezane radnje izvršite u toj aplikaciji.</translation>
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
        <source>Match iDevice Color</source>
        <translation>Uskladi boje s iDeviceom</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Pregledajte kako boje izgledaju na Appleovim uređajima kao što su MacBook, iPhone i iPad te osigurajte ujednačen prikaz na svim zaslonima.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Sinkronizacija s načinom Fokus</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Sinkronizirajte način Fokus na MacBooku s našim monitorom. Prilagodite postavke kao što su načini boja, smanjeno plavo svjetlo, glasnoća i načini zvuka za još bolju usredotočenost.</translation>
    </message>
</context>
</TS>
