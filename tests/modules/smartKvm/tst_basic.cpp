/*
 * Drives the basic smart KVM module on a simulated monitor and checks two things: what it writes
 * to the monitor's KVM port and what it asks of the VxKvm service. Most tests build the modules
 * with start(), bring up a PBP layout with turnOnIn(), change one thing, call settle() and then
 * compare. The service instance belongs to the whole process, so it is reset around each test,
 * while the fixture is made anew. Transcript and call log are cleared just before the step under
 * test, so set-up traffic does not count.
 */
#include "SmartKvmTestModules.h"

#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxPipPbp.h>
#include <VxSmartKvmBasic.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The basic kind belongs to the second package.
VX_REGISTER_PACKAGE(FenwelPackage)

namespace {

const QString BasicModel = QStringLiteral("VXSKVMB");            // default port TBT for "Thunderbolt4"
const QString NoAlternativeModel = QStringLiteral("VXSKVMBTWO"); // ports Auto and TBT only
const QString DefaultsModel = QStringLiteral("VXSKVMBC");        // no default-port entries: TypeC for "USB-C"
// On this model smartKvmBasicEnable() is false, and requests to turn smart KVM on or move its
// location are refused.
const QString NoSmartKvmModel = QStringLiteral("VXSKVMN");
const QString Serial = QStringLiteral("SKB001");

// Transcript entries with this code carry the KVM port, as VxKvmSwitch values.
constexpr quint8 VcpUsbUpstream = 0xE4;

using Location = VxKvm::KvmDeviceLocation;

} // namespace

class TestSmartKvmBasic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void targetPort_data();
    void targetPort();
    void anotherPbpLayoutRecomputesTheTarget();
    void kvmChangeSwitchesThePortOnce_data();
    void kvmChangeSwitchesThePortOnce();
    void kvmChangeAfterTurningOffWritesNothing();
    void pivotRemapsTheLocation_data();
    void pivotRemapsTheLocation();
    void swapMirrorsTheLocation_data();
    void swapMirrorsTheLocation();
    void leavingPbpTurnsItOff_data();
    void leavingPbpTurnsItOff();
    void startUp_data();
    void startUp();
    void refusedRequests_data();
    void refusedRequests();
    void modelWithoutSmartKvmNeverCallsTheService();
    void destroyedModuleEndsItsSession();
    void idleMonitorKeepsAnotherMonitorsSession();

private:
    void prepare(const QString &model);
    // The module returned belongs to the fixture's model and dies with it at the latest in
    // cleanup().
    VxSmartKvmBasic *start(const QString &model);
    VxSmartKvmBasic *smartKvm() const { return m_fixture->module<VxSmartKvmBasic>(); }
    void turnOnIn(int mode, const QString &mainInput, const QString &subInput, Location location);

    // Exists only between init() and cleanup(), which Qt Test runs around every data row, so no
    // row sees another's monitor or settings object.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestSmartKvmBasic::init()
{
    VxKvm::instance()->reset();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestSmartKvmBasic::cleanup()
{
    // The fixture goes first: destroying the module can still end a session in the service, and
    // the reset then clears what that leaves behind.
    m_fixture.reset();
    VxKvm::instance()->reset();
}

// Stops short of starting the fixture, so that a test can store settings for the modules to find
// at start-up.
void TestSmartKvmBasic::prepare(const QString &model)
{
    m_fixture->setMonitor(model, Serial);
    SmartKvmTestModules::addTo(*m_fixture, SmartKvmTestModules::Kind::Basic);
}

VxSmartKvmBasic *TestSmartKvmBasic::start(const QString &model)
{
    prepare(model);
    m_fixture->start();
    return smartKvm();
}

// Shows the layout first, because smart KVM does not stay on outside PBP. The location is set
// before the state, so the module turns on with the location the test wants.
void TestSmartKvmBasic::turnOnIn(int mode, const QString &mainInput, const QString &subInput, Location location)
{
    SmartKvmTestModules::showLayout(*m_fixture, mode, mainInput, subInput);
    smartKvm()->setDeviceLocation(location);
    smartKvm()->setBasicState(true);
    m_fixture->settle();
}

// --- target port ---

void TestSmartKvmBasic::targetPort_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pivot");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("mainInput");
    QTest::addColumn<QString>("subInput");
    QTest::addColumn<Location>("location");
    QTest::addColumn<VxKvmSwitch::KvmSwitch>("target");
    QTest::addColumn<QString>("warning");

    const QString none;
    // Upright, left means the main window and right the sub window. Here left is the main window
    // on Thunderbolt4, whose own port is TBT, so the target is the other port, TypeC. In the next
    // row right is HDMI, which has no port of its own, so the target is the default, TBT.
    QTest::newRow("second series: left on Thunderbolt4 leaves TypeC")
        << BasicModel << 0 << int(VxPipPbp::PBP) << "Thunderbolt4"
        << "HDMI" << VxKvm::LeftLocation << VxKvmSwitch::TypeC << none;
    QTest::newRow("second series: right on HDMI goes to TBT")
        << BasicModel << 0 << int(VxPipPbp::PBP) << "Thunderbolt4"
        << "HDMI" << VxKvm::RightLocation << VxKvmSwitch::TBT << none;
    QTest::newRow("right on the sub window's Thunderbolt4")
        << BasicModel << 0 << int(VxPipPbp::PBP) << "HDMI"
        << "Thunderbolt4" << VxKvm::RightLocation << VxKvmSwitch::TypeC << none;
    // The 3:1 layout keeps its sub input apart from plain PBP's, so reading the wrong one would
    // miss Thunderbolt4 and give TBT.
    QTest::newRow("3:1 layout takes its own sub input")
        << BasicModel << 0 << int(VxPipPbp::PBP3_1) << "HDMI"
        << "Thunderbolt4" << VxKvm::RightLocation << VxKvmSwitch::TypeC << none;
    // At 90 degrees the main window is on top and the sub window below; at 270 degrees it is the
    // other way round. The four rows cover both ends of both turns.
    QTest::newRow("top at 90 degrees is the main window") << BasicModel << 90 << int(VxPipPbp::PBP) << "Thunderbolt4"
                                                          << "HDMI" << VxKvm::TopLocation << VxKvmSwitch::TypeC << none;
    QTest::newRow("bottom at 90 degrees is the sub window")
        << BasicModel << 90 << int(VxPipPbp::PBP) << "Thunderbolt4"
        << "HDMI" << VxKvm::BottomLocation << VxKvmSwitch::TBT << none;
    QTest::newRow("top at 270 degrees is the sub window") << BasicModel << 270 << int(VxPipPbp::PBP) << "Thunderbolt4"
                                                          << "HDMI" << VxKvm::TopLocation << VxKvmSwitch::TBT << none;
    QTest::newRow("bottom at 270 degrees is the main window")
        << BasicModel << 270 << int(VxPipPbp::PBP) << "Thunderbolt4"
        << "HDMI" << VxKvm::BottomLocation << VxKvmSwitch::TypeC << none;
    // With four windows a location does not name one of two halves, so the target stays at the
    // default port and a warning is given.
    QTest::newRow("four windows keep the default port")
        << BasicModel << 0 << int(VxPipPbp::PBP4) << "Thunderbolt4"
        << "HDMI" << VxKvm::LeftLocation << VxKvmSwitch::TBT << "can't mapping Pbp mode";
    // Being on Thunderbolt4 asks for a port other than TBT, but this model has only Auto besides,
    // so TBT remains the target.
    QTest::newRow("no port but the default")
        << NoAlternativeModel << 0 << int(VxPipPbp::PBP) << "Thunderbolt4"
        << "HDMI" << VxKvm::LeftLocation << VxKvmSwitch::TBT << "no other kvm switches available";
    // Without entries in the model, USB-C belongs to TypeC, so the target is the other port, TBT.
    QTest::newRow("construction defaults: on USB-C goes to TBT")
        << DefaultsModel << 0 << int(VxPipPbp::PBP) << "USB-C"
        << "HDMI" << VxKvm::LeftLocation << VxKvmSwitch::TBT << none;
    // Input names must match as a whole. If "USB-C2" passed for "USB-C", the target would be TBT
    // as in the row above; unmatched, it is the default TypeC.
    QTest::newRow("USB-C2 is another input than USB-C") << DefaultsModel << 0 << int(VxPipPbp::PBP) << "USB-C2"
                                                        << "HDMI" << VxKvm::LeftLocation << VxKvmSwitch::TypeC << none;
}

void TestSmartKvmBasic::targetPort()
{
    QFETCH(QString, model);
    QFETCH(int, pivot);
    QFETCH(int, mode);
    QFETCH(QString, mainInput);
    QFETCH(QString, subInput);
    QFETCH(Location, location);
    QFETCH(VxKvmSwitch::KvmSwitch, target);
    QFETCH(QString, warning);

    start(model);
    // The pivot is set before the location, because turning the screen while smart KVM is on would
    // remap the location the row asks for.
    m_fixture->module<VxAutoPivot>()->setCurrentPivot(pivot);
    m_fixture->settle();
    // The text is escaped because it is matched literally, and expected only now because the
    // warning belongs to turning on.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    turnOnIn(mode, mainInput, subInput, location);

    QCOMPARE(m_fixture->module<VxInputSource>()->currentMainInputSource(), mainInput);
    QVERIFY(smartKvm()->basicState());
    QCOMPARE(smartKvm()->deviceLocation(), location);
    QCOMPARE(smartKvm()->targetKvmUsb(), target);
}

// Changes layout while smart KVM stays on. Four windows give the default TBT; back in plain PBP,
// left is the main window on Thunderbolt4 again, so the target must move to TypeC without turning
// off and on.
void TestSmartKvmBasic::anotherPbpLayoutRecomputesTheTarget()
{
    start(BasicModel);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("can't mapping Pbp mode")));
    turnOnIn(VxPipPbp::PBP4, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::LeftLocation);
    QCOMPARE(smartKvm()->targetKvmUsb(), VxKvmSwitch::TBT);

    m_fixture->module<VxPipPbp>()->setMode(VxPipPbp::PBP); // this computer's Thunderbolt4 on the left
    m_fixture->settle();

    QVERIFY(smartKvm()->basicState());
    QCOMPARE(smartKvm()->targetKvmUsb(), VxKvmSwitch::TypeC);
}

// --- KVM change ---

void TestSmartKvmBasic::kvmChangeSwitchesThePortOnce_data()
{
    QTest::addColumn<int>("crossings");
    QTest::newRow("one crossing") << 1;
    QTest::newRow("a burst of three") << 3;
}

// Follows one crossing from the service's report to the port write and the renewed session.
// However often the service reports meanwhile, there must be one write and one activation.
void TestSmartKvmBasic::kvmChangeSwitchesThePortOnce()
{
    QFETCH(int, crossings);
    start(BasicModel);
    VxKvm::instance()->setConnected(true);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::RightLocation);
    QVERIFY(VxKvm::instance()->isActive());
    VxKvm::instance()->clearCalls();
    m_fixture->clearTranscript();

    // Holding the queue keeps the port write waiting, so the state between the crossing and the
    // move can be examined.
    m_fixture->holdQueue();
    VxKvm::instance()->simulateEdgeCrossing();
    // Keyboard and mouse stop at once, before the port moves.
    QVERIFY(!VxKvm::instance()->isActive());
    // Starts at 1 because the simulated crossing was the first report: for three crossings, two
    // more follow.
    for (int i = 1; i < crossings; ++i)
        Q_EMIT VxKvm::instance()->kvmChanged(); // the service reports again before the port moved
    // Drops the calls made while stopping, so that the later check sees only the activation that
    // follows the port's move.
    VxKvm::instance()->clearCalls();
    m_fixture->releaseQueue();

    // The location is right, on HDMI, so the target is TBT; a list of exactly one value also rules
    // out a write per report.
    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpUsbUpstream), QList<int>{VxKvmSwitch::TBT});
    // The port is read back after the write.
    QStringList upstream;
    for (const auto &transaction : m_fixture->transcript()) {
        if (transaction.code == VcpUsbUpstream)
            upstream.append(transaction.direction == SimulatedMonitor::Direction::Write ? "write" : "read");
    }
    // Only the first two entries are compared, so further reads of the port do not matter.
    QCOMPARE(upstream.mid(0, 2), (QStringList{"write", "read"}));
    QCOMPARE(m_fixture->module<VxKvmSwitch>()->kvmSwitch(), VxKvmSwitch::TBT);
    QVERIFY(VxKvm::instance()->isActive());
    QCOMPARE(SmartKvmTestModules::kvmCalls({QStringLiteral("activate")}), QStringList{QStringLiteral("activate()")});
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

// Turning off must overtake a switch that is already waiting. The crossing's write to TBT is still
// held when the state goes off, so after the release only the write to Auto may appear and the
// session must stay ended.
void TestSmartKvmBasic::kvmChangeAfterTurningOffWritesNothing()
{
    start(BasicModel);
    VxKvm::instance()->setConnected(true);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::RightLocation);
    // Starts from a port that is neither Auto nor the target TBT, so either write would be a real
    // change.
    m_fixture->module<VxKvmSwitch>()->setKvmSwitch(VxKvmSwitch::TypeC);
    m_fixture->settle();
    m_fixture->clearTranscript();
    VxKvm::instance()->clearCalls();

    m_fixture->holdQueue();
    VxKvm::instance()->simulateEdgeCrossing();
    smartKvm()->setBasicState(false);
    m_fixture->releaseQueue();

    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpUsbUpstream), QList<int>{VxKvmSwitch::Auto});
    QVERIFY(!VxKvm::instance()->isActive());
    QVERIFY(SmartKvmTestModules::kvmCalls({QStringLiteral("activate")}).isEmpty());
}

// --- location ---

void TestSmartKvmBasic::pivotRemapsTheLocation_data()
{
    QTest::addColumn<int>("fromPivot");
    QTest::addColumn<Location>("location");
    QTest::addColumn<int>("toPivot");
    QTest::addColumn<Location>("expected");

    // The location sticks to its window as the screen turns. The main window is left when upright,
    // top at 90 and bottom at 270; the sub window is right, bottom and top. At 180 degrees left
    // and right are as upright.
    QTest::newRow("right turns to bottom at 90") << 0 << VxKvm::RightLocation << 90 << VxKvm::BottomLocation;
    QTest::newRow("left turns to top at 90") << 0 << VxKvm::LeftLocation << 90 << VxKvm::TopLocation;
    QTest::newRow("bottom turns back to right at 0") << 90 << VxKvm::BottomLocation << 0 << VxKvm::RightLocation;
    QTest::newRow("top turns to left at 180") << 90 << VxKvm::TopLocation << 180 << VxKvm::LeftLocation;
    QTest::newRow("left turns to bottom at 270") << 0 << VxKvm::LeftLocation << 270 << VxKvm::BottomLocation;
    QTest::newRow("right turns to top at 270") << 0 << VxKvm::RightLocation << 270 << VxKvm::TopLocation;
    QTest::newRow("left stays at 180") << 0 << VxKvm::LeftLocation << 180 << VxKvm::LeftLocation;
}

void TestSmartKvmBasic::pivotRemapsTheLocation()
{
    QFETCH(int, fromPivot);
    QFETCH(Location, location);
    QFETCH(int, toPivot);
    QFETCH(Location, expected);

    start(BasicModel);
    // Set before turning on, so that the location given next already fits this pivot and only the
    // later turn moves it.
    m_fixture->module<VxAutoPivot>()->setCurrentPivot(fromPivot);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), location);

    m_fixture->module<VxAutoPivot>()->setCurrentPivot(toPivot);
    m_fixture->settle();

    QCOMPARE(smartKvm()->deviceLocation(), expected);
    // A moved location must also be saved, or the next start would restore the one from before the
    // turn. Where it did not move, the row says nothing about the setting.
    if (expected != location)
        QCOMPARE(
            m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvmBasic"), QStringLiteral("KvmLocation")).toInt(),
            int(expected));
}

void TestSmartKvmBasic::swapMirrorsTheLocation_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Location>("location");
    QTest::addColumn<Location>("expected");

    // Swapping the windows moves this computer to the other side, so the location follows; with
    // smart KVM off it is left alone.
    QTest::newRow("on: left becomes right") << true << VxKvm::LeftLocation << VxKvm::RightLocation;
    QTest::newRow("on: right becomes left") << true << VxKvm::RightLocation << VxKvm::LeftLocation;
    QTest::newRow("off: left stays") << false << VxKvm::LeftLocation << VxKvm::LeftLocation;
}

void TestSmartKvmBasic::swapMirrorsTheLocation()
{
    QFETCH(bool, on);
    QFETCH(Location, location);
    QFETCH(Location, expected);

    start(BasicModel);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), location);
    // Also the "off" row is turned on first, so its location is set the same way and only the
    // state differs when the swap comes.
    if (!on) {
        smartKvm()->setBasicState(false);
        m_fixture->settle();
    }
    // Made after the set-up, so only signals caused by the swap are counted.
    QSignalSpy changed(smartKvm(), &VxSmartKvmBasic::deviceLocationChanged);

    m_fixture->module<VxPipPbp>()->swapPipPbp();
    m_fixture->settle();

    QCOMPARE(smartKvm()->deviceLocation(), expected);
    // The signal must come when the location changes and must not come when it stays.
    QCOMPARE(changed.isEmpty(), expected == location);
}

// --- leaving PBP ---

void TestSmartKvmBasic::leavingPbpTurnsItOff_data()
{
    QTest::addColumn<bool>("turnPipPbpOff");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stillOn");

    // The mode of this row is not used, since the test turns PiP/PbP off instead of changing the
    // layout.
    QTest::newRow("PiP/PbP off") << true << int(VxPipPbp::PBP) << false;
    QTest::newRow("picture-in-picture") << false << int(VxPipPbp::PIP) << false;
    QTest::newRow("another PBP layout") << false << int(VxPipPbp::PBP3_1) << true;
}

void TestSmartKvmBasic::leavingPbpTurnsItOff()
{
    QFETCH(bool, turnPipPbpOff);
    QFETCH(int, mode);
    QFETCH(bool, stillOn);

    start(BasicModel);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::RightLocation);
    // TypeC differs from Auto, so the return to Auto on turning off needs a write that the
    // transcript will show.
    m_fixture->module<VxKvmSwitch>()->setKvmSwitch(VxKvmSwitch::TypeC);
    m_fixture->settle();
    m_fixture->clearTranscript();

    auto *pipPbp = m_fixture->module<VxPipPbp>();
    if (turnPipPbpOff)
        pipPbp->setState(false);
    else
        pipPbp->setMode(VxPipPbp::PIPPBPMode(mode));
    m_fixture->settle();

    QCOMPARE(smartKvm()->basicState(), stillOn);
    QCOMPARE(VxKvm::instance()->isActive(), stillOn);
    // Turning off releases the port to Auto with a single write. Going to another PBP layout keeps
    // smart KVM on and must not touch the port at all.
    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpUsbUpstream),
             stillOn ? QList<int>{} : QList<int>{VxKvmSwitch::Auto});
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvmBasic"), QStringLiteral("state")).toBool(),
             stillOn);
}

// --- start-up ---

void TestSmartKvmBasic::startUp_data()
{
    QTest::addColumn<QVariant>("storedState");
    QTest::addColumn<QVariant>("storedLocation");
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<bool>("on");
    QTest::addColumn<Location>("location");
    QTest::addColumn<QString>("warning");

    // An invalid QVariant means that the setting is not stored, which differs from storing false
    // or zero.
    const QVariant unset;
    const QString none;
    QTest::newRow("stored on at the right")
        << QVariant(true) << QVariant(1) << true << true << VxKvm::RightLocation << none;
    // The stored 3 is the bottom, which does not exist on an upright screen. It is read as turned
    // back from 90 degrees and becomes right, even though smart KVM is off.
    QTest::newRow("stored off at the bottom, upright screen")
        << QVariant(false) << QVariant(3) << true << false << VxKvm::RightLocation << none;
    // A bad location falls back to left with a warning, but does not cost the user the stored "on"
    // state.
    QTest::newRow("stored location out of range")
        << QVariant(true) << QVariant(7) << true << true << VxKvm::LeftLocation << "is no location";
    QTest::newRow("stored location no number")
        << QVariant(true) << QVariant(QStringLiteral("left")) << true << true << VxKvm::LeftLocation << "not a number";
    QTest::newRow("nothing stored") << unset << unset << true << false << VxKvm::LeftLocation << none;
    QTest::newRow("new monitor") << unset << unset << false << false << VxKvm::LeftLocation << none;
}

// Settings are stored between prepare() and the fixture's start, since the modules restore them
// while starting. The checks then cover the restored state, the session in the service and the
// port left alone.
void TestSmartKvmBasic::startUp()
{
    QFETCH(QVariant, storedState);
    QFETCH(QVariant, storedLocation);
    QFETCH(bool, seenBefore);
    QFETCH(bool, on);
    QFETCH(Location, location);
    QFETCH(QString, warning);

    prepare(BasicModel);
    // Storing the version marks the monitor as connected before; without it the row runs as a new
    // monitor.
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (storedState.isValid())
        m_fixture->storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("state"), storedState);
    if (storedLocation.isValid())
        m_fixture->storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("KvmLocation"), storedLocation);
    // The port the user chose on the monitor is not smart KVM's to undo at a start.
    m_fixture->storeModuleSetting<VxKvmSwitch>(QStringLiteral("KvmSwitch"), int(VxKvmSwitch::TypeC));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    m_fixture->start();

    QVERIFY(smartKvm()->smartKvmBasicEnable());
    QCOMPARE(smartKvm()->basicState(), on);
    QCOMPARE(smartKvm()->swappedLocationEnabled(), on);
    QCOMPARE(smartKvm()->deviceLocation(), location);
    QCOMPARE(VxKvm::instance()->isActive(), on);
    // The service learns the kind only from a monitor that starts a session.
    QCOMPARE(VxKvm::instance()->kvmType(), on ? VxKvm::KvmTypeBasic : VxKvm::KvmTypeNone);
    // A start never moves the port: it went to Auto when smart KVM was turned off.
    QVERIFY(!ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpUsbUpstream)
                 .contains(VxKvmSwitch::Auto));
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmBasic::refusedRequests_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");

    // Locations run from 0 to 3, so 4 and -1 are the nearest values outside the range.
    QTest::newRow("location 4") << BasicModel << "deviceLocation" << QVariant(4) << "is no location";
    QTest::newRow("location -1") << BasicModel << "deviceLocation" << QVariant(-1) << "is no location";
    QTest::newRow("on without smart KVM Basic")
        << NoSmartKvmModel << "basicState" << QVariant(true) << "offers no smart KVM Basic";
    QTest::newRow("location without smart KVM")
        << NoSmartKvmModel << "deviceLocation" << QVariant(1) << "offers no smart KVM";
}

// Sets the value through the property system, so one body serves both properties. A refused
// request must warn, leave the property as it was, write nothing to the monitor and call no setter
// or activation in the service.
void TestSmartKvmBasic::refusedRequests()
{
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);

    start(model);
    m_fixture->clearTranscript();
    // Read after the start, so it is the value in force on this model rather than an assumed
    // default.
    const QVariant before = smartKvm()->property(qPrintable(property));
    VxKvm::instance()->clearCalls();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    smartKvm()->setProperty(qPrintable(property), value);
    m_fixture->settle();

    QCOMPARE(smartKvm()->property(qPrintable(property)), before);
    QVERIFY(ModuleTestFixture::writesIn(m_fixture->transcript()).isEmpty());
    QCOMPARE(SmartKvmTestModules::kvmCalls({QStringLiteral("set"), QStringLiteral("activate")}), QStringList());
}

void TestSmartKvmBasic::modelWithoutSmartKvmNeverCallsTheService()
{
    prepare(NoSmartKvmModel);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // A stored "on" must have no effect on a model without smart KVM.
    m_fixture->storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("state"), true);
    m_fixture->start();
    VxKvm::instance()->setConnected(true);
    // The only call the log may hold at the end is this one, made by the test itself.
    VxKvm::instance()->activate(); // another monitor's session
    VxKvm::instance()->simulateEdgeCrossing();
    m_fixture->module<VxPipPbp>()->setState(false);
    m_fixture->settle();

    QVERIFY(!smartKvm()->smartKvmBasicEnable());
    QVERIFY(!smartKvm()->basicState());
    // On a supported model a crossing stops the session at once, as kvmChangeSwitchesThePortOnce()
    // shows; here it must go on, since this module has no part in it.
    QVERIFY(VxKvm::instance()->isActive());
    QCOMPARE(VxKvm::instance()->calls(), QStringList{QStringLiteral("activate()")});
}

// Removing the model while smart KVM is on must not leave the shared service running for a monitor
// that is gone.
void TestSmartKvmBasic::destroyedModuleEndsItsSession()
{
    start(BasicModel);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::LeftLocation);
    QVERIFY(VxKvm::instance()->isActive());

    m_fixture->destroyModel();

    QVERIFY(!VxKvm::instance()->isActive());
}

// Two monitors share the one service. The idle one starts, enters and leaves PBP and is destroyed,
// and none of these steps may end the session that the other one holds.
void TestSmartKvmBasic::idleMonitorKeepsAnotherMonitorsSession()
{
    // Both fixtures first: each one resets the platform when it is made.
    ModuleTestFixture idle;
    idle.setMonitor(BasicModel, QStringLiteral("SKB002"));
    SmartKvmTestModules::addTo(idle, SmartKvmTestModules::Kind::Basic);
    idle.storeConnectedVersion(idle.packageVersion());
    // Stored as off for a monitor already known, so that its start restores a state instead of
    // treating the monitor as new.
    idle.storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("state"), false);
    start(BasicModel);
    turnOnIn(VxPipPbp::PBP, QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI"), VxKvm::LeftLocation);
    QVERIFY(VxKvm::instance()->isActive());

    idle.start(); // restores "off" and applies it
    idle.module<VxPipPbp>()->setMode(VxPipPbp::PBP);
    idle.module<VxPipPbp>()->setState(true);
    idle.settle();
    // Leaving PBP turns an active smart KVM off and ends its session; a module that is already off
    // must not pass that on to the service.
    idle.module<VxPipPbp>()->setState(false);
    idle.settle();
    m_fixture->settle();

    QVERIFY(!idle.module<VxSmartKvmBasic>()->basicState());
    QVERIFY(smartKvm()->basicState());
    QVERIFY(VxKvm::instance()->isActive());

    // Destroying a module ends its own session only, so the other monitor's must outlive this.
    idle.destroyModel();
    QVERIFY(VxKvm::instance()->isActive());
    // The settings path is the process's and points at the folder of `idle`, made last: the other
    // monitor goes while that folder is still there to take its last settings.
    m_fixture->destroyModel();
}

VISTREL_TEST_MAIN(TestSmartKvmBasic)
#include "tst_basic.moc"
