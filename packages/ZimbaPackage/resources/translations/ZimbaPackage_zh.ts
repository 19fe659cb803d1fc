<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>偏蓝</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>偏红</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>对白/人声</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>现场/流行</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>录音室监听</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>局部对比度</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI 对比度</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>自动情景</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能冲突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>要启用此功能，请先关闭应用色彩模式。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>编辑情景列表</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>可根据需要在以下三个情景的列表中添加或删除软件和网页。每个情景最多可包含 50 个项目。</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>选择情景</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>浏览器书签</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>请选择浏览器书签</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>番茄钟运行中</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>工作时长</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>试一试！</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>停止当前倒计时</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>工作时长（分钟）</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>休息时长（分钟）</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>轮次</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>弹窗</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>提示音</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>请选择要使用的浏览器</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>休息时间结束</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>专注时间结束</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>恭喜！你已完成本次番茄钟！</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>点击开始专注</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>建议休息一下</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>点击开始休息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>该软件已添加到其他情景的列表中。如需添加到此处，请先将其从其他情景的列表中移除。</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>该软件已添加到情景列表中，不能重复添加。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioExplanation</name>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>检测到文档处理、办公、学习或日常浏览时，自动切换到护眼模式，带来舒适的观看体验。</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>观影</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>检测到视频播放或流媒体平台时，自动切换到影院模式，带来更具沉浸感的音画体验。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>检测到游戏或云游戏平台时，自动切换到游戏模式，带来更佳的游戏体验。</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>自动情景功能说明</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>检测当前使用的应用和浏览内容，根据你的使用情景自动切换到最合适的显示和音频模式，无需手动调整即可享受最佳体验。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>已切换情景</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>第 %1 周</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>情景</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能冲突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>要启用此功能，请先关闭应用色彩模式。</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>自定义游戏、工作和观影之间的切换方式。</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>显示统计图表</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>自动情景</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI 会记录你使用不同情景的时间段，学习你的使用习惯，并在今后的不同时间点为你推荐合适的情景。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>编辑情景列表</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>模式计划</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>添加计划</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>在设定的时间自动开启此情景</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>选择情景</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>编辑计划</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>番茄钟提升你的效率</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>使用番茄钟专注工作，之后休息 5 分钟。这种方法有助于保持专注、避免倦怠。</translation>
    </message>
</context>
</TS>
