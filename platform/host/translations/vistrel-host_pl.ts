<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>ActionString</name>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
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
        <source>Extra Copy/Paste</source>
        <translation>Dodatkowe kopiowanie/wklejanie</translation>
    </message>
    <message>
        <source>Lumetra+</source>
        <translation>Lumetra+</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>KVM Switch</source>
        <translation>Przełączanie KVM</translation>
    </message>
</context>
<context>
    <name>HostNotice</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>OsdTranslator</name>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Czytanie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>Display P3</source>
        <translation>Display P3</translation>
    </message>
    <message>
        <source>Rec.709</source>
        <translation>Rec.709</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>Eko</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>DisplayPort</source>
        <translation>DisplayPort</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>HDMI 3</source>
        <translation>HDMI 3</translation>
    </message>
    <message>
        <source>USB-C</source>
        <translation>USB-C</translation>
    </message>
    <message>
        <source>Thunderbolt 3</source>
        <translation>Thunderbolt 3</translation>
    </message>
    <message>
        <source>Thunderbolt 4</source>
        <translation>Thunderbolt 4</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Dialogue</source>
        <translation>Dialogi</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Magyar</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Română</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Български</source>
        <translation>Български</translation>
    </message>
    <message>
        <source>Ελληνικά</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótki</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <source>USB 3.2 Gen 1</source>
        <translation>USB 3.2 Gen 1</translation>
    </message>
    <message>
        <source>USB 3.2 Gen 2</source>
        <translation>USB 3.2 Gen 2</translation>
    </message>
    <message>
        <source>USB 2.0</source>
        <translation>USB 2.0</translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>Autowykrywanie</translation>
    </message>
    <message>
        <source>Full (0–255)</source>
        <translation>Pełny (0–255)</translation>
    </message>
    <message>
        <source>Limited (16–235)</source>
        <translation>Ograniczony (16–235)</translation>
    </message>
    <message>
        <source>1.6</source>
        <translation>1.6</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>2.2</source>
        <translation>2.2</translation>
    </message>
    <message>
        <source>2.4</source>
        <translation>2.4</translation>
    </message>
    <message>
        <source>2.6</source>
        <translation>2.6</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natywny</translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation>Rec.2020</translation>
    </message>
    <message>
        <source>5000K</source>
        <translation>5000K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
    <message>
        <source>9300K</source>
        <translation>9300K</translation>
    </message>
    <message>
        <source>DCI</source>
        <translation>DCI</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>Użytkownika</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Przyciski skrótów</translation>
    </message>
    <message>
        <source>Loop Key</source>
        <translation>Przycisk przełączania</translation>
    </message>
    <message>
        <source>Menu Key</source>
        <translation>Przycisk menu</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Pokrętło</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Pairing Channel</source>
        <translation>Kanał parowania</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Tandri</source>
        <translation>Tandri</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>KVM Switch</source>
        <translation>Przełączanie KVM</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Tryb dźwięku</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>Area Zoom</source>
        <translation>Powiększenie obszaru</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>VxBrightnessSyncManager</name>
    <message>
        <source>Auto control sensor</source>
        <translation>Czujnik automatycznego sterowania</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>VxDayOfWeekRow</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Weekendy</translation>
    </message>
</context>
<context>
    <name>VxFocusActionWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>VxPopupSelectApplication</name>
    <message>
        <source>Select an application</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>There are no applications to choose from.</source>
        <translation>Brak aplikacji do wyboru.</translation>
    </message>
</context>
<context>
    <name>VxSelectionWindow</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>VxSettingControllerInnerPage</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>VxToolTipHint</name>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>VxWarningWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WindowContent</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Front application</source>
        <translation>Aplikacja na pierwszym planie</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>(off)</source>
        <translation>(wył.)</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Ustawienia systemowe monitora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kafelki</translation>
    </message>
    <message>
        <source>The system would open its privacy settings (Full Disk Access) here.</source>
        <translation>Tutaj system otworzyłby ustawienia prywatności (Pełny dostęp do dysku).</translation>
    </message>
    <message>
        <source>The system would open its display settings here.</source>
        <translation>Tutaj system otworzyłby ustawienia ekranu.</translation>
    </message>
    <message>
        <source>The system would open its sound settings here.</source>
        <translation>Tutaj system otworzyłby ustawienia dźwięku.</translation>
    </message>
    <message>
        <source>This host only simulates the system.</source>
        <translation>Ten host jedynie symuluje system.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Check that a web browser is set up.</source>
        <translation>Nie można otworzyć strony internetowej. Sprawdź, czy skonfigurowano przeglądarkę internetową.</translation>
    </message>
</context>
</TS>
