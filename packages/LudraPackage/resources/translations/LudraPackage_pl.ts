<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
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
        <translation>Kanał IR</translation>
    </message>
    <message>
        <source>Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.</source>
        <translation>Ustaw ten sam kanał co w kontrolerze Tolvane, aby sterować nim monitorem. Pomaga to ograniczyć zakłócenia, gdy podłączonych jest kilka monitorów.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Dial</name>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Adjust brightness, contrast, and volume using the Dial button.</source>
        <translation>Jasność, kontrast i głośność można regulować pokrętłem.</translation>
    </message>
    <message>
        <source>Rotate to adjust</source>
        <translation>Obróć, aby dostosować</translation>
    </message>
    <message>
        <source>Press to confirm</source>
        <translation>Naciśnij, aby potwierdzić</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Looping</name>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Set a primary function and 2-%1 options for easy switching.</source>
        <translation>Ustaw funkcję główną i od 2 do %1 opcji, aby łatwo się między nimi przełączać.</translation>
    </message>
    <message>
        <source>Set a primary function and at least two options for easy switching.</source>
        <translation>Ustaw funkcję główną i co najmniej dwie opcje, aby łatwo się między nimi przełączać.</translation>
    </message>
</context>
<context>
    <name>InnerPageGen3Shortcut123</name>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Przycisk</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Shortcut 1, 2, 3 can be customized for easy access to different functions.</source>
        <translation>Przyciski skrótów 1, 2 i 3 można dostosować, aby mieć szybki dostęp do różnych funkcji.</translation>
    </message>
    <message>
        <source>*There must be 3 items selected.</source>
        <translation>*Muszą być wybrane 3 elementy.</translation>
    </message>
</context>
<context>
    <name>PackageStrings</name>
    <message>
        <source>B+W</source>
        <translation>B+W</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
    <name>VxAppleColorSync</name>
    <message>
        <source>Auto (%1)</source>
        <translation>Automatycznie (%1)</translation>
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
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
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
        <source>Click to view details</source>
        <translation>Kliknij, aby wyświetlić szczegóły</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Spróbuj dostosować jasność ekranu.</translation>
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
    <name>VxPrintAssistWidget</name>
    <message>
        <source>Print Assist</source>
        <translation>Asystent druku</translation>
    </message>
    <message>
        <source>Move print assist to another screen.</source>
        <translation>Przenieś asystenta druku na inny ekran.</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Wypróbuj!</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Line weight</source>
        <translation>Grubość linii</translation>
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
        <source>Print Assist</source>
        <translation>Asystent druku</translation>
    </message>
    <message>
        <source>Helps you to preview projects in actual print size</source>
        <translation>Pomaga podejrzeć projekty w rzeczywistym rozmiarze wydruku</translation>
    </message>
    <message>
        <source>Match iDevice Color</source>
        <translation>Dopasuj kolory do iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Sprawdź, jak kolory wyglądają na urządzeniach Apple, takich jak MacBook, iPhone i iPad. Zadbaj o spójny obraz na wszystkich ekranach.</translation>
    </message>
</context>
</TS>
