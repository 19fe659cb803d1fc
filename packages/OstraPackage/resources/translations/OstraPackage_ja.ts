<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>システムの集中モードに合わせてディスプレイ設定を自動的に切り替えます</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>アクションを設定</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Vistrel 2 に集中モードへのアクセスを許可してください。許可すると、集中モードがここに表示されます。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>アクセスを許可</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>解像度の通知</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>電源ランプ</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>自動電源オフ</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>入力自動スキャン</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>自動スキャン間隔</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>常時給電</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>電源オン時充電</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>スタンバイ時充電</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>電源オフ時充電</translation>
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
        <translation>USB-C 構成</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>ディープスリープ</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB PC レンジ</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>バックライト制御</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>USB-C™ 技術の制約により、USB の転送速度は設定に応じて変わります。用途に合わせて構成チャンネルを選択してください:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
リフレッシュレート: %2 x %3 @ %4Hz
USB 転送速度: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>グラフィックカードメーカーの Web サイト</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>OSD メニューの言語を設定します。</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>モニターが新しい入力ソースを検出したときに、推奨解像度の通知を表示するかどうかを設定します。</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>ネイティブ解像度で動作しているモニターでは、入力ソースによって映像が歪んだり引き伸ばされたりすることがあります。入力ソースの種類ごとに最適な表示にするには、表示モード機能で適切なアスペクト比を設定してください。</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>モニターのスタンバイ中に自動で電源をオフにするまでの時間を設定します。</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>使用可能な入力ソースを自動で検出して選択します。</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>自動スキャン間隔は好みに合わせて変更でき、切り替えをスムーズに行えます。短い設定ではスキャンが速くなりますが、デバイスの互換性に影響することがあるため、最適なパフォーマンスを得るには標準の設定をお勧めします。</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>この機能を無効にすると、モニターのスタンバイ中は USB-C™ ポートに給電されません。スタンバイ中も USB-C™ ポートへの給電を続けるには、設定をオンに変更してください。</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>電源オン時充電とスタンバイ時充電が両方オンのとき、接続したデバイスから %1 またはハブ経由でモニターをスタンバイから復帰させることができます。</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>（USB-C Awake 機能がオンの場合のみ使用できます。）
この機能を有効にすると、モニターの電源がオフのときも USB-C™ ポートと USB ハブから給電を続けます。</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>%1 アップストリームからデバイスへの充電を続けます。電源オン時充電を無効にすると、スタンバイ時充電も無効になります。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>USB-C Awake と電源オン時充電が両方オンのとき、スタンバイ中も %1 とハブからの充電を続けます。</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>USB-C Awake がオンのとき、電源オフ中も %1 とハブからの充電を続けます。</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV（Quavera）はモニターの応答速度を制御する機能です。主に画面の遅延を抑え、競技ゲーマーが最高のパフォーマンスを発揮できるようにします。最適な画質を得るには、QRV を「高」のままにすることをお勧めします。</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>FreeSync Premium のオン/オフを切り替えます。&lt;br&gt;FreeSync 対応モニターでは、ゲーム中のティアリング、スタッタリング、ジャダーを解消できます。この機能を有効にすると、モニターとグラフィックカードが対応し、HDR コンテンツが入力されている場合に、FreeSync と HDR の機能が有効になります。使用できる FreeSync 機能はコンテンツによって異なります。&lt;br&gt;FreeSync™ の性能に関するご質問は、%1 を参照してください。</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>有効にすると、電源ボタンを押したときにモニターがディープスリープに入り、消費電力が少なくなります。無効にすると、電源ボタンを押してもディープスリープには入らずにバックライトだけがオフになるため、すばやく復帰できます。</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB PC レンジは、コンピューターグラフィックスにおける色値の表現方法で、各色チャンネル（赤、緑、青）の値の範囲を 0～255 または 16～235 とします。2 つの範囲は用途に応じて使い分けられます。接続しているデバイスの RGB レンジ設定に合ったオプションを選択してください。</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>この機能は、入力が HDR 対応の場合のみ使用できます。有効にすると、HDR コンテンツの再生中にバックライトが内容に応じて動的に変化するため、画面がちらつくことがあります。これは正常な動作です。必要に応じてこの機能を無効にできます。</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>モニターのシステム設定</translation>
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
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>ステップ 1.
オンにする</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel の設定</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Mac の集中モードに連動するカスタム設定を行います。</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>ステップ 2.
設定を開く</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Vistrel 2 に集中モードへのアクセスを許可してください。許可すると、集中モードがここに表示されます。</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>システムの集中モードに連動するカスタム設定を行います。</translation>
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
        <translation>メイン</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>サブ</translation>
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
    <message>
        <source>Sync with Focus Mode</source>
        <translation>集中モードと同期</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>MacBook の集中モードをモニターと同期します。カラーモード、ブルーライト軽減、音量、オーディオモードなどの設定をカスタマイズして、さらに集中しやすくします。</translation>
    </message>
</context>
</TS>
