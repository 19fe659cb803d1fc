<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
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
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>앱별 색상 모드</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>사용하는 앱에 따라 지정한 색상 모드로 전환합니다</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>색상 모드 선택</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>입력 소스에서 HDR 콘텐츠를 수신하고 있어 앱별 색상 모드가 일시적으로 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>기능 충돌</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>이 기능을 사용하려면 먼저 스마트 시나리오 도우미를 끄세요.</translation>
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
        <translation>시스템의 집중 모드에 따라 디스플레이 설정을 자동으로 전환합니다</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>동작 설정</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Vistrel 2가 집중 모드에 접근할 수 있도록 허용하세요. 허용하면 집중 모드가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>접근 권한 부여</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>해상도 알림</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>디스플레이 모드</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>전원 LED 표시등</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>자동 전원 끄기</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>입력 자동 검색</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>자동 검색 간격</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>상시 전원 충전</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>전원 켜짐 충전</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>대기 충전</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>전원 꺼짐 충전</translation>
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
        <translation>USB-C 구성</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>딥 슬립</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>RGB PC 범위</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>백라이트 제어</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>USB-C™ 기술의 제약으로 인해 구성에 따라 USB 전송 속도가 달라집니다. 필요에 맞는 구성 채널을 선택하세요.</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
재생률: %2 x %3 @ %4Hz
USB 전송 속도: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>그래픽 카드 제조업체 웹 사이트</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>OSD 메뉴 언어를 설정합니다.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>모니터가 새 입력 소스를 감지했을 때 권장 해상도 알림을 표시할지 설정합니다.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>모니터가 기본 해상도로 작동할 때 입력 소스에 따라 이미지가 왜곡되거나 늘어나 보일 수 있습니다. 입력 소스 유형별로 최적의 화면을 보려면 디스플레이 모드 기능으로 입력 소스에 맞는 화면 비율을 설정하세요.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>모니터가 대기 모드일 때 자동으로 전원이 꺼지기까지의 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>사용 가능한 입력 소스를 자동으로 감지하여 선택하도록 설정합니다.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>자동 검색 간격은 취향에 맞게 설정할 수 있으며 매끄러운 전환을 보장합니다. 짧게 설정하면 검색이 빨라지지만 장치 호환성에 영향을 줄 수 있으므로 최적의 성능을 위해 표준 설정을 권장합니다.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>이 기능을 사용하지 않으면 모니터가 대기 모드일 때 USB-C™ 포트에 전원이 공급되지 않습니다. 대기 모드에서도 USB-C™ 포트에 전원을 계속 공급하려면 설정을 켜짐으로 변경하세요.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>전원 켜짐 충전과 대기 충전이 모두 켜져 있으면, 연결된 장치가 %1 또는 허브를 통해 모니터를 대기 모드에서 깨울 수 있습니다.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(USB-C Awake 기능이 켜짐으로 설정된 경우에만 사용할 수 있습니다.)
이 기능을 사용하면 모니터가 꺼져 있을 때도 USB-C™ 포트와 USB 허브에서 계속 전원을 공급합니다.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>%1 업스트림으로 장치를 계속 충전합니다. 전원 켜짐 충전을 끄면 대기 충전도 함께 꺼집니다.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>USB-C Awake와 전원 켜짐 충전이 모두 켜져 있으면 대기 모드에서도 %1 및 허브로 계속 충전합니다.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>USB-C Awake가 켜져 있으면 전원이 꺼진 상태에서도 %1 및 허브로 계속 충전합니다.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV(Quavera)는 모니터의 응답 속도를 제어합니다. 주요 기능은 화면 지연 시간을 줄여 경쟁 게임 플레이어가 최상의 성능을 낼 수 있도록 하는 것입니다. 최적의 화질을 위해 QRV 설정을 &apos;높음&apos;으로 유지하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>FreeSync Premium을 켜거나 끕니다.&lt;br&gt;FreeSync를 지원하는 모니터는 게임 중 화면 찢어짐, 끊김, 떨림을 없애 줍니다. 이 기능을 사용하면 모니터와 그래픽 카드가 지원하고 HDR 콘텐츠가 입력되는 경우 FreeSync 및 HDR 기능이 활성화됩니다. 사용할 수 있는 FreeSync 기능은 콘텐츠에 따라 다릅니다.&lt;br&gt;FreeSync™ 성능에 관한 문의는 %1을(를) 참조하세요.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>이 기능을 켜면 전원 버튼을 눌렀을 때 모니터가 딥 슬립 상태로 전환되어 전력 소비가 줄어듭니다. 끄면 전원 버튼을 눌렀을 때 딥 슬립으로 전환하지 않고 백라이트만 꺼지므로 더 빠르게 켜집니다.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>RGB PC 범위는 컴퓨터 그래픽에서 색상 값을 표현하는 방식으로, 각 색상 채널(빨강, 초록, 파랑)의 값 범위가 0~255 또는 16~235입니다. 두 범위는 서로 다른 상황에 사용됩니다. 연결된 장치의 RGB 범위 설정과 일치하는 옵션을 선택하세요.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>이 기능은 입력 신호가 HDR을 지원하는 경우에만 사용할 수 있습니다. 이 기능을 켜면 백라이트가 콘텐츠에 따라 동적으로 변하므로 HDR 콘텐츠를 재생할 때 화면이 깜박일 수 있습니다. 이는 정상적인 현상입니다. 원하는 경우 이 기능을 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>모니터 시스템 설정</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>자동 피벗</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>화면 피벗</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>색상 모드 / 밝기</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>색상 모드 연동</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>균일성</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>이 기능을 켜면 디스플레이 영역 전체의 밝기 편차를 보정하여 화면 전체가 균일한 밝기로 보이게 합니다. 높은 명암비와 밝기가 필요하면 이 기능을 끄세요.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>rUdured Avoze Radi를 켜면 VL2가 현재 컴퓨터에 가장 잘 맞는 색상 설정을 선택합니다.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>색상 일치 대상</translation>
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
        <translation>기타 장치</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>디스플레이가 없는 Apple 장치에는 Apple에 맞게 특별히 조정된 색상 설정이 지정됩니다.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>소프트웨어 디밍</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>모든 모니터의 밝기 동기화</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암비</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>색 영역</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>색상 재설정</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 프로필</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Prismelo에서 제어 중</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>모니터가 색상을 초기화하지 않았습니다.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>색상을 초기화하는 중…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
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
        <translation>밝기</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>밝기 설정입니다.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>소프트웨어 디밍</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>소프트웨어 디밍 기능을 사용하면 소프트웨어로 밝기를 더 낮출 수 있습니다.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>%1이(가) 켜져 있으면 소프트웨어 디밍이 일시적으로 꺼집니다.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Pavrel Control을 사용하면 Mac 키보드의 F1/F2 밝기 키로 모니터 밝기를 조정할 수 있습니다. 마우스 포인터가 있는 모니터의 밝기가 조정됩니다.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Pavrel Control에서 F14/F15 사용</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>F14와 F15를 보조 밝기 키로 사용합니다. 일부 외장 키보드를 사용할 때 유용합니다.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>밝기 동기화</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>밝기 동기화를 사용하면 모든 모니터의 밝기가 눈으로 보기에 같은 수준이 되도록 자동으로 동기화됩니다. 자동 제어 센서를 추가로 선택하면 주변 조명을 감지하여 화면 밝기를 자동으로 조정합니다.</translation>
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
        <translation>Prismelo에서 제어 중</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>모니터 색상을 Prismelo에서 제어하고 있어 rUdured Avoze Radi를 일시적으로 사용할 수 없습니다. 이 기능을 사용하려면 Prismelo를 종료하세요.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>클릭하여 자세히 보기</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>화면 밝기를 조정해 보세요.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>블루라이트 감소 플러스</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>색약 보정</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>색상 모드를 전환하면 연동된 설정도 모두 함께 전환됩니다.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>다음 설정이 모두 연동됩니다.</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>ICC 프로필을 %1과(와) 자동으로 동기화하여 모니터의 색 정확도를 유지합니다.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Telcora 정보</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>소프트웨어 디밍을 사용할 수 없습니다. 이 데스크톱은 반투명 창을 표시할 수 없습니다(컴포지팅 창 관리자가 실행되고 있지 않음).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>내장 디스플레이 밝기</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>하여 연결된 모든 디스플레이의 밝기를 동기화합니다.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>색약 보정</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>이 모드에서는 %1을(를) 지원하지 않습니다. 이 기능을 사용하려면 시스템 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>빨강: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>초록: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>바로 검색</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>ChatGPT 사용해 보기</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>검색 엔진</translation>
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
        <translation>배율 조정 해상도</translation>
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
        <translation>1단계
켜기</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Mirovel 설정</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Mac 집중 모드와 연동되는 사용자 지정 설정을 구성하세요.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>2단계
설정으로 이동</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Vistrel 2가 집중 모드에 접근할 수 있도록 허용하세요. 허용하면 집중 모드가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>접근 권한 부여</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>시스템의 집중 모드와 연동되는 사용자 지정 설정을 구성하세요.</translation>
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
        <translation>macOS 배율 설정으로 인해 HDR을 일시적으로 사용할 수 없습니다. HiDPI를 끄거나 해상도를 낮춰 보세요.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>이 모드에서는 %1을(를) 지원하지 않습니다. 이 기능을 사용하려면 시스템 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>HDR 콘텐츠를 표시하도록 디스플레이를 자동으로 조정합니다.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>HDR 시스템 설정</translation>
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
        <translation>저 DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>현재 선택한 해상도는 HiDPI만 지원합니다.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>현재 선택한 해상도는 저 DPI만 지원합니다. HiDPI 옵션을 사용하려면 다른 해상도를 선택해 보세요.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>HiDPI 모드는 높은 픽셀 밀도를 활용하여 UI 요소의 실제 크기는 유지하면서 화면 해상도를 사실상 두 배로 높입니다. 켜서 뛰어난 화질을 경험해 보세요.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>블루라이트 감소 플러스</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>일출부터 일몰까지</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>이 모드에서는 %1을(를) 지원하지 않습니다. 이 기능을 사용하려면 시스템 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>범위 벗어남</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>일출 시간은 00:00~11:59, 일몰 시간은 12:00~23:59 범위에서 설정하세요.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>생체 리듬 모드</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>현지 시간과 자연스러운 생체 리듬에 맞춰 색조를 자동으로 조정하여 하루 종일 편안하게 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>일출</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>일몰</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>인터넷 연결이 불안정하거나 기타 문제로 인해 일몰 및 일출 시간을 가져오지 못했습니다. 수동 모드로 전환하세요.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>날씨 데이터 제공:</translation>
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
        <translation>밝기 동기화가 다른 모니터의 센서를 따르고 있습니다. 이 기능을 사용하려면 이 모니터의 센서를 선택하세요.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>이 모드에서는 %1을(를) 지원하지 않습니다. 이 기능을 사용하려면 시스템 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>개인 취향에 맞출 수 있도록 %1에서는 화면 밝기를 수동으로 조정할 수 있습니다. 마지막 조정 내용을 학습하고 기록하여 자동 밝기 조정 곡선을 취향에 더 잘 맞게 최적화합니다.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>밝기 + 색온도</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>조도계</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>센서 감도</translation>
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
        <translation>PBP 모드와 %1을(를) 끄시겠습니까?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1은(는) PBP 모드에서만 작동합니다. PBP 모드를 끄면 %1도 함께 꺼집니다.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>오디오 소스</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>메인:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>서브:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>서브 화면 크기</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>큼</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>서브 화면 위치</translation>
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
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>오른쪽:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>데스크톱 분할</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>데스크톱 분할 정보</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>&apos;데스크톱 분할&apos;로 화면을 나누면 창을 분할 영역으로 끌어다 놓을 수 있습니다. 끌어다 놓은 창은 분할 영역을 가득 채웁니다.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>분할 영역 선택</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>선택하면 바로 적용됩니다.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>미리 설정된 레이아웃을 선택하고 분할 영역을 사용자 지정하세요. 조정이 끝나면 &apos;다른 이름으로 저장&apos;을 클릭하세요.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>작업 공간에 맞게 분할 영역을 사용자 지정하고 비율을 조정하세요.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>피벗</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암비</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>블루라이트 감소 플러스</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>일출부터 일몰까지</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>생체 리듬 모드</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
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
        <translation>센서 감도</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Telcora 제어 안내</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Prismelo 보정 소프트웨어가 열려 있습니다. 색상 일관성을 유지하기 위해 Telcora는 Prismelo에서 제어되므로 관련 작업은 모두 해당 앱에서 수행하세요.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Prismelo 보정 후 ICC 프로필 지정</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Prismelo 소프트웨어를 닫은 후에도 Prismelo로 보정한 ICC 프로필을 사용하려면 해당 ICC 프로필을 목록에 추가하고 지정하세요. 또는 Prismelo를 열어 둘 수도 있습니다.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Prismelo에서 제어 중</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>오디오 모드:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>배율 조정 해상도</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1(으)로 전환</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>모든 색상 모드 순환</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>낮추기</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>높이기</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>모든 스피커 출력 순환</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>모든 오디오 모드 순환</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>야간 시간 보호</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>모든 KVM 전환 순환</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>추가 복사/붙여넣기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>이 기능은 이미지, 텍스트, 파일, URL 형식을 지원합니다. 다른 유형의 콘텐츠를 복사하면 클립보드 내용에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>모든 단축키 재설정</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>키보드 핫키를 사용자 지정하여 빠르고 간편하게 조정하세요.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>이 키 조합은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>이 단축키는 현재 다른 기능에서 사용 중이므로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>키보드 단축키를 재설정하려면 아래의 &apos;재설정&apos; 버튼을 클릭하세요. 확인하면 앱이 즉시 기본 설정을 복원합니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic 켜짐</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic으로 멀티태스킹이 쉬워집니다. 키보드와 마우스 하나로 두 대의 컴퓨터를 제어할 수 있습니다. 커서가 화면 가장자리를 넘어가면 자동으로 전환되므로 두 시스템을 자연스럽게 오가며 작업할 수 있습니다. 두 장치에 Vistrel 2를 설치하고 PBP 모드를 켜기만 하면 바로 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Smart KVM Basic은 PBP 모드에서만 작동합니다. PBP 모드를 끄면 Smart KVM Basic도 함께 꺼집니다.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM 켜짐</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>드라이버 설치가 필요합니다</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Corvane Smart KVM을 사용하면 연결된 두 대의 컴퓨터에서 키보드와 마우스 하나를 함께 사용할 수 있습니다. 두 시스템 간의 파일 및 데이터 전송도 지원합니다.

이 기능을 사용하려면 두 컴퓨터에 모두 Vistrel 2를 설치하고 실행한 다음 PBP 모드와 KVM 자동 전환을 켜세요. 그러면 키보드와 마우스를 자연스럽게 공유하고 두 장치 간에 파일을 전송할 수 있습니다.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Smart KVM은 PBP 모드에서만 작동합니다. Smart KVM을 계속 사용하시려면 PBP 모드로 전환해 드릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>드라이버 설치가 필요합니다.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Smart KVM 드라이버를 설치하려면 사용자의 허가가 필요합니다. 지금 설치하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>자동 전환</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C 업스트림</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B 업스트림</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT 업스트림</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>PBP 모드로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>이 장치의 위치</translation>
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
        <translation>메인</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>서브</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>오른쪽:</translation>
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
        <translation>Prismelo에서 제어 중</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi에서 제어 중</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>rUdured Avoze Radi가 켜져 있는 동안에는 Telcora를 켜 두어야 합니다.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Prismelo 보정 소프트웨어가 열려 있습니다. 색상 일관성을 유지하기 위해 Telcora는 Prismelo에서 제어되므로 관련 작업은 모두 해당 앱에서 수행하세요.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>볼륨은 메인 페이지에서 언제든지 조정할 수 있습니다. 메뉴를 펼쳐 오디오 소스를 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Pavrel Control을 사용하면 Mac 키보드의 F11/F12 볼륨 키로 선택한 오디오 출력의 볼륨을 조정할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>시스템 볼륨</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>오디오 모드</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>이퀄라이저 설정</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>재설정</translation>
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
        <translation>출력</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>사운드 설정</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>iDevice 색상 맞추기</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>MacBook, iPhone, iPad 등 Apple 장치에서 색상이 어떻게 보이는지 미리 보고, 여러 화면에서 일관된 색감을 유지하세요.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>집중 모드와 동기화</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>MacBook의 집중 모드를 모니터와 동기화합니다. 색상 모드, 블루라이트 감소, 볼륨, 오디오 모드 등의 설정을 사용자 지정하여 더 잘 집중할 수 있습니다.</translation>
    </message>
</context>
</TS>
