<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Chłodna</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Ciepła</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Dialogi/wokal</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Koncert/pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Monitor studyjny</translation>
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
        <translation>Dodaj aplikacje</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Tryb kolorów aplikacji</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Przełączaj na wskazany tryb kolorów w zależności od używanej aplikacji</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Wybierz tryb kolorów</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>Tryb kolorów aplikacji jest tymczasowo wyłączony, ponieważ źródło sygnału przesyła treści HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcji</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Aby włączyć tę funkcję, najpierw wyłącz inteligentnego asystenta scenariuszy.</translation>
    </message>
</context>
<context>
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Kontrast lokalny</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>Kontrast AI</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatyczny scenariusz</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcji</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Aby włączyć tę funkcję, najpierw wyłącz tryb kolorów aplikacji.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Edytuj listę scenariuszy</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Dodawaj lub usuwaj programy i strony internetowe z list trzech poniższych scenariuszy zgodnie ze swoimi potrzebami. Każdy scenariusz może zawierać maksymalnie 50 pozycji.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Wybierz scenariusz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Zakładka przeglądarki</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Wybierz zakładkę przeglądarki</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Tryb kolorów / Jasność</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Powiązanie z trybem kolorów</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Równomierność</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Ta funkcja wyrównuje różnice jasności na całej powierzchni ekranu, dzięki czemu cały obraz ma jednakową jasność. Jeśli zależy Ci na wysokim kontraście i jasności, wyłącz tę funkcję.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Gdy funkcja rUdured Avoze Radi jest włączona, VL2 wybiera ustawienia kolorów najlepiej dopasowane do bieżącego komputera.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Cel dopasowania kolorów</translation>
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
        <translation>Inne urządzenie</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Urządzeniom Apple bez wyświetlacza przypisywane są ustawienia kolorów specjalnie dostrojone przez Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Przyciemnianie programowe</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Synchronizuj jasność wszystkich monitorów</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama kolorów</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura barwowa</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Resetuj kolor</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Sterowane przez Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>Monitor nie przywrócił kolorów.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>Przywracanie kolorów…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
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
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Ustawienia jasności.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Przyciemnianie programowe</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Po włączeniu przyciemniania programowego jasność można dodatkowo obniżyć programowo.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Gdy funkcja %1 jest włączona, przyciemnianie programowe jest tymczasowo wyłączone.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Włącz Pavrel Control, aby regulować jasność monitora klawiszami jasności F1/F2 na klawiaturze Mac. Regulowana jest jasność monitora, na którym znajduje się kursor myszy.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>F14/F15 w Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Używaj F14 i F15 jako alternatywnych klawiszy jasności. Przydaje się to przy niektórych klawiaturach zewnętrznych.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Synchronizacja jasności</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Włącz synchronizację jasności, aby automatycznie wyrównywać jasność wszystkich monitorów do tego samego poziomu wizualnego. Możesz też wybrać czujnik automatycznego sterowania, który wykrywa oświetlenie otoczenia i dostosowuje jasność ekranu.</translation>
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
        <translation>Sterowane przez Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>Kolorami monitora steruje Prismelo, dlatego funkcja rUdured Avoze Radi jest tymczasowo niedostępna. Aby ją włączyć, zamknij Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Kliknij, aby wyświetlić szczegóły</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Spróbuj dostosować jasność ekranu.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr światła niebieskiego Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Słabe widzenie barw</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Zmiana trybu kolorów obejmuje wszystkie powiązane ustawienia.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>Powiązane są wszystkie poniższe ustawienia:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Automatycznie synchronizuj profile ICC z %1, aby zapewnić wierne odwzorowanie kolorów monitora.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Informacje o Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>Przyciemnianie programowe jest niedostępne: ten pulpit nie może wyświetlać półprzezroczystych okien (nie działa kompozytowy menedżer okien).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Jasność wbudowanego ekranu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknij</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>, aby zsynchronizować jasność wszystkich podłączonych wyświetlaczy.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Słabe widzenie barw</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkcja %1 nie jest obsługiwana w tym trybie. Sprawdź ustawienia systemowe, aby ją włączyć.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Czerwony: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Zielony: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Szybkie wyszukiwanie</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Wypróbuj ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Wyszukiwanie przez</translation>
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
        <translation>Rozdzielczość skalowana</translation>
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
        <translation>Z powodu ustawień skalowania w macOS funkcja HDR jest tymczasowo niedostępna. Wyłącz HiDPI lub zmniejsz rozdzielczość.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkcja %1 nie jest obsługiwana w tym trybie. Sprawdź ustawienia systemowe, aby ją włączyć.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Automatycznie dostosowuj ekran do wyświetlania treści o wysokim zakresie dynamiki.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Ustawienie systemowe HDR</translation>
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
        <translation>Niskie DPI</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>Wybrana rozdzielczość obsługuje tylko HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>Wybrana rozdzielczość obsługuje tylko niskie DPI. Aby uzyskać opcje HiDPI, wybierz inną rozdzielczość.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>Tryb HiDPI wykorzystuje wysoką gęstość pikseli, efektywnie podwajając rozdzielczość ekranu przy zachowaniu fizycznego rozmiaru elementów interfejsu. Włącz go, aby cieszyć się wyjątkową jakością obrazu.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Źródło sygnału</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr światła niebieskiego Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od wschodu do zachodu słońca</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkcja %1 nie jest obsługiwana w tym trybie. Sprawdź ustawienia systemowe, aby ją włączyć.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Godzinę wschodu słońca można ustawić w zakresie od 00:00 do 11:59, a godzinę zachodu od 12:00 do 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Tryb dobowy</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Automatycznie dopasowuje barwy do czasu lokalnego i naturalnego rytmu dnia, zapewniając komfort przez cały dzień.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Wschód słońca</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zachód słońca</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Z powodu niestabilnego połączenia internetowego lub innych problemów nie udało się pobrać godzin zachodu i wschodu słońca. Przełącz na tryb ręczny.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Dane pogodowe dostarcza</translation>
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
        <translation>Synchronizacja jasności korzysta z czujnika innego monitora. Aby włączyć tę funkcję, wybierz czujnik tego monitora.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>Funkcja %1 nie jest obsługiwana w tym trybie. Sprawdź ustawienia systemowe, aby ją włączyć.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informacje o %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Aby uwzględnić indywidualne preferencje, %1 umożliwia ręczną regulację jasności ekranu. Zapamiętuje ostatnią regulację i wykorzystuje ją do optymalizacji krzywej automatycznej regulacji jasności, by lepiej odpowiadała Twoim preferencjom.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Jasność + temperatura barwowa</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Światłomierz</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Czułość czujnika</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Podział pulpitu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Informacje o podziale pulpitu</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Funkcja „Podział pulpitu” dzieli ekran na obszary, do których można przeciągać okna. Przeciągnięte okno wypełnia cały obszar.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Wybierz obszar</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Układ jest stosowany od razu po wybraniu.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Wybierz gotowy układ i dostosuj obszary. Po zakończeniu kliknij „Zapisz jako”.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Dostosuj obszary i ich proporcje do swojego miejsca pracy.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Obrót</translation>
    </message>
</context>
<context>
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Minutnik Pomodoro działa</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>Czas przerwy</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Minutnik Pomodoro</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Wypróbuj!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Zatrzymaj bieżące odliczanie</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Czas pracy (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Czas przerwy (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Okno podręczne</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Powiadomienie dźwiękowe</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Wybierz przeglądarki, które mają być używane</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura barwowa</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Filtr światła niebieskiego Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Od wschodu do zachodu słońca</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Tryb dobowy</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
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
        <translation>Czułość czujnika</translation>
    </message>
</context>
<context>
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Koniec przerwy</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Koniec czasu skupienia</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Gratulacje! Sesja Pomodoro została ukończona!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Kliknij, aby rozpocząć skupienie</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Pora na przerwę</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Kliknij, aby rozpocząć przerwę</translation>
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
        <translation>Ten program został już dodany do listy innego scenariusza. Aby dodać go tutaj, najpierw usuń go z tamtej listy.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Ten program jest już na liście scenariusza. Nie można dodać tego samego programu dwukrotnie.</translation>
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
        <translation>Praca</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Po wykryciu edycji dokumentów, pracy, nauki lub zwykłego przeglądania internetu automatycznie przełącza na tryb ochrony wzroku, aby zapewnić komfort oglądania.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Po wykryciu odtwarzania wideo lub platform streamingowych automatycznie przełącza na tryb kinowy, zapewniając bardziej wciągający obraz i dźwięk.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Po wykryciu gier lub platform do gier w chmurze automatycznie przełącza na tryb gry, aby zapewnić optymalne wrażenia z rozgrywki.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Opis funkcji Automatyczny scenariusz</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Wykrywa aktywne aplikacje i przeglądane treści, a następnie automatycznie przełącza na najodpowiedniejszy tryb wyświetlania i dźwięku zależnie od sposobu korzystania – dzięki temu zawsze masz najlepsze wrażenia bez ręcznego dostosowywania.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Zmieniono scenariusz</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Sterowanie funkcją Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otwarto program do kalibracji Prismelo. Aby zachować spójność kolorów, funkcją Telcora steruje Prismelo – wszystkie powiązane czynności wykonuj w tej aplikacji.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Przypisywanie profilu ICC po kalibracji w Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Aby po zamknięciu programu Prismelo nadal używać profilu ICC skalibrowanego w Prismelo, dodaj ten profil ICC do listy i przypisz go. Możesz też pozostawić Prismelo otwarte.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Sterowane przez Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Tryb dźwięku:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Rozdzielczość skalowana</translation>
    </message>
</context>
<context>
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Tydzień %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>godz.</numerusform>
            <numerusform>godz.</numerusform>
            <numerusform>godz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>min</numerusform>
            <numerusform>min</numerusform>
            <numerusform>min</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenariusz</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Konflikt funkcji</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Aby włączyć tę funkcję, najpierw wyłącz tryb kolorów aplikacji.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Dostosuj sposób przełączania między grą, pracą i kinem.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Pokaż wykresy statystyczne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Automatyczny scenariusz</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>AI zapisuje, w jakich godzinach korzystasz z różnych scenariuszy, uczy się Twoich nawyków i w przyszłości proponuje odpowiedni scenariusz o danej porze.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Edytuj listę scenariuszy</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Harmonogram według wzorca</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Dodaj harmonogram</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Włączaj ten scenariusz automatycznie o ustalonej godzinie</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Wybierz scenariusz</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Edytuj harmonogram</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Przełącz na %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Przełączaj kolejno tryby kolorów</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Przełączaj kolejno wyjścia głośników</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Przełączaj kolejno tryby dźwięku</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Ochrona w godzinach nocnych</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Wł./wył.</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Przełączaj kolejno porty KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Dodatkowe kopiowanie/wklejanie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Ta funkcja obsługuje obrazy, tekst, pliki i adresy URL. Kopiowanie innych typów treści może wpłynąć na zawartość schowka.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Resetuj wszystkie skróty</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Dostosuj klawisze skrótu, aby szybko i wygodnie zmieniać ustawienia.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Tej kombinacji klawiszy nie można użyć.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Tego skrótu nie można użyć, ponieważ jest już używany przez inną funkcję.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Aby zresetować skróty klawiszowe, kliknij poniższy przycisk „Resetuj”. Po potwierdzeniu aplikacja od razu przywróci ustawienia domyślne.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>Głośność można w każdej chwili zmienić na stronie głównej. Możesz też rozwinąć menu, aby wybrać źródło dźwięku.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Włącz Pavrel Control, aby regulować głośność wybranego wyjścia audio klawiszami głośności F11/F12 na klawiaturze Mac.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Głośność systemowa</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Ustawienia korektora</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETUJ</translation>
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
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>Minutnik Pomodoro zwiększa efektywność</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Minutnik Pomodoro: blok skupionej pracy, a po nim 5-minutowa przerwa. Ta metoda pomaga utrzymać koncentrację i zapobiega wypaleniu.</translation>
    </message>
</context>
</TS>
