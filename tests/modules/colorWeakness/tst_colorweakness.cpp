/*
 * Drives the colour-weakness module against a simulated monitor and checks the register writes,
 * the module's properties, the stored settings and the usage events. Filter and strength share one
 * register word, so much of the testing is about changing one half without losing the other. A
 * test first prepares the monitor and starts the fixture, then calls a setter or changes the
 * register, and settles the queue before it looks at the results. The word can also reach the
 * module from a sync, from stored settings at start-up or from a colour mode change, and these
 * paths have their own tests.
 */
#include "VxColorWeakness.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString Serial = QStringLiteral("CW0001");
// The filter on, two colour modes (Standard, Movie).
const QString FilterModel = QStringLiteral("VXCWTEST");
// The filter switched off in the extended schema.
const QString NoFilterModel = QStringLiteral("VXCWNONE");

// The register holds the filter in the low byte and the strength in the high byte: 0x0503 is the
// red filter (3) at strength 5, 0x0A04 the green one (4) at strength 10.
constexpr quint8 VcpFilter = 0xFD;
constexpr int Red = VxColorWeakness::RedFilter;
constexpr int Green = VxColorWeakness::GreenFilter;

// The filter's usage events as "<value>/<source>/<parameters>": "on/1/r05".
QStringList filterEvents()
{
    // The source number tells which path reported the event. In the rows below 0 is the page
    // closing, 1 a value found on the monitor, 3 the start-up restore and 5 a first connection.
    // The parameters are the filter's letter and the strength in two digits.
    return UsageEventFilter()
        .action(VxDataCollection::ACT_COLOR_WEAKNESS)
        .texts(QStringLiteral("{value}/{source}/{parameters}"));
}

int readsOf(const ModuleTestFixture &fixture, quint8 code)
{
    int reads = 0;
    for (const SimulatedMonitor::Transaction &t : fixture.transcript()) {
        // The transcript holds writes to the same code as well, so the direction has to be checked
        // too.
        if (t.direction == SimulatedMonitor::Direction::Read && t.code == code)
            ++reads;
    }
    return reads;
}

// "mode 3" or "weakness 5", as a test row names a setter call.
void call(VxColorWeakness *module, const QString &action)
{
    const QString verb = action.section(QLatin1Char(' '), 0, 0);
    // The number is passed on unchecked, so that refusedRequests() can send values such as 259 to
    // the setter. Text without a number would count as 0.
    const int value = action.section(QLatin1Char(' '), 1, 1).toInt();
    if (verb == QLatin1String("mode"))
        module->setMode(VxColorWeakness::ColorWeaknessMode(value));
    else if (verb == QLatin1String("weakness"))
        module->setWeakness(value);
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

} // namespace

class TestColorWeakness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every data row, so no register value or setting
    // leaks into the next one. The monitor is not set here: each test does it through prepare() or
    // startWith().
    void init() { m_fixture = std::make_unique<ModuleTestFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void schemaSwitch_data();
    void schemaSwitch();
    void settersWriteOneWord_data();
    void settersWriteOneWord();
    void quickPairEndsWithBoth_data();
    void quickPairEndsWithBoth();
    void refusedRequests_data();
    void refusedRequests();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void syncEvents_data();
    void syncEvents();
    void startupWritesOnlyACompleteStoredWord_data();
    void startupWritesOnlyACompleteStoredWord();
    void pageCloseEvents_data();
    void pageCloseEvents();
    void colorModeChangeRereadsTheFilter_data();
    void colorModeChangeRereadsTheFilter();

private:
    // A returning monitor whose filter register starts at `word`; unless `seen` is false.
    void prepare(int word = 0, const QString &model = FilterModel, bool seen = true);
    // The fixture owns the module, so this pointer must not be kept past cleanup().
    VxColorWeakness *module() const { return m_fixture->module<VxColorWeakness>(); }
    QVariant stored(const QString &key) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxColorWeakness"), key);
    }
    // Started on a monitor showing `word`, adopted; transcript and events cleared.
    void startWith(int word);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestColorWeakness::prepare(int word, const QString &model, bool seen)
{
    m_fixture->setMonitor(model, Serial);
    // A negative word leaves the filter register as the simulator set it up.
    if (word >= 0)
        m_fixture->simulator()->setValue(VcpFilter, word);
    m_fixture->addModule<VxColorWeakness>();
    // The stored version is what makes the monitor a returning one; without it the start-up is
    // reported as a first connection.
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestColorWeakness::startWith(int word)
{
    prepare(word);
    m_fixture->start();
    // Makes sure the module has taken over both halves before the test changes anything: 0x0503
    // must give mode 3 and strength 5.
    QCOMPARE(int(module()->mode()), word & 0xFF);
    QCOMPARE(module()->weakness(), word >> 8);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
}

void TestColorWeakness::schemaSwitch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("filter on") << FilterModel << true;
    QTest::newRow("filter off") << NoFilterModel << false;
}

void TestColorWeakness::schemaSwitch()
{
    QFETCH(QString, model);
    QFETCH(bool, enabled);
    prepare(-1, model);
    m_fixture->start();
    QCOMPARE(module()->colorWeaknessEnable(), enabled);
    // Without the function nothing touches its code, in the start-up or a later round.
    m_fixture->advance(m_fixture->model()->syncInterval());
    // One comparison serves both rows: the code has to be read with the function on and must not
    // be read with it off.
    QCOMPARE(m_fixture->codesRead().contains(VcpFilter), enabled);
}

void TestColorWeakness::settersWriteOneWord_data()
{
    QTest::addColumn<int>("start"); // the word on the monitor at start-up
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("weakness");

    // The monitor starts with no filter at strength 5, so the word written has to carry that 5
    // along: 0x0500 becomes 0x0503.
    QTest::newRow("red filter keeps the strength") << 0x0500 << "mode 3" << QList<int>{0x0503} << Red << 5;
    QTest::newRow("green strength 10") << 0x0004 << "weakness 10" << QList<int>{0x0A04} << Green << 10;
    QTest::newRow("filter off keeps the strength") << 0x0303 << "mode 0" << QList<int>{0x0300} << 0 << 3;
    // Asking for the value already set must cause no write at all, so the expected list is empty.
    QTest::newRow("same filter posts nothing") << 0x0303 << "mode 3" << QList<int>{} << Red << 3;
    QTest::newRow("same strength posts nothing") << 0x0303 << "weakness 3" << QList<int>{} << Red << 3;
}

void TestColorWeakness::settersWriteOneWord()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(QList<int>, writes);
    QFETCH(int, mode);
    QFETCH(int, weakness);
    startWith(start);
    QSignalSpy modeSpy(module(), &VxColorWeakness::modeChanged);

    call(module(), action);
    // The setter only queues the write; the transcript and the properties are compared after the
    // queue has run.
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpFilter), writes);
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->weakness(), weakness);
    // The signal is expected only if the filter itself changed. In the "weakness 10" row the low
    // byte is 4 before and after, so the count is 0.
    QCOMPARE(modeSpy.count(), mode == (start & 0xFF) ? 0 : 1);
    QVERIFY(filterEvents().isEmpty()); // the page reports when it closes
    if (!writes.isEmpty()) {
        // Both halves are kept, so that start-up writes back the whole word.
        QCOMPARE(stored(QStringLiteral("mode")).toInt(), mode);
        QCOMPARE(stored(QStringLiteral("weakness")).toInt(), weakness);
    }
}

void TestColorWeakness::quickPairEndsWithBoth_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("weakness");

    QTest::newRow("filter then strength") << QStringList{"mode 3", "weakness 5"} << 0x0503 << Red << 5;
    QTest::newRow("strength then filter") << QStringList{"weakness 5", "mode 4"} << 0x0504 << Green << 5;
    QTest::newRow("strength twice, then filter")
        << QStringList{"weakness 2", "weakness 7", "mode 3"} << 0x0703 << Red << 7;
    // Switching the filter off clears only the low byte, so strength 4 remains as 0x0400.
    QTest::newRow("filter on and off again") << QStringList{"mode 3", "weakness 4", "mode 0"} << 0x0400 << 0 << 4;
}

void TestColorWeakness::quickPairEndsWithBoth()
{
    QFETCH(QStringList, calls);
    QFETCH(int, word);
    QFETCH(int, mode);
    QFETCH(int, weakness);
    startWith(0);

    // With the queue held, the later calls come before the first write has gone out. Each must
    // build on the value last requested: after "mode 3" on an empty register, "weakness 5" has to
    // end in 0x0503, while building on the monitor's old word would give 0x0500 and lose the
    // filter.
    m_fixture->holdQueue();
    for (const QString &action : calls)
        call(module(), action);
    m_fixture->releaseQueue();

    // Only the final register value is checked, not the number of writes, so it does not matter
    // whether the requests are merged.
    QCOMPARE(m_fixture->simulator()->value(VcpFilter), word);
    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->weakness(), weakness);
    QCOMPARE(stored(QStringLiteral("mode")).toInt(), mode);
    QCOMPARE(stored(QStringLiteral("weakness")).toInt(), weakness);
}

void TestColorWeakness::refusedRequests_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("warning");

    QTest::newRow("strength 11 would spill into the filter") << FilterModel << "weakness 11"
                                                             << "outside 0 to 10";
    QTest::newRow("negative strength") << FilterModel << "weakness -1"
                                       << "outside 0 to 10";
    // 256 moved into the high byte would be 0x10000, which no longer fits in the 16-bit word.
    QTest::newRow("strength 256") << FilterModel << "weakness 256"
                                  << "outside 0 to 10";
    QTest::newRow("filter code 1") << FilterModel << "mode 1"
                                   << "no filter 1";
    // 259 is 0x0103, whose low byte is 3. Cutting it down to a byte would let it pass as the red
    // filter, so the whole number has to be checked.
    QTest::newRow("filter code 259") << FilterModel << "mode 259"
                                     << "no filter 259";
    QTest::newRow("no filter function: filter") << NoFilterModel << "mode 3"
                                                << "no colour-weakness filter";
    QTest::newRow("no filter function: strength") << NoFilterModel << "weakness 3"
                                                  << "no colour-weakness filter";
}

void TestColorWeakness::refusedRequests()
{
    QFETCH(QString, model);
    QFETCH(QString, action);
    QFETCH(QString, warning);
    prepare(0x0203, model);
    m_fixture->start();
    m_fixture->clearTranscript();
    // Taken from the module and not from the 0x0203 above, because the model without the function
    // never reads that word.
    const int modeBefore = module()->mode();
    const int weaknessBefore = module()->weakness();

    // This must come before the call. It also makes the warning mandatory, since Qt Test fails a
    // test whose ignored message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    call(module(), action);
    m_fixture->settle();

    QVERIFY(m_fixture->writesTo(VcpFilter).isEmpty());
    QCOMPARE(int(module()->mode()), modeBefore);
    QCOMPARE(module()->weakness(), weaknessBefore);
}

void TestColorWeakness::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("action");
    // The signal is named by its signature, so that each row can watch the one belonging to its
    // setter.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("filter") << "mode 4" << QByteArray(SIGNAL(modeChanged()));
    QTest::newRow("strength") << "weakness 6" << QByteArray(SIGNAL(weaknessChanged()));
}

void TestColorWeakness::failedWriteKeepsEverything()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, signal);
    startWith(0x0203);
    const QVariant storedMode = stored(QStringLiteral("mode"));
    const QVariant storedWeakness = stored(QStringLiteral("weakness"));
    // Set only after startWith(), which needs a working register to take over 0x0203.
    m_fixture->simulator()->setFailing(VcpFilter, true);
    QSignalSpy spy(module(), signal.constData());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    call(module(), action);
    m_fixture->settle();

    QCOMPARE(int(module()->mode()), Red);
    QCOMPARE(module()->weakness(), 2);
    QCOMPARE(stored(QStringLiteral("mode")), storedMode);
    QCOMPARE(stored(QStringLiteral("weakness")), storedWeakness);
    QCOMPARE(spy.count(), 1); // the unchanged value, for a view that shows the request
    QVERIFY(filterEvents().isEmpty());
}

void TestColorWeakness::syncEvents_data()
{
    QTest::addColumn<bool>("seen");
    QTest::addColumn<int>("start"); // the word at start-up
    QTest::addColumn<int>("word");  // the word at the sync
    QTest::addColumn<bool>("failing");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("weakness");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("red 5 switched on") << true << 0 << 0x0503 << false << Red << 5 << QStringList{"on/1/r05"};
    QTest::newRow("only the strength") << true << 0x0304 << 0x0004 << false << Green << 0
                                       << QStringList{"on_update_setting/1/g00"};
    // An "off" event has no parameters, which is why the text ends with the slash.
    QTest::newRow("switched off") << true << 0x0503 << 0x0000 << false << 0 << 0 << QStringList{"off/1/"};
    QTest::newRow("red to green") << true << 0x0503 << 0x0504 << false << Green << 5
                                  << QStringList{"on_update_setting/1/g05"};
    QTest::newRow("nothing changed") << true << 0x0503 << 0x0503 << false << Red << 5 << QStringList{};
    // The register does change to 0, but the read fails, so the module must keep red 5 and not
    // take the failure for a switched-off filter.
    QTest::newRow("read failure") << true << 0x0503 << 0x0000 << true << Red << 5 << QStringList{};
    // The halves are judged separately: filter 7 is refused and red stays, while strength 6 is
    // taken over.
    QTest::newRow("unknown filter: the strength still counts")
        << true << 0x0503 << 0x0607 << false << Red << 6 << QStringList{"on_update_setting/1/r06"};
    // The opposite case: 0x0B is 11, so the old strength 5 stays while the filter changes to
    // green.
    QTest::newRow("strength above 10 is kept out")
        << true << 0x0503 << 0x0B04 << false << Green << 5 << QStringList{"on_update_setting/1/g05"};
    QTest::newRow("first connection with a filter")
        << false << 0x0A04 << 0x0A04 << false << Green << 10 << QStringList{"on/5/g10"};
    QTest::newRow("first connection without a filter")
        << false << 0x0300 << 0x0300 << false << 0 << 3 << QStringList{"on_update_setting/1/g03"};
}

void TestColorWeakness::syncEvents()
{
    QFETCH(bool, seen);
    QFETCH(int, start);
    QFETCH(int, word);
    QFETCH(bool, failing);
    QFETCH(int, mode);
    QFETCH(int, weakness);
    QFETCH(QStringList, events);
    prepare(start, FilterModel, seen);
    // These rows end here, as a first connection is reported during start-up and needs no later
    // change on the monitor.
    if (!seen) {
        // The start-up round reports the first connection once.
        m_fixture->start();
        QCOMPARE(int(module()->mode()), mode);
        QCOMPARE(module()->weakness(), weakness);
        QCOMPARE(filterEvents(), events);
        return;
    }
    m_fixture->start();
    // Drops whatever start-up reported, so that only the forced sync below counts.
    VxDataCollection::clearRecordedEvents();
    m_fixture->simulator()->setValue(VcpFilter, word);
    m_fixture->simulator()->setFailing(VcpFilter, failing);
    // Expected only for the row that causes it, because an announced warning that does not come
    // fails the test.
    if ((word & 0xFF) == 7)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown filter 7"));
    if ((word >> 8) > 10)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("strength 11"));

    m_fixture->model()->forceSyncModule(module());
    m_fixture->settle();

    QCOMPARE(int(module()->mode()), mode);
    QCOMPARE(module()->weakness(), weakness);
    QCOMPARE(filterEvents(), events);
    // Settings are compared only where the sync brought in a new word; a failed read or an
    // unchanged word gives nothing new to store.
    if (!failing && word != start) {
        QCOMPARE(stored(QStringLiteral("mode")).toInt(), mode);
        QCOMPARE(stored(QStringLiteral("weakness")).toInt(), weakness);
    }
}

void TestColorWeakness::startupWritesOnlyACompleteStoredWord_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("never seen") << QVariantMap{} << QList<int>{} << QStringList{};
    QTest::newRow("green 3") << QVariantMap{{"mode", Green}, {"weakness", 3}} << QList<int>{0x0304}
                             << QStringList{"on/3/g03"};
    // A stored 0 is a choice like any other: the word 0x0300 is written to switch the filter off,
    // and that is reported too.
    QTest::newRow("no filter") << QVariantMap{{"mode", 0}, {"weakness", 3}} << QList<int>{0x0300}
                               << QStringList{"off/3/"};
    // Half a word is not enough: with the strength missing, nothing is written rather than a
    // guess.
    QTest::newRow("only the filter stored") << QVariantMap{{"mode", Red}} << QList<int>{} << QStringList{};
    QTest::newRow("unknown stored filter")
        << QVariantMap{{"mode", 9}, {"weakness", 3}} << QList<int>{} << QStringList{};
    QTest::newRow("stored strength too high")
        << QVariantMap{{"mode", Red}, {"weakness", 40}} << QList<int>{} << QStringList{};
}

void TestColorWeakness::startupWritesOnlyACompleteStoredWord()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QList<int>, writes);
    QFETCH(QStringList, events);
    // Low byte 1 is a filter code that setMode() refuses, so this start value cannot be mistaken
    // for a restored word.
    prepare(0x0102); // not a word the module would write
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        m_fixture->storeModuleSetting<VxColorWeakness>(it.key(), it.value());

    m_fixture->start();

    // The restore happens during start-up, so the writes are looked up in the transcript of that
    // phase.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpFilter), writes);
    QStringList restoreEvents;
    for (const QString &event : filterEvents()) {
        // Start-up also reads the monitor and may report what it finds. Only source 3, the middle
        // part of "on/3/g03", belongs to the restore.
        if (event.section(QLatin1Char('/'), 1, 1) == QLatin1String("3"))
            restoreEvents.append(event);
    }
    QCOMPARE(restoreEvents, events);
}

void TestColorWeakness::pageCloseEvents_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("events");

    // Two changes on the open page give a single event with the final state.
    QTest::newRow("no filter to green 3") << 0x0000 << QStringList{"mode 4", "weakness 3"} << QStringList{"on/0/g03"};
    QTest::newRow("green 3 to red 3") << 0x0304 << QStringList{"mode 3"} << QStringList{"on_update_setting/0/r03"};
    QTest::newRow("strength only") << 0x0304 << QStringList{"weakness 8"} << QStringList{"on_update_setting/0/g08"};
    QTest::newRow("filter off") << 0x0304 << QStringList{"mode 0"} << QStringList{"off/0/"};
    QTest::newRow("nothing") << 0x0304 << QStringList{} << QStringList{};
}

void TestColorWeakness::pageCloseEvents()
{
    QFETCH(int, start);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, events);
    startWith(start);
    // The snapshot is the state the closing page is compared with, so it has to be taken before
    // the first change.
    module()->takePropertySnapshot();
    for (const QString &action : calls) {
        call(module(), action);
        // Each call is finished before the next, unlike in quickPairEndsWithBoth().
        m_fixture->settle();
    }
    module()->fireUpdateSettingEvent(VxDataCollection::SOURCE_USER);
    QCOMPARE(filterEvents(), events);
}

void TestColorWeakness::colorModeChangeRereadsTheFilter_data()
{
    // The reread belongs to the mode change and not to the regular poll, so it must also happen
    // while the poll is paused.
    QTest::addColumn<bool>("syncEnable");
    QTest::newRow("poll running") << true;
    QTest::newRow("poll paused") << false;
}

void TestColorWeakness::colorModeChangeRereadsTheFilter()
{
    QFETCH(bool, syncEnable);
    startWith(0x0503);
    module()->setSyncEnable(syncEnable);
    VxVCPNode *movie = m_fixture->model()->getColorModeByName(QStringLiteral("Movie"));
    QVERIFY(movie);
    // The monitor drops the filter in the other mode.
    m_fixture->simulator()->setWriteHook(0xDC, [this](int) {
        // 0x0500 clears the filter and leaves strength 5, and it happens in the simulator while
        // 0xDC is being written, so the module can learn of it only by reading.
        m_fixture->simulator()->setValue(VcpFilter, 0x0500);
        return true;
    });

    m_fixture->model()->setColorMode(movie);
    m_fixture->settle();

    QCOMPARE(m_fixture->model()->colorMode(), movie);
    // startWith() cleared the transcript, so this counts reads from the mode change on: exactly
    // one, with the poll running or paused.
    QCOMPARE(readsOf(*m_fixture, VcpFilter), 1);
    QCOMPARE(int(module()->mode()), 0);
    // One setting per monitor: the plain key follows.
    QCOMPARE(stored(QStringLiteral("mode")).toInt(), 0);
    // Source 1, as for a sync: the user chose a colour mode and did not touch the filter.
    QCOMPARE(filterEvents(), QStringList{"off/1/"});
}

VISTREL_TEST_MAIN(TestColorWeakness)
#include "tst_colorweakness.moc"
