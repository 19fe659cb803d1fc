<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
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
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>Automatycznie przełączaj ustawienia monitora zgodnie z trybem skupienia systemu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Ustaw akcję</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Zezwól aplikacji Vistrel 2 na dostęp do trybów skupienia. Pojawią się one wtedy tutaj.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Udziel dostępu</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Powiadomienie o rozdzielczości</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Wskaźnik LED zasilania</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Autoskanowanie wejść</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Interwał autoskanowania</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Stałe ładowanie</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Ładowanie po włączeniu</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Ładowanie w trybie gotowości</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Ładowanie po wyłączeniu</translation>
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
        <translation>Konfiguracja USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Głęboki sen</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Zakres RGB PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Sterowanie podświetleniem</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Ze względu na ograniczenia technologii USB-C™ szybkość transmisji USB zmienia się w zależności od konfiguracji. Wybierz kanał konfiguracji odpowiedni do swoich potrzeb:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Częstotliwość odświeżania: %2 x %3 @ %4 Hz
Szybkość transmisji USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>witrynę producenta karty graficznej</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Ustawia język menu ekranowego (OSD).</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Określa, czy po wykryciu nowego źródła sygnału monitor ma wyświetlać powiadomienie o zalecanej rozdzielczości.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Na monitorze pracującym w rozdzielczości natywnej obraz z niektórych źródeł sygnału może być zniekształcony lub rozciągnięty. Aby uzyskać optymalny obraz z każdego typu źródła, ustaw dla niego odpowiednie proporcje za pomocą funkcji Tryb wyświetlania.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Ustawia czas, po którym monitor w trybie gotowości wyłącza się automatycznie.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Automatycznie wykrywa i wybiera dostępne źródło sygnału.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>Interwał autoskanowania można dostosować do własnych preferencji, aby przełączanie przebiegało płynnie. Krótkie ustawienie przyspiesza skanowanie, ale może wpływać na zgodność urządzeń, dlatego dla optymalnego działania zaleca się ustawienie standardowe.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Gdy ta funkcja jest wyłączona, port USB-C™ nie jest zasilany, kiedy monitor jest w trybie gotowości. Aby port USB-C™ był zasilany także w trybie gotowości, zmień ustawienie na Wł.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Gdy funkcje Ładowanie po włączeniu i Ładowanie w trybie gotowości są włączone, podłączone urządzenie może wybudzić monitor z trybu gotowości przez %1 lub koncentrator.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Dostępne tylko wtedy, gdy funkcja USB-C Awake jest ustawiona na Wł.)
Włącz tę funkcję, aby port USB-C™ i koncentrator USB dostarczały zasilanie nawet przy wyłączonym monitorze.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>Ładuj urządzenie przez port upstream %1. Wyłączenie funkcji Ładowanie po włączeniu wyłącza też Ładowanie w trybie gotowości.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>Ładuj urządzenia przez %1 i koncentrator w trybie gotowości, jeśli funkcje USB-C Awake i Ładowanie po włączeniu są włączone.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>Ładuj urządzenia przez %1 i koncentrator, gdy monitor jest wyłączony, jeśli funkcja USB-C Awake jest włączona.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) steruje czasem reakcji monitora. Jej głównym zadaniem jest zmniejszenie opóźnienia obrazu, aby gracze rywalizujący w grach mogli osiągać najlepsze wyniki. Aby uzyskać optymalną jakość obrazu, zaleca się pozostawienie ustawienia QRV na „Wysoki”.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Włącza lub wyłącza FreeSync Premium.&lt;br&gt;Monitory z funkcją FreeSync eliminują rozrywanie, zacinanie i drgania obrazu podczas gry. Gdy ta funkcja jest włączona, aktywowane są funkcje FreeSync i HDR, o ile obsługują je monitor i karta graficzna, a na wejście trafiają treści HDR. Dostępne funkcje FreeSync zależą od treści.&lt;br&gt;W razie pytań dotyczących działania FreeSync™ zajrzyj na %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Gdy ta funkcja jest włączona, po naciśnięciu przycisku zasilania monitor przechodzi w głęboki sen i zużywa mniej energii. Gdy jest wyłączona, po naciśnięciu przycisku zasilania monitor tylko wyłącza podświetlenie, bez przechodzenia w głęboki sen, dzięki czemu szybciej się wybudza.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>Zakres RGB PC to sposób zapisu wartości kolorów w grafice komputerowej, w którym każdy kanał koloru (czerwony, zielony i niebieski) przyjmuje wartości od 0 do 255 lub od 16 do 235. Oba zakresy są stosowane w różnych sytuacjach. Wybierz opcję zgodną z ustawieniem zakresu RGB w podłączonym urządzeniu.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Ta funkcja jest dostępna tylko wtedy, gdy sygnał wejściowy jest zgodny z HDR. Po jej włączeniu monitor może migotać podczas odtwarzania treści HDR, ponieważ podświetlenie zmienia się dynamicznie wraz z obrazem. Jest to normalne zjawisko. W razie potrzeby możesz wyłączyć tę funkcję.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Ustawienia systemowe monitora</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Automatyczny obrót</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Obrót ekranu</translation>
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
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>Krok 1.
Włącz funkcję</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Ustawienia Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Skonfiguruj własne ustawienia powiązane z trybami skupienia na Macu.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Krok 2.
Przejdź do ustawień</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Zezwól aplikacji Vistrel 2 na dostęp do trybów skupienia. Pojawią się one wtedy tutaj.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Udziel dostępu</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Skonfiguruj własne ustawienia powiązane z trybami skupienia systemu.</translation>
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
        <translation>Wyłączyć tryb PBP i funkcję %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>Funkcja %1 działa tylko w trybie PBP. Jeśli wyłączysz tryb PBP, funkcja %1 również zostanie wyłączona.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Główny:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Podobraz:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Rozmiar podobrazu</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Położenie podobrazu</translation>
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
        <translation>Lewy:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Prawy:</translation>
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
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Włączono Smart KVM Basic</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>Corvane Smart KVM Basic ułatwia wielozadaniowość – steruj dwoma komputerami za pomocą jednej klawiatury i myszy. Dzięki automatycznemu przełączaniu, gdy kursor przekroczy krawędź ekranu, możesz płynnie pracować na obu systemach. Aby zacząć, wystarczy zainstalować aplikację Vistrel 2 na obu urządzeniach i włączyć tryb PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>Funkcja Smart KVM Basic działa tylko w trybie PBP. Wyłączenie trybu PBP wyłączy również funkcję Smart KVM Basic.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Włączono Smart KVM</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>Wymagana instalacja sterownika</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>Funkcja Corvane Smart KVM pozwala używać jednej klawiatury i myszy z dwoma podłączonymi komputerami. Umożliwia też przesyłanie plików i danych między tymi systemami.

Aby korzystać z tej funkcji, wystarczy zainstalować i uruchomić aplikację Vistrel 2 na obu komputerach oraz włączyć tryb PBP i automatyczne przełączanie KVM. Można wtedy płynnie współdzielić klawiaturę i mysz oraz przesyłać pliki między obydwoma urządzeniami.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>Funkcja Smart KVM działa tylko w trybie PBP. Jeśli chcesz nadal korzystać z funkcji Smart KVM, możemy przełączyć monitor do trybu PBP.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>Wymagana jest instalacja sterownika.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>Funkcja Smart KVM potrzebuje Twojej zgody na instalację sterownika. Zainstalować go teraz?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Automatyczne przełączanie</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C upstream</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B upstream</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT upstream</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Przełączyć do trybu PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Położenie tego urządzenia</translation>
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
        <translation>Główny</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Podobraz</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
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
        <translation>Lewy:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Prawy:</translation>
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
        <translation>Sterowane przez Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Sterowane przez rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>Gdy funkcja rUdured Avoze Radi jest włączona, funkcja Telcora musi pozostać włączona.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Otwarto program do kalibracji Prismelo. Aby zachować spójność kolorów, funkcją Telcora steruje Prismelo – wszystkie powiązane czynności wykonuj w tej aplikacji.</translation>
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
        <source>Match iDevice Color</source>
        <translation>Dopasuj kolory do iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Sprawdź, jak kolory wyglądają na urządzeniach Apple, takich jak MacBook, iPhone i iPad. Zadbaj o spójny obraz na wszystkich ekranach.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Synchronizacja z trybem skupienia</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Synchronizuj tryb skupienia na MacBooku z monitorem. Dostosuj ustawienia, takie jak tryby kolorów, filtr światła niebieskiego, głośność i tryby dźwięku, aby łatwiej się skupić.</translation>
    </message>
</context>
</TS>
