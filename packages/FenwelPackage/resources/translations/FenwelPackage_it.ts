<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>HomePageGen3</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Channel</name>
    <message>
        <source>IR Channel Setting</source>
        <translation>Canale IR</translation>
    </message>
    <message>
        <source>Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.</source>
        <translation>Impostare lo stesso canale del Tolvane per poter controllare il monitor con esso. In questo modo si riducono le interferenze quando sono collegati più monitor.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Dial</name>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Adjust brightness, contrast, and volume using the Dial button.</source>
        <translation>Regolare luminosità, contrasto e volume con la manopola.</translation>
    </message>
    <message>
        <source>Rotate to adjust</source>
        <translation>Ruotare per regolare</translation>
    </message>
    <message>
        <source>Press to confirm</source>
        <translation>Premere per confermare</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Looping</name>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Set a primary function and 2-%1 options for easy switching.</source>
        <translation>Impostare una funzione principale e da 2 a %1 opzioni per passare facilmente dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Set a primary function and at least two options for easy switching.</source>
        <translation>Impostare una funzione principale e almeno due opzioni per passare facilmente dall&apos;una all&apos;altra.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Shortcut123</name>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Shortcut 1, 2, 3 can be customized for easy access to different functions.</source>
        <translation>I tasti di scelta rapida 1, 2 e 3 sono personalizzabili per accedere rapidamente a diverse funzioni.</translation>
    </message>
    <message>
        <source>*There must be 3 items selected.</source>
        <translation>*È necessario selezionare 3 elementi.</translation>
    </message>
</context>
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Bluastro</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Rossastro</translation>
    </message>
    <message>
        <source>DCI</source>
        <translation>DCI</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Vertical(9:16)</source>
        <translation>Verticale (9:16)</translation>
    </message>
    <message>
        <source>Social(3:4)</source>
        <translation>Social (3:4)</translation>
    </message>
    <message>
        <source>Social(4:5)</source>
        <translation>Social (4:5)</translation>
    </message>
    <message>
        <source>Square(1:1)</source>
        <translation>Quadrato (1:1)</translation>
    </message>
    <message>
        <source>Classic(4:3)</source>
        <translation>Classico (4:3)</translation>
    </message>
    <message>
        <source>Cinema(2.35:1)</source>
        <translation>Cinema (2,35:1)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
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
    <name>VxAppleColorSync</name>
    <message>
        <source>Auto (%1)</source>
        <translation>Automatico (%1)</translation>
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
    <name>VxTolvaneWidget</name>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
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
</context>
</TS>
