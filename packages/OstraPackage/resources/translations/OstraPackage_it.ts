<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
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
        <translation>Aggiungi applicazioni</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Modalità colore per applicazione</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Passa alla modalità colore assegnata quando si usano applicazioni diverse</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Seleziona una modalità colore</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>La modalità colore per applicazione è temporaneamente disattivata perché la sorgente di ingresso sta inviando contenuti HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funzioni in conflitto</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Per attivare questa funzione, disattivare prima l&apos;assistente scenari intelligente.</translation>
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
        <translation>Adatta automaticamente le impostazioni dello schermo alla modalità Full immersion del sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Imposta un&apos;azione</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Consentire a Vistrel 2 di accedere alle modalità Full immersion. Verranno poi visualizzate qui.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Concedi accesso</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Avviso risoluzione</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicatore LED di alimentazione</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Scansione automatica ingresso</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Intervallo di scansione</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Ricarica sempre attiva</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Ricarica da acceso</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Ricarica in standby</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Ricarica da spento</translation>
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
        <translation>Configurazione USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Sospensione profonda</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Gamma RGB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Controllo retroilluminazione</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>A causa dei limiti tecnologici di USB-C™, la velocità di trasmissione USB cambia di conseguenza. Scegliere una configurazione in base alle proprie esigenze:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Frequenza di aggiornamento: %2 x %3 a %4 Hz
Velocità di trasmissione USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>il sito web del produttore della scheda grafica</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Imposta la lingua del menu OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Imposta se mostrare l&apos;avviso con la risoluzione consigliata quando il monitor rileva una nuova sorgente di ingresso.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Le immagini provenienti da sorgenti di ingresso diverse possono apparire distorte o allungate su un monitor che funziona alla risoluzione nativa. Per una resa ottimale di ogni sorgente di ingresso, usare la funzione Modalità di visualizzazione per impostare un formato adeguato.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Imposta il tempo dopo il quale il monitor in standby si spegne automaticamente.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Rileva e seleziona automaticamente la sorgente di ingresso disponibile.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>L&apos;intervallo di scansione automatica può essere personalizzato in base alle preferenze per transizioni fluide. L&apos;impostazione breve esegue la scansione più rapidamente ma può influire sulla compatibilità dei dispositivi, quindi per prestazioni ottimali si consiglia l&apos;impostazione standard.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Se questa funzione è disattivata, la porta USB-C™ non viene alimentata mentre il monitor è in standby. Per continuare ad alimentare la porta USB-C™ in standby, impostare questa opzione su ATTIVA.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Quando &quot;Ricarica da acceso&quot; e &quot;Ricarica in standby&quot; sono ATTIVE, questa funzione consente al dispositivo collegato di riattivare il monitor dallo standby tramite %1 o l&apos;hub.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Disponibile solo quando la funzione USB-C Awake è ATTIVA.)
Attivare questa funzione per far sì che la porta USB-C™ e l&apos;hub USB continuino a fornire alimentazione anche a monitor spento.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>La porta %1 upstream continua a ricaricare il dispositivo; disattivando &quot;Ricarica da acceso&quot; si disattiva anche &quot;Ricarica in standby&quot;.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>La porta %1 e l&apos;hub continuano a ricaricare in standby quando USB-C Awake e &quot;Ricarica da acceso&quot; sono ATTIVE.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>La porta %1 e l&apos;hub continuano a ricaricare a monitor spento quando USB-C Awake è ATTIVA.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) controlla il tempo di risposta del monitor. La sua funzione principale è ridurre la latenza dello schermo per offrire ai giocatori competitivi le migliori prestazioni possibili. Si consiglia di mantenere QRV su &quot;Alto&quot; per una qualità d&apos;immagine ottimale.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Attiva o disattiva FreeSync Premium.&lt;br&gt;I monitor dotati di FreeSync eliminano tearing, stuttering e judder durante il gioco. Se questa funzione è attivata, vengono attivati FreeSync e HDR, purché monitor e scheda grafica li supportino e il contenuto in ingresso sia HDR. Le funzioni FreeSync disponibili variano in base al contenuto.&lt;br&gt;Per domande sulle prestazioni di FreeSync™, consultare %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Se attivata, alla pressione del tasto di accensione il monitor entra in sospensione profonda e consuma meno energia. Se disattivata, il monitor spegne solo la retroilluminazione senza entrare in sospensione profonda, così da riattivarsi più rapidamente.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>La gamma RGB PC è una rappresentazione dei valori di colore nella grafica computerizzata, in cui ogni canale (rosso, verde e blu) ha un intervallo di valori da 0 a 255 oppure da 16 a 235. I due intervalli si applicano a scenari diversi. Selezionare l&apos;opzione corrispondente all&apos;impostazione della gamma RGB del dispositivo collegato.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Questa funzione è disponibile solo con un ingresso compatibile HDR. Una volta attivata, il monitor può presentare sfarfallio durante la riproduzione di contenuti HDR, poiché la retroilluminazione varia dinamicamente con il contenuto. Si tratta di un fenomeno normale. La funzione può essere disattivata in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Impostazioni di sistema del monitor</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Pivot automatico</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivot dello schermo</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Modalità colore / Luminosità</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Collegamento modalità colore</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformità</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Se attivata, questa funzione compensa le variazioni di luminosità sull&apos;area di visualizzazione, rendendo uniforme la luminosità dell&apos;intero schermo. Se si desiderano contrasto e luminosità elevati, disattivare questa funzione.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Quando rUdured Avoze Radi è attivo, VL2 sceglie l&apos;impostazione colore più adatta al computer in uso.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Destinazione corrispondenza colore</translation>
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
        <translation>Altro dispositivo</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Ai dispositivi Apple senza display viene assegnata un&apos;impostazione colore ottimizzata appositamente da Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Attenuazione software</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Sincronizza la luminosità di tutti i monitor</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut colore</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Ripristina colore</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controllato da Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Il monitor non ha ripristinato i colori.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Ripristino dei colori…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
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
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Impostazioni della luminosità.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Attenuazione software</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Con l&apos;attenuazione software attiva, la luminosità può essere ridotta ulteriormente via software.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Quando %1 è attivo, l&apos;attenuazione software viene disattivata temporaneamente.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Attivare Pavrel Control per regolare la luminosità del monitor con i tasti F1/F2 della tastiera Mac. Il monitor regolato dipende dalla posizione del puntatore del mouse.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Usa F14/F15 in Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Usa F14 e F15 come tasti alternativi per la luminosità. Può essere utile con alcune tastiere esterne.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Sincronizzazione luminosità</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Attivare la sincronizzazione della luminosità per allineare automaticamente tutti i monitor allo stesso livello visivo. È inoltre possibile scegliere un sensore di controllo automatico che rileva la luce ambientale e regola la luminosità dello schermo.</translation>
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
        <translation>Controllato da Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Il colore del monitor è controllato da Prismelo, quindi rUdured Avoze Radi è temporaneamente non disponibile. Per attivare questa funzione, chiudere Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Fare clic per i dettagli</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Provare a regolare la luminosità dello schermo.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luce blu ridotta Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luce blu ridotta</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Cambia modalità colore per tutti.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Le seguenti impostazioni sono collegate:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Sincronizza automaticamente i profili ICC con %1 per garantire la precisione cromatica del monitor.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Informazioni su Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>L&apos;attenuazione software non è disponibile: questo desktop non può mostrare finestre traslucide (nessun gestore di finestre con compositing è in esecuzione).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Luminosità schermo integrato</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Fare clic su</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>per sincronizzare la luminosità di tutti gli schermi collegati.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 non è supportato in questa modalità. Controllare le impostazioni di sistema per attivare questa funzione.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Rosso: %1</translation>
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
        <translation>Ricerca diretta</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Prova ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Ricerca diretta con</translation>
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
        <translation>Risoluzione ridimensionata</translation>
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
        <translation>Passo 1.
Attivarla</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Impostazioni Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Configura impostazioni personalizzate collegate alla modalità Full immersion del Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Passo 2.
Aprire Impostazioni</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Consentire a Vistrel 2 di accedere alle modalità Full immersion. Verranno poi visualizzate qui.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Concedi accesso</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Configura impostazioni personalizzate collegate alla modalità Full immersion del sistema.</translation>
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
        <translation>A causa delle impostazioni di ridimensionamento di macOS, HDR non è temporaneamente disponibile. Provare a disattivare HiDPI o a ridurre la risoluzione.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 non è supportato in questa modalità. Controllare le impostazioni di sistema per attivare questa funzione.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Regola automaticamente lo schermo per mostrare contenuti ad alta gamma dinamica.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Impostazione HDR di sistema</translation>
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
        <translation>DPI bassi</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>La risoluzione selezionata supporta solo HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>La risoluzione selezionata supporta solo DPI bassi. Selezionare un&apos;altra risoluzione per le opzioni HiDPI.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>La modalità HiDPI sfrutta l&apos;elevata densità di pixel, raddoppiando di fatto la risoluzione dello schermo e mantenendo le dimensioni fisiche degli elementi dell&apos;interfaccia. Attivarla per una qualità visiva senza pari.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Sorgente di ingresso</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luce blu ridotta Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luce blu ridotta</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Dall&apos;alba al tramonto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 non è supportato in questa modalità. Controllare le impostazioni di sistema per attivare questa funzione.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Impostare l&apos;alba tra le 00:00 e le 11:59 e il tramonto tra le 12:00 e le 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modalità circadiana</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Regola automaticamente le tonalità di colore in base all&apos;ora locale e al ritmo naturale, per il massimo comfort tutto il giorno.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>A causa di una connessione Internet instabile o di altri problemi, non è stato possibile ricevere gli orari di alba e tramonto. Passare alla modalità manuale.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Dati meteo forniti da</translation>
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
        <translation>La sincronizzazione della luminosità segue il sensore di un altro monitor. Scegliere il sensore di questo monitor per attivare questa funzione.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 non è supportato in questa modalità. Controllare le impostazioni di sistema per attivare questa funzione.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Per adattarsi alle preferenze personali, %1 consente di regolare manualmente la luminosità dello schermo. Apprende e memorizza l&apos;ultima regolazione e la usa per ottimizzare la curva di regolazione automatica della luminosità.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Luminosità + Temperatura colore</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxmetro</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilità del sensore</translation>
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
        <translation>Disattivare la modalità PBP e %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 funziona solo in modalità PBP. Disattivando la modalità PBP, verrà disattivato anche %1.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Sorgente audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principale:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Secondaria:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Dimensione immagine secondaria</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Posizione immagine secondaria</translation>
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
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destra:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Partizione desktop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Informazioni su Partizione desktop</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Con &quot;Partizione desktop&quot; lo schermo viene diviso in zone in cui è possibile trascinare le finestre. La finestra riempirà quindi la partizione.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Seleziona una partizione</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Applicato alla selezione.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Selezionare un layout predefinito e personalizzare le partizioni. Al termine, fare clic su &quot;Salva con nome&quot;.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Personalizzare le partizioni e regolare le proporzioni in base al proprio spazio di lavoro.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luce blu ridotta Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luce blu ridotta</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Dall&apos;alba al tramonto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modalità circadiana</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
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
        <translation>Sensibilità del sensore</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Informazioni sul controllo di Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>È stato aperto il software di calibrazione Prismelo. Per mantenere la coerenza del colore, Telcora è controllato da Prismelo: eseguire tutte le operazioni correlate in quell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Assegnare il profilo ICC dopo la calibrazione Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Per usare il profilo ICC calibrato con Prismelo anche dopo aver chiuso il software Prismelo, aggiungere il profilo ICC all&apos;elenco e assegnarlo. In alternativa, è possibile lasciare Prismelo aperto.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controllato da Prismelo</translation>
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
        <translation>Modalità audio:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Risoluzione ridimensionata</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passa a %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Scorri le modalità colore</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Scorri le uscite altoparlanti</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Scorri le modalità audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Protezione notturna</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Attiva/Disattiva</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Scorri gli ingressi KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Copia/Incolla extra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Questa funzione supporta immagini, testo, file e URL. La copia di altri tipi di contenuto può alterare il contenuto degli appunti.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Ripristina tutte le scorciatoie</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Personalizza i tasti di scelta rapida per regolazioni rapide e senza sforzo.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Questa combinazione di tasti non può essere usata.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Questa scorciatoia non può essere usata perché è già in uso da un&apos;altra funzione.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Per ripristinare le scorciatoie da tastiera, fare clic sul pulsante &quot;Ripristina&quot; qui sotto. Dopo la conferma, l&apos;app ripristinerà subito le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic è attivo</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic semplifica il multitasking: una sola tastiera e un solo mouse per controllare due computer. Grazie al passaggio automatico quando il cursore raggiunge il bordo dello schermo, è possibile lavorare senza interruzioni su entrambi i sistemi. Per iniziare, basta installare Vistrel 2 su entrambi i dispositivi e attivare la modalità PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic funziona solo in modalità PBP. Disattivando la modalità PBP, verrà disattivato anche Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM attivo</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>È necessario installare il driver</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM consente di usare una sola tastiera e un solo mouse con due computer collegati. Supporta inoltre il trasferimento di file e dati tra i due sistemi.

Per usare questa funzione, basta installare e avviare Vistrel 2 su entrambi i computer e attivare la modalità PBP e la commutazione automatica KVM: sarà così possibile condividere tastiera e mouse e trasferire file tra i due dispositivi senza interruzioni.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM funziona solo in modalità PBP. Per continuare a usare Smart KVM, l&apos;app può passare automaticamente alla modalità PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>È necessario installare il driver.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM richiede l&apos;autorizzazione per installare il proprio driver. Installarlo ora?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Commutazione automatica</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Passare alla modalità PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Posizione di questo dispositivo</translation>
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
        <translation>Principale</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Secondaria</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destra:</translation>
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
        <translation>Controllato da Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Controllato da rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora deve restare attivo finché rUdured Avoze Radi è attivo.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>È stato aperto il software di calibrazione Prismelo. Per mantenere la coerenza del colore, Telcora è controllato da Prismelo: eseguire tutte le operazioni correlate in quell&apos;applicazione.</translation>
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
        <translation>Il volume può essere regolato in qualsiasi momento dalla pagina principale. È anche possibile espandere il menu per scegliere la sorgente audio.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Attivare Pavrel Control per regolare il volume dell&apos;uscita audio selezionata con i tasti F11/F12 della tastiera Mac.</translation>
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
        <translation>Volume di sistema</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modalità audio</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Impostazioni equalizzatore</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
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
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Corrispondenza colore iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Visualizzare in anteprima l&apos;aspetto dei colori su dispositivi Apple come MacBook, iPhone e iPad, per immagini coerenti su tutti gli schermi.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Sincronizza con Full immersion</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Sincronizza la modalità Full immersion del MacBook con il monitor. Personalizza impostazioni come modalità colore, luce blu ridotta, volume e modalità audio, per una concentrazione ancora migliore.</translation>
    </message>
</context>
</TS>
