<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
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
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>应用色彩模式</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>使用不同应用时自动切换到指定的色彩模式</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>选择色彩模式</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>输入源正在传送 HDR 内容，应用色彩模式暂时停用。</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能冲突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>要启用此功能，请先关闭智能情景助手。</translation>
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
        <translation>根据系统的专注模式自动切换显示设置</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>设置操作</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>请允许 Vistrel 2 访问你的专注模式，之后专注模式将显示在这里。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授予访问权限</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>分辨率提示</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>电源指示灯</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>输入源自动扫描</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>自动扫描间隔</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>常时供电充电</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>开机充电</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>待机充电</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>关机充电</translation>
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
        <translation>USB-C 配置</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>深度睡眠</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB PC 范围</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>背光控制</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>受 USB-C™ 技术限制，USB 传输速度会随之变化。请根据需要选择配置通道：</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
刷新率：%2 x %3 @ %4Hz
USB 传输速度：%5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>显卡制造商的网站</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>设置 OSD 菜单语言。</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>设置显示器检测到新输入源时是否显示推荐分辨率提示。</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>显示器以原生分辨率运行时，来自不同输入源的图像可能会变形或被拉伸。要让每种输入源都获得最佳显示效果，可使用“显示模式”功能为输入源设置合适的宽高比。</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>设置显示器在待机模式下自动关机的时间。</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>设置是否自动检测并选择可用的输入源。</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>可根据不同偏好自定义自动扫描间隔，确保切换顺畅。较短的设置扫描更快，但可能影响设备兼容性，因此建议使用标准设置以获得最佳性能。</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>如果停用此功能，显示器处于待机模式时 USB-C™ 端口将不供电。要在显示器待机时继续为 USB-C™ 端口供电，请将此设置改为“开”。</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>开机充电和待机充电均为“开”时，此功能允许所连接的设备通过 %1 或集线器将显示器从待机模式唤醒。</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>（仅当 USB-C Awake 功能设为“开”时可用。）
启用此功能后，即使显示器关闭，USB-C™ 端口和 USB 集线器仍会持续供电。</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>通过 %1 上行端口为设备充电；停用开机充电也会同时停用待机充电。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>USB-C Awake 和开机充电均为“开”时，在待机模式下仍通过 %1 和集线器充电。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>USB-C Awake 为“开”时，在关机状态下仍通过 %1 和集线器充电。</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV 即 Quavera，用于控制显示器的响应时间。其主要作用是降低屏幕延迟，让竞技玩家获得最佳性能。建议将 QRV 保持为“高”，以获得最佳画质。</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>打开或关闭 FreeSync Premium。&lt;br&gt;支持 FreeSync 的显示器可在游戏时消除画面撕裂、卡顿和抖动。启用此功能后，在显示器、显卡均支持且输入 HDR 内容时，FreeSync 和 HDR 功能将被激活。可用的 FreeSync 功能因内容而异。&lt;br&gt;有关 FreeSync™ 性能的任何问题，请参阅%1。</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>启用后，按下电源按钮时显示器将进入深度睡眠，耗电更少。停用后，按下电源按钮时显示器只关闭背光而不进入深度睡眠，因此唤醒更快。</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB PC 范围是计算机图形中色彩值的表示方式，每个颜色通道（红、绿、蓝）的取值范围为 0 至 255 或 16 至 235。这两种范围适用于不同场合。请选择与所连接设备的 RGB 范围设置相符的选项。</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>此功能仅在输入信号兼容 HDR 时可用。启用后，由于背光会随内容动态变化，播放 HDR 内容时显示器可能会闪烁。这属于正常现象。可根据需要停用此功能。</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>显示器系统设置</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>屏幕旋转</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>色彩模式 / 亮度</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>色彩模式绑定</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均匀性</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>启用此功能后，将补偿显示区域各处的亮度差异，使整个显示区域的亮度看起来均匀一致。如果需要较高的对比度和亮度，请关闭此功能。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>启用 rUdured Avoze Radi 后，VL2 将选择与你当前电脑最匹配的色彩设置。</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>色彩匹配目标</translation>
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
        <translation>其他设备</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>对于无显示屏的 Apple 设备，将分配专为 Apple 调校的色彩设置。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>软件调光</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>同步所有显示器的亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>重置色彩</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>由 Prismelo 控制</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>显示器未重置颜色。</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>正在重置颜色…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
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
        <translation>亮度</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>亮度设置。</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>软件调光</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>启用软件调光功能后，可通过软件进一步降低亮度。</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>启用 %1 时，软件调光将暂时停用。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>启用 Pavrel Control 后，可使用 Mac 键盘上的 F1/F2 亮度键调整显示器亮度。调整哪台显示器取决于鼠标指针所在的位置。</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>在 Pavrel Control 中使用 F14/F15</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>将 F14 和 F15 用作备用亮度键。使用某些外接键盘时会很有帮助。</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>亮度同步</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>启用亮度同步后，所有显示器的亮度将自动同步到相同的视觉水平。还可进一步选择自动控制传感器，自动检测环境光并调整屏幕亮度。</translation>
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
        <translation>由 Prismelo 控制</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>显示器色彩正由 Prismelo 控制，rUdured Avoze Radi 暂时不可用。要启用此功能，请关闭 Prismelo。</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>点击查看详情</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>试着调整屏幕亮度。</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低蓝光增强版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低蓝光</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>色弱模式</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>切换色彩模式时，所有绑定的设置将一并切换。</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>以下设置均已绑定：</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>自动与 %1 同步 ICC 配置文件，确保显示器色彩准确。</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>关于 Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>软件调光不可用：此桌面无法显示半透明窗口（未运行合成窗口管理器）。</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>内置显示屏亮度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>即可同步所有已连接显示器的亮度。</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>色弱模式</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式下不支持%1。请检查系统设置以启用此功能。</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>红：%1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>绿：%1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>直接搜索</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>试用 ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>搜索方式</translation>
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
        <translation>必应</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>百度</translation>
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
        <translation>缩放分辨率</translation>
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
        <translation>第 1 步
打开开关</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel 设置</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>设置与 Mac 专注模式关联的自定义设置。</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>第 2 步
前往设置</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>请允许 Vistrel 2 访问你的专注模式，之后专注模式将显示在这里。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授予访问权限</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>设置与系统专注模式关联的自定义设置。</translation>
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
        <translation>由于 macOS 缩放设置，HDR 暂时不可用。请尝试关闭 HiDPI 或降低分辨率。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式下不支持%1。请检查系统设置以启用此功能。</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>自动调整显示器以显示高动态范围内容。</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR 系统设置</translation>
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
        <translation>低 DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>当前所选分辨率仅支持 HiDPI。</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>当前所选分辨率仅支持低 DPI。请尝试选择其他分辨率以获得 HiDPI 选项。</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>HiDPI 模式可充分利用高像素密度，在保持界面元素实际尺寸不变的同时，使屏幕分辨率有效提高一倍。启用它，体验无与伦比的画质。</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低蓝光增强版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低蓝光</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日出到日落</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式下不支持%1。请检查系统设置以启用此功能。</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>日出时间范围请设为 00:00 至 11:59，日落时间范围请设为 12:00 至 23:59。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>昼夜节律模式</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>根据当地时间和自然节律自动调整色调，全天舒适护眼。</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日出</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>由于网络连接不稳定或其他问题，系统未能获取日落和日出时间。请切换到手动模式。</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>天气数据提供方：</translation>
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
        <translation>亮度同步正在跟随另一台显示器的传感器。要启用此功能，请选择本显示器的传感器。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式下不支持%1。请检查系统设置以启用此功能。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>为满足个人偏好，%1 允许手动控制屏幕亮度。它会学习并记录你最近一次的调整，用于优化自动亮度调节曲线，使其更符合你的偏好。</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>亮度 + 色温</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>照度计</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>传感器灵敏度</translation>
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
        <translation>要关闭 PBP 模式和 %1 吗？</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 仅在画并画（PBP）模式下有效。如果关闭 PBP 模式，%1 也将停用。</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>音频源</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>主画面：</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>子画面：</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>子画面大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>子画面位置</translation>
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
        <translation>左：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>桌面分区</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>关于桌面分区</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>使用“桌面分区”划分屏幕，可将窗口拖动到分区中，窗口随即填满该分区。</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>选择分区</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>选中后即应用。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>选择预设布局并自定义分区。调整完成后，点击“另存为”。</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>自定义分区并调整比例，以适合你的工作空间。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>屏幕旋转</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低蓝光增强版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低蓝光</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日出到日落</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>昼夜节律模式</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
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
        <translation>传感器灵敏度</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>关于 Telcora 控制</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>你已打开 Prismelo 校准软件。为保持色彩一致，Telcora 由 Prismelo 控制，请在该应用中执行所有相关操作。</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Prismelo 校准后分配 ICC 配置文件</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>如果希望在关闭 Prismelo 软件后继续使用经 Prismelo 校准的 ICC 配置文件，请将该 ICC 配置文件添加到列表并进行分配。也可以选择保持 Prismelo 打开。</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>由 Prismelo 控制</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>音频模式：</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>缩放分辨率</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>循环切换所有色彩模式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>提高</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>循环切换所有扬声器输出</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>循环切换所有音频模式</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>夜间护眼</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>开/关</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>循环切换所有 KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>扩展复制/粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>此功能支持图像、文本、文件和 URL 格式。复制其他类型的内容可能会影响剪贴板中的内容。</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>重置所有快捷键</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>自定义键盘热键，快速轻松地进行调整。</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>无法使用此组合键。</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>此快捷键已被其他功能占用，无法使用。</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>要重置键盘快捷键，请点击下方的“重置”按钮。确认后，应用将立即恢复默认设置。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic 已启用</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic 让多任务处理轻松自如：用一套键盘和鼠标即可控制两台电脑。光标越过屏幕边缘时会自动切换，让你在两个系统间无缝工作。只需在两台设备上安装 Vistrel 2 并启用 PBP 模式，即可开始使用。</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic 仅在 PBP 模式下有效。关闭 PBP 模式也会停用 Smart KVM Basic。</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM 已启用</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>需要安装驱动程序</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM 让你可以在两台已连接的电脑之间使用同一套键盘和鼠标，还支持在两个系统之间传输文件和数据。

要使用此功能，只需在两台电脑上安装并运行 Vistrel 2，然后启用 PBP 模式和 KVM 自动切换，即可无缝共享键盘和鼠标，并在两台设备之间传输文件。</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM 仅在 PBP 模式下有效。如果要继续使用 Smart KVM，我们可以为你切换到 PBP 模式。</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>需要安装驱动程序。</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM 需要你的许可才能安装其驱动程序。要立即安装吗？</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C 上行</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B 上行</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT 上行</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>要切换到 PBP 模式吗？</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>本设备位置</translation>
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
        <translation>%1：</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主画面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子画面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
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
        <translation>左：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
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
        <translation>由 Prismelo 控制</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>由 rUdured Avoze Radi 控制</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>开启 rUdured Avoze Radi 时，Telcora 必须保持启用。</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>你已打开 Prismelo 校准软件。为保持色彩一致，Telcora 由 Prismelo 控制，请在该应用中执行所有相关操作。</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>可随时在主页面调整音量。也可以展开菜单选择音频源。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>启用 Pavrel Control 后，可使用 Mac 键盘上的 F11/F12 音量键调整所选音频输出的音量。</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>系统音量</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>音频模式</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>均衡器设置</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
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
        <translation>输出</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>声音设置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>匹配 iDevice 色彩</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>预览色彩在 MacBook、iPhone 和 iPad 等 Apple 设备上的显示效果，确保各屏幕视觉效果一致。</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>与专注模式同步</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>将 MacBook 的专注模式与显示器同步。自定义色彩模式、低蓝光、音量和音频模式等设置，帮助你更好地专注。</translation>
    </message>
</context>
</TS>
