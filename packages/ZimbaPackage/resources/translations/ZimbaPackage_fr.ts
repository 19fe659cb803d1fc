<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Bleuté</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Rougeâtre</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialogue/Voix</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Live/Pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Moniteur de studio</translation>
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
        <translation>Ajouter des applications</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Mode couleur par application</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Passer au mode couleur défini selon l&apos;application utilisée</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Sélectionner un mode couleur</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Le mode couleur par application est temporairement désactivé, car votre source d&apos;entrée transmet du contenu HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Fonctions en conflit</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Pour activer cette fonction, désactivez d&apos;abord l&apos;assistant de scénario intelligent.</translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>Contraste IA</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Scénario auto</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Fonctions en conflit</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Pour activer cette fonction, désactivez d&apos;abord le mode couleur par application.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Modifier la liste des scénarios</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Ajoutez ou supprimez, selon vos besoins, des logiciels ou des pages web dans les listes des trois scénarios ci-dessous. Chaque scénario peut contenir jusqu&apos;à 50 éléments.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Sélectionner un scénario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Favori du navigateur</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Sélectionnez un favori du navigateur</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Mode couleur / Luminosité</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Modes couleur liés</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformité</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Une fois activée, cette fonction compense les variations de luminosité sur la surface d&apos;affichage pour une luminosité uniforme sur tout l&apos;écran. Si vous recherchez un contraste et une luminosité élevés, désactivez-la.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Lorsque rUdured Avoze Radi est activé, VL2 choisit le meilleur paramètre de couleur pour votre ordinateur actuel.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Cible de correspondance</translation>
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
        <translation>Autre appareil</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Les appareils Apple sans écran reçoivent un paramètre de couleur spécialement optimisé par Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Atténuation logicielle</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Synchroniser la luminosité de tous les moniteurs</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Réinitialiser la couleur</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Contrôlé par Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Le moniteur n&apos;a pas réinitialisé les couleurs.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Réinitialisation des couleurs…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Paramètres de luminosité.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Atténuation logicielle</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>L&apos;atténuation logicielle permet de réduire encore davantage la luminosité par logiciel.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Lorsque %1 est activé, l&apos;atténuation logicielle est temporairement désactivée.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Activez Pavrel Control pour régler la luminosité de votre moniteur avec les touches F1/F2 du clavier Mac. Le moniteur réglé dépend de la position du pointeur de la souris.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Utiliser F14/F15 dans Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Utilisez F14 et F15 comme touches de luminosité alternatives. Pratique avec certains claviers externes.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Synchro de la luminosité</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Activez la synchronisation de la luminosité pour aligner automatiquement tous les moniteurs sur le même niveau visuel. Vous pouvez aussi choisir un capteur de contrôle automatique, qui détecte la lumière ambiante et ajuste la luminosité de l&apos;écran.</translation>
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
        <translation>Contrôlé par Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>La couleur du moniteur est contrôlée par Prismelo : rUdured Avoze Radi est temporairement indisponible. Pour activer cette fonction, fermez Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Cliquez pour voir les détails</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Essayez de régler la luminosité de l&apos;écran.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumière bleue réduite Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonisme</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Changer de mode couleur pour tout.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Les paramètres suivants sont liés :</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Synchronisez automatiquement les profils ICC avec %1 pour garantir la fidélité des couleurs du moniteur.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>À propos de Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>L&apos;atténuation logicielle n&apos;est pas disponible : ce bureau ne peut pas afficher de fenêtres translucides (aucun gestionnaire de fenêtres composite n&apos;est actif).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Luminosité de l&apos;écran intégré</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Cliquez sur</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>pour synchroniser la luminosité de tous les écrans connectés.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonisme</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 n&apos;est pas pris en charge dans ce mode. Vérifiez les paramètres système pour activer cette fonction.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Rouge : %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Vert : %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Recherche directe</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Essayer ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Recherche directe avec</translation>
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
        <translation>Résolution mise à l&apos;échelle</translation>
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
        <translation>En raison des paramètres de mise à l&apos;échelle de macOS, le HDR est temporairement indisponible. Désactivez HiDPI ou réduisez la résolution.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 n&apos;est pas pris en charge dans ce mode. Vérifiez les paramètres système pour activer cette fonction.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Ajuster automatiquement l&apos;affichage pour le contenu à plage dynamique étendue.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Paramètre HDR du système</translation>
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
        <translation>Faible DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>La résolution sélectionnée ne prend en charge que HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>La résolution sélectionnée ne prend en charge que le mode faible DPI. Choisissez une autre résolution pour les options HiDPI.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Le mode HiDPI tire parti de la haute densité de pixels : il double en pratique la résolution de l&apos;écran tout en conservant la taille physique des éléments d&apos;interface. Activez-le pour une qualité visuelle exceptionnelle.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Source d&apos;entrée</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumière bleue réduite Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Du lever au coucher du soleil</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 n&apos;est pas pris en charge dans ce mode. Vérifiez les paramètres système pour activer cette fonction.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors plage</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Réglez le lever du soleil entre 00:00 et 11:59 et le coucher du soleil entre 12:00 et 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Mode circadien</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Ajuste automatiquement les tons de couleur à votre heure locale et à votre rythme naturel pour un confort toute la journée.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>En raison d&apos;une connexion Internet instable ou d&apos;un autre problème, les heures de lever et de coucher du soleil n&apos;ont pas pu être récupérées. Passez en mode manuel.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Données météo fournies par</translation>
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
        <translation>La synchronisation de la luminosité suit le capteur d&apos;un autre moniteur. Choisissez le capteur de ce moniteur pour activer cette fonction.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 n&apos;est pas pris en charge dans ce mode. Vérifiez les paramètres système pour activer cette fonction.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Pour s&apos;adapter à vos préférences, %1 permet de régler manuellement la luminosité de l&apos;écran. Il apprend et mémorise votre dernier réglage pour affiner sa courbe de réglage automatique de la luminosité.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Luminosité + Température de couleur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxmètre</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilité du capteur</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Partition du bureau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>À propos de la partition du bureau</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>La « Partition du bureau » divise l&apos;écran en zones vers lesquelles vous pouvez faire glisser vos fenêtres. La fenêtre remplit alors la partition.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Sélectionner une partition</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Appliqué dès la sélection.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Sélectionnez une disposition prédéfinie et personnalisez vos partitions. Cliquez sur « Enregistrer sous » une fois les réglages terminés.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Personnalisez vos partitions et ajustez les proportions à votre espace de travail.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Minuteur Pomodoro en cours</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>durée de travail</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>durée de pause</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Minuteur Pomodoro</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Essayez !</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Arrêter le compte à rebours</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Durée de travail (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Durée de pause (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Alerte sonore</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Sélectionnez les navigateurs à utiliser</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Lumière bleue réduite Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Lumière bleue réduite</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Du lever au coucher du soleil</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Mode circadien</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Sensibilité du capteur</translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Fin de la pause</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Fin du temps de concentration</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Bravo ! Vous avez terminé votre session Pomodoro !</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Cliquez sur Démarrer pour commencer la concentration</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Une pause s&apos;impose</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Cliquez sur Démarrer pour commencer la pause</translation>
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
        <translation>Ce logiciel figure déjà dans la liste d&apos;un autre scénario. Pour l&apos;ajouter ici, supprimez-le d&apos;abord de l&apos;autre liste.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Ce logiciel figure déjà dans la liste du scénario. Un même logiciel ne peut pas être ajouté deux fois.</translation>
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
        <translation>Travail</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Lorsque le traitement de documents, le travail, l&apos;étude ou la navigation courante sont détectés, le moniteur passe automatiquement en mode confort visuel pour un visionnage agréable.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Lorsque la lecture de vidéos ou une plateforme de streaming est détectée, le moniteur passe automatiquement en mode cinéma pour une image et un son plus immersifs.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Lorsqu&apos;un jeu ou une plateforme de cloud gaming est détecté, le moniteur passe automatiquement en mode jeu pour une expérience de jeu optimisée.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Description de la fonction Scénario auto</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Détecte les applications actives et le contenu consulté, puis passe automatiquement au mode d&apos;affichage et au mode audio les mieux adaptés à votre utilisation : vous profitez ainsi de la meilleure expérience sans aucun réglage manuel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Scénario changé</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>À propos du contrôle Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Vous avez ouvert le logiciel d&apos;étalonnage Prismelo. Pour préserver la cohérence des couleurs, Telcora est contrôlé par Prismelo : effectuez toutes les opérations associées dans cette application.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Attribuer un profil ICC après l&apos;étalonnage Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Pour utiliser le profil ICC étalonné par Prismelo après la fermeture du logiciel Prismelo, ajoutez ce profil ICC à la liste et attribuez-le. Vous pouvez aussi laisser Prismelo ouvert.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Contrôlé par Prismelo</translation>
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
        <translation>Mode audio :</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Résolution mise à l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Fonctions en conflit</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Pour activer cette fonction, désactivez d&apos;abord le mode couleur par application.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Personnalisez le passage entre jeu, travail et cinéma.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Afficher les graphiques statistiques</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Scénario auto</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>L&apos;IA enregistre la durée d&apos;utilisation de chaque scénario, apprend vos habitudes et vous recommandera à l&apos;avenir le scénario adapté selon le moment de la journée.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Modifier la liste des scénarios</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Planification par habitudes</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Ajouter une planification</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Activer automatiquement ce scénario à une heure définie</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Sélectionner un scénario</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Modifier la planification</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passer à %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Parcourir les modes couleur</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Parcourir les sorties haut-parleur</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Parcourir les modes audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Protection nocturne</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Activer/Désactiver</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Parcourir les entrées KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Copier/Coller étendu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Cette fonction prend en charge les images, le texte, les fichiers et les URL. Copier d&apos;autres types de contenu peut altérer le contenu du presse-papiers.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Réinitialiser tous les raccourcis</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Personnalisez les raccourcis clavier pour des réglages rapides et sans effort.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Cette combinaison de touches ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Ce raccourci ne peut pas être utilisé, car il est déjà attribué à une autre fonction.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Pour réinitialiser vos raccourcis clavier, cliquez sur le bouton « Réinitialiser » ci-dessous. Après confirmation, l&apos;application rétablit immédiatement les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Le volume se règle à tout moment depuis la page principale. Vous pouvez aussi déplier le menu pour choisir la source audio.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Activez Pavrel Control pour régler le volume de la sortie audio sélectionnée avec les touches F11/F12 du clavier Mac.</translation>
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
        <translation>Volume du système</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Mode audio</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Paramètres de l&apos;égaliseur</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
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
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Paramètres du son</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Le minuteur Pomodoro booste votre efficacité</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Minuteur Pomodoro : une session de travail concentré, suivie d&apos;une pause de 5 minutes. Cette méthode aide à rester concentré et à éviter l&apos;épuisement.</translation>
    </message>
</context>
</TS>
