<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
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
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>應用程式色彩模式</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>使用不同應用程式時自動切換為指定的色彩模式</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>選取色彩模式</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>輸入來源正在傳送 HDR 內容，應用程式色彩模式暫時停用。</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能衝突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>若要啟用此功能，請先關閉智慧情境助理。</translation>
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
        <translation>依據系統的專注模式自動切換顯示設定</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>設定動作</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>請允許 Vistrel 2 存取您的專注模式，之後專注模式就會顯示在這裡。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授與存取權</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>解析度提示</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>電源指示燈</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自動關機</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>輸入來源自動掃描</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>自動掃描間隔</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>常時供電充電</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>開機充電</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>待機充電</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>關機充電</translation>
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
        <translation>USB-C 組態</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>深度睡眠</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB PC 範圍</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>背光控制</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>受限於 USB-C™ 技術，USB 傳輸速度會隨之改變。請依需求選擇組態通道：</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
更新率：%2 x %3 @ %4Hz
USB 傳輸速度：%5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>顯示卡製造商的網站</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>設定 OSD 選單語言。</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>設定螢幕偵測到新的輸入來源時，是否顯示建議解析度提示。</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>螢幕以原生解析度運作時，來自不同輸入來源的影像可能會變形或被拉長。若要讓每種輸入來源都有最佳顯示效果，可使用「顯示模式」功能為輸入來源設定合適的長寬比。</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>設定螢幕在待機模式下自動關機的時間。</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>設定是否自動偵測並選取可用的輸入來源。</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>可依個人偏好自訂自動掃描間隔，確保切換順暢。較短的設定掃描較快，但可能影響裝置相容性，因此建議使用標準設定以獲得最佳效能。</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>若停用此功能，螢幕處於待機模式時 USB-C™ 連接埠將不會供電。若要在螢幕待機時繼續為 USB-C™ 連接埠供電，請將此設定改為「開」。</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>開機充電與待機充電皆為「開」時，此功能可讓所連接的裝置透過 %1 或集線器將螢幕從待機模式喚醒。</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>（僅在 USB-C Awake 功能設為「開」時可用。）
啟用此功能後，即使螢幕關閉，USB-C™ 連接埠與 USB 集線器仍會持續供電。</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>透過 %1 上行連接埠為裝置充電；停用開機充電也會一併停用待機充電。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>USB-C Awake 與開機充電皆為「開」時，在待機模式下仍透過 %1 與集線器充電。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>USB-C Awake 為「開」時，在關機狀態下仍透過 %1 與集線器充電。</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV 即 Quavera，用於控制螢幕的反應時間。主要作用是降低畫面延遲，讓競技玩家發揮最佳效能。建議將 QRV 保持在「高」，以獲得最佳畫質。</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>開啟或關閉 FreeSync Premium。&lt;br&gt;支援 FreeSync 的螢幕可在遊戲時消除畫面撕裂、停頓與抖動。啟用此功能後，在螢幕與顯示卡皆支援且輸入 HDR 內容時，將啟動 FreeSync 與 HDR 功能。可用的 FreeSync 功能依內容而異。&lt;br&gt;若有任何 FreeSync™ 效能相關問題，請參閱%1。</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>啟用後，按下電源按鈕時螢幕會進入深度睡眠，耗電較少。停用後，按下電源按鈕時螢幕只會關閉背光而不進入深度睡眠，因此能更快喚醒。</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB PC 範圍是電腦圖學中色彩值的表示方式，每個色彩通道（紅、綠、藍）的數值範圍為 0 至 255 或 16 至 235。這兩種範圍適用於不同情況。請選擇與所連接裝置的 RGB 範圍設定相符的選項。</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>此功能僅在輸入訊號相容 HDR 時可用。啟用後，由於背光會隨內容動態變化，播放 HDR 內容時螢幕可能會閃爍。這是正常現象。您可視需要停用此功能。</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>螢幕系統設定</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>自動旋轉</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>螢幕旋轉</translation>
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
        <translation>色彩模式綁定</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均勻度</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>啟用此功能後，會補償顯示區域各處的亮度差異，讓整個顯示區域的亮度看起來均勻一致。若需要較高的對比與亮度，請關閉此功能。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>啟用 rUdured Avoze Radi 後，VL2 會選擇與您目前電腦最相符的色彩設定。</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>色彩比對目標</translation>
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
        <translation>其他裝置</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>對於未內建螢幕的 Apple 裝置，將指派專為 Apple 調校的色彩設定。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>軟體調光</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>同步所有螢幕的亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>重設色彩</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 設定檔</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>由 Prismelo 控制</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>顯示器未重設色彩。</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>正在重設色彩…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃</translation>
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
        <translation>亮度設定。</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>軟體調光</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>啟用軟體調光功能後，可透過軟體進一步降低亮度。</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>啟用 %1 時，軟體調光會暫時停用。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>啟用 Pavrel Control 後，可使用 Mac 鍵盤上的 F1/F2 亮度鍵調整螢幕亮度。調整哪一台螢幕取決於滑鼠指標所在的位置。</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>在 Pavrel Control 中使用 F14/F15</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>將 F14 與 F15 作為替代亮度鍵。使用某些外接鍵盤時會很有幫助。</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>亮度同步</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>啟用亮度同步後，所有螢幕的亮度會自動同步至相同的視覺程度。還可進一步選擇自動控制感應器，自動偵測環境光並調整螢幕亮度。</translation>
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
        <translation>螢幕色彩目前由 Prismelo 控制，rUdured Avoze Radi 暫時無法使用。若要啟用此功能，請關閉 Prismelo。</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>按一下以檢視詳細資訊</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>試著調整螢幕亮度。</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低藍光增強版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>色弱模式</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>切換色彩模式時，所有綁定的設定會一併切換。</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>下列設定皆已綁定：</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>自動與 %1 同步 ICC 設定檔，確保螢幕色彩準確。</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>關於 Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>軟體調光無法使用：此桌面無法顯示半透明視窗（未執行合成視窗管理員）。</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>內建螢幕亮度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>按一下</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>即可同步所有已連接螢幕的亮度。</translation>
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
        <translation>此模式不支援%1。請檢查系統設定以啟用此功能。</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>紅：%1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>綠：%1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>直接搜尋</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>試用 ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>搜尋方式</translation>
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
        <translation>縮放解析度</translation>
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
        <translation>步驟 1
開啟開關</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel 設定</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>設定與 Mac 專注模式連動的自訂設定。</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>步驟 2
前往設定</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>請允許 Vistrel 2 存取您的專注模式，之後專注模式就會顯示在這裡。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授與存取權</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>設定與系統專注模式連動的自訂設定。</translation>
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
        <translation>由於 macOS 縮放設定，HDR 暫時無法使用。請嘗試關閉 HiDPI 或降低解析度。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式不支援%1。請檢查系統設定以啟用此功能。</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>自動調整螢幕以顯示高動態範圍內容。</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR 系統設定</translation>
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
        <translation>目前選取的解析度僅支援 HiDPI。</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>目前選取的解析度僅支援低 DPI。請嘗試選取其他解析度以取得 HiDPI 選項。</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>HiDPI 模式能善用高像素密度，在維持介面元素實際大小的同時，讓畫面解析度等效提高一倍。啟用後即可體驗無與倫比的畫質。</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>輸入來源</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低藍光增強版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日出到日落</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式不支援%1。請檢查系統設定以啟用此功能。</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>超出範圍</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>請將日出時間設定在 00:00 至 11:59 之間，日落時間設定在 12:00 至 23:59 之間。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>晝夜節律模式</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>依據當地時間與自然節律自動調整色調，整天都舒適。</translation>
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
        <translation>套用</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>由於網路連線不穩定或其他問題，系統無法取得日落與日出時間。請切換為手動模式。</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>天氣資料提供者：</translation>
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
        <translation>亮度同步目前依循另一台螢幕的感應器。若要啟用此功能，請選擇這台螢幕的感應器。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>此模式不支援%1。請檢查系統設定以啟用此功能。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>為符合個人偏好，%1 允許手動控制螢幕亮度。它會學習並記錄您最後一次的調整，用來最佳化自動亮度調整曲線，使其更符合您的偏好。</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>亮度 + 色溫</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>照度計</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>感應器靈敏度</translation>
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
        <translation>要關閉 PBP 模式與 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 僅在 PBP 模式下運作。若關閉 PBP 模式，%1 也會一併停用。</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>音訊來源</translation>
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
        <translation>交換</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>主畫面：</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>子畫面：</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>子畫面大小</translation>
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
        <translation>子畫面位置</translation>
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
        <translation>桌面分割</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>關於桌面分割</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>使用「桌面分割」劃分畫面後，即可將視窗拖曳到分割區，視窗會隨即填滿該分割區。</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>選取分割區</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>選取後即套用。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>選取預設版面配置並自訂分割區。調整完成後，按一下「另存為」。</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>自訂分割區並調整比例，以符合您的工作空間。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>螢幕旋轉</translation>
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
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>低藍光增強版</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日出到日落</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>晝夜節律模式</translation>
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
        <translation>感應器靈敏度</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>關於 Telcora 控制</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>您已開啟 Prismelo 校色軟體。為維持色彩一致，Telcora 由 Prismelo 控制，請在該應用程式中執行所有相關操作。</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Prismelo 校色後指派 ICC 設定檔</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>若想在關閉 Prismelo 軟體後繼續使用經 Prismelo 校色的 ICC 設定檔，請將該 ICC 設定檔加入清單並指派。您也可以選擇讓 Prismelo 保持開啟。</translation>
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
        <translation>音訊</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>音訊模式：</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>縮放解析度</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切換至 %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>循環切換所有色彩模式</translation>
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
        <translation>循環切換所有喇叭輸出</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>循環切換所有音訊模式</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>夜間護眼</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>開/關</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>循環切換所有 KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>延伸複製/貼上</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>此功能支援影像、文字、檔案與 URL 格式。複製其他類型的內容可能會影響剪貼簿中的內容。</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>重設所有快速鍵</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>自訂鍵盤熱鍵，輕鬆快速完成調整。</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>無法使用此按鍵組合。</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>此快速鍵目前已由其他功能使用，無法使用。</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>若要重設鍵盤快速鍵，請按一下下方的「重設」按鈕。確認後，應用程式會立即還原預設設定。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic 已啟用</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic 讓多工處理輕鬆自如：只要一組鍵盤和滑鼠，就能控制兩台電腦。游標越過畫面邊緣時會自動切換，讓您在兩個系統間流暢工作。只要在兩台裝置上安裝 Vistrel 2 並啟用 PBP 模式，即可開始使用。</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic 僅在 PBP 模式下運作。關閉 PBP 模式也會一併停用 Smart KVM Basic。</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM 已啟用</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>需要安裝驅動程式</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>搜尋中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM 可讓您在兩台已連接的電腦之間使用同一組鍵盤和滑鼠，也支援在兩個系統之間傳輸檔案與資料。

若要使用此功能，只需在兩台電腦上安裝並執行 Vistrel 2，然後啟用 PBP 模式與 KVM 自動切換，即可流暢地共用鍵盤和滑鼠，並在兩台裝置之間傳輸檔案。</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM 僅在 PBP 模式下運作。若要繼續使用 Smart KVM，我們可以為您切換至 PBP 模式。</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>需要安裝驅動程式。</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM 需要您的許可才能安裝驅動程式。要立即安裝嗎？</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>自動切換</translation>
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
        <translation>要切換至 PBP 模式嗎？</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>本裝置位置</translation>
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
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子畫面</translation>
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
        <translation>開啟 rUdured Avoze Radi 時，Telcora 必須保持啟用。</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>您已開啟 Prismelo 校色軟體。為維持色彩一致，Telcora 由 Prismelo 控制，請在該應用程式中執行所有相關操作。</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>您隨時可在主頁面調整音量，也可以展開選單選擇音訊來源。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>啟用 Pavrel Control 後，可使用 Mac 鍵盤上的 F11/F12 音量鍵調整所選音訊輸出的音量。</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>系統音量</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>音訊模式</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>等化器設定</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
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
        <translation>輸出</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>聲音設定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>比對 iDevice 色彩</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>預覽色彩在 MacBook、iPhone 和 iPad 等 Apple 裝置上的呈現效果，確保各個螢幕的視覺效果一致。</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>與專注模式同步</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>將 MacBook 的專注模式與螢幕同步。自訂色彩模式、低藍光、音量與音訊模式等設定，幫助您更專注。</translation>
    </message>
</context>
</TS>
