<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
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
        <translation>IR 채널 설정</translation>
    </message>
    <message>
        <source>Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.</source>
        <translation>Tolvane으로 제어하려면 Tolvane과 같은 채널로 설정하세요. 여러 대의 모니터가 연결된 경우 간섭을 줄이는 데 도움이 됩니다.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Dial</name>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Adjust brightness, contrast, and volume using the Dial button.</source>
        <translation>다이얼로 밝기, 명암비, 볼륨을 조정하세요.</translation>
    </message>
    <message>
        <source>Rotate to adjust</source>
        <translation>돌려서 조정</translation>
    </message>
    <message>
        <source>Press to confirm</source>
        <translation>눌러서 확인</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Looping</name>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Set a primary function and 2-%1 options for easy switching.</source>
        <translation>기본 기능과 옵션 2~%1개를 설정하여 쉽게 전환하세요.</translation>
    </message>
    <message>
        <source>Set a primary function and at least two options for easy switching.</source>
        <translation>기본 기능과 옵션 2개 이상을 설정하여 쉽게 전환하세요.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Shortcut123</name>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Shortcut 1, 2, 3 can be customized for easy access to different functions.</source>
        <translation>단축 버튼 1, 2, 3을 사용자 지정하여 다양한 기능에 빠르게 접근할 수 있습니다.</translation>
    </message>
    <message>
        <source>*There must be 3 items selected.</source>
        <translation>*항목 3개를 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>푸른색</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>붉은색</translation>
    </message>
    <message>
        <source>DCI</source>
        <translation>DCI</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>시네마</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>스튜디오</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Vertical(9:16)</source>
        <translation>세로(9:16)</translation>
    </message>
    <message>
        <source>Social(3:4)</source>
        <translation>소셜(3:4)</translation>
    </message>
    <message>
        <source>Social(4:5)</source>
        <translation>소셜(4:5)</translation>
    </message>
    <message>
        <source>Square(1:1)</source>
        <translation>정사각형(1:1)</translation>
    </message>
    <message>
        <source>Classic(4:3)</source>
        <translation>클래식(4:3)</translation>
    </message>
    <message>
        <source>Cinema(2.35:1)</source>
        <translation>시네마(2.35:1)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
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
    <name>VxAppleColorSync</name>
    <message>
        <source>Auto (%1)</source>
        <translation>자동(%1)</translation>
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
</context>
</TS>
