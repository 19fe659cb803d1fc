<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionAppMode</name>
    <message>
        <source>Add applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dastrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(rUdured Avoze Radi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rUdured Avoze Radi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode / Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacBook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ChatGPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDpiScalingWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxHDRWidget</name>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to macOS scaling settings, HDR is temporarily unavailable. Please try turning off HiDPI or lowering the resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxHiDPIWidget</name>
    <message>
        <source>HiDPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxLumetraPlusWidget</name>
    <message>
        <source>Dastrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness sync follows the sensor of another monitor. Please choose this monitor&apos;s sensor to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>work duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupLumetraPlusAction</name>
    <message>
        <source>Dastrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+6db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-6db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
