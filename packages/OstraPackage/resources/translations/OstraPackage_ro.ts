<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_US">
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
        <translation>Adăugați aplicații</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Mod de culoare per aplicație</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Comutare la modul de culoare stabilit atunci când utilizați aplicații diferite</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mod de culoare</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Selectați un mod de culoare</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Modul de culoare per aplicație este dezactivat temporar deoarece sursa de intrare transmite conținut HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funcții în conflict</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Pentru a activa această funcție, dezactivați mai întâi asistentul inteligent de scenarii.</translation>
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
        <translation>Comutare automată a setărilor de afișare în funcție de modul Concentrare al sistemului</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Setați o acțiune</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permiteți aplicației Vistrel 2 să acceseze modurile Concentrare. Acestea vor apărea apoi aici.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Acordați acces</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Notificare rezoluție</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mod de afișare</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicator LED de alimentare</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Oprire automată</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Scanare automată intrare</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Interval de scanare</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Încărcare permanentă</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Încărcare în funcțiune</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Încărcare în standby</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Încărcare cu monitorul oprit</translation>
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
        <translation>Configurație USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Repaus profund</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Interval RGB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Control iluminare de fundal</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Viteza de transfer USB se modifică în consecință din cauza limitărilor tehnologiei USB-C™. Alegeți o configurație în funcție de nevoile dvs.:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Rată de reîmprospătare: %2 x %3 la %4 Hz
Viteză de transfer USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>site-ul web al producătorului plăcii video</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Setează limba meniului OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Setează dacă se afișează o notificare cu rezoluția recomandată atunci când monitorul detectează o sursă de intrare nouă.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Imaginile de la diferite surse de intrare pot apărea distorsionate sau întinse pe un monitor care funcționează la rezoluția nativă. Pentru o afișare optimă a fiecărei surse de intrare, puteți folosi funcția Mod de afișare pentru a seta un raport de aspect potrivit.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Setează după cât timp se oprește automat monitorul aflat în standby.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Detectează și selectează automat sursa de intrare disponibilă.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Intervalul de scanare automată poate fi personalizat după preferințe, pentru tranziții fără întreruperi. Setarea scurtă scanează mai rapid, dar poate afecta compatibilitatea dispozitivelor, așa că pentru performanțe optime se recomandă setarea standard.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Dacă această funcție este dezactivată, portul USB-C™ nu este alimentat cât timp monitorul este în standby. Pentru ca portul USB-C™ să fie alimentat și în standby, schimbați setarea la ACTIVAT.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Când „Încărcare în funcțiune” și „Încărcare în standby” sunt ACTIVATE, această funcție permite dispozitivului conectat să scoată monitorul din standby prin %1 sau hub.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Disponibil numai când funcția USB-C Awake este setată la ACTIVAT.)
Activați această funcție pentru ca portul USB-C™ și hubul USB să furnizeze în continuare energie chiar și când monitorul este oprit.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Portul %1 upstream continuă să vă încarce dispozitivul; dezactivarea „Încărcare în funcțiune” dezactivează și „Încărcare în standby”.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Portul %1 și hubul continuă să încarce în standby când USB-C Awake și „Încărcare în funcțiune” sunt ACTIVATE.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Portul %1 și hubul continuă să încarce cu monitorul oprit când USB-C Awake este ACTIVAT.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) controlează timpul de răspuns al monitorului. Funcția principală este reducerea latenței ecranului, astfel încât jucătorii competitivi să obțină cea mai bună performanță posibilă. Se recomandă menținerea QRV la „Ridicat” pentru o calitate optimă a imaginii.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Activează sau dezactivează FreeSync Premium.&lt;br&gt;Monitoarele cu FreeSync elimină ruperea imaginii, sacadarea și tremurul în timpul jocurilor. Dacă această funcție este activată, se activează FreeSync și HDR, cu condiția ca monitorul și placa video să le accepte și să se primească conținut HDR. Funcțiile FreeSync disponibile variază în funcție de conținut.&lt;br&gt;Pentru întrebări despre performanța FreeSync™, consultați %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Când este activată, monitorul intră în repaus profund la apăsarea butonului de alimentare, consumând mai puțină energie. Când este dezactivată, monitorul doar oprește iluminarea de fundal, fără a intra în repaus profund, astfel încât revine mai rapid.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Intervalul RGB PC reprezintă valorile de culoare din grafica pe calculator, în care fiecare canal de culoare (roșu, verde și albastru) are un interval de valori de la 0 la 255 sau de la 16 la 235. Cele două intervale se aplică în scenarii diferite. Selectați opțiunea care corespunde setării intervalului RGB de pe dispozitivul conectat.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Această funcție este disponibilă numai când intrarea este compatibilă HDR. După activare, monitorul poate pâlpâi la redarea conținutului HDR, deoarece iluminarea de fundal se modifică dinamic în funcție de conținut. Este un fenomen normal. Puteți dezactiva funcția oricând doriți.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Setări de sistem ale monitorului</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Pivot automat</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivotare ecran</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Mod de culoare / Luminozitate</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Legarea modului de culoare</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformitate</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Când este activată, această funcție compensează variațiile de luminozitate pe suprafața de afișare, astfel încât întregul ecran să aibă o luminozitate uniformă. Dacă doriți contrast și luminozitate ridicate, dezactivați această funcție.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mod de culoare</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Când rUdured Avoze Radi este activat, VL2 alege cea mai bună setare de culoare pentru computerul dvs. actual.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Țintă potrivire culori</translation>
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
        <translation>Alt dispozitiv</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Dispozitivelor Apple fără ecran li se atribuie o setare de culoare reglată special de Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Estompare software</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Sincronizare luminozitate pe toate monitoarele</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Claritate</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamă de culori</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatură de culoare</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nuanță</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturație</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Resetare culoare</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlat de Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Monitorul nu a resetat culorile.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Se resetează culorile…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Roșu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Albastru</translation>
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
        <translation>Galben</translation>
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
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Setări de luminozitate.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Estompare software</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Cu estomparea software activată, luminozitatea poate fi redusă și mai mult prin software.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Când %1 este activat, estomparea software este dezactivată temporar.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Activați Pavrel Control pentru a regla luminozitatea monitorului cu tastele F1/F2 de pe tastatura Mac. Monitorul reglat depinde de poziția cursorului mouse-ului.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Utilizare F14/F15 în Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Utilizați F14 și F15 ca taste alternative de luminozitate. Poate fi util cu anumite tastaturi externe.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Sincronizare luminozitate</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Activați sincronizarea luminozității pentru a aduce automat toate monitoarele la același nivel vizual de luminozitate. De asemenea, puteți alege un senzor de control automat care detectează lumina ambientală și ajustează luminozitatea ecranului.</translation>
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
        <translation>Controlat de Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Culoarea monitorului este controlată de Prismelo, astfel încât rUdured Avoze Radi este temporar indisponibil. Pentru a activa această funcție, închideți Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mod de culoare</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Faceți clic pentru detalii</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Încercați să ajustați luminozitatea ecranului.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumină albastră redusă Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumină albastră redusă</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonism</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Schimbarea modului de culoare se aplică tuturor setărilor legate.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Următoarele setări sunt legate:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Sincronizați automat profilurile ICC cu %1 pentru a asigura acuratețea culorilor monitorului.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Despre Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Estomparea software nu este disponibilă: acest desktop nu poate afișa ferestre translucide (nu rulează niciun manager de ferestre cu compoziție).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Luminozitate ecran integrat</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Faceți clic pe</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>pentru a sincroniza luminozitatea tuturor ecranelor conectate.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonism</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nu este acceptat în acest mod. Verificați setările sistemului pentru a activa această funcție.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Roșu: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Verde: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Căutare directă</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Încercați ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Căutare directă cu</translation>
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
        <translation>Rezoluție scalată</translation>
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
        <translation>Pasul 1.
Activați-l</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Setări Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Configurați setări personalizate asociate modului Concentrare de pe Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Pasul 2.
Accesați Setări</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permiteți aplicației Vistrel 2 să acceseze modurile Concentrare. Acestea vor apărea apoi aici.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Acordați acces</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Configurați setări personalizate asociate modului Concentrare al sistemului.</translation>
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
        <translation>Din cauza setărilor de scalare din macOS, HDR este temporar indisponibil. Încercați să dezactivați HiDPI sau să reduceți rezoluția.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nu este acceptat în acest mod. Verificați setările sistemului pentru a activa această funcție.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Ajustare automată a afișajului pentru conținut cu gamă dinamică înaltă.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Setare HDR de sistem</translation>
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
        <translation>DPI scăzut</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Rezoluția selectată acceptă doar HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Rezoluția selectată acceptă doar DPI scăzut. Încercați altă rezoluție pentru opțiunile HiDPI.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Modul HiDPI valorifică densitatea mare de pixeli, dublând practic rezoluția ecranului și păstrând dimensiunea fizică a elementelor interfeței. Activați-l pentru o calitate vizuală de excepție.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Sursă de intrare</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Intrare</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumină albastră redusă Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumină albastră redusă</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>De la răsărit la apus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nu este acceptat în acest mod. Verificați setările sistemului pentru a activa această funcție.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>În afara intervalului</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Setați răsăritul între 00:00 și 11:59 și apusul între 12:00 și 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Mod circadian</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Ajustează automat tonurile de culoare în funcție de ora locală și de ritmul dvs. natural, pentru confort pe tot parcursul zilei.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Răsărit</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Apus</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Din cauza unei conexiuni la internet instabile sau a altor probleme, sistemul nu a putut obține orele de răsărit și apus. Treceți la modul manual.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Date meteo furnizate de</translation>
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
        <translation>Sincronizarea luminozității urmează senzorul altui monitor. Alegeți senzorul acestui monitor pentru a activa această funcție.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 nu este acceptat în acest mod. Verificați setările sistemului pentru a activa această funcție.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Pentru a se adapta preferințelor dvs., %1 permite controlul manual al luminozității ecranului. Învață și reține ultima ajustare și o aplică pentru a optimiza curba de ajustare automată a luminozității.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Luminozitate + temperatură de culoare</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxmetru</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilitate senzor</translation>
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
        <translation>Doriți să dezactivați modul PBP și %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 funcționează doar în modul PBP. Dacă dezactivați modul PBP, va fi dezactivat și %1.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Sursă audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Inversare</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Secundar:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Dimensiune imagine secundară</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Poziție imagine secundară</translation>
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
        <translation>Stânga:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Dreapta:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Partiționare desktop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Despre partiționarea desktopului</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Cu „Partiționare desktop” împărțiți ecranul în zone în care puteți trage ferestrele. Fereastra va umple apoi partiția.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Selectați o partiție</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Se aplică după selectare.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizare</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Selectați un aspect predefinit și personalizați partițiile. Faceți clic pe „Salvare ca” după ce terminați ajustarea.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Personalizați partițiile și ajustați proporțiile după spațiul de lucru.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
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
        <translation>Mod de culoare</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Claritate</translation>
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
        <translation>Temperatură de culoare</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Nuanță</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturație</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumină albastră redusă Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumină albastră redusă</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>De la răsărit la apus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Mod circadian</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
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
        <translation>Sensibilitate senzor</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Despre controlul Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Ați deschis software-ul de calibrare Prismelo. Pentru a menține consecvența culorilor, Telcora este controlat de Prismelo; efectuați toate acțiunile asociate în acea aplicație.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Atribuirea profilului ICC după calibrarea Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Dacă doriți să utilizați profilul ICC calibrat cu Prismelo după închiderea software-ului Prismelo, adăugați profilul ICC în listă și atribuiți-l. Alternativ, puteți lăsa Prismelo deschis.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlat de Prismelo</translation>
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
        <translation>Mod audio:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Rezoluție scalată</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Comenzi rapide</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Intrare</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Comutare la %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Comutare între modurile de culoare</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mod de culoare</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Reducere</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Creștere</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Comutare între ieșirile de difuzor</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Fără sunet</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Comutare între modurile audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Protecție nocturnă</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Activare/Dezactivare</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Comutare între intrările KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Copiere/lipire extinsă</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Această funcție acceptă imagini, text, fișiere și URL-uri. Copierea altor tipuri de conținut poate afecta conținutul clipboardului.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Resetarea tuturor comenzilor rapide</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Personalizați tastele rapide pentru ajustări rapide și fără efort.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Această combinație de taste nu poate fi utilizată.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Această comandă rapidă nu poate fi utilizată, deoarece este deja folosită de altă funcție.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Pentru a reseta comenzile rapide de la tastatură, faceți clic pe butonul „Resetare” de mai jos. După confirmare, aplicația restabilește imediat setările implicite.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic este activat</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic face multitaskingul simplu: folosiți o singură tastatură și un singur mouse pentru a controla două computere. Datorită comutării automate atunci când cursorul trece de marginea ecranului, puteți lucra fără întreruperi pe ambele sisteme. Pentru a începe, instalați Vistrel 2 pe ambele dispozitive și activați modul PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic funcționează doar în modul PBP. Dezactivarea modului PBP dezactivează și Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM activat</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Este necesară instalarea driverului</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Se caută</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM vă permite să folosiți o singură tastatură și un singur mouse pentru două computere conectate. De asemenea, permite transferul de fișiere și date între cele două sisteme.

Pentru a folosi această funcție, instalați și rulați Vistrel 2 pe ambele computere, apoi activați modul PBP și comutarea automată KVM. Astfel veți putea partaja fără întreruperi tastatura și mouse-ul și transfera fișiere între cele două dispozitive.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM funcționează doar în modul PBP. Dacă doriți să folosiți în continuare Smart KVM, putem comuta automat în modul PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Este necesară instalarea driverului.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM are nevoie de permisiunea dvs. pentru a-și instala driverul. Doriți să îl instalați acum?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Comutare automată</translation>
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
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Doriți să comutați în modul PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Poziția acestui dispozitiv</translation>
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
        <translation>Principal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Secundar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Stânga:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Dreapta:</translation>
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
        <translation>Controlat de Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Controlat de rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora trebuie să rămână activat cât timp rUdured Avoze Radi este activat.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Ați deschis software-ul de calibrare Prismelo. Pentru a menține consecvența culorilor, Telcora este controlat de Prismelo; efectuați toate acțiunile asociate în acea aplicație.</translation>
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
        <translation>Volumul poate fi reglat oricând de pe pagina principală. De asemenea, puteți extinde meniul pentru a alege sursa audio.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Activați Pavrel Control pentru a regla volumul ieșirii audio selectate cu tastele F11/F12 de pe tastatura Mac.</translation>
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
        <translation>Volumul sistemului</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Mod audio</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Setări egalizator</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETARE</translation>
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
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Setări sunet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Potrivire culori iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Previzualizați cum arată culorile pe dispozitive Apple precum MacBook, iPhone și iPad, pentru un aspect uniform pe toate ecranele.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Sincronizare cu modul Concentrare</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Sincronizați modul Concentrare al MacBookului cu monitorul nostru. Personalizați setări precum modurile de culoare, lumina albastră redusă, volumul și modurile de sunet pentru o concentrare și mai bună.</translation>
    </message>
</context>
</TS>
