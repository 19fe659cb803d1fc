/*
 * Pins down how a key combination moves between three forms (modifiers plus key, stored text, and
 * the labels shown to the user) and which combinations may be assigned. The text tests write
 * combinations, read them back and then chain both directions, so that stored text settles into
 * one modifier order. The label tests turn text into key names per platform, with the platform
 * either passed in or taken from the shared VxPlatform instance. The rule tests hand a combination
 * to checkShortcutsRule and pass the sequence it fills on to isBlockedShortcuts.
 */
#include "VxShortcuts.h"

#include <VxPlatform.h>

#include <QKeySequence>
#include "TestProgram.h"
#include <QTest>

using Modifiers = Qt::KeyboardModifiers;

// Test tables carry their values by meta-type, so Qt::Key has to be known to that system before
// addColumn and QFETCH use it as a column type.
Q_DECLARE_METATYPE(Qt::Key)

class TestCombinations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot ending in _data first and then calls its partner once per row. The two
    // are matched by name alone, so rename them together.
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void displayLabels_data();
    void displayLabels();
    void displayLabelsFollowTheHostsPlatform();
    void assignability_data();
    void assignability();
    void refusalLeavesOutUntouched();
    void blockedCombinations_data();
    void blockedCombinations();
    void blockedListHoldsNineteenSequences();
};

// The expected texts fix the writing order as Meta, Alt, Shift, Ctrl, then the key. Flags hold no
// record of which key went down first, so Control then Alt with C comes out as "Alt+Ctrl+C".
void TestCombinations::writing_data()
{
    QTest::addColumn<Modifiers>("modifiers");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");

    const Modifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    QTest::newRow("every modifier in the fixed order") << all << Qt::Key_K << "Meta+Alt+Shift+Ctrl+K";
    QTest::newRow("pressed Control then Alt")
        << Modifiers(Qt::ControlModifier | Qt::AltModifier) << Qt::Key_C << "Alt+Ctrl+C";
    QTest::newRow("Meta and Shift with a digit")
        << Modifiers(Qt::ShiftModifier | Qt::MetaModifier) << Qt::Key_1 << "Meta+Shift+1";
    QTest::newRow("Shift and Control with O")
        << Modifiers(Qt::ShiftModifier | Qt::ControlModifier) << Qt::Key_O << "Shift+Ctrl+O";
    QTest::newRow("an arrow") << Modifiers(Qt::AltModifier) << Qt::Key_Left << "Alt+Left";
    QTest::newRow("a function key") << Modifiers(Qt::ShiftModifier) << Qt::Key_F5 << "Shift+F5";
    QTest::newRow("space") << Modifiers(Qt::ControlModifier) << Qt::Key_Space << "Ctrl+Space";
    // Key_unknown and key 0 both mean that no key was given. The text then stops after the last
    // modifier, without a trailing plus.
    QTest::newRow("no key: modifiers alone")
        << Modifiers(Qt::ShiftModifier | Qt::ControlModifier) << Qt::Key_unknown << "Shift+Ctrl";
    QTest::newRow("key 0 is no key either") << Modifiers(Qt::MetaModifier) << Qt::Key(0) << "Meta";
    QTest::newRow("no modifiers: the key alone") << Modifiers() << Qt::Key_A << "A";
    // Qt adds KeypadModifier to keys from the numeric keypad. It is dropped here, so Shift with
    // either 7 produces the same text.
    QTest::newRow("keypad modifier is not written")
        << Modifiers(Qt::KeypadModifier | Qt::ShiftModifier) << Qt::Key_7 << "Shift+7";
    QTest::newRow("nothing at all") << Modifiers() << Qt::Key(0) << "";
}

void TestCombinations::writing()
{
    // QFETCH finds a column by the variable's name and checks its type against addColumn. A
    // mismatch shows up when the test runs, not when it is compiled.
    QFETCH(Modifiers, modifiers);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);

    QCOMPARE(VxShortcuts::convertKeyString(modifiers, key), text);
}

// Reading is more lenient than writing: Cmd and Opt are accepted for Meta and Alt, words may come
// in another order, and modifier words ignore case.
void TestCombinations::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Modifiers>("modifiers");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Cmd reads as Meta, not Control")
        << "Cmd+Shift+1" << Modifiers(Qt::MetaModifier | Qt::ShiftModifier) << Qt::Key_1;
    QTest::newRow("modifier words ignore case")
        << "opt+CMD+k" << Modifiers(Qt::AltModifier | Qt::MetaModifier) << Qt::Key_K;
    QTest::newRow("Opt and Ctrl") << "Opt+Ctrl+C" << Modifiers(Qt::AltModifier | Qt::ControlModifier) << Qt::Key_C;
    QTest::newRow("arrow key") << "Opt+Ctrl+Left" << Modifiers(Qt::AltModifier | Qt::ControlModifier) << Qt::Key_Left;
    QTest::newRow("function key") << "Ctrl+Shift+F4" << Modifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << Qt::Key_F4;
    // A missing key is reported in two ways. Words that are present but name no key give
    // Key_unknown, while an empty last word, as in "" or "Meta+Shift+", gives key 0. Code that
    // tests for a missing key has to handle both.
    QTest::newRow("without a key") << "Shift+Ctrl" << Modifiers(Qt::ShiftModifier | Qt::ControlModifier)
                                   << Qt::Key_unknown;
    QTest::newRow("without modifiers") << "F7" << Modifiers() << Qt::Key_F7;
    QTest::newRow("empty text is key 0") << "" << Modifiers() << Qt::Key(0);
    QTest::newRow("text ending in plus is key 0")
        << "Meta+Shift+" << Modifiers(Qt::MetaModifier | Qt::ShiftModifier) << Qt::Key(0);
    QTest::newRow("a word that names no key") << "Ctrl+Banana" << Modifiers(Qt::ControlModifier) << Qt::Key_unknown;
    // Reading the key stops at the first word that names one, so B is ignored. Modifiers are still
    // collected after the key, as the next row shows with "K+Shift".
    QTest::newRow("only the first key word counts") << "Ctrl+A+B" << Modifiers(Qt::ControlModifier) << Qt::Key_A;
    QTest::newRow("modifier after the key") << "K+Shift" << Modifiers(Qt::ShiftModifier) << Qt::Key_K;
    // The extra word " ! " is neither a modifier nor the first key, so a text carrying the warning
    // still reads as Ctrl, Shift and 1.
    QTest::newRow("warning word of the widget")
        << "Ctrl+Shift+1+ ! " << Modifiers(Qt::ControlModifier | Qt::ShiftModifier) << Qt::Key_1;
}

void TestCombinations::reading()
{
    QFETCH(QString, text);
    QFETCH(Modifiers, modifiers);
    QFETCH(Qt::Key, key);

    // Modifiers and key come from two separate calls on the same text, so each row checks that
    // neither reader is disturbed by the words meant for the other.
    QCOMPARE(VxShortcuts::convertStringModifiers(text), modifiers);
    QCOMPARE(VxShortcuts::convertStringKey(text), key);
}

void TestCombinations::writtenTextReadsBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");

    QTest::newRow("table text in macOS words") << "Cmd+Shift+1"
                                               << "Meta+Shift+1";
    QTest::newRow("Opt and Ctrl swap into the fixed order") << "Opt+Ctrl+C"
                                                            << "Alt+Ctrl+C";
    QTest::newRow("already in written form") << "Shift+Ctrl+O"
                                             << "Shift+Ctrl+O";
    // The trailing plus reads as key 0, which the writer leaves out. The result "Meta+Shift" would
    // read as Key_unknown next time, yet it is written the same way again.
    QTest::newRow("no key stays without a trailing plus") << "Meta+Shift+"
                                                          << "Meta+Shift";
    QTest::newRow("modifiers only") << "Shift+Ctrl"
                                    << "Shift+Ctrl";
}

void TestCombinations::writtenTextReadsBack()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);

    // Takes the stored text apart and writes it anew. "Cmd+Shift+1" becomes Meta and Shift with
    // Key_1, then "Meta+Shift+1". Text already in written form comes back unchanged.
    const QString text = VxShortcuts::convertKeyString(VxShortcuts::convertStringModifiers(stored),
                                                       VxShortcuts::convertStringKey(stored));
    QCOMPARE(text, written);
}

// The macOS rows translate word by word and keep the order of the text. The Linux and Windows rows
// also sort the modifiers, so "Shift+Ctrl" gives Shift, Cmd on macOS but Ctrl, Shift on Linux.
void TestCombinations::displayLabels_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");

    // macOS: Qt's Control is the Command key and its Meta the Control key.
    QTest::newRow("macOS: Meta shows as Ctrl, arrows as arrows")
        << "osx" << "Meta+Shift+Left" << QStringList{"Ctrl", "Shift", "\u2190"};
    QTest::newRow("macOS: Alt shows as Opt, Ctrl as Cmd") << "osx" << "Alt+Ctrl+C" << QStringList{"Opt", "Cmd", "C"};
    // Labels keep every key word, unlike convertStringKey, which would take only Up from this
    // text.
    QTest::newRow("macOS: every arrow")
        << "osx" << "Up+Right+Down+Left" << QStringList{"\u2191", "\u2192", "\u2193", "\u2190"};
    QTest::newRow("macOS: warning word passes through")
        << "osx" << "Ctrl+Shift+1+ ! " << QStringList{"Cmd", "Shift", "1", " ! "};
    // Label translation matches the exact spelling, although reading ignores case: "ctrl" is shown
    // as it stands and does not become "Cmd".
    QTest::newRow("macOS: labels keep the letter case") << "osx" << "ctrl+meta+alt" << QStringList{"ctrl", "meta", "alt"};
    QTest::newRow("macOS: without modifiers") << "osx" << "F5" << QStringList{"F5"};
    QTest::newRow("macOS: without a key") << "osx" << "Shift+Ctrl" << QStringList{"Shift", "Cmd"};
    // Empty text yields a list with one empty label, not an empty list, so a caller can't use
    // isEmpty() on the list to detect a missing shortcut.
    QTest::newRow("macOS: empty text") << "osx" << "" << QStringList{""};

    // Elsewhere each modifier is named after its own key, in the order Ctrl, Alt, Shift, logo key.
    QTest::newRow("Linux: Meta is the Super key")
        << "linux" << "Meta+Shift+1" << QStringList{"Shift", "Super", "1"};
    QTest::newRow("Linux: captured Ctrl+Shift+9 as pressed")
        << "linux" << "Shift+Ctrl+9" << QStringList{"Ctrl", "Shift", "9"};
    QTest::newRow("Linux: Alt and Ctrl keep their names") << "linux" << "Alt+Ctrl+C" << QStringList{"Ctrl", "Alt", "C"};
    QTest::newRow("Linux: every modifier")
        << "linux" << "Meta+Alt+Shift+Ctrl+Left" << QStringList{"Ctrl", "Alt", "Shift", "Super", "\u2190"};
    // Opt counts as Alt and Cmd as Meta, just as in reading. The label for Cmd is therefore Super
    // and not Ctrl, which matches the key that has to be pressed.
    QTest::newRow("Linux: table words read as they trigger")
        << "linux" << "Opt+Cmd+K" << QStringList{"Alt", "Super", "K"};
    // Sorting applies to the modifiers only. The key and the warning word follow them in their
    // original order, and the blanks around the exclamation mark are kept.
    QTest::newRow("Linux: warning word stays last")
        << "linux" << "Meta+Shift+1+ ! " << QStringList{"Shift", "Super", "1", " ! "};
    QTest::newRow("Linux: without a key") << "linux" << "Shift+Ctrl" << QStringList{"Ctrl", "Shift"};
    QTest::newRow("Linux: empty text") << "linux" << "" << QStringList{""};
    QTest::newRow("Windows: Meta is the Windows key")
        << "windows" << "Meta+Alt+C" << QStringList{"Alt", "Win", "C"};
}

void TestCombinations::displayLabels()
{
    QFETCH(QString, platform);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);

    QCOMPARE(VxShortcuts::displayKeyList(text, platform), labels);
}

void TestCombinations::displayLabelsFollowTheHostsPlatform()
{
    // The host acting as macOS names macOS keys; otherwise the keys of the system it runs on.
    VxPlatform::instance()->setActAsMacos(true);
    const QStringList asMacos = VxShortcuts::displayKeyList(QStringLiteral("Meta+Shift+1"));
    // Both lists are taken before the first comparison, because a failing QCOMPARE leaves the
    // function at once. The shared flag is thus back to false for later tests whatever the
    // outcome.
    VxPlatform::instance()->setActAsMacos(false);
    const QStringList asBuilt = VxShortcuts::displayKeyList(QStringLiteral("Meta+Shift+1"));

    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(asMacos, (QStringList{"Ctrl", "Shift", "1"}));
#if defined(Q_OS_MACOS)
    // On a macOS build, turning the flag off changes nothing, since the system itself already
    // calls for the macOS names.
    QCOMPARE(asBuilt, asMacos);
#else
    QCOMPARE(asBuilt, VxShortcuts::displayKeyList(QStringLiteral("Meta+Shift+1"), QStringLiteral("linux")));
    QCOMPARE(asBuilt.at(1), QStringLiteral("Super"));
#endif
}

// Many rows sit on the edges of the accepted key ranges: A to Z, 0 to 9, F1 to F12 and the arrows,
// with Space accepted on its own. A refused row expects an empty sequence.
void TestCombinations::assignability_data()
{
    QTest::addColumn<Modifiers>("modifiers");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("assignable");
    QTest::addColumn<QString>("sequence");

    const Modifiers ctrl(Qt::ControlModifier);
    QTest::newRow("Shift alone counts") << Modifiers(Qt::ShiftModifier) << Qt::Key_A << true << "Shift+A";
    QTest::newRow("key without modifier") << Modifiers() << Qt::Key_A << false << "";
    // A keypad key arrives with KeypadModifier set although nothing is held down, so that flag
    // must not satisfy the demand for a modifier.
    QTest::newRow("keypad modifier is no modifier") << Modifiers(Qt::KeypadModifier) << Qt::Key_5 << false << "";
    QTest::newRow("first letter") << ctrl << Qt::Key_A << true << "Ctrl+A";
    QTest::newRow("last letter") << ctrl << Qt::Key_Z << true << "Ctrl+Z";
    // In Qt's key codes '[' follows Z directly and '@' comes directly before A, so these two rows
    // catch a range check that is off by one.
    QTest::newRow("after the letters") << ctrl << Qt::Key_BracketLeft << false << "";
    QTest::newRow("before the letters") << ctrl << Qt::Key_At << false << "";
    QTest::newRow("first digit") << ctrl << Qt::Key_0 << true << "Ctrl+0";
    QTest::newRow("last digit") << ctrl << Qt::Key_9 << true << "Ctrl+9";
    QTest::newRow("before the digits") << ctrl << Qt::Key_Slash << false << "";
    QTest::newRow("after the digits") << ctrl << Qt::Key_Colon << false << "";
    QTest::newRow("F1") << Modifiers(Qt::AltModifier) << Qt::Key_F1 << true << "Alt+F1";
    QTest::newRow("F12") << Modifiers(Qt::AltModifier) << Qt::Key_F12 << true << "Alt+F12";
    QTest::newRow("F13") << ctrl << Qt::Key_F13 << false << "";
    QTest::newRow("before F1") << ctrl << Qt::Key_NumLock << false << "";
    QTest::newRow("Left") << Modifiers(Qt::MetaModifier) << Qt::Key_Left << true << "Meta+Left";
    QTest::newRow("Down") << Modifiers(Qt::MetaModifier) << Qt::Key_Down << true << "Meta+Down";
    // The arrow codes run Left, Up, Right, Down, with End just before them and PageUp just after.
    QTest::newRow("before the arrows (End)") << ctrl << Qt::Key_End << false << "";
    QTest::newRow("after the arrows (PageUp)") << ctrl << Qt::Key_PageUp << false << "";
    QTest::newRow("space") << ctrl << Qt::Key_Space << true << "Ctrl+Space";
    QTest::newRow("return") << ctrl << Qt::Key_Return << false << "";
    QTest::newRow("no key") << ctrl << Qt::Key_unknown << false << "";
    QTest::newRow("key 0") << ctrl << Qt::Key(0) << false << "";
    QTest::newRow("every modifier") << Modifiers(Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier
                                                 | Qt::ControlModifier)
                                    << Qt::Key_K << true << "Meta+Alt+Shift+Ctrl+K";
}

void TestCombinations::assignability()
{
    QFETCH(Modifiers, modifiers);
    QFETCH(Qt::Key, key);
    QFETCH(bool, assignable);
    QFETCH(QString, sequence);

    // Starts empty, so a refused row can be compared with the sequence parsed from its empty text.
    QKeySequence out;
    QCOMPARE(VxShortcuts::checkShortcutsRule(modifiers, key, out), assignable);
    QCOMPARE(out, QKeySequence::fromString(sequence, QKeySequence::NativeText));
    // Only an accepted row has a combination to inspect. Comparing modifiers and key directly
    // checks the stored value without going through text parsing.
    if (assignable)
        QCOMPARE(out[0], QKeyCombination(modifiers & ~Qt::KeypadModifier, key));
}

void TestCombinations::refusalLeavesOutUntouched()
{
    // Starts from a filled sequence, because an empty one could not show whether a refusal had
    // cleared it.
    const QKeySequence before = QKeySequence::fromString(QStringLiteral("Alt+F2"), QKeySequence::NativeText);
    QKeySequence out = before;

    QVERIFY(!VxShortcuts::checkShortcutsRule(Qt::ControlModifier, Qt::Key_F13, out));
    QCOMPARE(out, before);
    // The first refusal was caused by the key, this one by the missing modifier. Both paths have
    // to leave the caller's sequence alone.
    QVERIFY(!VxShortcuts::checkShortcutsRule(Qt::NoModifier, Qt::Key_A, out));
    QCOMPARE(out, before);
}

// Blocking needs an exact match of modifiers and key. Shift+Control+5 is blocked, but dropping
// Shift or putting Meta in place of Control frees it, and Control+C is freed by an added Shift.
void TestCombinations::blockedCombinations_data()
{
    QTest::addColumn<Modifiers>("modifiers");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("blocked");

    QTest::newRow("Control+C") << Modifiers(Qt::ControlModifier) << Qt::Key_C << true;
    QTest::newRow("Control+Space") << Modifiers(Qt::ControlModifier) << Qt::Key_Space << true;
    QTest::newRow("Meta+Control+Space") << Modifiers(Qt::MetaModifier | Qt::ControlModifier) << Qt::Key_Space << true;
    QTest::newRow("Meta+Control+F") << Modifiers(Qt::MetaModifier | Qt::ControlModifier) << Qt::Key_F << true;
    QTest::newRow("Shift+Control+5") << Modifiers(Qt::ShiftModifier | Qt::ControlModifier) << Qt::Key_5 << true;
    QTest::newRow("Shift+Control+N") << Modifiers(Qt::ShiftModifier | Qt::ControlModifier) << Qt::Key_N << true;
    QTest::newRow("Control+W, the last plain one") << Modifiers(Qt::ControlModifier) << Qt::Key_W << true;
    QTest::newRow("Meta+Shift+5 (other modifier)")
        << Modifiers(Qt::MetaModifier | Qt::ShiftModifier) << Qt::Key_5 << false;
    QTest::newRow("Control+5 (Shift missing)") << Modifiers(Qt::ControlModifier) << Qt::Key_5 << false;
    QTest::newRow("Shift+Control+C (extra Shift)")
        << Modifiers(Qt::ShiftModifier | Qt::ControlModifier) << Qt::Key_C << false;
    QTest::newRow("Meta+C (Meta for Control)") << Modifiers(Qt::MetaModifier) << Qt::Key_C << false;
    QTest::newRow("Control+B (a letter not blocked)") << Modifiers(Qt::ControlModifier) << Qt::Key_B << false;
    QTest::newRow("Meta+Space") << Modifiers(Qt::MetaModifier) << Qt::Key_Space << false;
}

void TestCombinations::blockedCombinations()
{
    QFETCH(Modifiers, modifiers);
    QFETCH(Qt::Key, key);
    QFETCH(bool, blocked);

    QKeySequence pressed;
    // Blocked rows pass this check too: the rule judges only the form of a combination. A caller
    // that wants to keep blocked ones out has to ask isBlockedShortcuts as well.
    QVERIFY(VxShortcuts::checkShortcutsRule(modifiers, key, pressed));
    QCOMPARE(VxShortcuts::isBlockedShortcuts(pressed), blocked);
}

void TestCombinations::blockedListHoldsNineteenSequences()
{
    // Bound as a reference on purpose. A copy would have its own address, and the identity check
    // at the end would fail.
    const QList<QKeySequence> &blocked = VxShortcuts::blockedKeyList();
    // Size, first and last entry together pin the extent and direction of the list, so adding or
    // removing a sequence means updating this test.
    QCOMPARE(blocked.size(), 19);
    QCOMPARE(blocked.first(), QKeySequence(Qt::ControlModifier | Qt::Key_X));
    QCOMPARE(blocked.last(), QKeySequence(Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_N));
    QCOMPARE(&VxShortcuts::blockedKeyList(), &blocked); // built once
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
VISTREL_TEST_MAIN(TestCombinations)
#include "tst_combinations.moc"
