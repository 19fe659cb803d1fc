<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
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
        <source>Dialog/Vocal</source>
        <translation>대화/보컬</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>라이브/팝</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>스튜디오 모니터</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>로컬 명암비</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>AI 명암비</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>자동 시나리오</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>기능 충돌</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>이 기능을 사용하려면 먼저 앱별 색상 모드를 끄세요.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>시나리오 목록 편집</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>필요에 따라 아래 세 가지 시나리오의 목록에 소프트웨어나 웹 페이지를 추가하거나 삭제하세요. 시나리오마다 최대 50개 항목을 등록할 수 있습니다.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>시나리오 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>브라우저 북마크</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>브라우저 북마크를 선택하세요</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>뽀모도로 타이머 작동 중</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>휴식 시간</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>뽀모도로 타이머</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>사용해 보세요!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>현재 카운트다운 중지</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>작업 시간(분)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>휴식 시간(분)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>라운드</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>알림음</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>사용할 브라우저를 선택하세요</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>휴식 시간 종료</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>집중 시간 종료</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>축하합니다! 뽀모도로 세션을 완료했습니다!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>클릭하여 집중 모드 시작</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>잠시 쉬어 가세요</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>클릭하여 휴식 시작</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>이 소프트웨어는 이미 다른 시나리오 목록에 추가되어 있습니다. 여기에 추가하려면 먼저 다른 시나리오 목록에서 삭제하세요.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>이 소프트웨어는 이미 시나리오 목록에 추가되어 있습니다. 같은 소프트웨어는 중복으로 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioExplanation</name>
    <message>
        <source>Work</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>문서 작업, 업무, 학습 또는 일반적인 웹 탐색이 감지되면 자동으로 눈 보호 모드로 전환되어 편안하게 화면을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>동영상 재생이나 스트리밍 플랫폼이 감지되면 자동으로 시네마 모드로 전환되어 더욱 몰입감 있는 화면과 사운드를 즐길 수 있습니다.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>게임이나 클라우드 게임 플랫폼이 감지되면 자동으로 게임 모드로 전환되어 최적화된 게임 환경을 제공합니다.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>자동 시나리오 기능 설명</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>현재 사용 중인 앱과 탐색 중인 콘텐츠를 감지하여 사용 시나리오에 맞는 최적의 디스플레이 및 오디오 모드로 자동 전환합니다. 직접 조정하지 않아도 최상의 경험을 누릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>시나리오 전환됨</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>%1주차</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>분</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>시나리오</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>기능 충돌</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>이 기능을 사용하려면 먼저 앱별 색상 모드를 끄세요.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>게임, 작업, 영화 간 전환 방식을 사용자 지정하세요.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>통계 차트 표시</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>년</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>자동 시나리오</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI가 다양한 시나리오를 사용하는 시간대를 기록하고 사용 패턴을 학습하여, 앞으로 시간대별로 적합한 시나리오를 추천합니다.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>시나리오 목록 편집</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>패턴 일정</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>일정 추가</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>설정한 시간에 이 시나리오를 자동으로 켭니다</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>시나리오 선택</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>일정 편집</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>뽀모도로 타이머로 효율 향상</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>뽀모도로 타이머로 집중해서 작업한 뒤 5분간 휴식합니다. 이 방법은 집중력을 유지하고 번아웃을 예방하는 데 도움이 됩니다.</translation>
    </message>
</context>
</TS>
