<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>青み</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>赤み</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>ダイアログ/ボーカル</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>ライブ/ポップ</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>スタジオモニター</translation>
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
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>アプリ別カラーモード</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>使用するアプリに応じて、指定したカラーモードに切り替えます</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>カラーモードを選択</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>入力ソースから HDR コンテンツを受信しているため、アプリ別カラーモードは一時的に無効になっています。</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>機能の競合</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>この機能を有効にするには、先にスマートシナリオアシスタントをオフにしてください。</translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>ローカルコントラスト</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI コントラスト</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>自動シナリオ</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>機能の競合</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>この機能を有効にするには、先にアプリ別カラーモードをオフにしてください。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>シナリオリストを編集</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>以下の 3 つのシナリオのリストに、必要に応じてソフトウェアや Web ページを追加または削除できます。各シナリオに登録できる項目は最大 50 個です。</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>シナリオを選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>ブラウザのブックマーク</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>ブラウザのブックマークを選択してください</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>カラーモード / 明るさ</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>カラーモードとの連動</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均一性</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>この機能を有効にすると、表示領域全体の明るさのばらつきを補正し、画面全体が均一な明るさに見えるようにします。高いコントラストと明るさが必要な場合は、この機能をオフにしてください。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>rUdured Avoze Radi を有効にすると、VL2 が現在のコンピューターに合う最適な色設定を選択します。</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>カラーマッチングの対象</translation>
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
        <translation>その他のデバイス</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>ディスプレイのない Apple デバイスには、Apple 向けに特別に調整された色設定が割り当てられます。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>ソフトウェア調光</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>すべてのモニターの明るさを同期</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>色をリセット</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC プロファイル</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Prismelo で制御中</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>モニターは色をリセットしませんでした。</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>色をリセットしています…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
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
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>明るさの設定です。</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>ソフトウェア調光</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>ソフトウェア調光を有効にすると、ソフトウェアで明るさをさらに下げることができます。</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>%1 が有効な間、ソフトウェア調光は一時的に無効になります。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Pavrel Control を有効にすると、Mac キーボードの F1/F2 明るさキーでモニターの明るさを調整できます。調整されるのはマウスポインタがあるモニターです。</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Pavrel Control で F14/F15 を使用</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>F14 と F15 を明るさの代替キーとして使用します。一部の外付けキーボードを使うときに便利です。</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>明るさの同期</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>明るさの同期を有効にすると、すべてのモニターの明るさが見た目で同じレベルになるよう自動で同期されます。さらに自動制御センサーを選ぶと、周囲の明るさを検出して画面の明るさを自動調整できます。</translation>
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
        <translation>Prismelo で制御中</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>モニターの色は Prismelo で制御されているため、rUdured Avoze Radi は一時的に使用できません。この機能を有効にするには、Prismelo を終了してください。</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>クリックして詳細を表示</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>画面の明るさを調整してみてください。</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>ブルーライト軽減プラス</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>ブルーライト軽減</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>色覚サポート</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>カラーモードを切り替えると、連動する設定もすべて切り替わります。</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>次の設定はすべて連動しています:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>ICC プロファイルを %1 と自動で同期し、モニターの色の正確さを保ちます。</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Telcora について</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>ソフトウェア調光は使用できません：このデスクトップは半透明のウィンドウを表示できません（コンポジットウィンドウマネージャーが実行されていません）。</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>内蔵ディスプレイの明るさ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>して、接続しているすべてのディスプレイの明るさを同期します。</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>色覚サポート</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>このモードでは %1 はサポートされていません。この機能を有効にするには、システム設定を確認してください。</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>赤: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>緑: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>ダイレクト検索</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>ChatGPT を試す</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>検索エンジン:</translation>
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
        <translation>ス⁠ケ⁠ー⁠リ⁠ン⁠グ解⁠像⁠度</translation>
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
        <translation>macOS のスケーリング設定のため、HDR は一時的に使用できません。HiDPI をオフにするか、解像度を下げてください。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>このモードでは %1 はサポートされていません。この機能を有効にするには、システム設定を確認してください。</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>ハイダイナミックレンジのコンテンツを表示できるよう、ディスプレイを自動で調整します。</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR システム設定</translation>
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
        <translation>現在選択している解像度は HiDPI のみに対応しています。</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>現在選択している解像度は低 DPI のみに対応しています。HiDPI を使用するには、別の解像度を選択してください。</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>HiDPI モードでは高い画素密度を生かし、UI 要素の物理的なサイズを保ったまま、実質的に画面の解像度を 2 倍にします。有効にすると、これまでにない高画質を体験できます。</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>入力ソース</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>ブルーライト軽減プラス</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>ブルーライト軽減</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日の出から日の入りまで</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>このモードでは %1 はサポートされていません。この機能を有効にするには、システム設定を確認してください。</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>日の出の時刻は 00:00～11:59、日の入りの時刻は 12:00～23:59 の範囲で設定してください。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>サーカディアンモード</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>現地時間と自然なリズムに合わせて色調を自動で調整し、一日中快適に使えます。</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日の出</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日の入り</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>インターネット接続が不安定なため、または他の問題により、日の入りと日の出の時刻を取得できませんでした。手動モードに切り替えてください。</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>気象データ提供:</translation>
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
        <translation>明るさの同期は別のモニターのセンサーに従っています。この機能を有効にするには、このモニターのセンサーを選択してください。</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>このモードでは %1 はサポートされていません。この機能を有効にするには、システム設定を確認してください。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>好みに合わせて、%1 では画面の明るさを手動で調整できます。最後の調整内容を学習して記録し、自動調光カーブに反映して好みに近づけます。</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>明るさ + 色温度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>照度計</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>センサー感度</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>デスクトップ分割</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>デスクトップ分割について</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>デスクトップ分割を使うと、画面をいくつかの領域に分け、ウィンドウを領域にドラッグして配置できます。ドラッグしたウィンドウは領域いっぱいに表示されます。</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>分割領域を選択</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>選択するとすぐに適用されます。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>プリセットのレイアウトを選択して、分割をカスタマイズします。調整が終わったら［名前を付けて保存］をクリックしてください。</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>作業スペースに合わせて分割を自由に設定し、比率を調整できます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>ピボット</translation>
    </message>
</context>
<context>
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>ポモドーロタイマー実行中</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>休憩時間</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>ポ⁠モ⁠ド⁠ー⁠ロタ⁠イ⁠マ⁠ー</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>試してみましょう！</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>現在のカウントダウンを停止</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>作業時間（分）</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>休憩時間（分）</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>ラウンド数</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>サウンド通知</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>使用するブラウザを選択してください</translation>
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
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>ブルーライト軽減プラス</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>ブルーライト軽減</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>日の出から日の入りまで</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>サーカディアンモード</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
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
        <translation>センサー感度</translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>休憩時間が終了しました</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>集中時間が終了しました</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>おめでとうございます！ポモドーロセッションが完了しました。</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>クリックして集中モードを開始</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>休憩をお勧めします</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>クリックして休憩を開始</translation>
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
        <translation>このソフトウェアはすでに別のシナリオのリストに追加されています。ここに追加するには、先にそのシナリオのリストから削除してください。</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>このソフトウェアはすでにシナリオのリストに追加されています。同じソフトウェアを重複して追加することはできません。</translation>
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
        <translation>作業</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>文書作成、仕事、学習、一般的なブラウジングを検出すると、自動的にアイケアモードに切り替わり、目に優しく快適に表示します。</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>動画の再生やストリーミングプラットフォームを検出すると、自動的にシネマモードに切り替わり、より臨場感のある映像とサウンドを楽しめます。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>ゲームやクラウドゲームのプラットフォームを検出すると、自動的にゲームモードに切り替わり、ゲームに最適な環境になります。</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>自動シナリオ機能の説明</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>現在使用中のアプリや閲覧中のコンテンツを検出し、使用シーンに合わせて最適な表示モードとオーディオモードに自動で切り替えます。手動で調整しなくても、常に最適な環境でお楽しみいただけます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>シナリオを切り替えました</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Telcora の制御について</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Prismelo キャリブレーションソフトウェアが開いています。色の一貫性を保つため、Telcora は Prismelo で制御されます。関連する操作はすべてこのアプリで行ってください。</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Prismelo キャリブレーション後の ICC プロファイルの割り当て</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Prismelo ソフトウェアを閉じた後も Prismelo でキャリブレーションした ICC プロファイルを使用するには、その ICC プロファイルをリストに追加して割り当ててください。または、Prismelo を開いたままにすることもできます。</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Prismelo で制御中</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>オーディオモード:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>ス⁠ケ⁠ー⁠リ⁠ン⁠グ解⁠像⁠度</translation>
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
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>機能の競合</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>この機能を有効にするには、先にアプリ別カラーモードをオフにしてください。</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>ゲーム、作業、映画の切り替え方法をカスタマイズします。</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>統計グラフを表示</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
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
        <translation>自動シナリオ</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI がさまざまなシナリオを使った時間帯を記録して使い方のパターンを学習し、今後それぞれの時間帯に適したシナリオをお勧めします。</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>シナリオリストを編集</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>パターンスケジュール</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>スケジュールを追加</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>設定した時刻にこのシナリオを自動でオンにします</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>シナリオを選択</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>スケジュールを編集</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>ショー⁠トカッ⁠ト</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1 に切り替え</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>カラーモードを順に切り替え</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>下げる</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>上げる</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>スピーカー出力を順に切り替え</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>オーディオモードを順に切り替え</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>夜間保護</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>オン/オフ</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>KVM を順に切り替え</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>拡張コピー/ペースト</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>この機能は画像、テキスト、ファイル、URL の形式に対応しています。その他の種類のコンテンツをコピーすると、クリップボードの内容に影響する場合があります。</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>すべてのショートカットをリセット</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>キーボードのホットキーをカスタマイズして、すばやく手軽に調整できます。</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>このキーの組み合わせは使用できません。</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>このショートカットはほかの機能で使用中のため、使用できません。</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>キーボードショートカットをリセットするには、下の［リセット］ボタンをクリックしてください。確認すると、アプリは直ちにデフォルト設定に戻します。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>音量はメインページでいつでも調整できます。メニューを展開してオーディオソースを選択することもできます。</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Pavrel Control を有効にすると、Mac キーボードの F11/F12 音量キーで、選択したオーディオ出力の音量を調整できます。</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>システムの音量</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>オーディオモード</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>イコライザー設定</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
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
        <translation>出力</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>サウンド設定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>ポモドーロタイマーで効率アップ</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>ポモドーロタイマーで集中して作業し、その後 5 分間休憩します。この方法で集中力を保ち、燃え尽きを防ぎます。</translation>
    </message>
</context>
</TS>
