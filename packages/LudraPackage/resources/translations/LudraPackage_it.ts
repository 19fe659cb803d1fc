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
        <source>B+W</source>
        <translation>B+W</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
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
        <source>Color mode</source>
        <translation>Modalità colore</translation>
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
        <source>Click to view details</source>
        <translation>Fare clic per i dettagli</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Provare a regolare la luminosità dello schermo.</translation>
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
    <name>VxPrintAssistWidget</name>
    <message>
        <source>Print Assist</source>
        <translation>Assistenza stampa</translation>
    </message>
    <message>
        <source>Move print assist to another screen.</source>
        <translation>Spostare l&apos;assistenza stampa su un altro schermo.</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Prova ora!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Line weight</source>
        <translation>Spessore linea</translation>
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
        <source>Print Assist</source>
        <translation>Assistenza stampa</translation>
    </message>
    <message>
        <source>Helps you to preview projects in actual print size</source>
        <translation>Permette di visualizzare in anteprima i progetti nelle dimensioni di stampa reali</translation>
    </message>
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
