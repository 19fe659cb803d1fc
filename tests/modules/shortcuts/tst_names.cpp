/*
 * Holds one table of the expected shortcut actions and checks the name lookups against it in both
 * directions: value to key, usage string and colour mode name, and back from key or mode name to
 * value. Further tests cover inputs outside the table, such as unknown numbers, misspelt names and
 * titles without a key. The settings tests combine a title and an action name into a storage path,
 * and the last test checks which methods QML can reach. Since the numbers and strings are written
 * out literally, renumbering or renaming an action makes a row fail.
 */
#include "VxShortcutNames.h"
#include "VxShortcuts.h"

#include <QMetaEnum>
#include <QSet>
#include "TestProgram.h"
#include <QTest>

namespace {

// Every action as the packages speak of it: value, enumerator key, title, usage string and the
// colour mode it switches to.
struct Action
{
    // Written as a plain number and not through the enumerator, so a shifted enumeration is
    // noticed.
    int value;
    // Also serves as the row name in the test output, and must equal the enumerator letter for
    // letter.
    const char *key;
    // Number of the group the action belongs to. The numbers have a gap: the table uses 1 to 7 and
    // then 13.
    int title;
    // Empty where the action has no usage string, which is the case for values 26, 36 and 40.
    const char *usage;
    // Empty for actions that select no particular mode. That includes ColorMode_LoopAllColorMode
    // and ColorMode_NotSupported, although both belong to title 2.
    const char *colorMode;
};

const QList<Action> &actions()
{
    // Static, so the table is built on the first call and the returned reference stays valid for
    // every test that walks it.
    static const QList<Action> all = {
        {0, "Input_SwitchtoUSBC", 1, "input_usbc", ""},
        {1, "Input_SwitchtoDisplayport", 1, "input_dp", ""},
        {2, "Input_SwitchtoHDMI", 1, "input_hdmi", ""},
        {3, "Input_SwitchtoHDMI1", 1, "input_hdmi1", ""},
        {4, "Input_SwitchtoHDMI2", 1, "input_hdmi2", ""},
        {5, "ColorMode_LoopAllColorMode", 2, "colorMode_loop", ""},
        {6, "ColorMode_SwitchtoCodingLightTheme", 2, "colorMode_codingLight", "Coding - Light Theme"},
        {7, "ColorMode_SwitchtoCodingDarkTheme", 2, "colorMode_codingDark", "Coding - Dark Theme"},
        {8, "ColorMode_SwitchtoStandard", 2, "colorMode_standard", "Standard"},
        {9, "ColorMode_SwitchtoBrevan", 2, "colorMode_brevan", "Brevan"},
        {10, "ColorMode_SwitchtoCinema", 2, "colorMode_cinema", "Cinema"},
        {11, "ColorMode_SwitchtoePaper", 2, "colorMode_ePaper", "ePaper"},
        {12, "ColorMode_SwitchtoUser", 2, "colorMode_user", "User"},
        {13, "ColorMode_SwitchtosRGB", 2, "colorMode_sRGB", "sRGB"},
        {14, "ColorMode_SwitchtoGame", 2, "colorMode_game", "Game"},
        {15, "Brightness_Decrease", 3, "brightness_decrease", ""},
        {16, "Brightness_Increase", 3, "brightness_increase", ""},
        {17, "Volume_Decrease", 4, "volume_decrease", ""},
        {18, "Volume_Increase", 4, "volume_increase", ""},
        {19, "Volume_Mute", 4, "volume_mute", ""},
        {20, "Volume_LoopAllSpeakerOutput", 4, "volume_loop", ""},
        {21, "NightProtection_Decrease", 5, "nhp_decrease", ""},
        {22, "NightProtection_Increase", 5, "nhp_increase", ""},
        {23, "Sadrin_TurnOnOff", 6, "sadrin_switch", ""},
        {24, "ExtraCopyPaste_Copy", 7, "extra_copy", ""},
        {25, "ExtraCopyPaste_Paste", 7, "extra_paste", ""},
        {26, "ColorMode_NotSupported", 2, "", ""},
        {27, "Input_SwitchtoHDMI3", 1, "input_hdmi3", ""},
        {28, "ColorMode_SwitchtoCinemaVivanta", 2, "colorMode_cinemaVivanta", "Cinema Vivanta"},
        {29, "ColorMode_SwitchtoGameVivanta", 2, "colorMode_gameVivanta", "Game Vivanta"},
        {30, "ColorMode_SwitchtoHDR", 2, "colorMode_hdr", "HDR"},
        {31, "ColorMode_SwitchtoRec709", 2, "colorMode_rec709", "Rec.709"},
        {32, "ColorMode_SwitchtoDisplayP3", 2, "colorMode_displayP3", "Display-P3"},
        {33, "ColorMode_SwitchtoDCIP3", 2, "colorMode_dcip3", "DCI-P3"},
        {34, "ColorMode_SwitchtoUser1", 2, "colorMode_user1", "User1"},
        {35, "ColorMode_SwitchtoUser2", 2, "colorMode_user2", "User2"},
        {36, "Volume_LoopAllAudioMode", 4, "", ""},
        {37, "ColorMode_SwitchtoCoding", 2, "colorMode_coding", "Coding"},
        {38, "Input_SwitchtoThunderbolt3", 1, "input_thunderbolt3", ""},
        {39, "ColorMode_SwitchtoCodingPaperColor", 2, "colorMode_codingPaperColor", "Coding - Paper Color"},
        {40, "Kvm_LoopAllKvmSwitch", 13, "", ""},
        {41, "ColorMode_SwitchtoShadowCheck", 2, "colorMode_shadowCheck", "Shadow Check"},
        {42, "ColorMode_SwitchtoBlackAndWhite", 2, "colorMode_blackWhite", "B+W"},
        {43, "ColorMode_SwitchtoCalibration1", 2, "colorMode_calibration1", "Calibration1"},
        {44, "ColorMode_SwitchtoCalibration2", 2, "colorMode_calibration2", "Calibration2"},
        {45, "ColorMode_SwitchtoCalibration3", 2, "colorMode_calibration3", "Calibration3"},
        {46, "Input_SwitchtoThunderbolt4", 1, "input_thunderbolt4", ""},
    };
    return all;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyAction_data();
    void everyAction();
    void enumerationHasExactlyTheseActions();
    void titleKeys_data();
    void titleKeys();
    void usageStringsAreDistinct();
    void valuesWithoutAnAction_data();
    void valuesWithoutAnAction();
    void stringToColorMode_data();
    void stringToColorMode();
    void actionNamedTakesBareKeysOnly_data();
    void actionNamedTakesBareKeysOnly();
    void settingsKeys_data();
    void settingsKeys();
    void settingsKeyOfUnknownTitleOrName();
    void moduleOffersTheLookupToQml();
};

void TestNames::everyAction_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("colorMode");
    // Turns each table entry into a row of its own, so a failure names the action and the
    // remaining actions are still checked.
    for (const Action &action : actions()) {
        QTest::newRow(action.key) << action.value << QString::fromLatin1(action.key) << action.title
                                  << QString::fromUtf8(action.usage) << QString::fromUtf8(action.colorMode);
    }
}

void TestNames::everyAction()
{
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(int, title);
    QFETCH(QString, usage);
    QFETCH(QString, colorMode);

    QCOMPARE(VxShortcutNames::nameKey(value), key); // the host's enumerator, letter for letter
    // Starts as false so that a lookup which never sets the flag fails the check below.
    bool ok = false;
    QCOMPARE(int(VxShortcutNames::actionNamed(key, &ok)), value);
    QVERIFY(ok);
    QCOMPARE(int(VxShortcutAction::titleOf(value)), title);
    QCOMPARE(VxShortcutNames::usageString(value), usage);
    QCOMPARE(VxShortcutNames::colorModeName(value), colorMode);
    // The way back is only defined for a real mode name. An empty one yields
    // ColorMode_NotSupported, value 26, which would not match an action such as Input_SwitchtoUSBC
    // with value 0.
    if (!colorMode.isEmpty())
        QCOMPARE(int(VxShortcutNames::stringToColorMode(colorMode)), value);
}

// everyAction only proves that the listed actions exist. Comparing the counts catches the opposite
// case, an enumerator added without a table entry. Both the meta-enum and ActionNameCount must
// give 47, for the values 0 to 46.
void TestNames::enumerationHasExactlyTheseActions()
{
    const QMetaEnum names = QMetaEnum::fromType<VxShortcutAction::ActionName>();
    QCOMPARE(names.keyCount(), actions().size());
    QCOMPARE(VxShortcutAction::ActionNameCount, int(actions().size()));
}

// These keys form the first part of a settings path, so a changed spelling would also change where
// a shortcut is looked up.
void TestNames::titleKeys_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("key");
    QTest::newRow("1") << 1 << "Input";
    QTest::newRow("2") << 2 << "ColorMode";
    QTest::newRow("3") << 3 << "Brightness";
    QTest::newRow("4") << 4 << "Volume";
    QTest::newRow("5") << 5 << "NightProtection";
    QTest::newRow("6") << 6 << "Sadrin";
    QTest::newRow("7") << 7 << "ExtraCopyPaste";
    QTest::newRow("13") << 13 << "KvmSwitch";
}

void TestNames::titleKeys()
{
    QFETCH(int, title);
    QFETCH(QString, key);
    QCOMPARE(VxActionInterface::titleKey(title), key);
}

void TestNames::usageStringsAreDistinct()
{
    QSet<QString> seen;
    int withString = 0;
    for (const Action &action : actions()) {
        const QString usage = VxShortcutNames::usageString(action.value);
        // Actions without a usage string share the empty text, which must not count as a
        // duplicate.
        if (usage.isEmpty())
            continue;
        ++withString;
        QVERIFY2(!seen.contains(usage), qPrintable(usage));
        seen.insert(usage);
    }
    // 47 actions less the three without a usage string. The count keeps a string that was lost by
    // mistake from slipping through the skip above.
    QCOMPARE(withString, 44);
}

// The valid values end at 46, so -1 and 47 are the nearest ones outside on either side.
void TestNames::valuesWithoutAnAction_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("below the range") << -1;
    QTest::newRow("above the range") << 47;
}

void TestNames::valuesWithoutAnAction()
{
    QFETCH(int, value);
    // QString compares a null and an empty string as equal, so these checks ask for no text and do
    // not tell the two apart.
    QCOMPARE(VxShortcutNames::usageString(value), QString());
    QCOMPARE(VxShortcutNames::colorModeName(value), QString());
    QCOMPARE(VxShortcutNames::nameKey(value), QString());
}

// Names must match exactly, including case and blanks. Anything else falls back to
// ColorMode_NotSupported, which is an ordinary action value and not an error flag, so callers have
// to compare against it.
void TestNames::stringToColorMode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("action");

    QTest::newRow("Standard") << "Standard" << int(VxShortcutAction::ColorMode_SwitchtoStandard);
    QTest::newRow("a name with blanks and a dash")
        << "Coding - Paper Color" << int(VxShortcutAction::ColorMode_SwitchtoCodingPaperColor);
    QTest::newRow("a name with a plus") << "B+W" << int(VxShortcutAction::ColorMode_SwitchtoBlackAndWhite);
    QTest::newRow("User2") << "User2" << int(VxShortcutAction::ColorMode_SwitchtoUser2);
    QTest::newRow("letter case matters") << "standard" << int(VxShortcutAction::ColorMode_NotSupported);
    QTest::newRow("no trimming") << "Standard " << int(VxShortcutAction::ColorMode_NotSupported);
    QTest::newRow("unknown mode") << "Vivid" << int(VxShortcutAction::ColorMode_NotSupported);
    QTest::newRow("empty") << "" << int(VxShortcutAction::ColorMode_NotSupported);
}

void TestNames::stringToColorMode()
{
    QFETCH(QString, name);
    QFETCH(int, action);
    QCOMPARE(int(VxShortcutNames::stringToColorMode(name)), action);
    // VxShortcuts offers the same lookup under its own name, and the two must agree on every row,
    // the fallback included.
    QCOMPARE(int(VxShortcuts::stringToColorMode(name)), action);
}

// QMetaEnum's own lookups accept scoped keys, and keysToValue also accepts keys joined with '|'.
// actionNamed has to turn down both forms, as well as numbers and a different letter case.
void TestNames::actionNamedTakesBareKeysOnly_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("scoped key") << "VxShortcutAction::Input_SwitchtoUSBC";
    QTest::newRow("or-ed keys") << "Input_SwitchtoUSBC|Input_SwitchtoHDMI";
    QTest::newRow("other case") << "input_switchtousbc";
    QTest::newRow("a number") << "3";
    QTest::newRow("empty") << "";
}

void TestNames::actionNamedTakesBareKeysOnly()
{
    QFETCH(QString, key);
    // Starts as true, the reverse of everyAction, so the test passes only if the lookup itself
    // reports the failure.
    bool ok = true;
    VxShortcutNames::actionNamed(key, &ok);
    QVERIFY(!ok);
}

// The path is the title key, a slash and the action name. The name loses its prefix only if that
// equals the title key: Input_SwitchtoUSBC under "Input" becomes "Input/SwitchtoUSBC".
void TestNames::settingsKeys_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("title key is the name's prefix")
        << 1 << int(VxShortcutAction::Input_SwitchtoUSBC) << "Input/SwitchtoUSBC";
    QTest::newRow("colour mode") << 2 << int(VxShortcutAction::ColorMode_SwitchtoBrevan) << "ColorMode/SwitchtoBrevan";
    QTest::newRow("extra copy") << 7 << int(VxShortcutAction::ExtraCopyPaste_Copy) << "ExtraCopyPaste/Copy";
    // The title key is "KvmSwitch" but the name begins with "Kvm_", so nothing is cut off and the
    // whole name follows the slash.
    QTest::newRow("prefix differs from the title key")
        << 13 << int(VxShortcutAction::Kvm_LoopAllKvmSwitch) << "KvmSwitch/Kvm_LoopAllKvmSwitch";
    QTest::newRow("prefix case differs") << 5 << int(VxShortcutAction::NightProtection_Decrease)
                                         << "NightProtection/Decrease";
    // Title and name are not checked against each other. A Brightness action under title 4 still
    // gets a path, with its full name after "Volume/".
    QTest::newRow("name under another title keeps its prefix")
        << 4 << int(VxShortcutAction::Brightness_Increase) << "Volume/Brightness_Increase";
}

void TestNames::settingsKeys()
{
    QFETCH(int, title);
    QFETCH(int, name);
    QFETCH(QString, key);
    QCOMPARE(VxShortcutNames::settingsKey(title, name), key);
}

void TestNames::settingsKeyOfUnknownTitleOrName()
{
    // The expected warning has to be announced before the call that logs it, and the test also
    // fails if it never appears. Here the name is valid and only title 11 lacks a key.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no settings key for title 11")));
    QCOMPARE(VxShortcutNames::settingsKey(11, VxShortcutAction::Input_SwitchtoUSBC), QString());
    // The reverse case: title 1 is known, but 99 names no action. Both cases return an empty key,
    // so a caller should check for that before using it as a path.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no settings key for title 1 and name 99")));
    QCOMPARE(VxShortcutNames::settingsKey(1, 99), QString());
}

void TestNames::moduleOffersTheLookupToQml()
{
    // QML reaches methods through the meta-object, so the lookup uses normalized signatures, where
    // a const QString reference appears as plain QString. An index of -1 means that the method is
    // not offered under that signature.
    const QMetaObject &meta = VxShortcuts::staticMetaObject;
    QVERIFY(meta.indexOfMethod("stringToColorMode(QString)") >= 0);
    QVERIFY(meta.indexOfMethod("displayKeyList(QString)") >= 0);
    QCOMPARE(meta.indexOfMethod("defaultShortcuts(VxShortcutAction::ActionName)"), -1);
}

VISTREL_TEST_MAIN(TestNames)
#include "tst_names.moc"
