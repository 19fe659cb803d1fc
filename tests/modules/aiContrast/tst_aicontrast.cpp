/*
 * Runs the contrast module against a simulated monitor and checks what it writes to register 0xF3,
 * what it reads back, and which state it keeps, stores and signals. A test describes the monitor
 * with prepare(), may add stored settings or failures, and then starts the fixture, which brings
 * up the module. After that it acts through the module or changes the simulator directly, lets the
 * queued work run with settle() or a poll, and compares the transcript with the module's state.
 * Stored settings and simulated failures that concern the start-up must be in place before the
 * start.
 */
#include "VxAiContrast.h"

#include <ModuleTestFixture.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

using NameType = VxAiContrast::AiContrastDisplayNameType;

namespace {

const QString Serial = QStringLiteral("AC0001");
const QString AiContrastModel = QStringLiteral("VXAICON1");
const QString LocalContrastModel = QStringLiteral("VXAICON2");
// A model whose schema switches the function off; its simulated monitor has no 0xF3 register at
// all.
const QString FunctionOffModel = QStringLiteral("VXAICON4");

// The register holding the contrast state: 1 is on and 0 is off. Other values are treated as
// unknown.
constexpr quint8 VcpAiContrast = 0xF3;
constexpr quint8 VcpColorMode = 0xDC;
constexpr int StandardMode = 0x0F; // allows local contrast
constexpr int SrgbMode = 0x0A;     // does not

} // namespace

class TestAiContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so registers, stored
    // settings and transcript start fresh each time.
    void init() { m_fixture = std::make_unique<ModuleTestFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void schemaCategories_data();
    void schemaCategories();
    void requestsEndAtTheNewest_data();
    void requestsEndAtTheNewest();
    void requestAfterTheFirstRanWritesBoth();
    void failedWriteKeepsTheState();
    void modelWithoutTheFunctionWritesNothing();
    void syncAdoptsOnlyOnAndOff_data();
    void syncAdoptsOnlyOnAndOff();
    void colorModeGatesTheSync();
    void colorModeChangeResyncsAtOnce();
    void startupWritesOnlyAStoredState_data();
    void startupWritesOnlyAStoredState();
    void firstConnectionAdoptsTheMonitor();

private:
    /** Describes the monitor: `model`, 0xF3 at `value`, in picture mode `mode`; seen before unless `firstConnection`. */
    void prepare(const QString &model = AiContrastModel, int value = 0, int mode = StandardMode,
                 bool firstConnection = false);
    // Moves the fixture's time on by one sync interval, enough for one poll to come due.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    // The tests call this after start() or build(), once the fixture has created the module.
    VxAiContrast *module() const { return m_fixture->module<VxAiContrast>(); }
    // Reads the saved setting rather than the module's own state, so a test can tell a state that
    // was merely shown from one that was kept. The result is invalid when nothing was saved.
    QVariant stored() const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxAiContrast"), QStringLiteral("state"));
    }
    // Counts the reads since the transcript was last cleared. Tests clear it first, to leave out
    // the reads of the start-up.
    int readsOfF3() const
    {
        int reads = 0;
        for (const ModuleTestFixture::Transaction &transaction : m_fixture->transcript()) {
            if (transaction.code == VcpAiContrast && transaction.direction == SimulatedMonitor::Direction::Read)
                ++reads;
        }
        return reads;
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

// Sets the monitor up without starting it, so the caller can still add settings or failures. The
// model comes first, because it decides which registers the simulator has.
void TestAiContrast::prepare(const QString &model, int value, int mode, bool firstConnection)
{
    m_fixture->setMonitor(model, Serial);
    m_fixture->simulator()->setValue(VcpColorMode, mode);
    // A model without the function has no such register to set.
    if (m_fixture->simulator()->hasRegister(VcpAiContrast))
        m_fixture->simulator()->setValue(VcpAiContrast, value);
    m_fixture->addModule<VxAiContrast>();
    if (!firstConnection)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

// One row per kind of schema entry. The name type is checked even where the function is off, where
// it falls back to local contrast.
void TestAiContrast::schemaCategories_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<NameType>("name");
    QTest::addColumn<bool>("seeded");

    QTest::newRow("AI contrast") << AiContrastModel << true << NameType::NameAiContrast << true;
    QTest::newRow("local contrast") << LocalContrastModel << true << NameType::NameLocalContrast << true;
    QTest::newRow("type in another letter case") << "VXAICON3" << true << NameType::NameAiContrast << true;
    QTest::newRow("function switched off") << FunctionOffModel << false << NameType::NameLocalContrast << false;
}

void TestAiContrast::schemaCategories()
{
    QFETCH(QString, model);
    QFETCH(bool, enabled);
    QFETCH(NameType, name);
    QFETCH(bool, seeded);
    prepare(model);
    m_fixture->start();

    QCOMPARE(module()->aiContrastEnable(), enabled);
    QCOMPARE(module()->displayNameType(), name);
    // Reads the same value through the meta-object, the way a view would, so a missing or misnamed
    // property shows up here.
    QCOMPARE(module()->property("displayNameType").toInt(), int(name));
    QCOMPARE(m_fixture->simulator()->hasRegister(VcpAiContrast), seeded);
}

// Requests made while the queue is held collapse into one write of the newest value. In the second
// row the newest request equals the state the module still has, yet 0 is written. A lone request
// for the current state is dropped.
void TestAiContrast::requestsEndAtTheNewest_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QList<bool>>("requests");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("state");

    QTest::newRow("on") << false << QList<bool>{true} << QList<int>{1} << true;
    QTest::newRow("on then off ends off without writing on")
        << false << QList<bool>{true, false} << QList<int>{0} << false;
    QTest::newRow("off then on ends on") << true << QList<bool>{false, true} << QList<int>{1} << true;
    QTest::newRow("on twice writes once") << false << QList<bool>{true, true} << QList<int>{1} << true;
    QTest::newRow("the current state again posts nothing") << true << QList<bool>{true} << QList<int>{} << true;
}

void TestAiContrast::requestsEndAtTheNewest()
{
    QFETCH(bool, initial);
    QFETCH(QList<bool>, requests);
    QFETCH(QList<int>, writes);
    QFETCH(bool, state);
    prepare(AiContrastModel, initial ? 1 : 0);
    m_fixture->start();
    QCOMPARE(module()->state(), initial);
    // Leaves out the start-up traffic, so the writes compared below come from the requests.
    m_fixture->clearTranscript();

    // Holding the queue keeps the first request from running before the later ones are made.
    // Without it, each could be written on its own, as the next test shows.
    m_fixture->holdQueue();
    for (bool request : requests)
        module()->setState(request);
    QCOMPARE(module()->state(), initial); // nothing changes before the monitor took it
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpAiContrast), writes);
    QCOMPARE(module()->state(), state);
    QCOMPARE(m_fixture->simulator()->value(VcpAiContrast), state ? 1 : 0);
    // Saving goes with a write, so a row without writes makes no claim about the stored value.
    if (!writes.isEmpty())
        QCOMPARE(stored(), QVariant(state));
}

// The counterpart of the held queue: settle() lets the first write finish, so the second request
// finds nothing waiting to replace and both values reach the monitor, in order.
void TestAiContrast::requestAfterTheFirstRanWritesBoth()
{
    prepare();
    m_fixture->start();
    m_fixture->clearTranscript();

    module()->setState(true);
    m_fixture->settle();
    module()->setState(false);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpAiContrast), (QList<int>{1, 0}));
    QVERIFY(!module()->state());
}

void TestAiContrast::failedWriteKeepsTheState()
{
    prepare();
    m_fixture->start();
    // Connected after the start, so signals of the start-up are not counted.
    QSignalSpy changed(module(), &VxAiContrast::stateChanged);
    m_fixture->simulator()->setFailing(VcpAiContrast, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused state true")));

    module()->setState(true);
    m_fixture->settle();

    QVERIFY(!module()->state());
    QVERIFY(!stored().isValid());
    // The signal comes although the state did not change. A switch in the view has already moved
    // to on and needs it to move back.
    QCOMPARE(changed.count(), 1); // the view returns to off
    m_fixture->simulator()->setFailing(VcpAiContrast, false);
    // Were the refused request still remembered as the newest, this equal one would be dropped as
    // a repeat and the monitor would stay off.
    module()->setState(true); // the refused request is no longer the newest
    m_fixture->settle();
    QVERIFY(module()->state());
}

void TestAiContrast::modelWithoutTheFunctionWritesNothing()
{
    prepare(FunctionOffModel);
    // A state saved earlier must not lead to a write either, if the model does not have the
    // function.
    m_fixture->storeModuleSetting<VxAiContrast>(QStringLiteral("state"), true);
    m_fixture->start();
    // Announced after the start because the warning belongs to the request below, not to the
    // stored state.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no local contrast")));

    module()->setState(true);
    m_fixture->settle();
    syncOnce();

    QVERIFY(m_fixture->writesTo(VcpAiContrast).isEmpty());
    QVERIFY(!m_fixture->codesRead().contains(VcpAiContrast));
    QVERIFY(!module()->state());
}

// 1 and 0 are taken over; an unknown value or a failed read leaves the state as it was. An empty
// warning means the row does not announce one.
void TestAiContrast::syncAdoptsOnlyOnAndOff_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<int>("reported"); // -1: the read fails
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("warning");

    QTest::newRow("switched on at the monitor") << false << 1 << true << "";
    QTest::newRow("switched off at the monitor") << true << 0 << false << "";
    QTest::newRow("unknown value 2 keeps on") << true << 2 << true << "reports local contrast 2 ; keeping true";
    QTest::newRow("unknown value 2 keeps off") << false << 2 << false << "reports local contrast 2 ; keeping false";
    QTest::newRow("failed read keeps on") << true << -1 << true << "";
}

void TestAiContrast::syncAdoptsOnlyOnAndOff()
{
    QFETCH(bool, initial);
    QFETCH(int, reported);
    QFETCH(bool, state);
    QFETCH(QString, warning);
    prepare(AiContrastModel, initial ? 1 : 0);
    m_fixture->start();
    QSignalSpy changed(module(), &VxAiContrast::stateChanged);
    if (reported < 0)
        m_fixture->simulator()->setFailing(VcpAiContrast, true);
    else
        m_fixture->simulator()->setRegister(VcpAiContrast, reported, 2);
    // Escaped, so the expected text is matched literally and not as a pattern.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    syncOnce();

    QCOMPARE(module()->state(), state);
    // Exactly one signal for a change, none when the state is kept.
    QCOMPARE(changed.count(), state == initial ? 0 : 1);
    if (state != initial)
        QCOMPARE(stored(), QVariant(state));
}

// In a picture mode that does not allow the function, the poll must not read the register at all.
// The simulator is switched to 1 behind the module's back, so a read would show up in the state
// too.
void TestAiContrast::colorModeGatesTheSync()
{
    prepare(AiContrastModel, 0, SrgbMode);
    m_fixture->start();
    m_fixture->clearTranscript();
    m_fixture->simulator()->setValue(VcpAiContrast, 1);

    syncOnce();
    syncOnce();

    QCOMPARE(readsOfF3(), 0);
    QVERIFY(!module()->state());
}

void TestAiContrast::colorModeChangeResyncsAtOnce()
{
    prepare(AiContrastModel, 0, SrgbMode);
    m_fixture->start();
    // With the poll off, the one read counted below can come from nothing but the change of mode.
    module()->setSyncEnable(false); // the re-sync of a new mode runs whatever the poll does
    m_fixture->simulator()->setValue(VcpAiContrast, 1);
    m_fixture->clearTranscript();

    m_fixture->model()->setColorMode(m_fixture->model()->getColorModeByName(QStringLiteral("Standard")));
    m_fixture->settle();

    QCOMPARE(readsOfF3(), 1);
    QVERIFY(module()->state());
}

// A saved on or off is written even if the monitor already has that value, as with the stored off
// over a register at 0, and even in a mode where the poll is held back. The refused row still
// lists 1, because the attempt is in the transcript, but no signal follows.
void TestAiContrast::startupWritesOnlyAStoredState_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("storedState");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("emitted");

    QTest::newRow("stored on") << AiContrastModel << StandardMode << QVariant(true) << false << QList<int>{1} << 1;
    QTest::newRow("stored off") << AiContrastModel << StandardMode << QVariant(false) << false << QList<int>{0} << 1;
    QTest::newRow("stored on in a mode without the function")
        << AiContrastModel << SrgbMode << QVariant(true) << false << QList<int>{1} << 1;
    QTest::newRow("nothing stored for the module")
        << AiContrastModel << StandardMode << QVariant() << false << QList<int>{} << 0;
    QTest::newRow("stored text that is no on/off")
        << AiContrastModel << StandardMode << QVariant(QStringLiteral("maybe")) << false << QList<int>{} << 0;
    QTest::newRow("refused write signals nothing")
        << AiContrastModel << SrgbMode << QVariant(true) << true << QList<int>{1} << 0;
    QTest::newRow("model without the function")
        << FunctionOffModel << StandardMode << QVariant(true) << false << QList<int>{} << 0;
}

void TestAiContrast::startupWritesOnlyAStoredState()
{
    QFETCH(QString, model);
    QFETCH(int, mode);
    QFETCH(QVariant, storedState);
    QFETCH(bool, failing);
    QFETCH(QList<int>, writes);
    QFETCH(int, emitted);
    prepare(model, 0, mode);
    // Another module setting makes the monitor one seen before, so the start-up applies.
    m_fixture->storeModuleSetting<VxAiContrast>(QStringLiteral("unrelated"), 1);
    if (storedState.isValid())
        m_fixture->storeModuleSetting<VxAiContrast>(QStringLiteral("state"), storedState);
    // Failures and expected warnings must be set before build(), since the start-up work produces
    // them.
    m_fixture->simulator()->setFailing(VcpAiContrast, failing);
    if (failing)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused the stored state true")));
    if (storedState.typeId() == QMetaType::QString)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored state .*maybe")));
    // build() creates the module but leaves its start-up work to settle(), which gives the spy
    // time to connect in between. With start() the signal would be over before the spy existed.
    m_fixture->build();
    QSignalSpy changed(module(), &VxAiContrast::stateChanged);
    m_fixture->settle();

    // Looks at the start-up transcript alone, so the writes are those made on the module's own
    // account.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpAiContrast), writes);
    QCOMPARE(changed.count(), emitted);
}

// On a first connection the monitor leads: its on state is taken over and saved, and nothing is
// written to it. The last argument of prepare() keeps it from storing a connected version.
void TestAiContrast::firstConnectionAdoptsTheMonitor()
{
    prepare(AiContrastModel, 1, StandardMode, true);
    m_fixture->start();

    QVERIFY(m_fixture->writesTo(VcpAiContrast).isEmpty());
    QVERIFY(module()->state());
    QCOMPARE(stored(), QVariant(true));
}

VISTREL_TEST_MAIN(TestAiContrast)
#include "tst_aicontrast.moc"
