<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>HomePageGen3</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Channel</name>
    <message>
        <source>IR Channel Setting</source>
        <translation>IR チャンネル設定</translation>
    </message>
    <message>
        <source>Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.</source>
        <translation>Tolvane で操作するには、Tolvane と同じチャンネルに設定してください。複数のモニターを接続している場合の干渉を減らすのに役立ちます。</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Dial</name>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Adjust brightness, contrast, and volume using the Dial button.</source>
        <translation>ダイヤルで明るさ、コントラスト、音量を調整できます。</translation>
    </message>
    <message>
        <source>Rotate to adjust</source>
        <translation>回して調整</translation>
    </message>
    <message>
        <source>Press to confirm</source>
        <translation>押して確定</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Looping</name>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Set a primary function and 2-%1 options for easy switching.</source>
        <translation>メイン機能と 2～%1 個のオプションを設定すると、簡単に切り替えられます。</translation>
    </message>
    <message>
        <source>Set a primary function and at least two options for easy switching.</source>
        <translation>メイン機能と 2 個以上のオプションを設定すると、簡単に切り替えられます。</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Shortcut123</name>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Shortcut 1, 2, 3 can be customized for easy access to different functions.</source>
        <translation>ショートカットキー 1、2、3 をカスタマイズして、さまざまな機能にすばやくアクセスできます。</translation>
    </message>
    <message>
        <source>*There must be 3 items selected.</source>
        <translation>*3 つの項目を選択する必要があります。</translation>
    </message>
</context>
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
        <source>DCI</source>
        <translation>DCI</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>シネマ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Vertical(9:16)</source>
        <translation>縦長（9:16）</translation>
    </message>
    <message>
        <source>Social(3:4)</source>
        <translation>ソーシャル（3:4）</translation>
    </message>
    <message>
        <source>Social(4:5)</source>
        <translation>ソーシャル（4:5）</translation>
    </message>
    <message>
        <source>Square(1:1)</source>
        <translation>スクエア（1:1）</translation>
    </message>
    <message>
        <source>Classic(4:3)</source>
        <translation>クラシック（4:3）</translation>
    </message>
    <message>
        <source>Cinema(2.35:1)</source>
        <translation>シネマ（2.35:1）</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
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
    <name>VxAppleColorSync</name>
    <message>
        <source>Auto (%1)</source>
        <translation>自動（%1）</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>自動ピボット</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>画面のピボット</translation>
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
        <translation>PBP モードと %1 をオフにしますか？</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 は PBP モードでのみ機能します。PBP モードをオフにすると、%1 も無効になります。</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>オーディオソース</translation>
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
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>メイン:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>サブ:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>サブ画面のサイズ</translation>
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
        <translation>サブ画面の位置</translation>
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
        <translation>左:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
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
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic 有効</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic なら、マルチタスクも簡単です。1 組のキーボードとマウスで 2 台のコンピューターを操作できます。カーソルが画面の端を越えると自動的に切り替わるため、システム間をシームレスに行き来できます。両方のデバイスに Vistrel 2 をインストールし、PBP モードを有効にするだけで使い始められます。</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic は PBP モードでのみ機能します。PBP モードをオフにすると、Smart KVM Basic も無効になります。</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM 有効</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>ドライバーのインストールが必要です</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM を使うと、1 組のキーボードとマウスを、接続された 2 台のコンピューターで使用できます。2 つのシステム間でのファイルやデータの転送にも対応しています。

この機能を使うには、両方のコンピューターに Vistrel 2 をインストールして起動し、PBP モードと KVM 自動切り替えを有効にしてください。キーボードとマウスをシームレスに共有し、2 台のデバイス間でファイルを転送できるようになります。</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM は PBP モードでのみ機能します。Smart KVM を引き続き使用する場合は、PBP モードに切り替えます。</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>ドライバーのインストールが必要です。</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM のドライバーをインストールするには、許可が必要です。今すぐインストールしますか？</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>自動切り替え</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C アップストリーム</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B アップストリーム</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT アップストリーム</translation>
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
        <translation>PBP モードに切り替えますか？</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>このデバイスの位置</translation>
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
        <translation>左:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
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
        <translation>Prismelo で制御中</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi で制御中</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>rUdured Avoze Radi がオンの間は、Telcora を有効のままにする必要があります。</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Prismelo キャリブレーションソフトウェアが開いています。色の一貫性を保つため、Telcora は Prismelo で制御されます。関連する操作はすべてこのアプリで行ってください。</translation>
    </message>
</context>
<context>
    <name>VxTolvaneWidget</name>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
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
        <source>Match iDevice Color</source>
        <translation>iDevice の色に合わせる</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>MacBook、iPhone、iPad などの Apple デバイスで色がどのように見えるかをプレビューし、画面間で見た目をそろえます。</translation>
    </message>
</context>
</TS>
