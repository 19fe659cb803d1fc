<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>Adapter automatiquement les paramètres d&apos;affichage au mode Concentration du système</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Définir une action</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Autorisez Vistrel 2 à accéder à vos modes Concentration. Ils apparaîtront ensuite ici.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Autoriser l&apos;accès</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Avis de résolution</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Voyant d&apos;alimentation</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Recherche auto. de l&apos;entrée</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Intervalle de recherche</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Charge permanente</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Charge sous tension</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Charge en veille</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Charge hors tension</translation>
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
        <translation>Configuration USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Veille profonde</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Plage RVB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Contrôle du rétroéclairage</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>En raison des limites techniques de l&apos;USB-C™, la vitesse de transfert USB varie en conséquence. Choisissez une configuration selon vos besoins :</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Fréquence de rafraîchissement : %2 x %3 à %4 Hz
Vitesse de transfert USB : %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>le site web du fabricant de la carte graphique</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Définit la langue du menu OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Indique s&apos;il faut afficher la résolution recommandée lorsque le moniteur détecte une nouvelle source d&apos;entrée.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Les images provenant de différentes sources d&apos;entrée peuvent paraître déformées ou étirées sur un moniteur fonctionnant à sa résolution native. Pour un affichage optimal de chaque source d&apos;entrée, utilisez la fonction Mode d&apos;affichage afin de définir un rapport d&apos;aspect adapté.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Définit le délai d&apos;arrêt automatique du moniteur lorsqu&apos;il est en veille.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Détecte et sélectionne automatiquement la source d&apos;entrée disponible.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>L&apos;intervalle de recherche automatique peut être personnalisé selon vos préférences pour des transitions fluides. Le réglage court recherche plus rapidement mais peut nuire à la compatibilité des appareils ; le réglage standard est donc recommandé pour des performances optimales.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Si cette fonction est désactivée, le port USB-C™ n&apos;est pas alimenté lorsque le moniteur est en veille. Pour que le port USB-C™ reste alimenté pendant la veille, réglez cette option sur ACTIVÉ.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Lorsque « Charge sous tension » et « Charge en veille » sont ACTIVÉS, votre appareil connecté peut sortir le moniteur de veille via %1 ou le hub.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Disponible uniquement lorsque la fonction USB-C Awake est ACTIVÉE.)
Activez cette fonction pour que le port USB-C™ et le hub USB restent alimentés même lorsque le moniteur est éteint.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Votre port %1 montant continue de charger votre appareil ; désactiver « Charge sous tension » désactive aussi « Charge en veille ».</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Le port %1 et le hub continuent de charger en veille si USB-C Awake et « Charge sous tension » sont ACTIVÉS.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Le port %1 et le hub continuent de charger lorsque le moniteur est éteint, si USB-C Awake est ACTIVÉ.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) contrôle le temps de réponse du moniteur. Sa fonction principale est de réduire la latence de l&apos;écran pour offrir les meilleures performances aux joueurs compétitifs. Pour une qualité d&apos;image optimale, il est recommandé de laisser QRV sur « Élevé ».</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Active ou désactive FreeSync Premium.&lt;br&gt;Les moniteurs dotés de FreeSync éliminent le déchirement d&apos;image, les saccades et les tremblements en jeu. Si cette fonction est activée, FreeSync et HDR sont activés, à condition que le moniteur et la carte graphique les prennent en charge et que le contenu reçu soit HDR. Les fonctions FreeSync disponibles varient selon le contenu.&lt;br&gt;Pour toute question sur les performances FreeSync™, consultez %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Si cette option est activée, le moniteur passe en veille profonde lorsque vous appuyez sur le bouton d&apos;alimentation et consomme moins d&apos;énergie. Si elle est désactivée, le moniteur éteint seulement le rétroéclairage sans passer en veille profonde, ce qui lui permet de se réactiver plus vite.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>La plage RVB PC représente les valeurs de couleur en infographie : chaque canal (rouge, vert et bleu) couvre une plage de 0 à 255 ou de 16 à 235. Ces deux plages s&apos;appliquent à des scénarios différents. Sélectionnez l&apos;option correspondant au réglage de plage RVB de l&apos;appareil connecté.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Cette fonction n&apos;est disponible que si l&apos;entrée est compatible HDR. Une fois activée, le moniteur peut scintiller pendant la lecture de contenu HDR, car le rétroéclairage varie dynamiquement avec le contenu. Ce phénomène est normal. Vous pouvez désactiver cette fonction si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Paramètres système du moniteur</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Pivot automatique</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivot de l&apos;écran</translation>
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
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>Étape 1.
Activez-le</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Paramètres Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Définissez des paramètres personnalisés liés à votre mode Concentration sur Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Étape 2.
Ouvrez les Paramètres</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Autorisez Vistrel 2 à accéder à vos modes Concentration. Ils apparaîtront ensuite ici.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Autoriser l&apos;accès</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Définissez des paramètres personnalisés liés au mode Concentration du système.</translation>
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
        <translation>Voulez-vous désactiver le mode PBP et %1 ?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 ne fonctionne qu&apos;en mode PBP. Si vous désactivez le mode PBP, %1 sera également désactivé.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Source audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principale :</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Secondaire :</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Taille de l&apos;image secondaire</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Position de l&apos;image secondaire</translation>
    </message>
    <message>
        <source>16 : 9</source>
        <translation>16 : 9</translation>
    </message>
    <message>
        <source>9 : 5</source>
        <translation>9 : 5</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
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
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic est activé</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic facilite le multitâche : utilisez un seul clavier et une seule souris pour commander deux ordinateurs. Grâce à la commutation automatique dès que le curseur franchit le bord de l&apos;écran, vous passez d&apos;un système à l&apos;autre sans interruption. Il suffit d&apos;installer Vistrel 2 sur les deux appareils et d&apos;activer le mode PBP pour commencer.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic ne fonctionne qu&apos;en mode PBP. Si vous désactivez le mode PBP, Smart KVM Basic sera également désactivé.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM activé</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Installation du pilote requise</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM vous permet d&apos;utiliser un seul clavier et une seule souris avec deux ordinateurs connectés. Il prend également en charge le transfert de fichiers et de données entre les deux systèmes.

Pour utiliser cette fonction, il suffit d&apos;installer et de lancer Vistrel 2 sur les deux ordinateurs, puis d&apos;activer le mode PBP et la commutation automatique KVM. Vous pourrez alors partager votre clavier et votre souris et transférer des fichiers entre les deux appareils en toute fluidité.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM ne fonctionne qu&apos;en mode PBP. Si vous souhaitez continuer à utiliser Smart KVM, nous pouvons passer en mode PBP pour vous.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Installation du pilote requise.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM a besoin de votre autorisation pour installer son pilote. Voulez-vous l&apos;installer maintenant ?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Commutation automatique</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C montant</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B montant</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT montant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Voulez-vous passer en mode PBP ?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Position de cet appareil</translation>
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
        <translation>%1 : </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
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
        <translation>Contrôlé par Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Contrôlé par rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora doit rester activé tant que rUdured Avoze Radi est activé.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Vous avez ouvert le logiciel d&apos;étalonnage Prismelo. Pour préserver la cohérence des couleurs, Telcora est contrôlé par Prismelo : effectuez toutes les opérations associées dans cette application.</translation>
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
        <source>Match iDevice Color</source>
        <translation>Couleurs assorties aux iDevices</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Prévisualisez le rendu des couleurs sur les appareils Apple comme MacBook, iPhone et iPad, pour un visuel cohérent sur tous les écrans.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Synchroniser avec le mode Concentration</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synchronisez le mode Concentration de votre MacBook avec votre moniteur. Personnalisez les modes couleur, la lumière bleue réduite, le volume et les modes audio pour mieux vous concentrer.</translation>
    </message>
</context>
</TS>
