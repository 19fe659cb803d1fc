<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en_US">
<context>
    <name>ActionString</name>
    <message>
        <source>Input</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Noćna zaštita</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Dodatno kopiranje/lijepljenje</translation>
    </message>
    <message>
        <source>Lumetra+</source>
        <translation>Lumetra+</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Smanjeno plavo svjetlo</translation>
    </message>
    <message>
        <source>KVM Switch</source>
        <translation>Prebacivanje KVM</translation>
    </message>
</context>
<context>
    <name>HostNotice</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>OsdTranslator</name>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Igra</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografija</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Čitanje</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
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
        <translation>Eco</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noć</translation>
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
        <translation>Glazba</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Dialogue</source>
        <translation>Dijalog</translation>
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
        <translation>Puni zaslon</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Omjer slike</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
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
        <translation>Kratko</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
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
        <translation>Automatsko otkrivanje</translation>
    </message>
    <message>
        <source>Full (0–255)</source>
        <translation>Puni (0–255)</translation>
    </message>
    <message>
        <source>Limited (16–235)</source>
        <translation>Ograničeni (16–235)</translation>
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
        <translation>Izvorno</translation>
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
        <translation>Korisnički</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Tipke prečaca</translation>
    </message>
    <message>
        <source>Loop Key</source>
        <translation>Tipka za kruženje</translation>
    </message>
    <message>
        <source>Menu Key</source>
        <translation>Tipka izbornika</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Okretni gumb</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Pairing Channel</source>
        <translation>Kanal uparivanja</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Način boja</translation>
    </message>
    <message>
        <source>Tandri</source>
        <translation>Tandri</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ulaz</translation>
    </message>
    <message>
        <source>KVM Switch</source>
        <translation>Prebacivanje KVM</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Način zvuka</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Bez zvuka</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Glavni izbornik</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Area Zoom</source>
        <translation>Zumiranje područja</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnoća</translation>
    </message>
</context>
<context>
    <name>VxBrightnessSyncManager</name>
    <message>
        <source>Auto control sensor</source>
        <translation>Senzor za automatsko upravljanje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ništa</translation>
    </message>
</context>
<context>
    <name>VxDayOfWeekRow</name>
    <message>
        <source>Never</source>
        <translation>Nikad</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Svaki dan</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Radnim danima</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Vikendom</translation>
    </message>
</context>
<context>
    <name>VxFocusActionWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
</context>
<context>
    <name>VxPopupSelectApplication</name>
    <message>
        <source>Select an application</source>
        <translation>Odaberite aplikaciju</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>There are no applications to choose from.</source>
        <translation>Nema aplikacija za odabir.</translation>
    </message>
</context>
<context>
    <name>VxSelectionWindow</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>VxSettingControllerInnerPage</name>
    <message>
        <source>Reset</source>
        <translation>Vrati na zadano</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
</context>
<context>
    <name>VxToolTipHint</name>
    <message>
        <source>Got it</source>
        <translation>Razumijem</translation>
    </message>
</context>
<context>
    <name>VxWarningWindow</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Aplikacija u prednjem planu</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nijedna)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>(off)</source>
        <translation>(isključeno)</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Postavke sustava monitora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamno</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Pločice</translation>
    </message>
    <message>
        <source>The system would open its privacy settings (Full Disk Access) here.</source>
        <translation>Ovdje bi sustav otvorio postavke privatnosti (Potpuni pristup disku).</translation>
    </message>
    <message>
        <source>The system would open its display settings here.</source>
        <translation>Ovdje bi sustav otvorio postavke zaslona.</translation>
    </message>
    <message>
        <source>The system would open its sound settings here.</source>
        <translation>Ovdje bi sustav otvorio postavke zvuka.</translation>
    </message>
    <message>
        <source>This host only simulates the system.</source>
        <translation>Ovaj domaćin samo simulira sustav.</translation>
    </message>
    <message>
        <source>The web page could not be opened. Check that a web browser is set up.</source>
        <translation>Web-stranicu nije moguće otvoriti. Provjerite je li postavljen web-preglednik.</translation>
    </message>
</context>
</TS>
