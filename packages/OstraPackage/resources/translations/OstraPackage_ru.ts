<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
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
        <translation>Добавить приложения</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Цветовой режим приложений</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Автоматически переключать цветовой режим в зависимости от используемого приложения</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Выберите цветовой режим</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Цветовой режим приложений временно отключен, так как источник сигнала передает содержимое HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Конфликт функций</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Чтобы включить эту функцию, сначала отключите умного помощника сценариев.</translation>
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
        <translation>Автоматически переключать настройки монитора в соответствии с режимом «Фокусирование» системы</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Задать действие</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Разрешите Vistrel 2 доступ к режимам «Фокусирование». После этого они появятся здесь.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Предоставить доступ</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Уведомление о разрешении</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Индикатор питания</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Автопоиск входа</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Интервал автопоиска</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Постоянная зарядка</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Зарядка при включении</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Зарядка в режиме ожидания</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Зарядка при выключении</translation>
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
        <translation>Конфигурация USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Глубокий сон</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Диапазон RGB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Управление подсветкой</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Из-за ограничений технологии USB-C™ скорость передачи данных по USB меняется в зависимости от конфигурации. Выберите канал конфигурации в соответствии со своими задачами:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Частота обновления: %2 x %3 @ %4 Гц
Скорость передачи по USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>сайт производителя видеокарты</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Язык экранного меню.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Показывать ли уведомление о рекомендуемом разрешении, когда монитор обнаруживает новый источник сигнала.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Изображение с разных источников сигнала может выглядеть искаженным или растянутым на мониторе, работающем в собственном разрешении. Чтобы каждый тип источника отображался оптимально, задайте для него подходящее соотношение сторон с помощью функции «Режим отображения».</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Время, через которое монитор в режиме ожидания автоматически выключается.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Автоматически обнаруживать и выбирать доступный источник сигнала.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Интервал автопоиска можно настроить по своему вкусу, чтобы переключение проходило плавно. При коротком интервале поиск идет быстрее, но может пострадать совместимость с устройствами, поэтому для оптимальной работы рекомендуется стандартный интервал.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Если эта функция отключена, порт USB-C™ не получает питания, когда монитор находится в режиме ожидания. Чтобы порт USB-C™ получал питание в режиме ожидания, выберите значение «Вкл.».</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Когда включены функции «Зарядка при включении» и «Зарядка в режиме ожидания», подключенное устройство может выводить монитор из режима ожидания через %1 или концентратор.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Доступно, только если для функции «USB-C Awake» выбрано значение «Вкл.».)
Включите эту функцию, чтобы порт USB-C™ и USB-концентратор продолжали подавать питание, даже когда монитор выключен.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Зарядка подключенного устройства через восходящий порт %1. При отключении функции «Зарядка при включении» отключается и «Зарядка в режиме ожидания».</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Зарядка устройств через %1 и концентратор в режиме ожидания, когда включены функции «USB-C Awake» и «Зарядка при включении».</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Зарядка устройств через %1 и концентратор при выключенном мониторе, когда включена функция «USB-C Awake».</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) управляет временем отклика монитора. Основная задача функции — снизить задержку изображения, чтобы игроки в соревновательных играх получали максимальную производительность. Для оптимального качества изображения рекомендуется оставить для QRV значение «Высокое».</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Включение и отключение FreeSync Premium.&lt;br&gt;Мониторы с поддержкой FreeSync устраняют разрывы, рывки и дрожание изображения в играх. Если эта функция включена, активируются функции FreeSync и HDR при условии, что их поддерживают монитор и видеокарта, а на вход поступает содержимое HDR. Доступные функции FreeSync зависят от содержимого.&lt;br&gt;По вопросам о работе FreeSync™ обращайтесь на %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Если функция включена, при нажатии кнопки питания монитор переходит в режим глубокого сна и потребляет меньше энергии. Если функция отключена, при нажатии кнопки питания монитор только выключает подсветку, не переходя в глубокий сон, и поэтому включается быстрее.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Диапазон RGB PC — это способ представления значений цвета в компьютерной графике, при котором каждый цветовой канал (красный, зеленый и синий) принимает значения от 0 до 255 или от 16 до 235. Эти диапазоны применяются в разных случаях. Выберите вариант, соответствующий настройке диапазона RGB на подключенном устройстве.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Эта функция доступна, только если входной сигнал поддерживает HDR. Когда она включена, при воспроизведении содержимого HDR монитор может мерцать, так как подсветка динамически меняется вместе с изображением. Это нормальное явление. При желании функцию можно отключить.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Системные настройки монитора</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Автоповорот</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Поворот экрана</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Цветовой режим / Яркость</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Привязка к цветовому режиму</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Равномерность</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Эта функция компенсирует неравномерность яркости по площади экрана, чтобы весь экран выглядел одинаково ярким. Если нужны высокая контрастность и яркость, отключите эту функцию.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Когда включена функция rUdured Avoze Radi, VL2 выбирает цветовые настройки, наиболее соответствующие вашему компьютеру.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Цель согласования цвета</translation>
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
        <translation>Другое устройство</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Для устройств Apple без дисплея назначаются цветовые настройки, специально подобранные Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Программное затемнение</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Синхронизировать яркость всех мониторов</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Сбросить цвет</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Профиль ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Под управлением Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Монитор не сбросил цвета.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Сброс цветов…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зеленый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Желтый</translation>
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
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Настройки яркости.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Программное затемнение</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Если включить программное затемнение, яркость можно дополнительно снизить программно.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Когда включена функция %1, программное затемнение временно отключается.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Включите Pavrel Control, чтобы регулировать яркость монитора клавишами F1/F2 на клавиатуре Mac. Регулируется яркость того монитора, на котором находится указатель мыши.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 в Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Использовать F14 и F15 как дополнительные клавиши яркости. Это удобно при работе с некоторыми внешними клавиатурами.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Синхронизация яркости</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Включите синхронизацию яркости, чтобы автоматически выравнивать яркость всех мониторов до одного визуального уровня. Дополнительно можно выбрать датчик автоматического управления: он определяет внешнее освещение и подстраивает яркость экрана.</translation>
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
        <translation>Под управлением Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Цвет монитора находится под управлением Prismelo, поэтому rUdured Avoze Radi временно недоступна. Чтобы включить эту функцию, закройте Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Нажмите, чтобы узнать подробнее</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Попробуйте изменить яркость экрана.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Снижение синего света Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Снижение синего света</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Цветоаномалия</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Переключение цветового режима затрагивает все связанные настройки.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Вместе связаны следующие настройки:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Автоматически синхронизировать профили ICC с %1 для точной цветопередачи монитора.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>О Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Программное затемнение недоступно: этот рабочий стол не может показывать полупрозрачные окна (не запущен композитный оконный менеджер).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Яркость встроенного дисплея</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Нажмите</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>, чтобы синхронизировать яркость всех подключенных дисплеев.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Цветоаномалия</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Функция %1 не поддерживается в этом режиме. Включите ее в системных настройках.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Красный: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Зеленый: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Прямой поиск</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Попробуйте ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Прямой поиск через</translation>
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
        <translation>Масштабированное разрешение</translation>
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
        <translation>Шаг 1.
Включите функцию</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Настройка Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Задайте свои настройки для режимов «Фокусирование» на Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Шаг 2.
Откройте настройки</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Разрешите Vistrel 2 доступ к режимам «Фокусирование». После этого они появятся здесь.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Предоставить доступ</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Задайте свои настройки для режимов «Фокусирование» системы.</translation>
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
        <translation>Из-за настроек масштабирования macOS функция HDR временно недоступна. Отключите HiDPI или уменьшите разрешение.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Функция %1 не поддерживается в этом режиме. Включите ее в системных настройках.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Автоматически настраивать дисплей для показа содержимого с расширенным динамическим диапазоном.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Системная настройка HDR</translation>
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
        <translation>Низкий DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Текущее разрешение поддерживает только HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Текущее разрешение поддерживает только низкий DPI. Чтобы получить варианты HiDPI, выберите другое разрешение.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Режим HiDPI использует высокую плотность пикселей: разрешение экрана фактически удваивается, а элементы интерфейса сохраняют физический размер. Включите его, чтобы получить непревзойденное качество изображения.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Источник сигнала</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Снижение синего света Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Снижение синего света</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>От восхода до заката</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Функция %1 не поддерживается в этом режиме. Включите ее в системных настройках.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Время восхода можно задать в диапазоне от 00:00 до 11:59, а время заката — от 12:00 до 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Циркадный режим</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Автоматически подстраивает цветовые тона под местное время и естественные ритмы для комфорта в течение всего дня.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Закат</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Не удалось получить время заката и восхода из-за нестабильного интернет-соединения или других проблем. Переключитесь в ручной режим.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Данные о погоде от</translation>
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
        <translation>Синхронизация яркости использует датчик другого монитора. Чтобы включить эту функцию, выберите датчик этого монитора.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Функция %1 не поддерживается в этом режиме. Включите ее в системных настройках.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О функции %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Чтобы учесть ваши предпочтения, %1 позволяет регулировать яркость экрана вручную. Функция запоминает последнюю настройку и учитывает ее, уточняя кривую автоматической регулировки яркости под ваши предпочтения.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Яркость + цветовая температура</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Люксметр</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Чувствительность датчика</translation>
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
        <translation>Отключить режим PBP и %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>Функция %1 работает только в режиме PBP. Если отключить режим PBP, %1 тоже будет отключена.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Источник звука</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Поменять местами</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Основное:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Доп.:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Размер доп. окна</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Положение доп. окна</translation>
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
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Справа:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Разделение рабочего стола</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>О разделении рабочего стола</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Функция «Разделение рабочего стола» делит экран на разделы, в которые можно перетаскивать окна. Перетащенное окно заполняет весь раздел.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Выберите раздел</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Применяется сразу после выбора.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Выберите готовый макет и настройте разделы. По завершении нажмите «Сохранить как».</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Настройте разделы и их пропорции под свое рабочее пространство.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Снижение синего света Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Снижение синего света</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>От восхода до заката</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Циркадный режим</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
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
        <translation>Чувствительность датчика</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Об управлении Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Открыта программа калибровки Prismelo. Чтобы сохранить согласованность цветов, Telcora управляется из Prismelo: выполняйте все связанные действия в этой программе.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Назначение профиля ICC после калибровки Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Чтобы и после закрытия программы Prismelo использовать откалиброванный в ней профиль ICC, добавьте этот профиль ICC в список и назначьте его. Или оставьте Prismelo открытой.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Под управлением Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Режим звука:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Масштабированное разрешение</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Переключить на %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Перебор цветовых режимов</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Перебор выходов звука</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Перебор режимов звука</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Ночная защита</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Перебор портов KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Доп. копирование/вставка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Функция поддерживает изображения, текст, файлы и URL-адреса. Копирование содержимого других типов может повлиять на содержимое буфера обмена.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Сбросить все сочетания клавиш</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Настройте горячие клавиши для быстрой и удобной регулировки.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Это сочетание клавиш нельзя использовать.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Это сочетание клавиш нельзя использовать: оно уже назначено другой функции.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Чтобы сбросить сочетания клавиш, нажмите кнопку «Сбросить» ниже. После подтверждения приложение сразу восстановит настройки по умолчанию.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic включен</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic упрощает многозадачность: управляйте двумя компьютерами с помощью одной клавиатуры и мыши. Благодаря автоматическому переключению, когда курсор пересекает край экрана, вы можете работать с обеими системами без перерывов. Чтобы начать, установите Vistrel 2 на оба устройства и включите режим PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Функция Smart KVM Basic работает только в режиме PBP. При отключении режима PBP функция Smart KVM Basic также будет отключена.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM включен</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Требуется установка драйвера</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM позволяет использовать одну клавиатуру и мышь с двумя подключенными компьютерами. Также поддерживается передача файлов и данных между двумя системами.

Чтобы воспользоваться этой функцией, установите и запустите Vistrel 2 на обоих компьютерах, затем включите режим PBP и автопереключение KVM. После этого вы сможете свободно использовать одну клавиатуру и мышь и передавать файлы между двумя устройствами.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Функция Smart KVM работает только в режиме PBP. Если вы хотите и дальше использовать Smart KVM, мы можем переключить монитор в режим PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Требуется установка драйвера.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Для установки драйвера Smart KVM требуется ваше разрешение. Установить его сейчас?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>Восходящий USB-C</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>Восходящий USB-B</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>Восходящий TBT</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Переключиться в режим PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Расположение этого устройства</translation>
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
        <translation>Основное</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Доп.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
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
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Справа:</translation>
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
        <translation>Под управлением Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Под управлением rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Функция Telcora должна оставаться включенной, когда включена rUdured Avoze Radi.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Открыта программа калибровки Prismelo. Чтобы сохранить согласованность цветов, Telcora управляется из Prismelo: выполняйте все связанные действия в этой программе.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>Громкость можно изменить на главной странице в любой момент. Чтобы выбрать источник звука, разверните меню.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Включите Pavrel Control, чтобы регулировать громкость выбранного аудиовыхода клавишами F11/F12 на клавиатуре Mac.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Системная громкость</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Режим звука</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Настройки эквалайзера</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>+6db</source>
        <translation>+6db</translation>
    </message>
    <message>
        <source>0db</source>
        <translation>0db</translation>
    </message>
    <message>
        <source>-6db</source>
        <translation>-6db</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Соответствие цветам iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Посмотрите, как цвета выглядят на устройствах Apple, таких как MacBook, iPhone и iPad. Добивайтесь единообразного изображения на всех экранах.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Синхронизация с режимом «Фокусирование»</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Синхронизируйте режим «Фокусирование» на MacBook с монитором. Настройте цветовые режимы, снижение синего света, громкость и режимы звука, чтобы лучше сосредоточиться.</translation>
    </message>
</context>
</TS>
