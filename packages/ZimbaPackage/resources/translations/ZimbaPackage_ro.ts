<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Albăstrui</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Roșiatic</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialog/Voce</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Live/Pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Monitor de studio</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Contrast local</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>Contrast IA</translation>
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
        <translation>Scenariu automat</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funcții în conflict</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Pentru a activa această funcție, dezactivați mai întâi modul de culoare per aplicație.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Editați lista de scenarii</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Adăugați sau eliminați software și pagini web din listele celor trei scenarii de mai jos, în funcție de nevoile dvs. Fiecare scenariu poate conține până la 50 de elemente.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Selectați scenariul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Marcaj de browser</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Selectați un marcaj de browser</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Temporizator Pomodoro în desfășurare</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>Durată lucru</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>Durată pauză</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Temporizator Pomodoro</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Încercați!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Oprire numărătoare inversă</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Durată lucru (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Durată pauză (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Fereastră pop-up</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Alertă sonoră</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Selectați browserele care vor fi utilizate</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Sfârșitul pauzei</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Sfârșitul timpului de concentrare</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Felicitări! Ați terminat sesiunea Pomodoro!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Faceți clic pentru a începe concentrarea</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>E timpul pentru o pauză</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Faceți clic pentru a începe pauza</translation>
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
        <translation>Acest software a fost deja adăugat în lista altui scenariu. Pentru a-l adăuga aici, eliminați-l mai întâi din cealaltă listă.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Acest software se află deja în lista scenariului. Același software nu poate fi adăugat de două ori.</translation>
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
        <translation>Lucru</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Când detectează editarea de documente, lucrul, învățarea sau navigarea obișnuită, comută automat la modul de protecție a ochilor, pentru o vizualizare confortabilă.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Când detectează redarea video sau platforme de streaming, comută automat la modul cinema, pentru o imagine și un sunet mai captivante.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Joc</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Când detectează jocuri sau platforme de cloud gaming, comută automat la modul joc, pentru o experiență de joc optimizată.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Descrierea funcției Scenariu automat</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Detectează aplicațiile active și conținutul accesat în browser și comută automat la cel mai potrivit mod de afișare și audio, în funcție de scenariul de utilizare, astfel încât să vă bucurați de cea mai bună experiență fără nicio ajustare manuală.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Scenariu schimbat</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Săptămâna %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>oră</numerusform>
            <numerusform>ore</numerusform>
            <numerusform>de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minute</numerusform>
            <numerusform>de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenariu</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funcții în conflict</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Pentru a activa această funcție, dezactivați mai întâi modul de culoare per aplicație.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Personalizați modul în care comutați între jocuri, lucru și filme.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Afișare diagrame statistice</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Lună</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Săptămână</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Scenariu automat</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>IA va înregistra cât timp utilizați fiecare scenariu, va învăța tiparul dvs. de utilizare și vă va recomanda scenariul potrivit în diferite momente ale zilei.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Editați lista de scenarii</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Programare după tipar</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Adăugați o programare</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Activați automat acest scenariu la o oră stabilită</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Selectați scenariul</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Editați programarea</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Temporizatorul Pomodoro vă crește eficiența</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Temporizator Pomodoro: o perioadă de lucru concentrat, urmată de o pauză de 5 minute. Această metodă vă ajută să rămâneți concentrat și să preveniți epuizarea.</translation>
    </message>
</context>
</TS>
