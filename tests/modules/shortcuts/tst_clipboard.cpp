/*
 * Checks VxClipboard's copy and paste moment by moment, against a fake front application and on a
 * fake clock. A copy sends its keystroke after 100 ms, looks for changed content from 400 ms on
 * and gives the user's clipboard back 100 ms after the capture; unchanged content is taken at 1300
 * ms. A paste puts the private content on the system clipboard at once, sends its keystroke after
 * 100 ms and restores at 400 ms. Tests move through advanceTo(), which drains the queues after its
 * clock steps, so that due work has run before results are compared.
 */
#include "VxClipboard.h"

#include <VxFrontApplication.h>
#include <VxPlatform.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The three texts differ, so whatever a test finds on a clipboard tells which step put it there.
const QString UserText = QStringLiteral("what the user had");
const QString SelectedText = QStringLiteral("selected in the front application");
const QString EarlierCopy = QStringLiteral("copied earlier");

QString systemClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Null gets a text of its own, so that nothing captured and captured content without text stay
// apart in a comparison.
QString textOf(const QMimeData *data)
{
    return data ? data->text() : QStringLiteral("<none>");
}

VxFrontApplication *frontApplication()
{
    return VxPlatform::instance()->frontApplication();
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void copyTimeline_data();
    void copyTimeline();
    void copyOfUnchangedContentTakesItAfterTheLastCheck_data();
    void copyOfUnchangedContentTakesItAfterTheLastCheck();
    void pasteTimeline_data();
    void pasteTimeline();
    void secondPasteWhilePastingIsIgnored();
    void pasteBeforeAnyCopyDoesNothing();
    void overlappingPresses_data();
    void overlappingPresses();
    void destructionRunsNoPendingStep_data();
    void destructionRunsNoPendingStep();

private:
    /** Moves the clock to `ms` after the test's start, in steps no step of the clipboard skips over. */
    void advanceTo(int ms);
    /** Runs every queue dry, the clipboard's and the GUI's among them, hand-overs included. */
    void drain();
    /** An extra copy of the front application's selection that changed the clipboard and is over. */
    void copyEarlierContent();

    // The scope refers to the clock, and the clipboard's delays run under the scope. Destruction
    // in reverse order of declaration ends the users first, and cleanup() keeps to the same order.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    std::unique_ptr<VxClipboard> m_clipboard;
    int m_elapsedMs = 0;
};

// The clock's scope has to be in force before VxClipboard exists, so that its delays count on the
// fake clock. The user's text is set by then too, ready for the first copy to save.
void TestClipboard::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    m_elapsedMs = 0;
    VxPlatform::instance()->reset();
    QGuiApplication::clipboard()->setText(UserText);
    m_clipboard = std::make_unique<VxClipboard>();
}

void TestClipboard::cleanup()
{
    m_clipboard.reset();
    XDispatch::main()->sync();
    VxPlatform::instance()->reset();
    m_clockScope.reset();
    m_clock.reset();
}

void TestClipboard::drain()
{
    XDispatch::syncAll();
}

// Steps end on multiples of 50 ms or at the target: from 0 to 99 they are 50 and 49, from 99 to
// 100 just 1. Draining after each lets due work start its follow-up delay on time, where one big
// jump would start it late. A target already reached moves nothing and drains nothing, so the 0 ms
// rows see what the call itself did.
void TestClipboard::advanceTo(int ms)
{
    constexpr int StepMs = 50; // every delay of the clipboard is a multiple of this
    while (m_elapsedMs < ms) {
        const int step = std::min(StepMs - m_elapsedMs % StepMs, ms - m_elapsedMs);
        m_clock->advance(step);
        m_elapsedMs += step;
        drain();
    }
}

// At 500 ms a copy that changed the clipboard has also restored it. The final reset clears the
// front application's selection and keystroke count but not the private content, so callers count
// from 0 and take m_elapsedMs as their new start.
void TestClipboard::copyEarlierContent()
{
    frontApplication()->setSelectedText(EarlierCopy);
    m_clipboard->independentCopy();
    advanceTo(m_elapsedMs + 500);
    QCOMPARE(textOf(m_clipboard->privateContent()), EarlierCopy);
    QVERIFY(!m_clipboard->isCopying());
    frontApplication()->reset();
}

// Rows sit 1 ms before a step and right at it, as with 399 and 400, which pins the delays to the
// millisecond.
void TestClipboard::copyTimeline_data()
{
    QTest::addColumn<int>("atMs");
    QTest::addColumn<int>("keystrokes");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<int>("captures");
    QTest::addColumn<QString>("privateText");
    QTest::addColumn<bool>("copying");

    QTest::newRow("0 ms: saved, nothing sent yet") << 0 << 0 << UserText << 0 << "<none>" << true;
    QTest::newRow("99 ms: keystroke not yet") << 99 << 0 << UserText << 0 << "<none>" << true;
    QTest::newRow("100 ms: copy keystroke") << 100 << 1 << SelectedText << 0 << "<none>" << true;
    QTest::newRow("399 ms: first check not yet") << 399 << 1 << SelectedText << 0 << "<none>" << true;
    QTest::newRow("400 ms: change seen, captured") << 400 << 1 << SelectedText << 1 << SelectedText << true;
    QTest::newRow("499 ms: restore not yet") << 499 << 1 << SelectedText << 1 << SelectedText << true;
    QTest::newRow("500 ms: user's clipboard back") << 500 << 1 << UserText << 1 << SelectedText << false;
    QTest::newRow("2000 ms: nothing more") << 2000 << 1 << UserText << 1 << SelectedText << false;
}

void TestClipboard::copyTimeline()
{
    QFETCH(int, atMs);
    QFETCH(int, keystrokes);
    QFETCH(QString, systemText);
    QFETCH(int, captures);
    QFETCH(QString, privateText);
    QFETCH(bool, copying);

    frontApplication()->setSelectedText(SelectedText);
    QSignalSpy captured(m_clipboard.get(), &VxClipboard::independentCopyChanged);
    m_clipboard->independentCopy();
    advanceTo(atMs);

    QCOMPARE(frontApplication()->copyCount(), keystrokes);
    QCOMPARE(systemClipboardText(), systemText);
    QCOMPARE(captured.size(), captures);
    QCOMPARE(textOf(m_clipboard->privateContent()), privateText);
    QCOMPARE(m_clipboard->isCopying(), copying);
}

void TestClipboard::copyOfUnchangedContentTakesItAfterTheLastCheck_data()
{
    QTest::addColumn<QString>("selection");
    QTest::newRow("the same text copied again") << UserText;
    QTest::newRow("nothing selected") << QString();
}

// The content compares equal to what was saved, so no check sees a change and the copy takes it at
// 1300 ms. It does so without emitting independentCopyChanged, and there is nothing to restore.
void TestClipboard::copyOfUnchangedContentTakesItAfterTheLastCheck()
{
    QFETCH(QString, selection);
    if (!selection.isEmpty())
        frontApplication()->setSelectedText(selection);
    QSignalSpy captured(m_clipboard.get(), &VxClipboard::independentCopyChanged);
    QSignalSpy systemChanged(QGuiApplication::clipboard(), &QClipboard::dataChanged);

    m_clipboard->independentCopy();
    advanceTo(1299);
    QVERIFY(m_clipboard->isCopying());
    QCOMPARE(m_clipboard->privateContent(), nullptr);

    advanceTo(1300);
    QVERIFY(!m_clipboard->isCopying());
    QCOMPARE(textOf(m_clipboard->privateContent()), UserText);
    QCOMPARE(captured.size(), 0);
    advanceTo(2000);
    QCOMPARE(systemClipboardText(), UserText);
    // Copying the same text writes the clipboard once, though it reads the same afterwards; with
    // nothing selected there is no write. A needless restore would raise either count by one.
    QCOMPARE(systemChanged.size(), selection.isEmpty() ? 0 : 1); // only the front application's own copy
}

void TestClipboard::pasteTimeline_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<QStringList>("pasted");
    QTest::addColumn<bool>("pasting");

    QTest::newRow("0 ms: private content on the clipboard") << 0 << EarlierCopy << QStringList{} << true;
    QTest::newRow("99 ms: keystroke not yet") << 99 << EarlierCopy << QStringList{} << true;
    QTest::newRow("100 ms: paste keystroke") << 100 << EarlierCopy << QStringList{EarlierCopy} << true;
    QTest::newRow("399 ms: restore not yet") << 399 << EarlierCopy << QStringList{EarlierCopy} << true;
    QTest::newRow("400 ms: user's clipboard back") << 400 << UserText << QStringList{EarlierCopy} << false;
}

// afterMs counts from the paste and not from the start of the test. The earlier copy ends at 500
// ms, so the 400 ms row stops at 900.
void TestClipboard::pasteTimeline()
{
    QFETCH(int, afterMs);
    QFETCH(QString, systemText);
    QFETCH(QStringList, pasted);
    QFETCH(bool, pasting);

    copyEarlierContent();
    const int start = m_elapsedMs;
    m_clipboard->independentPaste();
    advanceTo(start + afterMs);

    QCOMPARE(systemClipboardText(), systemText);
    QCOMPARE(frontApplication()->pastedTexts(), pasted);
    QCOMPARE(m_clipboard->isPasting(), pasting);
    QCOMPARE(textOf(m_clipboard->privateContent()), EarlierCopy);
}

void TestClipboard::secondPasteWhilePastingIsIgnored()
{
    copyEarlierContent();
    const int start = m_elapsedMs;
    m_clipboard->independentPaste();
    advanceTo(start + 200);
    // At 200 ms the keystroke is out and the restore pending, so the system clipboard holds the
    // private text. A second paste starting here would save that text as the user's own and put it
    // back at the end.
    m_clipboard->independentPaste();
    advanceTo(start + 1000);

    QCOMPARE(frontApplication()->pastedTexts(), QStringList{EarlierCopy});
    QCOMPARE(systemClipboardText(), UserText);
    QVERIFY(!m_clipboard->isPasting());
}

// With no private content even a rewrite of the clipboard with the same text is ruled out, which
// the text comparison alone would not show.
void TestClipboard::pasteBeforeAnyCopyDoesNothing()
{
    QSignalSpy systemChanged(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    m_clipboard->independentPaste();
    QVERIFY(!m_clipboard->isPasting());
    advanceTo(1000);

    QCOMPARE(frontApplication()->pastes().size(), 0);
    QCOMPARE(systemChanged.size(), 0);
    QCOMPARE(systemClipboardText(), UserText);
}

// The restore is the border: a copy blocks other presses until 500 ms and a paste until 400 ms,
// while a press at that very moment takes effect. A blocked press is dropped and not run later.
void TestClipboard::overlappingPresses_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("secondAtMs");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("secondTakesPlace");

    QTest::newRow("copy while a copy's keystroke is pending") << "copy" << 50 << "copy" << false;
    QTest::newRow("copy while a copy waits for the change") << "copy" << 200 << "copy" << false;
    QTest::newRow("copy while a copy's restore is pending") << "copy" << 450 << "copy" << false;
    QTest::newRow("copy once the copy's restore ran") << "copy" << 500 << "copy" << true;
    QTest::newRow("paste while a copy is under way") << "copy" << 200 << "paste" << false;
    QTest::newRow("paste once the copy's restore ran") << "copy" << 500 << "paste" << true;
    QTest::newRow("copy while a paste is under way") << "paste" << 200 << "copy" << false;
    QTest::newRow("copy once the paste's restore ran") << "paste" << 400 << "copy" << true;
}

void TestClipboard::overlappingPresses()
{
    QFETCH(QString, first);
    QFETCH(int, secondAtMs);
    QFETCH(QString, second);
    QFETCH(bool, secondTakesPlace);

    copyEarlierContent(); // something to paste
    frontApplication()->setSelectedText(SelectedText);
    const int start = m_elapsedMs;
    const auto press = [this](const QString &which) {
        if (which == QLatin1String("copy"))
            m_clipboard->independentCopy();
        else
            m_clipboard->independentPaste();
    };

    press(first);
    advanceTo(start + secondAtMs);
    press(second);
    // 2000 ms outlast the longest copy, 1300 ms, so a second press that was run or held back
    // against expectation shows in the counts.
    advanceTo(start + secondAtMs + 2000);

    const int copies = int(first == QLatin1String("copy")) + int(second == QLatin1String("copy") && secondTakesPlace);
    const int pastes = int(first == QLatin1String("paste")) + int(second == QLatin1String("paste") && secondTakesPlace);
    QCOMPARE(frontApplication()->copyCount(), copies);
    QCOMPARE(frontApplication()->pastes().size(), pastes);
    // Whatever the presses, the user's own clipboard survives them.
    QCOMPARE(systemClipboardText(), UserText);
    QVERIFY(!m_clipboard->isCopying());
    QVERIFY(!m_clipboard->isPasting());
}

// The expected text is what the clipboard held at destruction, since the restore is dropped with
// the object: SelectedText 200 ms into a copy, EarlierCopy 50 ms into a paste, which puts it there
// without delay.
void TestClipboard::destructionRunsNoPendingStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("destroyAtMs");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<int>("keystrokes");

    QTest::newRow("copy keystroke pending") << "copy" << 50 << UserText << 0;
    QTest::newRow("copy checks pending") << "copy" << 200 << SelectedText << 1;
    QTest::newRow("copy restore pending") << "copy" << 450 << SelectedText << 1;
    QTest::newRow("paste keystroke pending") << "paste" << 50 << EarlierCopy << 0;
    QTest::newRow("paste restore pending") << "paste" << 200 << EarlierCopy << 1;
}

void TestClipboard::destructionRunsNoPendingStep()
{
    QFETCH(QString, operation);
    QFETCH(int, destroyAtMs);
    QFETCH(QString, systemText);
    QFETCH(int, keystrokes);

    copyEarlierContent();
    frontApplication()->setSelectedText(SelectedText);
    const int start = m_elapsedMs;
    if (operation == QLatin1String("copy"))
        m_clipboard->independentCopy();
    else
        m_clipboard->independentPaste();
    advanceTo(start + destroyAtMs);

    m_clipboard.reset();
    // Lets the delays still outstanding come due, so a step that outlived its object would run
    // here and change the count or the text.
    advanceTo(start + destroyAtMs + 2000);

    const int sent =
        operation == QLatin1String("copy") ? frontApplication()->copyCount() : int(frontApplication()->pastes().size());
    QCOMPARE(sent, keystrokes);
    QCOMPARE(systemClipboardText(), systemText); // no restore ran after the clipboard went
}

VISTREL_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
