<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
        <translation>Agregar aplicaciones</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Modo de color por aplicación</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Cambiar al modo de color asignado al usar distintas aplicaciones</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Seleccione un modo de color</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>El modo de color por aplicación está desactivado temporalmente porque la fuente de entrada está enviando contenido HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funciones en conflicto</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Para activar esta función, desactive primero el asistente inteligente de escenarios.</translation>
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
        <translation>Cambiar automáticamente la configuración de pantalla según el modo Concentración del sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Definir una acción</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permita que Vistrel 2 acceda a sus modos de concentración. Después aparecerán aquí.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acceso</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Aviso de resolución</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicador LED de encendido</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Búsqueda automática de entrada</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Intervalo de búsqueda</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Carga siempre activa</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Carga en encendido</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Carga en espera</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Carga en apagado</translation>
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
        <translation>Configuración de USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Suspensión profunda</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Rango RGB de PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Control de retroiluminación</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>La velocidad de transmisión USB cambia en consecuencia debido a las limitaciones de la tecnología USB-C™. Elija una configuración según sus necesidades:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Frecuencia de actualización: %2 x %3 a %4 Hz
Velocidad de transmisión USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>el sitio web del fabricante de la tarjeta gráfica</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Establece el idioma del menú OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Establece si se muestra un aviso con la resolución recomendada cuando el monitor detecta una nueva fuente de entrada.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Las imágenes de distintas fuentes de entrada pueden verse distorsionadas o estiradas en un monitor que funciona a su resolución nativa. Para obtener la mejor visualización de cada fuente de entrada, use la función Modo de visualización y defina una relación de aspecto adecuada.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Establece el tiempo tras el cual el monitor se apaga automáticamente cuando está en espera.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Detecta y selecciona automáticamente la fuente de entrada disponible.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>El intervalo de búsqueda automática se puede personalizar según sus preferencias para lograr transiciones fluidas. El ajuste corto busca más rápido, pero puede afectar a la compatibilidad de los dispositivos, por lo que se recomienda el ajuste estándar para un rendimiento óptimo.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Si esta función está desactivada, el puerto USB-C™ no recibe energía mientras el monitor está en espera. Para que el puerto USB-C™ siga recibiendo energía en espera, cambie esta opción a ACTIVADO.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Cuando «Carga en encendido» y «Carga en espera» están ACTIVADOS, esta función permite que el dispositivo conectado active el monitor desde el modo de espera a través de %1 o del concentrador.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Disponible solo cuando la función USB-C Awake está ACTIVADA.)
Active esta función para que el puerto USB-C™ y el concentrador USB sigan suministrando energía aunque el monitor esté apagado.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>El puerto %1 ascendente sigue cargando su dispositivo; al desactivar «Carga en encendido» también se desactiva «Carga en espera».</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>El puerto %1 y el concentrador siguen cargando en espera cuando USB-C Awake y «Carga en encendido» están ACTIVADOS.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>El puerto %1 y el concentrador siguen cargando con el monitor apagado cuando USB-C Awake está ACTIVADO.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) controla el tiempo de respuesta del monitor. Su función principal es reducir la latencia de la pantalla para que los jugadores competitivos obtengan el mejor rendimiento posible. Se recomienda mantener QRV en «Alto» para obtener una calidad de imagen óptima.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Activa o desactiva FreeSync Premium.&lt;br&gt;Los monitores con FreeSync eliminan el desgarro de imagen, los tirones y las vibraciones durante el juego. Si esta función está activada, se activan FreeSync y HDR, siempre que el monitor y la tarjeta gráfica sean compatibles y se reciba contenido HDR. Las funciones FreeSync disponibles varían según el contenido.&lt;br&gt;Si tiene preguntas sobre el rendimiento de FreeSync™, consulte %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Si está activada, el monitor entra en suspensión profunda al pulsar el botón de encendido y consume menos energía. Si está desactivada, el monitor solo apaga la retroiluminación sin entrar en suspensión profunda, lo que le permite reactivarse más rápido.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>El rango RGB de PC es una representación de los valores de color en gráficos por computadora, en la que cada canal de color (rojo, verde y azul) tiene un rango de 0 a 255 o de 16 a 235. Estos dos rangos se usan en escenarios diferentes. Seleccione la opción que coincida con la configuración de rango RGB del dispositivo conectado.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Esta función solo está disponible cuando la entrada es compatible con HDR. Una vez activada, el monitor puede parpadear al reproducir contenido HDR, ya que la retroiluminación cambia dinámicamente con el contenido. Es un fenómeno normal. Puede desactivar esta función cuando lo desee.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Configuración del sistema del monitor</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Pivote automático</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivote de pantalla</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Modo de color / Brillo</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Vinculación del modo de color</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformidad</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Si se activa, esta función compensa las variaciones de brillo en el área de visualización para que toda la pantalla tenga un brillo uniforme. Sin embargo, si desea un contraste y un brillo altos, desactive esta función.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Cuando rUdured Avoze Radi está activado, VL2 elige el mejor ajuste de color para su computadora actual.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Destino de coincidencia de color</translation>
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
        <translation>Otro dispositivo</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>A los dispositivos Apple sin pantalla se les asigna un ajuste de color especialmente calibrado por Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Atenuación por software</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Sincronizar el brillo de todos los monitores</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Restablecer color</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado por Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>El monitor no ha restablecido los colores.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Restableciendo los colores…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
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
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Configuración del brillo.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Atenuación por software</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Con la atenuación por software activada, el brillo se puede reducir aún más mediante software.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Cuando %1 está activado, la atenuación por software se desactiva temporalmente.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Active Pavrel Control para usar las teclas de brillo F1/F2 del teclado Mac y ajustar el brillo del monitor. El monitor que se controla depende de la posición del puntero del mouse.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Usar F14/F15 en Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Use F14 y F15 como teclas de brillo alternativas. Puede ser útil con algunos teclados externos.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Sincronización de brillo</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Active la sincronización de brillo para igualar automáticamente el brillo de todos los monitores al mismo nivel visual. Además, puede elegir un sensor de control automático que detecte la luz ambiental y ajuste el brillo de la pantalla.</translation>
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
        <translation>Controlado por Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>El color del monitor está controlado por Prismelo, por lo que rUdured Avoze Radi no está disponible temporalmente. Para activar esta función, cierre Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Haga clic para ver los detalles</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Pruebe a ajustar el brillo de la pantalla.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul baja Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul baja</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Cambiar el modo de color en todos.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Los siguientes ajustes están vinculados:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Sincronice automáticamente los perfiles ICC con %1 para garantizar la precisión del color del monitor.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Acerca de Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>La atenuación por software no está disponible: este escritorio no puede mostrar ventanas translúcidas (no se está ejecutando ningún gestor de ventanas con composición).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Brillo de la pantalla integrada</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Haga clic en</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>para sincronizar el brillo de todas las pantallas conectadas.</translation>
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
        <translation>%1 no es compatible con este modo. Revise la configuración del sistema para activar esta función.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Rojo: %1</translation>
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
        <translation>Búsqueda directa</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Probar ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Búsqueda directa con</translation>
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
        <translation>Resolución escalada</translation>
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
        <translation>Paso 1.
Actívelo</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Configuración de Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Configure ajustes personalizados vinculados a la Concentración de su Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Paso 2.
Vaya a Configuración</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permita que Vistrel 2 acceda a sus modos de concentración. Después aparecerán aquí.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Configure ajustes personalizados vinculados al modo Concentración del sistema.</translation>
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
        <translation>Debido a la configuración de escalado de macOS, HDR no está disponible temporalmente. Pruebe a desactivar HiDPI o a reducir la resolución.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 no es compatible con este modo. Revise la configuración del sistema para activar esta función.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Ajustar automáticamente la pantalla para mostrar contenido de alto rango dinámico.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Configuración HDR del sistema</translation>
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
        <translation>DPI bajo</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>La resolución seleccionada solo admite HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>La resolución seleccionada solo admite DPI bajo. Pruebe a seleccionar otra resolución para ver opciones HiDPI.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>El modo HiDPI aprovecha la alta densidad de píxeles y duplica en la práctica la resolución de la pantalla sin cambiar el tamaño físico de los elementos de la interfaz. Actívelo para disfrutar de una calidad visual excepcional.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Fuente de entrada</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul baja Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul baja</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Del amanecer al atardecer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 no es compatible con este modo. Revise la configuración del sistema para activar esta función.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Establezca la salida del sol entre 00:00 y 11:59 y la puesta del sol entre 12:00 y 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modo circadiano</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Ajusta automáticamente los tonos de color según su hora local y su ritmo natural para mayor comodidad durante todo el día.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Debido a una conexión a Internet inestable u otro problema, el sistema no pudo obtener las horas de salida y puesta del sol. Cambie al modo manual.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Datos meteorológicos de</translation>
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
        <translation>La sincronización de brillo sigue el sensor de otro monitor. Elija el sensor de este monitor para activar esta función.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 no es compatible con este modo. Revise la configuración del sistema para activar esta función.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Para adaptarse a sus preferencias, %1 permite controlar manualmente el brillo de la pantalla. Aprende y registra su último ajuste y lo aplica para optimizar su curva de ajuste automático del brillo.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Brillo + Temperatura de color</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxómetro</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilidad del sensor</translation>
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
        <translation>¿Desea desactivar el modo PBP y %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 solo funciona en modo PBP. Si desactiva el modo PBP, %1 también se desactivará.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Fuente de audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Secundaria:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Tamaño de la imagen secundaria</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Posición de la imagen secundaria</translation>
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
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Partición del escritorio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Acerca de Partición del escritorio</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Use «Partición del escritorio» para dividir la pantalla en zonas a las que puede arrastrar ventanas. La ventana ocupará entonces toda la partición.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Seleccione una partición</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Se aplica al seleccionarlo.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Seleccione un diseño predefinido y personalice sus particiones. Haga clic en «Guardar como» cuando termine el ajuste.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Personalice sus particiones y ajuste las proporciones a su espacio de trabajo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Pivote</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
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
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul baja Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul baja</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Del amanecer al atardecer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modo circadiano</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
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
        <translation>Sensibilidad del sensor</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Acerca del control de Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Ha abierto el software de calibración Prismelo. Para mantener la coherencia del color, Telcora está controlado por Prismelo; realice todas las acciones relacionadas en esa aplicación.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Asignar perfil ICC tras la calibración con Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Si desea usar el perfil ICC calibrado con Prismelo después de cerrar el software Prismelo, agregue el perfil ICC a la lista y asígnelo. También puede dejar Prismelo abierto.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado por Prismelo</translation>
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
        <translation>Modo de audio:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Resolución escalada</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Cambiar a %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Recorrer los modos de color</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Recorrer las salidas de altavoz</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Recorrer los modos de audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Protección nocturna</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Recorrer las entradas KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Copiar/Pegar extra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Esta función admite imágenes, texto, archivos y URL. Copiar otros tipos de contenido puede afectar al contenido del portapapeles.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Restablecer todos los atajos</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Personalice las teclas de acceso rápido para hacer ajustes rápidos y sin esfuerzo.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Esta combinación de teclas no se puede usar.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Este atajo no se puede usar porque ya lo está usando otra función.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Para restablecer los atajos de teclado, haga clic en el botón «Restablecer» de abajo. Tras confirmarlo, la aplicación restaurará de inmediato la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic está activado</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic facilita la multitarea: use un solo teclado y un solo mouse para controlar dos computadoras. Gracias al cambio automático cuando el cursor cruza el borde de la pantalla, podrá trabajar sin interrupciones entre ambos sistemas. Para empezar, solo tiene que instalar Vistrel 2 en ambos dispositivos y activar el modo PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic solo funciona en modo PBP. Si desactiva el modo PBP, Smart KVM Basic también se desactivará.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM activado</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Es necesario instalar el controlador</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM le permite usar un solo teclado y un solo mouse con dos computadoras conectadas. También admite la transferencia de archivos y datos entre ambos sistemas.

Para usar esta función, solo tiene que instalar y ejecutar Vistrel 2 en ambas computadoras y activar el modo PBP y el cambio automático de KVM. Así podrá compartir el teclado y el mouse y transferir archivos entre los dos dispositivos sin interrupciones.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM solo funciona en modo PBP. Si desea seguir usando Smart KVM, podemos cambiar al modo PBP por usted.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Es necesario instalar el controlador.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM necesita su permiso para instalar su controlador. ¿Desea instalarlo ahora?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C ascendente</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B ascendente</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT ascendente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>¿Desea cambiar al modo PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Ubicación de este dispositivo</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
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
        <translation>Controlado por Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Controlado por rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Telcora debe permanecer activado mientras rUdured Avoze Radi esté activado.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Ha abierto el software de calibración Prismelo. Para mantener la coherencia del color, Telcora está controlado por Prismelo; realice todas las acciones relacionadas en esa aplicación.</translation>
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
        <translation>Puede ajustar el volumen en la página principal en cualquier momento. También puede desplegar el menú para elegir la fuente de audio.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Active Pavrel Control para usar las teclas de volumen F11/F12 del teclado Mac y ajustar el volumen de la salida de audio seleccionada.</translation>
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
        <translation>Volumen del sistema</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de audio</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Configuración del ecualizador</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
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
        <translation>Salida</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Igualar el color de iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Previsualice cómo se ven los colores en dispositivos Apple como MacBook, iPhone y iPad, y consiga una imagen coherente en todas las pantallas.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Sincronizar con el modo Concentración</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Sincronice el modo Concentración de su MacBook con nuestro monitor. Personalice ajustes como los modos de color, la luz azul baja, el volumen y los modos de sonido para concentrarse mejor.</translation>
    </message>
</context>
</TS>
