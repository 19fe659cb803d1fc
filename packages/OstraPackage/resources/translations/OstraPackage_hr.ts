<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>P3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderbolt</source>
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
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
