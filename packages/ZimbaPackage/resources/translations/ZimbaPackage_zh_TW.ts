<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>偏藍</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>偏紅</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>對白/人聲</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>現場/流行</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>錄音室監聽</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>區域對比</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI 對比</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>自動情境</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能衝突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>若要啟用此功能，請先關閉應用程式色彩模式。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>編輯情境清單</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>可依需求在以下三個情境的清單中新增或移除軟體和網頁。每個情境最多可包含 50 個項目。</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>選取情境</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>瀏覽器書籤</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>請選取瀏覽器書籤</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>番茄鐘運作中</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>休息時間</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>番茄鐘</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>試試看！</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>停止目前的倒數</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>工作時間（分鐘）</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>休息時間（分鐘）</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>回合數</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>彈出視窗</translation>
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
        <translation>請選取要使用的瀏覽器</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>休息時間結束</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>專注時間結束</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>恭喜！您已完成這次番茄鐘！</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>按一下開始專注</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>建議休息一下</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>按一下開始休息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>此軟體已新增至其他情境的清單。若要新增至此處，請先從其他情境的清單中移除。</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>此軟體已新增至情境清單，無法重複新增。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>偵測到文件處理、工作、學習或一般瀏覽時，會自動切換至護眼模式，帶來舒適的觀看體驗。</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>觀影</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>偵測到影片播放或串流平台時，會自動切換至劇院模式，帶來更具臨場感的影音體驗。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>偵測到遊戲或雲端遊戲平台時，會自動切換至遊戲模式，帶來最佳化的遊戲體驗。</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>自動情境功能說明</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>偵測目前使用中的應用程式與瀏覽內容，依據您的使用情境自動切換至最合適的顯示與音訊模式，無須手動調整即可享有最佳體驗。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>已切換情境</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>第 %1 週</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>情境</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>功能衝突</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>若要啟用此功能，請先關閉應用程式色彩模式。</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>自訂在遊戲、工作與觀影之間切換的方式。</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>顯示統計圖表</translation>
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
        <translation>週</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>自動情境</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI 會記錄您使用不同情境的時段，學習您的使用習慣，並在日後的不同時間點為您建議合適的情境。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>編輯情境清單</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>模式排程</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>新增排程</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>在設定的時間自動開啟此情境</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>選取情境</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>編輯排程</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>番茄鐘提升您的效率</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>使用番茄鐘專注工作，之後休息 5 分鐘。這個方法有助於保持專注、避免倦怠。</translation>
    </message>
</context>
</TS>
