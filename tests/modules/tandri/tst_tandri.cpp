/*
 * Checks how VxTandri keeps its on/off state and its current mode in step with a simulated monitor
 * register, the stored settings and the recorded usage events. A test sets up the monitor model
 * and any stored values, starts the fixture, then changes either the register followed by a sync,
 * or the module through its setters. It then compares the register writes, the module's state, the
 * stored keys and the event texts. The fixture and the recorded events are shared state, renewed
 * around every test row. Setup has to come before the fixture's start, because that is when stored
 * values are applied.
 */
#include "VxTandri.h"

#include <VxAutoPivot.h>

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <VxVCPNode.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString TandriSerial = QStringLiteral("TD0001");
// Modes in list order: Standard 0x0F (no Tandri), Movie 0x03, Coding 0x27/0x02, ePaper 0x27/0x04, Game 0x28.
const QString TandriModel = QStringLiteral("VXTANDRI");
// Offers the same mode codes as the plain model, but its events carry action 32 instead of 4 and
// have no mode names as parameters.
const QString PlusModel = QStringLiteral("VXTANDRIPLUS");
const QString BothModel = QStringLiteral("VXTANDRIBOTH");
const QString TandriNoneModel = QStringLiteral("VXTANDRINONE");
const QString EmptyModel = QStringLiteral("VXTANDRIEMPTY"); // Tandri without any colour mode

// The high byte of the register holds the mode code and the low byte the switch. Movie with code
// 0x03 is therefore written as 0x0301 when on, and off is written as plain 0.
constexpr quint8 VcpTandri = 0xF4;

// Tandri's usage events as "<action>:<on|off|value>/<source>[texts]".
QStringList tandriEvents()
{
    // Takes both actions, so an event recorded under the wrong variant, or a second one beside the
    // right one, breaks the comparison. Game turned on at the monitor reads
    // "4:on/1[Standard,Game]": action 4, source 1, then the colour mode and the Tandri mode.
    return UsageEventFilter()
        .action(VxDataCollection::ACT_TANDRI)
        .action(VxDataCollection::ACT_TANDRI_PLUS)
        .texts(QStringLiteral("{action}:{value}/{source}[{parameters}]"));
}

} // namespace

// Qt Test finds the tests through the private slots: a slot ending in _data fills the table for
// the slot of the same name without the suffix, and init and cleanup run around every row.
class TestTandri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void schemaSetsTheVariants_data();
    void schemaSetsTheVariants();
    void syncMapsTheRegister_data();
    void syncMapsTheRegister();
    void syncReportsPerVariant_data();
    void syncReportsPerVariant();
    void firstConnectionReportsOn_data();
    void firstConnectionReportsOn();
    void failedReadChangesNothing();
    void modeChoiceWritesOnlyWhileOn_data();
    void modeChoiceWritesOnlyWhileOn();
    void refusedModesPostNothing_data();
    void refusedModesPostNothing();
    void onThenOffEndsOff();
    void failedWriteIsNotStored();
    void startupRestoresValidValues_data();
    void startupRestoresValidValues();
    void colourModeChangeReportsOnlyWhileOn_data();
    void colourModeChangeReportsOnlyWhileOn();
    void exitReportsTandriOff();
    void noBusTrafficOnTheGuiThread();
    void withoutColourModesNothingIsWritten();
    void stateKeysOfTandriAndPivotStayApart_data();
    void stateKeysOfTandriAndPivotStayApart();

private:
    // Pass false for seen to leave the connected version unstored, which makes the start count as
    // a first connection and changes the source of the reported event from 1 to 5.
    void prepare(const QString &model = TandriModel, bool seen = true);
    void startClean(const QString &model = TandriModel);
    // Moves the fixture's time on by the model's own interval, so a periodic sync falls due and
    // the register is read without real waiting.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxTandri *module() const { return m_fixture->module<VxTandri>(); }
    // Gives null when no colour mode has that name. Tests that fetch a column called mode hide
    // this function behind the local variable and cannot call it.
    VxVCPNode *mode(const QString &name) const
    {
        for (VxVCPNode *node : m_fixture->model()->colorModeList()) {
            if (node && node->name() == name)
                return node;
        }
        return nullptr;
    }
    // An empty name stands for no current mode, so tests can compare names even on models without
    // a Tandri mode.
    QString dualModeName() const
    {
        return module()->currentDualMode() ? module()->currentDualMode()->name() : QString();
    }
    // Reads the settings rather than the module, so a test can tell a stored value from one held
    // only in memory. Tests take an invalid QVariant to mean that nothing was stored.
    QVariant stored(const QString &key) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxTandri"), key);
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestTandri::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    VxDataCollection::clearRecordedEvents();
}

// The fixture goes first, so that events recorded while it is torn down are cleared too and cannot
// reach the next row.
void TestTandri::cleanup()
{
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

// Leaves the fixture unstarted, so that a test can still add stored settings or register values
// which the start has to find.
void TestTandri::prepare(const QString &model, bool seen)
{
    m_fixture->setMonitor(model, TandriSerial);
    m_fixture->addModule<VxTandri>();
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

// Drops the writes and events of the start itself, so that later checks count only what the test
// causes. Tests about startup behaviour call prepare instead.
void TestTandri::startClean(const QString &model)
{
    prepare(model);
    m_fixture->start();
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
}

void TestTandri::schemaSetsTheVariants_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("tandri");
    QTest::addColumn<bool>("plus");

    QTest::newRow("Tandri only") << TandriModel << true << false;
    QTest::newRow("Tandri Plus only") << PlusModel << false << true;
    QTest::newRow("both") << BothModel << true << true;
    QTest::newRow("neither") << TandriNoneModel << false << false;
}

void TestTandri::schemaSetsTheVariants()
{
    QFETCH(QString, model);
    QFETCH(bool, tandri);
    QFETCH(bool, plus);
    prepare(model);
    m_fixture->start();
    QCOMPARE(m_fixture->simulator()->hasRegister(VcpTandri), tandri || plus);
    QCOMPARE(module()->dualModeEnable(), tandri);
    QCOMPARE(module()->dualModePlusEnable(), plus);
    // The test takes ownership of the returned tasks, hence the unique_ptr. A model with neither
    // variant returns null, as there is no register to poll.
    std::unique_ptr<VxSyncTasks> tasks(module()->syncPeriodically());
    QCOMPARE(tasks != nullptr, tandri || plus);
    if (tasks)
        QCOMPARE(tasks->name(), QStringLiteral("VxTandri"));
    // The first Tandri-capable mode, not the first mode.
    QCOMPARE(dualModeName(), (tandri || plus) ? QStringLiteral("Movie") : QString());
}

void TestTandri::syncMapsTheRegister_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("warns");

    QTest::newRow("Movie code 3 is 0x0301") << 0x0301 << true << "Movie" << false;
    QTest::newRow("off keeps the mode") << 0x0000 << false << "Movie" << false;
    QTest::newRow("off with a mode in the high byte") << 0x2800 << false << "Movie" << false;
    // Coding and ePaper both have the code 0x27, so 0x2701 cannot tell them apart and the one
    // earlier in the list wins.
    QTest::newRow("shared code picks the first") << 0x2701 << true << "Coding" << false;
    QTest::newRow("Game") << 0x2801 << true << "Game" << false;
    QTest::newRow("no such mode: on, mode kept") << 0x5501 << true << "Movie" << true;
    // The high byte 0x03 would fit Movie, yet the warning is expected: a value names a mode only
    // together with a low byte of 1. The switch itself is on for a low byte other than 0.
    QTest::newRow("a low byte other than 1 is on") << 0x0303 << true << "Movie" << true;
}

// The start leaves the module off with Movie, so rows that expect Movie show that the mode was
// kept or matched, and the state column tells the two apart only together with the warning.
void TestTandri::syncMapsTheRegister()
{
    QFETCH(int, value);
    QFETCH(bool, on);
    QFETCH(QString, mode);
    QFETCH(bool, warns);
    startClean();
    m_fixture->simulator()->setValue(VcpTandri, value);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxTandri\\] .*names no colour mode")));
    syncOnce();
    QCOMPARE(module()->state(), on);
    QCOMPARE(dualModeName(), mode);
}

void TestTandri::syncReportsPerVariant_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("Tandri turned on") << TandriModel << 0 << 0x2801 << QStringList{"4:on/1[Standard,Game]"};
    QTest::newRow("Tandri turned off") << TandriModel << 0x2801 << 0 << QStringList{"4:off/1[]"};
    QTest::newRow("Tandri mode changed") << TandriModel << 0x0301 << 0x2801
                                         << QStringList{"4:on_update_setting/1[Standard,Game]"};
    QTest::newRow("Plus turned on") << PlusModel << 0 << 0x2801 << QStringList{"32:on/1[]"};
    QTest::newRow("Plus turned off") << PlusModel << 0x2801 << 0 << QStringList{"32:off/1[]"};
    // The mode change is still synced, but Plus events carry no mode, so there is nothing to
    // report while the switch stays on.
    QTest::newRow("Plus mode changed reports nothing") << PlusModel << 0x0301 << 0x2801 << QStringList{};
    QTest::newRow("both report as Tandri") << BothModel << 0 << 0x0301 << QStringList{"4:on/1[Standard,Movie]"};
}

// The first sync brings the module to the starting value and its events are thrown away; only the
// step to the second value is judged. The stored state must follow the low byte: 0x2801 & 0xFF is
// 1, so true.
void TestTandri::syncReportsPerVariant()
{
    QFETCH(QString, model);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, events);
    startClean(model);
    m_fixture->simulator()->setValue(VcpTandri, before);
    syncOnce();
    VxDataCollection::clearRecordedEvents();
    m_fixture->simulator()->setValue(VcpTandri, after);
    syncOnce();
    QCOMPARE(tandriEvents(), events);
    QCOMPARE(stored(QStringLiteral("state")).toBool(), (after & 0xFF) != 0);
}

void TestTandri::firstConnectionReportsOn_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("Tandri") << TandriModel << QStringList{"4:on/5[Standard,Game]"};
    QTest::newRow("Tandri Plus") << PlusModel << QStringList{"32:on/5[]"};
}

// The register is on before the start, so the first read meets a monitor without a stored version.
// The later sync sees the same value and must not report it again.
void TestTandri::firstConnectionReportsOn()
{
    QFETCH(QString, model);
    QFETCH(QStringList, events);
    prepare(model, false);
    m_fixture->simulator()->setValue(VcpTandri, 0x2801);
    m_fixture->start();
    QCOMPARE(tandriEvents(), events);
    VxDataCollection::clearRecordedEvents();
    syncOnce();
    QCOMPARE(tandriEvents(), QStringList{});
}

// The register really holds Game switched on, so a read that got through despite the failure would
// show up as a changed state, mode and event.
void TestTandri::failedReadChangesNothing()
{
    startClean();
    m_fixture->simulator()->setValue(VcpTandri, 0x2801);
    m_fixture->simulator()->setFailing(VcpTandri, true);
    syncOnce();
    QCOMPARE(module()->state(), false);
    QCOMPARE(dualModeName(), QStringLiteral("Movie"));
    QCOMPARE(tandriEvents(), QStringList{});
}

void TestTandri::modeChoiceWritesOnlyWhileOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("off: kept, not written") << false << QList<int>{};
    QTest::newRow("on: the mode's on-code") << true << QList<int>{0x2801};
}

// Turning on first writes 0x0301 for Movie, which is cleared from the transcript so that only the
// write for Game is left: 0x28 in the high byte and 1 in the low byte give 0x2801. While off, the
// choice is still stored and signalled once, but the register stays untouched.
void TestTandri::modeChoiceWritesOnlyWhileOn()
{
    QFETCH(bool, on);
    QFETCH(QList<int>, writes);
    startClean();
    if (on) {
        module()->setState(true);
        m_fixture->settle();
        m_fixture->clearTranscript();
    }
    QSignalSpy changed(module(), &VxTandri::currentDualModeChanged);
    module()->setCurrentDualMode(mode(QStringLiteral("Game")));
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpTandri), writes);
    QCOMPARE(dualModeName(), QStringLiteral("Game"));
    QCOMPARE(stored(QStringLiteral("mode")).toString(), QStringLiteral("Game"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_fixture->simulator()->value(VcpTandri) & 0xFF, on ? 1 : 0);
}

void TestTandri::refusedModesPostNothing_data()
{
    QTest::addColumn<QString>("name"); // empty: null

    QTest::newRow("null") << QString();
    QTest::newRow("not Tandri-capable") << QStringLiteral("Standard");
}

// Standard exists in the colour mode list but has no Tandri code, so it takes a different way to
// the refusal than null. The missing "mode" key also shows that the default, Movie, is not stored
// by the start.
void TestTandri::refusedModesPostNothing()
{
    QFETCH(QString, name);
    startClean();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxTandri\\] setCurrentDualMode refused")));
    module()->setCurrentDualMode(name.isEmpty() ? nullptr : mode(name));
    m_fixture->settle();
    QCOMPARE(dualModeName(), QStringLiteral("Movie"));
    QCOMPARE(m_fixture->writesTo(VcpTandri), QList<int>{});
    QVERIFY(!stored(QStringLiteral("mode")).isValid());
}

void TestTandri::onThenOffEndsOff()
{
    startClean();
    // Holding the queue keeps both requests pending until the second has been made, so the test
    // covers the later request winning and does not depend on how fast the first one runs.
    m_fixture->holdQueue();
    module()->setState(true);
    module()->setState(false);
    m_fixture->releaseQueue();
    QCOMPARE(module()->state(), false);
    QCOMPARE(m_fixture->simulator()->value(VcpTandri), 0);
}

// State, storage and events follow a successful write, not the request: after a refusal the module
// still says off and the "state" key does not exist.
void TestTandri::failedWriteIsNotStored()
{
    startClean();
    m_fixture->simulator()->setFailing(VcpTandri, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxTandri\\] the monitor refused")));
    module()->setState(true);
    m_fixture->settle();
    QCOMPARE(module()->state(), false);
    QVERIFY(!stored(QStringLiteral("state")).isValid());
    QCOMPARE(tandriEvents(), QStringList{});
}

void TestTandri::startupRestoresValidValues_data()
{
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("dualMode");
    QTest::addColumn<int>("warnings");

    QTest::newRow("on with Game") << QVariant(true) << QVariant("Game") << QList<int>{0x2801} << "Game" << 0;
    // Modes are stored by name, so ePaper comes back as itself although it shares its register
    // code with Coding. Off is written as 0, without the mode's code.
    QTest::newRow("off keeps ePaper") << QVariant(false) << QVariant("ePaper") << QList<int>{0} << "ePaper" << 0;
    QTest::newRow("vanished mode falls back to the first Tandri mode")
        << QVariant(true) << QVariant("Vivid") << QList<int>{0x0301} << "Movie" << 1;
    QTest::newRow("a mode without Tandri falls back")
        << QVariant(true) << QVariant("Standard") << QList<int>{0x0301} << "Movie" << 1;
    // QVariant would convert the text "yes" to true, so this row shows that the stored type is
    // checked rather than converted. The bad state does not stop the valid mode from being
    // restored.
    QTest::newRow("state as text writes nothing") << QVariant("yes") << QVariant("Game") << QList<int>{} << "Game" << 1;
    QTest::newRow("mode as a number") << QVariant(false) << QVariant(3) << QList<int>{0} << "Movie" << 1;
    QTest::newRow("nothing stored writes nothing") << QVariant() << QVariant() << QList<int>{} << "Movie" << 0;
}

void TestTandri::startupRestoresValidValues()
{
    QFETCH(QVariant, state);
    QFETCH(QVariant, mode);
    QFETCH(QList<int>, writes);
    QFETCH(QString, dualMode);
    QFETCH(int, warnings);
    prepare();
    if (state.isValid())
        m_fixture->storeModuleSetting<VxTandri>(QStringLiteral("state"), state);
    if (mode.isValid())
        m_fixture->storeModuleSetting<VxTandri>(QStringLiteral("mode"), mode);
    // One ignoreMessage call accounts for one message, and a message that never comes fails the
    // test, so the loop checks the number of warnings as well as their text.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VxTandri.*stored")));
    // With syncing on, the register would be a second source for state and mode; without it the
    // result comes from the stored values alone.
    m_fixture->setAutoSync(false);
    m_fixture->start();
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpTandri), writes);
    QCOMPARE(dualModeName(), dualMode);
}

void TestTandri::colourModeChangeReportsOnlyWhileOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("on") << true << QStringList{"4:on_update_setting/0[Game,Movie]"};
    QTest::newRow("off") << false << QStringList{};
}

// Here the model's colour mode changes, not the Tandri mode, so the event pairs the new colour
// mode Game with the unchanged Movie.
void TestTandri::colourModeChangeReportsOnlyWhileOn()
{
    QFETCH(bool, on);
    QFETCH(QStringList, events);
    startClean();
    if (on) {
        module()->setState(true);
        m_fixture->settle();
    }
    VxDataCollection::clearRecordedEvents();
    m_fixture->model()->setColorMode(mode(QStringLiteral("Game")));
    m_fixture->settle();
    QCOMPARE(tandriEvents(), events);
}

// The event is compared straight after the call without settling, so it has to be recorded before
// fireExitEvent returns.
void TestTandri::exitReportsTandriOff()
{
    startClean();
    module()->setState(true);
    m_fixture->settle();
    VxDataCollection::clearRecordedEvents();
    module()->fireExitEvent();
    QCOMPARE(tandriEvents(), QStringList{"4:off/2[]"});
}

// Goes through a restore at startup, a mode choice, a switch-off and a sync, so that reads and
// writes from these different origins are covered. The transcript must not be empty, or the loop
// would pass without checking anything.
void TestTandri::noBusTrafficOnTheGuiThread()
{
    prepare();
    m_fixture->storeModuleSetting<VxTandri>(QStringLiteral("state"), true);
    m_fixture->start();
    module()->setCurrentDualMode(mode(QStringLiteral("ePaper")));
    module()->setState(false);
    syncOnce();
    const auto transcript = m_fixture->transcript();
    QVERIFY(!transcript.isEmpty());
    for (const auto &transaction : transcript)
        QVERIFY(!transaction.guiThread);
}

void TestTandri::withoutColourModesNothingIsWritten()
{
    prepare(EmptyModel);
    // The monitor shows Tandri on, which the first sync adopts; the stored on goes out without a mode.
    m_fixture->simulator()->setRegister(VcpTandri, 1, 0xFFFF);
    m_fixture->storeModuleSetting<VxTandri>(QStringLiteral("state"), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxTandri\\] apply: .*no Tandri mode")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names no colour mode")));
    m_fixture->start();
    QCOMPARE(module()->state(), true);
    QCOMPARE(module()->currentDualMode(), nullptr);
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpTandri), QList<int>{});
    // Index 1 is the place of the Tandri mode name in the event parameters, after the colour mode.
    // It has to stay empty, not crash, when there is no mode.
    QCOMPARE(module()->parametersStrings().value(1), QString());
    // Expected from the later switch-on, which is refused for want of a mode. That is why the only
    // write is the 0 of the switch-off and the module ends up off.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("m_currentDualMode is null in setState")));
    module()->setState(false); // stored on, so "off" is a change: it needs no mode
    m_fixture->settle();
    module()->setState(true);
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpTandri), QList<int>{0});
    QCOMPARE(module()->state(), false);
}

void TestTandri::stateKeysOfTandriAndPivotStayApart_data()
{
    QTest::addColumn<bool>("tandriOn");
    QTest::addColumn<bool>("pivotOn");

    QTest::newRow("Tandri on, auto pivot off") << true << false;
    QTest::newRow("Tandri off, auto pivot on") << false << true;
}

// Both modules use the key "state", kept apart by the module name. The rows give them opposite
// values, so reading or writing the other module's key would show. Flipping the pivot afterwards
// checks the same for storing.
void TestTandri::stateKeysOfTandriAndPivotStayApart()
{
    QFETCH(bool, tandriOn);
    QFETCH(bool, pivotOn);
    m_fixture->setMonitor(EmptyModel, TandriSerial);
    m_fixture->addModule<VxTandri>();
    m_fixture->addModule<VxAutoPivot>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxTandri>(QStringLiteral("state"), tandriOn);
    m_fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("state"), pivotOn);
    m_fixture->setAutoSync(false);
    if (tandriOn)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("\\[VxTandri\\] apply: .*no Tandri mode")));
    m_fixture->start();
    // Each module read its own switch: Tandri's off goes to the monitor, its on waits for a mode.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpTandri),
             tandriOn ? QList<int>{} : QList<int>{0});
    QCOMPARE(m_fixture->module<VxAutoPivot>()->state(), pivotOn);
    m_fixture->module<VxAutoPivot>()->setState(!pivotOn);
    QCOMPARE(stored(QStringLiteral("state")).toBool(), tandriOn);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxAutoPivot"), QStringLiteral("state")).toBool(), !pivotOn);
}

// TestTandri declares Q_OBJECT inside a .cpp file, so the moc output has to be included below,
// after the class definition.
VISTREL_TEST_MAIN(TestTandri)
#include "tst_tandri.moc"
