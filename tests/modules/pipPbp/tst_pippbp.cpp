/*
 * Exercises the VxPipPbp module against a simulated monitor, from the user's request or the
 * monitor's own menu down to the bus writes, stored settings, signals and usage events. Each case
 * sets up a monitor and settings through ModuleTestFixture, starts the model, acts on the module
 * and then lets the model's queue run before it checks the result. Bus work runs on that queue and
 * not on the GUI thread, so the cases hold, release or settle the queue to fix the order of
 * events. ProbedBus injects work in the middle of a transaction, and SignalRecorder keeps the
 * order of signals across threads. Most cases are table-driven: a _data function fills the rows
 * and its partner runs once for each row.
 */
#include "VxPipPbp.h"

#include <ModuleTestFixture.h>
#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxInputSource.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString Serial = QStringLiteral("PP0001");
// Every layout, the audio choice and swap; inputs DisplayPort (main), HDMI1, HDMI2, USB-C (DVI off).
const QString AllModel = QStringLiteral("VXPIPALL");
// With no capability flag set, the module stays in its default PIP layout and refuses to turn on.
const QString NoneModel = QStringLiteral("VXPIPNONE");
const QString WideModel = QStringLiteral("VXPIPWIDE"); // 3:1 and 2:1, audio and swap
// Lacks PiP and the audio choice, so values that are valid on AllModel are refused here: layout 1
// and audio source 5.
const QString QuadModel = QStringLiteral("VXPIPQUAD"); // 5:9 and four windows
const QString PipOnlyModel = QStringLiteral("VXPIPONLY");

// The main window's input. A swap exchanges it with the PiP window's input.
constexpr quint8 VcpInput = 0x60;
// 0 is off, and any other valid value is the layout itself: 1 PiP, 2 PbP, 5 four windows, 6 5:9, 7
// 3:1, 8 2:1. Values 3 and 4 are no layouts, so 3 serves as the bad value in several rows. Turning
// on and changing the layout are therefore the same kind of write.
constexpr quint8 VcpMode = 0x7D;
// Chooses the window that the next VcpWindow access is about: 0x200, 0x400 or 0x800 for the three
// sub-windows, 0 for none. Layouts with a single sub-window use 0x200.
constexpr quint8 VcpSelect = 0xA5;
// Has no meaning by itself: it reads or writes the input of the window selected last through
// VcpSelect. Anything that selects another window between a select and its read changes whose
// input the read returns.
constexpr quint8 VcpWindow = 0x7E;
constexpr quint8 VcpSwap = 0x7F;
// Two values in one register: the corner in the high byte and the size in the low byte. 0x0102 is
// corner 1 (lower right) with size 2 (large). Changing one of them has to write the other along
// with it.
constexpr quint8 VcpSizePosition = 0x80;
// 4 is the value the module starts with and 5 is the sub-window; 6 serves as the invalid value.
constexpr quint8 VcpAudio = 0xF5;

constexpr int DisplayPort = 0x0F;
constexpr int Hdmi1 = 0x11;
constexpr int Hdmi2 = 0x12;
constexpr int UsbC = 0x13;
// Used wherever a window has to report, or be given, an input that the module cannot map to a
// name.
constexpr int DSub = 0x01; // no input of the test models

using Write = QPair<int, int>; // code, value
using Writes = QList<Write>;
using Action = std::function<void(VxPipPbp *)>;
using Spoil = std::function<void(SimulatedMonitor *)>;

// The module's usage events as "<on|off|value>/<source>[texts]".
QStringList pipEvents()
{
    // The value, the source and the parameters end up in one string, so a row can state a whole
    // event, such as "on/1[pip,M,BL]". In the rows below, source 1 comes from a sync, 0 from
    // closing the page and 5 from the first connection.
    return UsageEventFilter()
        .action(VxDataCollection::ACT_PIP_PBP)
        .texts(QStringLiteral("{value}/{source}[{parameters}]"));
}

// Reduces a transcript to its writes as code and value pairs, in bus order. Reads drop out, so the
// expected lists need not mention what a sync reads.
Writes writesOf(const QList<SimulatedMonitor::Transaction> &transactions)
{
    Writes writes;
    for (const auto &transaction : ModuleTestFixture::writesIn(transactions))
        writes.append({transaction.code, transaction.value});
    return writes;
}

/** The monitor's bus with a look at each transaction as it starts (on the model's queue). */
class ProbedBus final : public DdcTransport
{
public:
    // Wraps the transport the fixture made and shares its ownership, so the wrapper can take its
    // place in the monitor info while the simulator behind it keeps answering.
    explicit ProbedBus(std::shared_ptr<DdcTransport> bus)
        : m_bus(std::move(bus))
    {
    }

    bool getVCP(quint8 code, int &current, int &maximum) override
    {
        // The probe runs before the call is forwarded. Work it posts is thus already queued while
        // this transaction is still in progress, which is the moment the sync tests want to hit.
        if (probe)
            probe(code, false);
        return m_bus->getVCP(code, current, maximum);
    }

    bool setVCP(quint8 code, int value) override
    {
        // The same moment as in getVCP; the second argument tells the probe that this is a write.
        if (probe)
            probe(code, true);
        return m_bus->setVCP(code, value);
    }

    std::function<void(quint8 code, bool write)> probe; // set while the queue is idle

private:
    const std::shared_ptr<DdcTransport> m_bus;
};

/** Records the module's own signals in emission order, from any thread. */
class SignalRecorder : public QObject
{
public:
    // Connects to the module's signals at construction, so it has to exist before the action whose
    // signals are of interest. Signals emitted earlier are not recorded.
    explicit SignalRecorder(VxPipPbp *module)
    {
        watch(module, &VxPipPbp::isPbpModeChanged, "isPbpModeChanged");
        watch(module, &VxPipPbp::stateAboutToBeChanged, "stateAboutToBeChanged");
        watch(module, &VxPipPbp::stateChanged, "stateChanged");
        watch(module, &VxPipPbp::modeAboutToBeChanged, "modeAboutToBeChanged");
        watch(module, &VxPipPbp::modeChanged, "modeChanged");
        watch(module, &VxPipPbp::pipSourceChanged, "pipSourceChanged");
        watch(module, &VxPipPbp::pipSizeChanged, "pipSizeChanged");
        watch(module, &VxPipPbp::pipPositionChanged, "pipPositionChanged");
        watch(module, &VxPipPbp::pbpSourceChanged, "pbpSourceChanged");
        watch(module, &VxPipPbp::pbp5_9SourceChanged, "pbp5_9SourceChanged");
        watch(module, &VxPipPbp::pbp3_1SourceChanged, "pbp3_1SourceChanged");
        watch(module, &VxPipPbp::pbp2_1SourceChanged, "pbp2_1SourceChanged");
        watch(module, &VxPipPbp::pbp4SourceListChanged, "pbp4SourceListChanged");
        watch(module, &VxPipPbp::pbpAudioSourceChanged, "pbpAudioSourceChanged");
        watch(module, &VxPipPbp::swapped, "swapped");
    }
    QStringList names() const
    {
        // Signals are appended from the model's queue as well as from the GUI thread, so the list
        // is copied out under the lock.
        QMutexLocker lock(&m_mutex);
        return m_names;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_names.clear();
    }

private:
    // A template because the signals may differ in signature. The lambda takes no arguments, which
    // Qt accepts for a signal with any parameters.
    template<typename Signal>
    void watch(VxPipPbp *module, Signal signal, const char *name)
    {
        // Direct: the AboutToBe signals come from the model's queue.
        connect(
            module, signal, this,
            [this, name] {
                // Runs on whichever thread emits. With a queued connection, signals from the queue
                // would arrive later than those emitted on the GUI thread, and the recorded order
                // would be wrong.
                QMutexLocker lock(&m_mutex);
                m_names.append(QString::fromLatin1(name));
            },
            Qt::DirectConnection);
    }

    // Mutable so that the const names() can lock it.
    mutable QMutex m_mutex;
    QStringList m_names;
};

} // namespace

// QTest columns travel through QVariant, so the two std::function types have to be declared as
// metatypes, and at global scope. Writes needs no such line, as Qt handles QList and QPair of
// known types by itself.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Spoil)

class TestPipPbp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() and cleanup() around every data row, not just around every function, so
    // no row sees the settings or monitor state of another.
    void init();
    void cleanup();

    void schemaSetsCapabilitiesAndFirstMode_data();
    void schemaSetsCapabilitiesAndFirstMode();
    void parametersDescribeTheLayout_data();
    void parametersDescribeTheLayout();
    void settersWriteTheirBusSequence_data();
    void settersWriteTheirBusSequence();
    void burstsEndAtTheLastChoice_data();
    void burstsEndAtTheLastChoice();
    void refusedInputPostsNothing_data();
    void refusedInputPostsNothing();
    void failedWritesChangeNothing_data();
    void failedWritesChangeNothing();
    void fourWindowChoicesForTwoWindowsBothLand();
    void syncMirrorsTheReportedLayout_data();
    void syncMirrorsTheReportedLayout();
    void syncKeepsFieldsOnBadReadings_data();
    void syncKeepsFieldsOnBadReadings();
    void userWriteWaitsForOneSyncTransaction_data();
    void userWriteWaitsForOneSyncTransaction();
    void userWriteBetweenSelectAndReadDropsTheSync();
    void firstConnectionReportsTheFunctionOn();
    void startupRestoresOnlyValidValues_data();
    void startupRestoresOnlyValidValues();
    void newMonitorIsNotWrittenTo();
    void signalsComeInTheirOrder_data();
    void signalsComeInTheirOrder();
    void aboutToBeComesOnTheQueueBeforeTheWrite_data();
    void aboutToBeComesOnTheQueueBeforeTheWrite();
    void forceOpenPbpOpensAPbpLayout_data();
    void forceOpenPbpOpensAPbpLayout();
    void pageCloseReportsLayoutChanges_data();
    void pageCloseReportsLayoutChanges();
    void swapFollowsTheMonitor();
    void noBusTrafficOnTheGuiThread();
    void simulatedMonitorLatchesTheWindow();

private:
    // Sets up the monitor and modules without starting them, so a test can still store settings or
    // change the monitor. With seen false, the monitor counts as connected for the first time.
    void prepare(const QString &model = AllModel, bool seen = true);
    // For tests of what happens after start-up: it starts the model and forgets what the start-up
    // wrote and reported.
    void startClean(const QString &model = AllModel);
    // Moves the fixture's time on by exactly one sync interval, which lets one periodic sync run.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxPipPbp *module() const { return m_fixture->module<VxPipPbp>(); }
    SimulatedPipPbp *monitorPip() const { return m_fixture->simulator()->pipPbp(); }
    // Reads the persisted value rather than the module's field. The result is an invalid QVariant
    // when nothing was stored, which the tests use to show that a refused value left no trace.
    QVariant stored(const QString &key) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxPipPbp"), key);
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestPipPbp::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    // The recorded events are static and outlive the fixture, so they are cleared separately.
    VxDataCollection::clearRecordedEvents();
}

void TestPipPbp::cleanup()
{
    // The fixture goes first, so events recorded during its teardown are cleared too.
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

void TestPipPbp::prepare(const QString &model, bool seen)
{
    m_fixture->setMonitor(model, Serial);
    // Must come before VxPipPbp: the factory below looks this module up by its name and hands it
    // to the constructor.
    m_fixture->addModule<VxInputSource>();
    m_fixture->addModule([](VxMonitorModel *model) {
        return new VxPipPbp(model, static_cast<VxInputSource *>(model->module(QStringLiteral("VxInputSource"))));
    });
    // Storing the current package version marks the monitor as already known. Without it the
    // start-up follows the first-connection path, which reports an active function with source 5
    // and does not write the off state.
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestPipPbp::startClean(const QString &model)
{
    prepare(model);
    m_fixture->start();
    // The order matters: the transcript and events are cleared after start(), so what they hold
    // later was caused by the test's own action.
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
}

// --- capabilities ----------------------------------------------------------------------------

void TestPipPbp::schemaSetsCapabilitiesAndFirstMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("flags"); // pip pbp 5:9 x4 3:1 2:1 audio swap, as 0/1
    QTest::addColumn<int>("firstMode");
    QTest::addColumn<bool>("atLeastOnePbp");

    // The flags read from left to right in the order given at the column. "00001111" on the wide
    // model is 3:1, 2:1, audio and swap. The first layout is the one the module holds when nothing
    // is stored.
    QTest::newRow("everything") << AllModel << "11111111" << int(VxPipPbp::PIP) << true;
    QTest::newRow("nothing keeps PIP and no flag") << NoneModel << "00000000" << int(VxPipPbp::PIP) << false;
    QTest::newRow("3:1 and 2:1 start in 3:1") << WideModel << "00001111" << int(VxPipPbp::PBP3_1) << true;
    QTest::newRow("5:9 and four windows start in four windows")
        << QuadModel << "00110000" << int(VxPipPbp::PBP4) << true;
    QTest::newRow("PiP alone is no PbP") << PipOnlyModel << "10000001" << int(VxPipPbp::PIP) << false;
}

void TestPipPbp::schemaSetsCapabilitiesAndFirstMode()
{
    QFETCH(QString, model);
    QFETCH(QString, flags);
    QFETCH(int, firstMode);
    QFETCH(bool, atLeastOnePbp);
    prepare(model);
    m_fixture->start();
    VxPipPbp *pip = module();
    // Joins the eight getters into one string, so a failing comparison shows all the flags at once
    // instead of the first that differs.
    const QString actual = QString::fromLatin1("%1%2%3%4%5%6%7%8")
                               .arg(int(pip->pipEnable()))
                               .arg(int(pip->pbpEnable()))
                               .arg(int(pip->pbp5_9Enable()))
                               .arg(int(pip->pbp4Enable()))
                               .arg(int(pip->pbp3_1Enable()))
                               .arg(int(pip->pbp2_1Enable()))
                               .arg(int(pip->pbpAudioSourceEnable()))
                               .arg(int(pip->swapPipPbpEnable()));
    QCOMPARE(actual, flags);
    QCOMPARE(pip->modeValue(), firstMode);
    QCOMPARE(pip->atLeastOnePbpEnable(), atLeastOnePbp);
    // The caller owns the returned tasks, hence the unique_ptr. A module that is not offered
    // returns null, and the next check expects the simulator to have no PiP/PbP part in the same
    // case.
    std::unique_ptr<VxSyncTasks> tasks(pip->syncPeriodically());
    QCOMPARE(tasks != nullptr, pip->isOffered());
    QCOMPARE(m_fixture->simulator()->pipPbp() != nullptr, pip->isOffered());
}

void TestPipPbp::parametersDescribeTheLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("texts");

    // Sizes 0, 1, 2 read S, M, L. Corners 0, 1, 3 read TR, BR, BL, and corner 2, the default,
    // reads TL.
    QTest::newRow("PiP large lower left") << 1 << 2 << 3 << QStringList{"pip", "L", "BL"};
    QTest::newRow("PiP small upper right") << 1 << 0 << 0 << QStringList{"pip", "S", "TR"};
    QTest::newRow("PiP medium lower right") << 1 << 1 << 1 << QStringList{"pip", "M", "BR"};
    // Stores the same size and corner as the first row to show that they are left out, as "n/a",
    // once the layout is not PiP.
    QTest::newRow("PbP") << 2 << 2 << 3 << QStringList{"pbp2", "n/a", "n/a"};
    QTest::newRow("four windows") << 5 << 0 << 0 << QStringList{"pbp4", "n/a", "n/a"};
    QTest::newRow("5:9") << 6 << 0 << 0 << QStringList{"pbp5:9", "n/a", "n/a"};
    QTest::newRow("3:1") << 7 << 0 << 0 << QStringList{"pbp3:1", "n/a", "n/a"};
    QTest::newRow("2:1") << 8 << 0 << 0 << QStringList{"pbp2:1", "n/a", "n/a"};
}

void TestPipPbp::parametersDescribeTheLayout()
{
    QFETCH(int, mode);
    QFETCH(int, size);
    QFETCH(int, position);
    QFETCH(QStringList, texts);
    prepare();
    // Stored before start() because the module picks the values up while starting; the texts then
    // come from the restored fields.
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("mode"), mode);
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("pipSize"), size);
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("pipPosition"), position);
    m_fixture->start();
    QCOMPARE(module()->parametersStrings(), texts);
}

// --- user requests ---------------------------------------------------------------------------

void TestPipPbp::settersWriteTheirBusSequence_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Writes>("writes"); // the first writes after the request

    // Nothing is stored, so turning on uses the model's first layout, PiP, and writes 1.
    QTest::newRow("turn on in PiP") << false << Action([](VxPipPbp *p) { p->setState(true); }) << Writes{{VcpMode, 1}};
    QTest::newRow("turn off clears the window select")
        << true << Action([](VxPipPbp *p) { p->setState(false); }) << Writes{{VcpMode, 0}, {VcpSelect, 0}};
    // While off, a new layout stays in the module. Writing it would turn the function on, since
    // the layout and the on state share one register.
    QTest::newRow("layout while off writes nothing")
        << false << Action([](VxPipPbp *p) { p->setMode(VxPipPbp::PBP4); }) << Writes{};
    QTest::newRow("layout while on") << true << Action([](VxPipPbp *p) { p->setMode(VxPipPbp::PBP3_1); })
                                     << Writes{{VcpMode, 7}};
    // An input takes two writes: the select first, then the input. In the opposite order the input
    // would go to whichever window was selected before.
    QTest::newRow("PiP input selects 0x200")
        << false << Action([](VxPipPbp *p) { p->setPipSource(QStringLiteral("USB-C")); })
        << Writes{{VcpSelect, 0x200}, {VcpWindow, UsbC}};
    QTest::newRow("5:9 input selects 0x200")
        << false << Action([](VxPipPbp *p) { p->setPbp5_9Source(QStringLiteral("HDMI2")); })
        << Writes{{VcpSelect, 0x200}, {VcpWindow, Hdmi2}};
    QTest::newRow("2:1 input") << false
                               << Action([](VxPipPbp *p) { p->setPbp2_1Source(QStringLiteral("DisplayPort")); })
                               << Writes{{VcpSelect, 0x200}, {VcpWindow, DisplayPort}};
    // Corner 2 is upper left and size 2 is large, so the combined value is 0x200 + 0x02 = 0x202.
    // The corner was not asked for but has to be sent with the size.
    QTest::newRow("large keeps the upper-left corner")
        << false << Action([](VxPipPbp *p) { p->setPipSize(VxPipPbp::PIPLarge); }) << Writes{{VcpSizePosition, 0x202}};
    // Corner 1 with the untouched size 0 gives 0x100.
    QTest::newRow("lower right keeps the small size")
        << false << Action([](VxPipPbp *p) { p->setPipPosition(VxPipPbp::PIPLowerRight); })
        << Writes{{VcpSizePosition, 0x100}};
    QTest::newRow("audio from the right")
        << false << Action([](VxPipPbp *p) { p->setPbpAudioSource(VxPipPbp::AudioSourceSubWindow); })
        << Writes{{VcpAudio, 5}};
    // The middle one of the three selectable windows, so the select value is 0x400 and not 0x200.
    QTest::newRow("bottom-left window") << false << Action([](VxPipPbp *p) {
        p->setPbp4Source(VxPipPbp::WindowSelectPBP3, QStringLiteral("USB-C"));
    }) << Writes{{VcpSelect, 0x400}, {VcpWindow, UsbC}};
    QTest::newRow("swap while on") << true << Action([](VxPipPbp *p) { p->swapPipPbp(); }) << Writes{{VcpSwap, 1}};
    QTest::newRow("swap while off does nothing") << false << Action([](VxPipPbp *p) { p->swapPipPbp(); }) << Writes{};
}

void TestPipPbp::settersWriteTheirBusSequence()
{
    QFETCH(bool, startOn);
    QFETCH(Action, action);
    QFETCH(Writes, writes);
    startClean();
    if (startOn) {
        // Turning on writes to the bus as well, so the test settles and clears the transcript
        // before the action under test.
        module()->setState(true);
        m_fixture->settle();
        m_fixture->clearTranscript();
    }
    action(module());
    m_fixture->settle();
    const Writes actual = writesOf(m_fixture->transcript());
    // Compares the beginning only, because more writes may follow the request, such as the window
    // selects of a sync. An expected {Mode 0, Select 0} matches even if further selects come after
    // it.
    QCOMPARE(actual.mid(0, writes.size()), writes);
    // With an empty expectation, mid(0, 0) equals it whatever was written, so these rows compare
    // the whole list.
    if (writes.isEmpty())
        QCOMPARE(actual, Writes{});
}

void TestPipPbp::burstsEndAtTheLastChoice_data()
{
    QTest::addColumn<Action>("burst");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<Writes>("writes");

    // The first write already has to be 0. If the request to turn on had also reached the bus, the
    // list would begin with {Mode, 1} and the comparison would fail.
    QTest::newRow("on then off ends off") << Action([](VxPipPbp *p) {
        p->setState(true);
        p->setState(false);
    }) << "state" << QVariant(false) << Writes{{VcpMode, 0}, {VcpSelect, 0}};
    // Corner 2 with size 1 gives 0x201. The large size in between would show up as 0x202 at the
    // start of the list.
    QTest::newRow("three sizes write the last") << Action([](VxPipPbp *p) {
        p->setPipSize(VxPipPbp::PIPMedium);
        p->setPipSize(VxPipPbp::PIPLarge);
        p->setPipSize(VxPipPbp::PIPMedium);
    }) << "pipSize" << QVariant(int(VxPipPbp::PIPMedium))
                                                << Writes{{VcpSizePosition, 0x201}};
    // The first choice must not leave its select and input pair on the bus: the list begins with
    // HDMI2 and not with USB-C.
    QTest::newRow("back to the stored input still writes it") << Action([](VxPipPbp *p) {
        p->setPbpSource(QStringLiteral("USB-C"));
        p->setPbpSource(QStringLiteral("HDMI2"));
    }) << "pbpSource" << QVariant(QStringLiteral("HDMI2")) << Writes{{VcpSelect, 0x200}, {VcpWindow, Hdmi2}};
}

void TestPipPbp::burstsEndAtTheLastChoice()
{
    QFETCH(Action, burst);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QFETCH(Writes, writes);
    startClean();
    // While the queue is held, no request of the burst can run before the last one is made.
    // Without the hold, an early request might reach the bus first and the result would depend on
    // timing.
    m_fixture->holdQueue();
    burst(module());
    m_fixture->releaseQueue();
    // The property is looked up by name, so the key column must match the Q_PROPERTY name exactly.
    // An unknown name would yield an invalid QVariant.
    QCOMPARE(module()->property(key.toLatin1()), expected);
    QCOMPARE(writesOf(m_fixture->transcript()).mid(0, writes.size()), writes);
}

void TestPipPbp::refusedInputPostsNothing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    // The table knows DVI but the model has it switched off; the next row uses an input the table
    // does not know at all. Both have to be refused.
    QTest::newRow("input listed off") << AllModel << "pipSource" << QVariant(QStringLiteral("DVI"));
    QTest::newRow("input the table lacks") << AllModel << "pbpSource" << QVariant(QStringLiteral("Composite"));
    QTest::newRow("empty input") << AllModel << "pbp3_1Source" << QVariant(QString());
    // Refused because of the model and not the number: layout 1 is valid on AllModel.
    QTest::newRow("layout not offered") << QuadModel << "mode" << QVariant(int(VxPipPbp::PIP));
    QTest::newRow("no layout at all") << AllModel << "mode" << QVariant(3);
    QTest::newRow("size past large") << AllModel << "pipSize" << QVariant(3);
    QTest::newRow("negative corner") << AllModel << "pipPosition" << QVariant(-1);
    QTest::newRow("corner past lower left") << AllModel << "pipPosition" << QVariant(4);
    QTest::newRow("audio source 6") << AllModel << "pbpAudioSource" << QVariant(6);
    // Audio source 5 is a valid number, but this model offers no audio choice.
    QTest::newRow("audio without the choice") << QuadModel << "pbpAudioSource" << QVariant(5);
    QTest::newRow("turn on without a layout") << NoneModel << "state" << QVariant(true);
}

void TestPipPbp::refusedInputPostsNothing()
{
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    startClean(model);
    const QVariant before = module()->property(property.toLatin1());
    // Also serves as a check: QTest fails the row if the announced message does not appear, so a
    // silent refusal would not pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxPipPbp\\] .*refused")));
    module()->setProperty(property.toLatin1(), value);
    m_fixture->settle();
    QCOMPARE(module()->property(property.toLatin1()), before);
    QCOMPARE(writesOf(m_fixture->transcript()), Writes{});
    // A value that was stored despite the refusal would come back at the next start, so the
    // settings are checked as well as the field.
    QVERIFY(!stored(property).isValid());
}

void TestPipPbp::failedWritesChangeNothing_data()
{
    QTest::addColumn<quint8>("failingCode");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("turning on") << VcpMode << "state" << QVariant(true);
    QTest::newRow("PiP input") << VcpWindow << "pipSource" << QVariant(QStringLiteral("USB-C"));
    // Here the first of the two writes fails. The input must not count as changed, even though the
    // window register itself would accept it.
    QTest::newRow("window select") << VcpSelect << "pbpSource" << QVariant(QStringLiteral("USB-C"));
    QTest::newRow("size") << VcpSizePosition << "pipSize" << QVariant(2);
    QTest::newRow("audio") << VcpAudio << "pbpAudioSource" << QVariant(5);
}

void TestPipPbp::failedWritesChangeNothing()
{
    QFETCH(quint8, failingCode);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    startClean();
    const QVariant before = module()->property(property.toLatin1());
    // Set after startClean(), so the start-up works normally and just the user's request meets the
    // failing code.
    m_fixture->simulator()->setFailing(failingCode, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxPipPbp\\] the monitor refused")));
    module()->setProperty(property.toLatin1(), value);
    m_fixture->settle();
    // A refused write leaves four things as they were: the field, the stored setting, the list of
    // usage events and the pause of eco locking, which must not stay on.
    QCOMPARE(module()->property(property.toLatin1()), before);
    QVERIFY(!stored(property).isValid());
    QCOMPARE(pipEvents(), QStringList{});
    QCOMPARE(m_fixture->model()->isEcoLockingPaused(), false);
}

void TestPipPbp::fourWindowChoicesForTwoWindowsBothLand()
{
    startClean();
    m_fixture->holdQueue();
    // Choices for the same window may replace each other in the queue, but these two are for
    // different windows, so one must not displace the other.
    module()->setPbp4Source(VxPipPbp::WindowSelectPBP2, QStringLiteral("USB-C"));
    module()->setPbp4Source(VxPipPbp::WindowSelectPBP4, QStringLiteral("DisplayPort"));
    m_fixture->releaseQueue();
    // The entries stand for the windows 0x200, 0x400 and 0x800 in this order. Nobody chose the
    // middle one, so it stays empty.
    QCOMPARE(module()->pbp4SourceList(), (QStringList{"USB-C", "", "DisplayPort"}));
    QCOMPARE(stored(QStringLiteral("pbp4SourceList")).toStringList(), (QStringList{"USB-C", "", "DisplayPort"}));
    QCOMPARE(monitorPip()->windowSource(0x200), UsbC);
    QCOMPARE(monitorPip()->windowSource(0x800), DisplayPort);
}

// --- the periodic sync -----------------------------------------------------------------------

void TestPipPbp::syncMirrorsTheReportedLayout_data()
{
    QTest::addColumn<bool>("startOn"); // PiP turned on by the user first
    QTest::addColumn<int>("menuMode");
    QTest::addColumn<int>("sizePosition");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("events");

    // 0x0301 is corner 3 with size 1, which gives the "M" and "BL" of the event. The change comes
    // from the monitor, so the source is 1.
    QTest::newRow("PiP turned on on the menu")
        << false << 1 << 0x0301 << "pipSize" << QVariant(int(VxPipPbp::PIPMedium)) << QStringList{"on/1[pip,M,BL]"};
    QTest::newRow("PbP turned on reads its input")
        << false << 2 << 0x0200 << "pbpSource" << QVariant(QStringLiteral("HDMI1"))
        << QStringList{"on/1[pbp2,n/a,n/a]"};
    QTest::newRow("3:1 reads its own input")
        << false << 7 << 0x0200 << "pbp3_1Source" << QVariant(QStringLiteral("HDMI1"))
        << QStringList{"on/1[pbp3:1,n/a,n/a]"};
    // The simulator starts with HDMI1, HDMI2 and USB-C on its three windows, and the list follows
    // the same order.
    QTest::newRow("four windows read all three")
        << false << 5 << 0x0200 << "pbp4SourceList" << QVariant(QStringList{"HDMI1", "HDMI2", "USB-C"})
        << QStringList{"on/1[pbp4,n/a,n/a]"};
    QTest::newRow("PbP reads the audio source")
        << false << 2 << 0x0200 << "pbpAudioSource" << QVariant(5) << QStringList{"on/1[pbp2,n/a,n/a]"};
    // The function was on before and stays on, so the event is an update and not a second "on".
    QTest::newRow("PiP to PbP on the menu is an update")
        << true << 2 << 0x0200 << "mode" << QVariant(2) << QStringList{"on_update_setting/1[pbp2,n/a,n/a]"};
    // 0x0002 is corner 0 with size 2, so the event reads "L" and "TR".
    QTest::newRow("PiP corner moved is an update")
        << true << 1 << 0x0002 << "pipPosition" << QVariant(int(VxPipPbp::PIPUpperRight))
        << QStringList{"on_update_setting/1[pip,L,TR]"};
    // An off event carries no layout, hence the empty brackets.
    QTest::newRow("turned off on the menu")
        << true << 0 << 0x0200 << "state" << QVariant(false) << QStringList{"off/1[]"};
}

void TestPipPbp::syncMirrorsTheReportedLayout()
{
    QFETCH(bool, startOn);
    QFETCH(int, menuMode);
    QFETCH(int, sizePosition);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, events);
    startClean();
    if (startOn) {
        module()->setState(true);
        m_fixture->settle();
        // Drops the event of the user's own request, so the list below holds what the sync
        // reports.
        VxDataCollection::clearRecordedEvents();
    }
    m_fixture->simulator()->setValue(VcpAudio, 5);
    m_fixture->simulator()->setValue(VcpSizePosition, sizePosition);
    m_fixture->simulator()->setValue(VcpMode, menuMode);
    // The AboutToBe signals announce a write the module is going to make. A change that came from
    // the monitor's menu involves no such write, so both counts must stay 0.
    QSignalSpy aboutToBe(module(), &VxPipPbp::stateAboutToBeChanged);
    QSignalSpy modeAboutToBe(module(), &VxPipPbp::modeAboutToBeChanged);
    syncOnce();
    QCOMPARE(module()->property(property.toLatin1()), value);
    QCOMPARE(module()->state(), menuMode != 0);
    // The mirrored value is persisted too, so the next start restores what the user chose on the
    // monitor.
    QCOMPARE(stored(property), value);
    QCOMPARE(pipEvents(), events);
    QCOMPARE(aboutToBe.count(), 0);
    QCOMPARE(modeAboutToBe.count(), 0);
    // A second sync finds nothing new.
    VxDataCollection::clearRecordedEvents();
    syncOnce();
    QCOMPARE(pipEvents(), QStringList{});
}

void TestPipPbp::userWriteWaitsForOneSyncTransaction_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("code"); // the user's write is posted as this code goes to the bus
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("nth"); // ... for the nth time in the sync

    QTest::newRow("PiP, during the layout's read") << 1 << int(VcpMode) << false << 1;
    QTest::newRow("PiP, during the window select") << 1 << int(VcpSelect) << true << 1;
    QTest::newRow("PiP, during the input's read") << 1 << int(VcpWindow) << false << 1;
    QTest::newRow("four windows, during the layout's read") << 5 << int(VcpMode) << false << 1;
    // For four windows the sync selects and reads window by window, so the second select belongs
    // to window 0x400. The row shows that a user's write can slip in between two windows as well.
    QTest::newRow("four windows, during the second window's select") << 5 << int(VcpSelect) << true << 2;
    QTest::newRow("four windows, during the second window's read") << 5 << int(VcpWindow) << false << 2;
    QTest::newRow("PbP, during the input's read") << 2 << int(VcpWindow) << false << 1;
}

void TestPipPbp::userWriteWaitsForOneSyncTransaction()
{
    QFETCH(int, layout);
    QFETCH(int, code);
    QFETCH(bool, write);
    QFETCH(int, nth);
    prepare();
    // The probe bus is swapped in before start(), so that the sync's transactions pass through it.
    const auto bus = std::make_shared<ProbedBus>(m_fixture->info()->transport);
    m_fixture->info()->transport = bus;
    // The monitor is already in the layout before the start. The sync then has windows to select
    // and read, which the rows for those codes rely on.
    m_fixture->simulator()->setValue(VcpMode, layout);
    m_fixture->start();
    VxPipPbp *pip = module();
    XDispatch *queue = m_fixture->model()->dispatch();
    int seen = 0;
    // The && chain stops at the first mismatch, so seen counts just the transactions with this
    // code and direction, and the write is posted once, at the nth. The probe refers to local
    // variables, so it is removed before the function ends.
    bus->probe = [&, pip, queue](quint8 busCode, bool busWrite) {
        if (busCode == code && busWrite == write && ++seen == nth) // the user's write of another function
            queue->postUniqueAtFront(pip, QStringLiteral("userWrite"), [pip] { pip->setVCP(VcpInput, Hdmi2); });
    };
    // The counting of the probe and of the search below must start at the same point, so what the
    // start-up did is dropped here.
    m_fixture->clearTranscript();

    syncOnce();
    bus->probe = {};

    // The write goes to the bus right after the transaction it was posted during.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    qsizetype during = -1;
    seen = 0;
    // Finds the same nth match again, this time in the transcript, and stops there. With code
    // VcpSelect, write true and nth 2 this is the second window's select.
    for (qsizetype i = 0; i < transcript.size() && during < 0; ++i) {
        const SimulatedMonitor::Transaction &t = transcript.at(i);
        if (t.code == code && (t.direction == SimulatedMonitor::Direction::Write) == write && ++seen == nth)
            during = i;
    }
    // The transaction must have been found and must have a successor; otherwise at(during + 1)
    // would be out of range.
    QVERIFY(during >= 0 && during + 1 < transcript.size());
    QCOMPARE(transcript.at(during + 1).direction, SimulatedMonitor::Direction::Write);
    QCOMPARE(int(transcript.at(during + 1).code), int(VcpInput));
}

void TestPipPbp::userWriteBetweenSelectAndReadDropsTheSync()
{
    prepare();
    const auto bus = std::make_shared<ProbedBus>(m_fixture->info()->transport);
    m_fixture->info()->transport = bus;
    m_fixture->simulator()->setValue(VcpMode, VxPipPbp::PBP4);
    // Gives the first window a known input before the start, so that its old and its new value can
    // be told apart later.
    monitorPip()->setWindowSource(VxPipPbp::WindowSelectPBP2, UsbC);
    m_fixture->start();
    QCOMPARE(module()->pbp4SourceList().value(0), QStringLiteral("USB-C"));
    // The monitor's menu moves the first of the three windows to DisplayPort; as the sync
    // selects that window, the user picks HDMI2 for the last. A read after the user's select
    // answers for the last window: that must never become the first window's input.
    monitorPip()->setWindowSource(VxPipPbp::WindowSelectPBP2, DisplayPort);
    VxPipPbp *pip = module();
    bool userPicked = false;
    bus->probe = [&, pip](quint8 code, bool write) {
        // The user's own choice writes a select too, and that passes through this probe again. The
        // flag makes sure the choice is made once.
        if (write && code == VcpSelect && !userPicked) {
            userPicked = true;
            // The probe runs on the model's queue, whereas a setter is called on the thread of its
            // module, so the call is handed over instead of made here.
            XDispatch::runOnOwner(pip,
                                  [pip] { pip->setPbp4Source(VxPipPbp::WindowSelectPBP4, QStringLiteral("HDMI2")); });
        }
    };

    syncOnce();
    bus->probe = {};

    QVERIFY(userPicked);
    // Both the old USB-C and the new DisplayPort are acceptable, depending on whether the sync got
    // to read before the user's select. HDMI2 would mean that the answer for the last window was
    // filed under the first.
    const QString first = module()->pbp4SourceList().first();
    QVERIFY2(first == QStringLiteral("USB-C") || first == QStringLiteral("DisplayPort"), qPrintable(first));
    QCOMPARE(module()->pbp4SourceList().value(2), QStringLiteral("HDMI2"));
    syncOnce(); // the next sync reads the windows anew
    // The middle entry is compared with itself, so this line is about the first and last windows:
    // the first has caught up with the menu and the last keeps the user's choice.
    QCOMPARE(module()->pbp4SourceList(), (QStringList{"DisplayPort", module()->pbp4SourceList().value(1), "HDMI2"}));
}

void TestPipPbp::syncKeepsFieldsOnBadReadings_data()
{
    QTest::addColumn<int>("menuMode");
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<QVariant>("persisted"); // invalid: nothing persisted for the property
    QTest::addColumn<bool>("warns");

    // A failed read is no statement about the layout, so the state stays as it was and there is no
    // warning. A value that was read but is invalid, as in the next row, does warn.
    QTest::newRow("layout read fails") << 1 << Spoil([](SimulatedMonitor *m) { m->setFailing(VcpMode, true); })
                                       << "state" << QVariant(false) << QVariant() << false;
    QTest::newRow("layout value 3") << 1 << Spoil([](SimulatedMonitor *m) { m->setRegister(VcpMode, 3, 8); }) << "state"
                                    << QVariant(false) << QVariant() << true;
    // One window that cannot be read does not spoil the others: entries 0 and 2 are updated and
    // persisted, and entry 1 keeps its empty text.
    QTest::newRow("one of four windows fails keeps its entry")
        << 5 << Spoil([](SimulatedMonitor *m) { m->pipPbp()->setWindowReadFailing(0x400, true); }) << "pbp4SourceList"
        << QVariant(QStringList{"HDMI1", "", "USB-C"}) << QVariant(QStringList{"HDMI1", "", "USB-C"}) << false;
    QTest::newRow("a window on an unlisted input keeps its entry")
        << 5 << Spoil([](SimulatedMonitor *m) { m->pipPbp()->setWindowSource(0x800, DSub); }) << "pbp4SourceList"
        << QVariant(QStringList{"HDMI1", "HDMI2", ""}) << QVariant(QStringList{"HDMI1", "HDMI2", ""}) << true;
    // 0x0203 is corner 2 with size 3. Size 3 does not exist, so the small size is kept.
    QTest::newRow("PiP size 3") << 1
                                << Spoil([](SimulatedMonitor *m) { m->setRegister(VcpSizePosition, 0x0203, 0xFFFF); })
                                << "pipSize" << QVariant(int(VxPipPbp::PIPSmall)) << QVariant() << true;
    // 0x0401 is corner 4 with size 1. The corner is the invalid half here, so the upper-left
    // corner is kept.
    QTest::newRow("PiP corner 4") << 1
                                  << Spoil([](SimulatedMonitor *m) { m->setRegister(VcpSizePosition, 0x0401, 0xFFFF); })
                                  << "pipPosition" << QVariant(int(VxPipPbp::PIPUpperLeft)) << QVariant() << true;
    QTest::newRow("audio source 6") << 2 << Spoil([](SimulatedMonitor *m) { m->setRegister(VcpAudio, 6, 9); })
                                    << "pbpAudioSource" << QVariant(4) << QVariant() << true;
    QTest::newRow("PiP window on an unlisted input")
        << 1 << Spoil([](SimulatedMonitor *m) { m->pipPbp()->setWindowSource(0x200, DSub); }) << "pipSource"
        << QVariant(QString()) << QVariant() << true;
}

void TestPipPbp::syncKeepsFieldsOnBadReadings()
{
    QFETCH(int, menuMode);
    QFETCH(Spoil, spoil);
    QFETCH(QString, property);
    QFETCH(QVariant, kept);
    QFETCH(QVariant, persisted);
    QFETCH(bool, warns);
    startClean();
    m_fixture->simulator()->setValue(VcpMode, menuMode);
    // Spoils the monitor after the layout is set, because some rows overwrite the layout register
    // itself and the other order would undo them.
    spoil(m_fixture->simulator());
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxPipPbp\\] .*(reports|keeping)")));
    syncOnce();
    QCOMPARE(module()->property(property.toLatin1()), kept);
    // Checked separately from the field: a kept value must not be written to the settings as if
    // the monitor had reported it. For the four windows the list is stored, since its other
    // entries are new.
    QCOMPARE(stored(property), persisted);
}

void TestPipPbp::firstConnectionReportsTheFunctionOn()
{
    // Not seen before, so the layout found on the monitor is adopted and reported with source 5
    // instead of 1.
    prepare(AllModel, false);
    m_fixture->simulator()->setValue(VcpMode, 2);
    m_fixture->start();
    QCOMPARE(module()->state(), true);
    QCOMPARE(module()->modeValue(), 2);
    QCOMPARE(pipEvents(), QStringList{"on/5[pbp2,n/a,n/a]"});
    VxDataCollection::clearRecordedEvents();
    syncOnce(); // the first connection is over
    QCOMPARE(pipEvents(), QStringList{});
}

// --- start-up --------------------------------------------------------------------------------

void TestPipPbp::startupRestoresOnlyValidValues_data()
{
    QTest::addColumn<QVariantHash>("settings");
    QTest::addColumn<Writes>("writes"); // the start-up's writes before its sync
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("warnings");

    // The layout goes first, then the window's input, then size and corner in one write: corner 1
    // and size 2 give 0x102.
    QTest::newRow("PiP on with its window")
        << QVariantHash{{"state", true}, {"mode", 1}, {"pipSource", "USB-C"}, {"pipSize", 2}, {"pipPosition", 1}}
        << Writes{{VcpMode, 1}, {VcpSelect, 0x200}, {VcpWindow, UsbC}, {VcpSizePosition, 0x102}} << "pipSize"
        << QVariant(2) << 0;
    // The stored PiP input is not sent, because it belongs to another layout and would go through
    // the same window select 0x200 as the PbP input.
    QTest::newRow("PbP writes only its own input and audio")
        << QVariantHash{{"state", true},
                        {"mode", 2},
                        {"pbpSource", "HDMI2"},
                        {"pipSource", "USB-C"},
                        {"pbpAudioSource", 5}}
        << Writes{{VcpMode, 2}, {VcpSelect, 0x200}, {VcpWindow, Hdmi2}, {VcpAudio, 5}} << "pbpSource"
        << QVariant("HDMI2") << 0;
    // Each window needs its own select directly before its input, so three inputs take six writes
    // after the layout.
    QTest::newRow("four windows") << QVariantHash{{"state", true},
                                                  {"mode", 5},
                                                  {"pbp4SourceList", QStringList{"USB-C", "HDMI1", "HDMI2"}}}
                                  << Writes{{VcpMode, 5},       {VcpSelect, 0x200}, {VcpWindow, UsbC},
                                            {VcpSelect, 0x400}, {VcpWindow, Hdmi1}, {VcpSelect, 0x800},
                                            {VcpWindow, Hdmi2}}
                                  << "pbp4SourceList" << QVariant(QStringList{"USB-C", "HDMI1", "HDMI2"}) << 0;
    // The layout is remembered for the next time the function is turned on, but while it is off
    // the bus sees just the 0 and the cleared select.
    QTest::newRow("off") << QVariantHash{{"state", false}, {"mode", 7}} << Writes{{VcpMode, 0}, {VcpSelect, 0}}
                         << "mode" << QVariant(7) << 0;
    // The list is replaced as a whole and not padded: even the valid USB-C in front is dropped, as
    // the list must have exactly three entries.
    QTest::newRow("a two-entry list falls back to three empty entries")
        << QVariantHash{{"state", false}, {"pbp4SourceList", QStringList{"USB-C", "HDMI1"}}}
        << Writes{{VcpMode, 0}, {VcpSelect, 0}} << "pbp4SourceList" << QVariant(QStringList{"", "", ""}) << 1;
    // An invalid input costs just its own writes. The layout is still written, but there is no
    // select without an input to follow it.
    QTest::newRow("an unlisted input is not restored")
        << QVariantHash{{"state", true}, {"mode", 1}, {"pipSource", "Composite"}} << Writes{{VcpMode, 1}} << "pipSource"
        << QVariant(QString()) << 1;
    // Without a valid layout there is nothing to turn on with, so nothing is written although the
    // stored state is true. The layout stays at the default, 1.
    QTest::newRow("a layout value 3 is not restored")
        << QVariantHash{{"state", true}, {"mode", 3}} << Writes{} << "mode" << QVariant(1) << 1;
    // A state that is no boolean is not read as on or off, so nothing is written, while the valid
    // layout beside it is still restored.
    QTest::newRow("state as text") << QVariantHash{{"state", "maybe"}, {"mode", 2}} << Writes{} << "mode" << QVariant(2)
                                   << 1;
    // Each of the two values causes its own warning, hence 2, and neither leads to a size and
    // position write.
    QTest::newRow("size and corner out of range")
        << QVariantHash{{"state", true}, {"mode", 1}, {"pipSize", 7}, {"pipPosition", 9}} << Writes{{VcpMode, 1}}
        << "pipPosition" << QVariant(int(VxPipPbp::PIPUpperLeft)) << 2;
    QTest::newRow("nothing stored writes nothing") << QVariantHash{} << Writes{} << "state" << QVariant(false) << 0;
}

void TestPipPbp::startupRestoresOnlyValidValues()
{
    QFETCH(QVariantHash, settings);
    QFETCH(Writes, writes);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, warnings);
    prepare();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        m_fixture->storeModuleSetting<VxPipPbp>(it.key(), it.value());
    // One ignoreMessage call covers one message, so it is repeated for the expected number of
    // warnings.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VxPipPbp.*stored")));
    m_fixture->setAutoSync(false); // the start-up's own writes only
    m_fixture->start();
    // Compares the complete list and not just its beginning, which is possible because the sync is
    // switched off and adds no window selects.
    QCOMPARE(writesOf(m_fixture->startupTranscript()), writes);
    QCOMPARE(module()->property(property.toLatin1()), value);
}

void TestPipPbp::newMonitorIsNotWrittenTo()
{
    prepare(AllModel, false);
    m_fixture->simulator()->setValue(VcpMode, 0);
    m_fixture->start();
    // The module's state is false by default, but on a new monitor that is no choice of the user's
    // and must not be sent as a 0.
    QCOMPARE(writesOf(m_fixture->startupTranscript()).contains(Write{VcpMode, 0}), false);
    QCOMPARE(module()->state(), false);
}

// --- signals ---------------------------------------------------------------------------------

void TestPipPbp::signalsComeInTheirOrder_data()
{
    QTest::addColumn<QVariantHash>("settings");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("order");

    // With an action, the row lists the signals of that action alone; rows with an empty Action
    // list those of the start-up itself.
    QTest::newRow("turn on") << QVariantHash{} << Action([](VxPipPbp *p) { p->setState(true); })
                             << QStringList{"stateAboutToBeChanged", "stateChanged"};
    QTest::newRow("PiP to PbP layout") << QVariantHash{} << Action([](VxPipPbp *p) { p->setMode(VxPipPbp::PBP); })
                                       << QStringList{"modeAboutToBeChanged", "modeChanged", "isPbpModeChanged"};
    // Both layouts are PbP layouts, so isPbpModeChanged must not come.
    QTest::newRow("PbP to 3:1 stays PbP")
        << QVariantHash{{"mode", 2}} << Action([](VxPipPbp *p) { p->setMode(VxPipPbp::PBP3_1); })
        << QStringList{"modeAboutToBeChanged", "modeChanged"};
    // The layout's signals are complete before those of the state begin, so a listener to the
    // state already finds a PbP layout.
    QTest::newRow("force open from PiP off") << QVariantHash{} << Action([](VxPipPbp *p) { p->forceOpenPbp(); })
                                             << QStringList{"modeAboutToBeChanged", "modeChanged", "isPbpModeChanged",
                                                            "stateAboutToBeChanged", "stateChanged"};
    // In a restore the fields come before modeChanged, and stateChanged comes last, so whoever
    // reacts to it finds the other values in place. There is no modeAboutToBeChanged here.
    QTest::newRow("restore on in PiP")
        << QVariantHash{{"state", true}, {"mode", 1}, {"pipSource", "USB-C"}, {"pipSize", 1}} << Action()
        << QStringList{"stateAboutToBeChanged", "pipSourceChanged", "pipSizeChanged", "pipPositionChanged",
                       "modeChanged",           "isPbpModeChanged", "stateChanged"};
    QTest::newRow("restore on in PbP with audio")
        << QVariantHash{{"state", true}, {"mode", 2}, {"pbpSource", "USB-C"}, {"pbpAudioSource", 5}} << Action()
        << QStringList{"stateAboutToBeChanged", "pbpSourceChanged", "pbpAudioSourceChanged",
                       "modeChanged",           "isPbpModeChanged", "stateChanged"};
    QTest::newRow("restore off") << QVariantHash{{"state", false}} << Action()
                                 << QStringList{"stateAboutToBeChanged", "stateChanged"};
}

void TestPipPbp::signalsComeInTheirOrder()
{
    QFETCH(QVariantHash, settings);
    QFETCH(Action, action);
    QFETCH(QStringList, order);
    prepare();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        m_fixture->storeModuleSetting<VxPipPbp>(it.key(), it.value());
    m_fixture->setAutoSync(false); // the sync's own signals are another row's
    // build() creates the modules without running the start-up, which leaves room to attach the
    // recorder first. With start(), the signals of the restore would already be gone.
    m_fixture->build();
    SignalRecorder recorder(module());
    m_fixture->settle();
    // An empty std::function is false, so restore rows keep what the start-up recorded while the
    // others begin with an empty list.
    if (action) {
        recorder.clear();
        action(module());
        m_fixture->settle();
    }
    QCOMPARE(recorder.names(), order);
}

void TestPipPbp::aboutToBeComesOnTheQueueBeforeTheWrite_data()
{
    QTest::addColumn<bool>("stateSignal");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("stateSeen");
    QTest::addColumn<int>("modeSeen");

    QTest::newRow("turn on") << true << Action([](VxPipPbp *p) { p->setState(true); }) << true << 1;
    // Two requests in a row: the function is turned on first, so that changing the layout leads to
    // a write.
    QTest::newRow("layout while on") << false << Action([](VxPipPbp *p) {
        p->setState(true);
        p->setMode(VxPipPbp::PBP2_1);
    }) << true << 8;
}

void TestPipPbp::aboutToBeComesOnTheQueueBeforeTheWrite()
{
    QFETCH(bool, stateSignal);
    QFETCH(Action, action);
    QFETCH(bool, stateSeen);
    QFETCH(int, modeSeen);
    startClean();
    SimulatedMonitor *simulator = m_fixture->simulator();
    bool onGuiThread = true;
    bool seenState = false;
    int seenMode = 0;
    int modeWritesBefore = -1;
    // Takes its samples at the moment of the signal, on the emitting thread. The test reads the
    // variables after settle(), when the queue has finished with them.
    auto handler = [&] {
        onGuiThread = QThread::currentThread() == qApp->thread();
        seenState = module()->state();
        seenMode = module()->modeValue();
        modeWritesBefore = simulator->writeCount(VcpMode);
    };
    // The direct connection is essential: a queued one would run later on the GUI thread, where
    // neither the thread check nor the write count would say anything about the moment of the
    // signal.
    if (stateSignal)
        connect(module(), &VxPipPbp::stateAboutToBeChanged, this, handler, Qt::DirectConnection);
    else
        connect(module(), &VxPipPbp::modeAboutToBeChanged, this, handler, Qt::DirectConnection);
    // Turning on has already written the layout register once by the time the layout signal comes.
    // A count of 2 would mean that the signal came after the write it announces.
    const int writesBefore = stateSignal ? 0 : 1; // the layout row turns on first
    action(module());
    m_fixture->settle();
    QCOMPARE(onGuiThread, false);
    QCOMPARE(seenState, stateSeen);
    QCOMPARE(seenMode, modeSeen);
    QCOMPARE(modeWritesBefore, writesBefore);
}

void TestPipPbp::forceOpenPbpOpensAPbpLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("on");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<int>("modeNow"); // right after the call, before the queue runs

    QTest::newRow("PbP on: nothing") << 2 << true << Writes{} << 2;
    QTest::newRow("3:1 on: nothing") << 7 << true << Writes{} << 7;
    QTest::newRow("PbP off: turns on") << 2 << false << Writes{{VcpMode, 2}} << 2;
    // While PiP is on, the old layout stays visible in the module until the queue has done the
    // write, so modeNow is still 1.
    QTest::newRow("PiP on: PbP layout") << 1 << true << Writes{{VcpMode, 2}} << 1;
    // While off, the layout changes in the module at once and needs no write; turning on then
    // sends it, so the bus sees one write of 2.
    QTest::newRow("PiP off: PbP at once, then on") << 1 << false << Writes{{VcpMode, 2}} << 2;
}

void TestPipPbp::forceOpenPbpOpensAPbpLayout()
{
    QFETCH(int, mode);
    QFETCH(bool, on);
    QFETCH(Writes, writes);
    QFETCH(int, modeNow);
    prepare();
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("state"), on);
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("mode"), mode);
    // Brings the monitor in line with the stored settings, so that the start-up's sync does not
    // report a different layout and change the starting point.
    m_fixture->simulator()->setValue(VcpMode, on ? mode : 0);
    m_fixture->start();
    m_fixture->clearTranscript();
    // Holding the queue makes the moment between the call and its write observable, which the
    // modeNow column is about.
    m_fixture->holdQueue();
    module()->forceOpenPbp();
    QCOMPARE(module()->modeValue(), modeNow);
    m_fixture->releaseQueue();
    QCOMPARE(writesOf(m_fixture->transcript()).mid(0, writes.size()), writes);
    // Looks at the layout register alone, since other traffic, such as window selects, says
    // nothing about whether the layout was opened again.
    if (writes.isEmpty())
        QCOMPARE(m_fixture->writesTo(VcpMode), QList<int>{});
    QVERIFY(module()->isPbpMode());
    QVERIFY(module()->state());
    QCOMPARE(stored(QStringLiteral("mode")).toInt(), module()->modeValue());
}

void TestPipPbp::pageCloseReportsLayoutChanges_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Action>("change");
    QTest::addColumn<QStringList>("events");

    // An input is not among the event's parameters, so changing it is no layout change; the same
    // holds for the audio source in the last row.
    QTest::newRow("PiP input only: nothing")
        << true << Action([](VxPipPbp *p) { p->setPipSource(QStringLiteral("USB-C")); }) << QStringList{};
    // The corner was not touched, so the event shows the default, "TL". The source is 0, as the
    // event comes from the page and not from a sync.
    QTest::newRow("PiP size") << true << Action([](VxPipPbp *p) { p->setPipSize(VxPipPbp::PIPLarge); })
                              << QStringList{"on_update_setting/0[pip,L,TL]"};
    QTest::newRow("PiP size while off: nothing")
        << false << Action([](VxPipPbp *p) { p->setPipSize(VxPipPbp::PIPLarge); }) << QStringList{};
    QTest::newRow("layout") << true << Action([](VxPipPbp *p) { p->setMode(VxPipPbp::PBP5_9); })
                            << QStringList{"on_update_setting/0[pbp5:9,n/a,n/a]"};
    QTest::newRow("audio: nothing") << true
                                    << Action([](VxPipPbp *p) { p->setPbpAudioSource(VxPipPbp::AudioSourceSubWindow); })
                                    << QStringList{};
}

void TestPipPbp::pageCloseReportsLayoutChanges()
{
    QFETCH(bool, on);
    QFETCH(Action, change);
    QFETCH(QStringList, events);
    startClean();
    if (on) {
        module()->setState(true);
        m_fixture->settle();
    }
    // The snapshot is what fireUpdateSettingEvent() compares with, so it has to be taken before
    // the change, as when a page opens.
    module()->takePropertySnapshot();
    change(module());
    m_fixture->settle();
    // Leaves out whatever the change itself reported, so the check sees the closing event alone.
    VxDataCollection::clearRecordedEvents();
    module()->fireUpdateSettingEvent();
    QCOMPARE(pipEvents(), events);
}

void TestPipPbp::swapFollowsTheMonitor()
{
    startClean();
    module()->setState(true);
    // The two inputs have to differ, or the swap would leave no visible result: DisplayPort in the
    // main window and HDMI2 in the PiP window trade places.
    module()->setPipSource(QStringLiteral("HDMI2"));
    m_fixture->settle();
    // Created after settling, so the count belongs to the one swap request below.
    QSignalSpy swapped(module(), &VxPipPbp::swapped);
    module()->swapPipPbp();
    m_fixture->settle();
    QCOMPARE(swapped.count(), 1);
    QCOMPARE(m_fixture->simulator()->value(VcpInput), Hdmi2);
    QCOMPARE(module()->pipSource(), QStringLiteral("DisplayPort")); // the forced sync read it back
}

void TestPipPbp::noBusTrafficOnTheGuiThread()
{
    prepare();
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("state"), true);
    m_fixture->storeModuleSetting<VxPipPbp>(QStringLiteral("mode"), 5);
    // The transcript is not cleared after the start, so the writes and reads of the start-up are
    // checked as well as those of the calls below.
    m_fixture->start();
    module()->setPbp4Source(VxPipPbp::WindowSelectPBP4, QStringLiteral("DisplayPort"));
    module()->setMode(VxPipPbp::PIP);
    module()->setPipSize(VxPipPbp::PIPLarge);
    module()->forceOpenPbp();
    module()->swapPipPbp();
    syncOnce();
    const auto transcript = m_fixture->transcript();
    // An empty transcript would let the loop pass without checking anything.
    QVERIFY(!transcript.isEmpty());
    for (const auto &transaction : transcript)
        QVERIFY2(!transaction.guiThread, qPrintable(QStringLiteral("code 0x%1").arg(transaction.code, 0, 16)));
}

// Tests the simulator itself, by direct calls without the module or its queue. The other tests
// trust it to answer for the selected window and to refuse bad values, so a mistake there would
// show up as a confusing failure elsewhere.
void TestPipPbp::simulatedMonitorLatchesTheWindow()
{
    startClean();
    SimulatedMonitor *simulator = m_fixture->simulator();
    int value = 0;
    int maximum = 0;
    // No window has been selected yet, so the read has to fail. The text of QVERIFY2 is what is
    // printed when the check does not hold.
    QVERIFY2(!simulator->getVCP(VcpWindow, value, maximum), "no window selected");
    QVERIFY(simulator->setVCP(VcpSelect, 0x400));
    QVERIFY(simulator->getVCP(VcpWindow, value, maximum));
    // Window 0x400 starts on HDMI2, so this also shows that the answer follows the select and is
    // not that of the first window.
    QCOMPARE(value, Hdmi2);
    QVERIFY(simulator->setVCP(VcpWindow, UsbC));
    QCOMPARE(simulator->pipPbp()->windowSource(0x400), UsbC);
    QVERIFY2(!simulator->setVCP(VcpWindow, DSub), "not an input of the monitor");
    QVERIFY2(!simulator->setVCP(VcpSwap, 1), "swap refused while off");
    QVERIFY2(!simulator->setVCP(VcpMode, 3), "no layout 3");
}

// The test class is declared in a .cpp file, so the moc output that Q_OBJECT needs is included at
// the end, after the full class definition.
VISTREL_TEST_MAIN(TestPipPbp)
#include "tst_pippbp.moc"
