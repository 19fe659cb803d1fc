/*
 * Runs the full kind of smart KVM against a simulated monitor and the VxKvm singleton, and checks
 * what reaches each of them. A test prepares registers and stored settings, starts the fixture,
 * changes one thing through a module, the monitor or the service, and calls settle() so queued
 * work is done before anything is compared. Results are read from the write transcript, the
 * module's state, the stored settings and VxKvm. Whatever the modules read at start-up has to be
 * in place before the fixture starts, and the transcript is cleared once set-up is over so that
 * only the writes under test remain.
 */
#include "SmartKvmTestModules.h"

#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxPipPbp.h>
#include <VxPlatform.h>
#include <VxSmartKvm.h>
#include <VxUtils.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The full kind belongs to the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// The first model is the default for prepare() and start(). The second is for the refusal test,
// where the simulator has no smart KVM register at all.
const QString FullModel = QStringLiteral("VXSKVMF");
const QString FullNoSmartKvmModel = QStringLiteral("VXSKVMN");
const QString FullSerial = QStringLiteral("SKF001");

// The tests write 1 to this register for on and 0 for off, and use 2 as a reading that means
// neither.
constexpr quint8 VcpSmartKvm = 0x6F;
constexpr quint8 UsbUpstreamVcp = 0xE4;
constexpr quint8 VcpPipPbpMode = 0x7D;

using Location = VxKvm::KvmDeviceLocation;

// Builds the text that writeTexts() is compared with: two upper-case hex digits for the code, then
// the value in decimal. For example, write(VcpSmartKvm, 0) gives "0x6F=0".
QString write(quint8 code, int value)
{
    return QString::asprintf("0x%02X=%d", unsigned(code), value);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and again around each row of a
// data-driven one, so rows cannot depend on one another. A slot ending in _data fills the table
// for the slot of the same name without the suffix.
class TestSmartKvmFull : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void turningOn_data();
    void turningOn();
    void newestRequestWins();
    void leavingPbpWritesFirst_data();
    void leavingPbpWritesFirst();
    void forcedPbpWritesNothingOnTheGuiThread();
    void syncFollowsTheMonitor_data();
    void syncFollowsTheMonitor();
    void driverInstalledTurnsItOff();
    void installDriver();
    void connectionGivesTheScreenRectangle();
    void orientationMemory();
    void startUpLocations_data();
    void startUpLocations();
    void startUpState_data();
    void startUpState();
    void refusedWithoutSmartKvm_data();
    void refusedWithoutSmartKvm();
    void stateKeysStayApart();

private:
    // Leaves the fixture unstarted, for tests that must set registers or stored settings first.
    void prepare(const QString &model = FullModel);
    VxSmartKvm *start(const QString &model = FullModel);
    VxSmartKvm *smartKvm() const { return m_fixture->module<VxSmartKvm>(); }
    void turnOn();

    // Rebuilt for each test row; smartKvm() dereferences it, so it is usable only between init()
    // and cleanup().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

// VxKvm is a singleton that outlives the fixture, so it is reset before the modules are built and
// can see it.
void TestSmartKvmFull::init()
{
    VxKvm::instance()->reset();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

// The fixture is destroyed first, so nothing it owns is still alive when the singleton is reset.
void TestSmartKvmFull::cleanup()
{
    m_fixture.reset();
    VxKvm::instance()->reset();
}

void TestSmartKvmFull::prepare(const QString &model)
{
    m_fixture->setMonitor(model, FullSerial);
    SmartKvmTestModules::addTo(*m_fixture, SmartKvmTestModules::Kind::Full);
}

VxSmartKvm *TestSmartKvmFull::start(const QString &model)
{
    prepare(model);
    m_fixture->start();
    return smartKvm();
}

// Brings up a picture-by-picture layout before asking for smart KVM, since the tests expect it to
// end with that layout. QVERIFY returns from this helper only, so after a failure here the caller
// carries on with the test already marked as failed.
void TestSmartKvmFull::turnOn()
{
    SmartKvmTestModules::showLayout(*m_fixture, VxPipPbp::PBP, QStringLiteral("USB-C"), QStringLiteral("HDMI1"));
    smartKvm()->setState(true, true);
    m_fixture->settle();
    QVERIFY(smartKvm()->state());
}

// --- on and off ---

void TestSmartKvmFull::turningOn_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("the monitor takes it") << false;
    QTest::newRow("the monitor refuses") << true;
}

void TestSmartKvmFull::turningOn()
{
    QFETCH(bool, refused);
    start();
    SmartKvmTestModules::showLayout(*m_fixture, VxPipPbp::PBP, QStringLiteral("USB-C"), QStringLiteral("HDMI1"));
    // Drops the writes and service calls made by start-up and the layout, so the checks below see
    // only the request itself.
    m_fixture->clearTranscript();
    VxKvm::instance()->clearCalls();
    m_fixture->simulator()->setFailing(VcpSmartKvm, refused);
    // The message has to be announced before it is logged. Qt Test also fails a test whose
    // announced message never arrives, so this line checks the warning as well as silencing it.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused to turn smart KVM on")));
    QSignalSpy changed(smartKvm(), &VxSmartKvm::stateChanged);

    // Goes through the meta-object property rather than calling setState(), which the other tests
    // use.
    smartKvm()->setProperty("state", true);
    m_fixture->settle();

    // A refused write still appears in the transcript, so both rows expect exactly one attempt
    // with value 1.
    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpSmartKvm), QList<int>{1});
    QCOMPARE(smartKvm()->state(), !refused);
    QCOMPARE(smartKvm()->swappedLocationEnabled(), !refused);
    // One signal is expected in both rows, even on refusal, where state() ends up as it began.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(VxKvm::instance()->isActive(), !refused);
    // After a refusal the key must not exist at all; a stored false would fail this check too.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvm"), QStringLiteral("state")).isValid(), !refused);
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmFull::newestRequestWins()
{
    start();
    SmartKvmTestModules::showLayout(*m_fixture, VxPipPbp::PBP, QStringLiteral("USB-C"), QStringLiteral("HDMI1"));
    m_fixture->clearTranscript();

    // With the queue held, on, off and on pile up before any of them runs. Only the last may reach
    // the monitor, so the transcript shows a single 1 instead of 1, 0, 1.
    m_fixture->holdQueue();
    smartKvm()->setState(true, true);
    smartKvm()->setState(false, true);
    smartKvm()->setState(true, true);
    m_fixture->releaseQueue();

    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpSmartKvm), QList<int>{1});
    QVERIFY(smartKvm()->state());

    // Now smart KVM starts out on. Off followed by on ends where the monitor already is, so
    // nothing is written.
    m_fixture->clearTranscript();
    m_fixture->holdQueue();
    smartKvm()->setState(false, true);
    smartKvm()->setState(true, true);
    m_fixture->releaseQueue();

    QVERIFY(SmartKvmTestModules::writesTo(*m_fixture, VcpSmartKvm).isEmpty());
    QVERIFY(smartKvm()->state());
}

void TestSmartKvmFull::leavingPbpWritesFirst_data()
{
    QTest::addColumn<bool>("turnPipPbpOff");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("writeFails");
    // The expected order is smart KVM off, upstream port to Auto, and only then the new PiP/PbP
    // mode.
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("PiP/PbP off") << true << int(VxPipPbp::PBP) << false
                                 << QStringList{write(VcpSmartKvm, 0), write(UsbUpstreamVcp, VxKvmSwitch::Auto),
                                                write(VcpPipPbpMode, 0)};
    QTest::newRow("picture-in-picture") << false << int(VxPipPbp::PIP) << false
                                        << QStringList{write(VcpSmartKvm, 0), write(UsbUpstreamVcp, VxKvmSwitch::Auto),
                                                       write(VcpPipPbpMode, VxPipPbp::PIP)};
    // Same three writes as the first row: a refusal of the first one must not stop the other two
    // or keep smart KVM on.
    QTest::newRow("off although the monitor refuses")
        << true << int(VxPipPbp::PBP) << true
        << QStringList{write(VcpSmartKvm, 0), write(UsbUpstreamVcp, VxKvmSwitch::Auto), write(VcpPipPbpMode, 0)};
}

void TestSmartKvmFull::leavingPbpWritesFirst()
{
    QFETCH(bool, turnPipPbpOff);
    QFETCH(int, mode);
    QFETCH(bool, writeFails);
    QFETCH(QStringList, writes);

    start();
    turnOn();
    // Moves the port away from Auto, so the expected write of Auto is a real change.
    m_fixture->module<VxKvmSwitch>()->setKvmSwitch(VxKvmSwitch::TypeC);
    m_fixture->settle();
    m_fixture->clearTranscript();
    m_fixture->simulator()->setFailing(VcpSmartKvm, writeFails);
    if (writeFails)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("it is off as the layout ends")));

    auto *pipPbp = m_fixture->module<VxPipPbp>();
    if (turnPipPbpOff)
        pipPbp->setState(false);
    else
        pipPbp->setMode(VxPipPbp::PIPPBPMode(mode));
    m_fixture->settle();

    // Compares only the first writes, here three; whatever follows them is left open.
    QCOMPARE(SmartKvmTestModules::writeTexts(*m_fixture).mid(0, writes.size()), writes);
    QVERIFY(!smartKvm()->state());
    QVERIFY(!VxKvm::instance()->isActive());
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvm"), QStringLiteral("state")).toBool(), false);
}

void TestSmartKvmFull::forcedPbpWritesNothingOnTheGuiThread()
{
    prepare();
    m_fixture->simulator()->setValue(VcpSmartKvm, 1); // switched on at the monitor, PiP/PbP off
    m_fixture->simulator()->setValue(UsbUpstreamVcp, VxKvmSwitch::TypeC);
    // Nothing is stored for smart KVM, so the state after the start comes from the register value
    // of 1, even without a PbP layout.
    m_fixture->start();
    QVERIFY(smartKvm()->state());
    QVERIFY(!m_fixture->module<VxPipPbp>()->state());
    m_fixture->clearTranscript();

    m_fixture->module<VxPipPbp>()->forceOpenPbp();
    m_fixture->settle();

    // settle() fails the test for any transaction made on the GUI thread.
    const QStringList writes = SmartKvmTestModules::writeTexts(*m_fixture);
    // Opening PbP by force also ends the running smart KVM first: off, port to Auto, then the PbP
    // mode.
    QCOMPARE(writes.mid(0, 3), (QStringList{write(VcpSmartKvm, 0), write(UsbUpstreamVcp, VxKvmSwitch::Auto),
                                            write(VcpPipPbpMode, VxPipPbp::PBP)}));
    QVERIFY(!smartKvm()->state());
    QVERIFY(m_fixture->module<VxPipPbp>()->state());
}

// --- monitor ---

void TestSmartKvmFull::syncFollowsTheMonitor_data()
{
    // "on" is the state before the sync and "expected" the one after it; an empty warning means
    // that none is announced.
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("monitorValue");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("warning");

    const QString none;
    QTest::newRow("switched on at the monitor") << false << 1 << false << true << none;
    QTest::newRow("switched off at the monitor") << true << 0 << false << false << none;
    // 2 is neither on nor off, so the previous state stays and a warning is logged.
    QTest::newRow("a value of 2 keeps on") << true << 2 << false << true << "reports smart KVM value 2";
    // The register holds 0, which would switch smart KVM off if it were read; staying on shows
    // that the failed read was ignored.
    QTest::newRow("a failed read keeps on") << true << 0 << true << true << none;
}

void TestSmartKvmFull::syncFollowsTheMonitor()
{
    QFETCH(bool, on);
    QFETCH(int, monitorValue);
    QFETCH(bool, readFails);
    QFETCH(bool, expected);
    QFETCH(QString, warning);

    start();
    if (on)
        turnOn();
    // Leaving PbP writes Auto to the port. Starting from TypeC, a switch-off seen at the monitor
    // must leave the port as it is.
    m_fixture->module<VxKvmSwitch>()->setKvmSwitch(VxKvmSwitch::TypeC);
    m_fixture->settle();
    m_fixture->clearTranscript();
    m_fixture->simulator()->setAllowedValues(VcpSmartKvm, {});
    m_fixture->simulator()->setValue(VcpSmartKvm, monitorValue);
    m_fixture->simulator()->setFailing(VcpSmartKvm, readFails);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QSignalSpy changed(smartKvm(), &VxSmartKvm::stateChanged);

    m_fixture->model()->forceSyncModule(smartKvm());
    m_fixture->settle();

    QCOMPARE(smartKvm()->state(), expected);
    // A signal is due only for a real change: off to on counts 1, while on staying on counts 0.
    QCOMPARE(changed.size(), expected != on ? 1 : 0);
    QCOMPARE(VxKvm::instance()->isActive(), expected);
    // Following the monitor writes nothing, neither smart KVM nor the port.
    QVERIFY(ModuleTestFixture::writesIn(m_fixture->transcript()).isEmpty());
}

void TestSmartKvmFull::driverInstalledTurnsItOff()
{
    start();
    turnOn();
    m_fixture->clearTranscript();
    QSignalSpy driver(smartKvm(), &VxSmartKvm::isDriverInstalledChanged);

    // The change comes from the service side; the module has to react by writing 0 and storing the
    // off state.
    VxKvm::instance()->setDriverInstalled(true);
    m_fixture->settle();

    QCOMPARE(driver.size(), 1);
    QVERIFY(smartKvm()->isDriverInstalled());
    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpSmartKvm), QList<int>{0});
    QVERIFY(!smartKvm()->state());
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvm"), QStringLiteral("state")).toBool(), false);
}

void TestSmartKvmFull::installDriver()
{
    start();
    m_fixture->clearTranscript();
    VxKvm::instance()->clearCalls();

    smartKvm()->installDriver();
    m_fixture->settle();

    // Only the first write matters here, since an installed driver may switch smart KVM off again
    // afterwards. value(0) yields 0 for an empty list, so a missing write fails instead of
    // crashing.
    QCOMPARE(SmartKvmTestModules::writesTo(*m_fixture, VcpSmartKvm).value(0), 1);
    QVERIFY(SmartKvmTestModules::kvmCalls({QStringLiteral("installDriver")}).size() == 1);
    QVERIFY(VxKvm::instance()->isDriverInstalled());
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
    QVERIFY(!smartKvm()->isDriverRequired());
}

void TestSmartKvmFull::connectionGivesTheScreenRectangle()
{
    start();
    turnOn();
    QSignalSpy connected(smartKvm(), &VxSmartKvm::isConnectedChanged);

    VxKvm::instance()->setConnected(true);
    m_fixture->settle();
    QCOMPARE(connected.size(), 1);
    QVERIFY(smartKvm()->isConnected());
    const QRect rect = VxPlatform::instance()->getNativeScreenRect(m_fixture->info()->nativeDisplayId);
    // Without this check an empty rectangle would pass the comparison below and look the same as
    // the one expected after disconnecting.
    QVERIFY(!rect.isEmpty());
    QCOMPARE(VxKvm::instance()->screenRect(), rect);

    VxKvm::instance()->setConnected(false);
    m_fixture->settle();
    // The spy keeps counting, so 2 means one more signal for the disconnect.
    QCOMPARE(connected.size(), 2);
    QCOMPARE(VxKvm::instance()->screenRect(), QRect());
}

// --- locations ---

void TestSmartKvmFull::orientationMemory()
{
    prepare();
    // Marks the monitor as seen before, and like the two locations it has to be stored before the
    // start.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationLandscape"), int(VxKvm::LeftLocation));
    m_fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationPortrait"), int(VxKvm::BottomLocation));
    m_fixture->start();
    turnOn();
    auto *pivot = m_fixture->module<VxAutoPivot>();

    // A pivot of 90 selects the portrait location and 0 the landscape one, so Bottom and then Left
    // are expected from the stored pair.
    pivot->setCurrentPivot(90);
    m_fixture->settle();
    QCOMPARE(smartKvm()->deviceLocation(), VxKvm::BottomLocation);

    pivot->setCurrentPivot(0);
    m_fixture->settle();
    QCOMPARE(smartKvm()->deviceLocation(), VxKvm::LeftLocation);

    // A swap mirrors the location and remembers it for the orientation.
    m_fixture->module<VxPipPbp>()->swapPipPbp();
    m_fixture->settle();
    QCOMPARE(smartKvm()->deviceLocation(), VxKvm::RightLocation);
    QCOMPARE(smartKvm()->kvmLocationLandscape(), VxKvm::RightLocation);
    QCOMPARE(
        m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvm"), QStringLiteral("KvmLocationLandscape")).toInt(),
        int(VxKvm::RightLocation));
}

void TestSmartKvmFull::startUpLocations_data()
{
    // Landscape takes Left or Right, portrait Top or Bottom. In the stored columns 1 is Right and
    // 3 is Bottom, while an invalid QVariant means the key is not stored.
    QTest::addColumn<Location>("serviceLocation");
    QTest::addColumn<QVariant>("storedLandscape");
    QTest::addColumn<QVariant>("storedPortrait");
    QTest::addColumn<Location>("landscape");
    QTest::addColumn<Location>("portrait");
    QTest::addColumn<QString>("warning");

    const QVariant unset;
    const QString none;
    // The service has one location but the module keeps two. Right fits landscape, so portrait
    // gets Top; in the next row Bottom fits portrait, so landscape gets Left.
    QTest::newRow("first start takes the service's right")
        << VxKvm::RightLocation << unset << unset << VxKvm::RightLocation << VxKvm::TopLocation << none;
    QTest::newRow("first start takes the service's bottom")
        << VxKvm::BottomLocation << unset << unset << VxKvm::LeftLocation << VxKvm::BottomLocation << none;
    QTest::newRow("stored pair") << VxKvm::LeftLocation << QVariant(1) << QVariant(3) << VxKvm::RightLocation
                                 << VxKvm::BottomLocation << none;
    // 2 belongs to portrait, so it is rejected for landscape with a warning and Left is used. The
    // next row is the reverse case: 1 is rejected for portrait, which gets Top.
    QTest::newRow("portrait location stored for landscape")
        << VxKvm::LeftLocation << QVariant(2) << unset << VxKvm::LeftLocation << VxKvm::TopLocation
        << "KvmLocationLandscape 2 is no location";
    QTest::newRow("landscape location stored for portrait")
        << VxKvm::LeftLocation << unset << QVariant(1) << VxKvm::LeftLocation << VxKvm::TopLocation
        << "KvmLocationPortrait 1 is no location";
}

void TestSmartKvmFull::startUpLocations()
{
    QFETCH(Location, serviceLocation);
    QFETCH(QVariant, storedLandscape);
    QFETCH(QVariant, storedPortrait);
    QFETCH(Location, landscape);
    QFETCH(Location, portrait);
    QFETCH(QString, warning);

    // Has to precede the start, because the locations are settled there.
    VxKvm::instance()->setKvmDeviceLocation(serviceLocation);
    prepare();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (storedLandscape.isValid())
        m_fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationLandscape"), storedLandscape);
    if (storedPortrait.isValid())
        m_fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("KvmLocationPortrait"), storedPortrait);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    m_fixture->start();

    QCOMPARE(smartKvm()->kvmLocationLandscape(), landscape);
    QCOMPARE(smartKvm()->kvmLocationPortrait(), portrait);
}

void TestSmartKvmFull::startUpState_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("seenBefore");
    // Writes expected during start-up. A stored state is written even though the register already
    // holds it, 1 for on and 0 for off; with nothing stored there is no write.
    QTest::addColumn<QList<int>>("smartKvmWrites");
    QTest::addColumn<bool>("on");

    QTest::newRow("stored on") << QVariant(true) << true << QList<int>{1} << true;
    QTest::newRow("stored off") << QVariant(false) << true << QList<int>{0} << false;
    QTest::newRow("nothing stored") << QVariant() << true << QList<int>{} << false;
    QTest::newRow("new monitor") << QVariant() << false << QList<int>{} << false;
}

void TestSmartKvmFull::startUpState()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, seenBefore);
    QFETCH(QList<int>, smartKvmWrites);
    QFETCH(bool, on);

    prepare();
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("state"), stored);
    m_fixture->simulator()->setValue(VcpSmartKvm, on ? 1 : 0); // as the stored state left the monitor
    m_fixture->start();

    QVERIFY(smartKvm()->smartKvmEnable());
    QVERIFY(smartKvm()->smartKvmBasicEnable());
    // The service learns the kind only from a monitor that starts a session.
    QCOMPARE(VxKvm::instance()->kvmType(), on ? VxKvm::KvmTypeFull : VxKvm::KvmTypeNone);
    // Start-up traffic is kept in a transcript of its own, so it can be checked after the start.
    // Restoring the state must not touch the upstream port.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpSmartKvm), smartKvmWrites);
    QVERIFY(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), UsbUpstreamVcp).isEmpty());
    QCOMPARE(smartKvm()->state(), on);
    QCOMPARE(VxKvm::instance()->isActive(), on);
    QVERIFY(!smartKvm()->basicState());
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmFull::refusedWithoutSmartKvm_data()
{
    // Names the call to make; the test turns the name into the matching method.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("warning");
    QTest::newRow("setState") << "setState"
                              << "setState refused";
    QTest::newRow("installDriver") << "installDriver"
                                   << "installDriver refused";
    QTest::newRow("setBasicState") << "setBasicState"
                                   << "offers no smart KVM Basic";
}

void TestSmartKvmFull::refusedWithoutSmartKvm()
{
    QFETCH(QString, request);
    QFETCH(QString, warning);
    start(FullNoSmartKvmModel);
    m_fixture->clearTranscript();
    // Service events come before the request, so the test also shows that the module does not
    // answer them on a monitor without smart KVM.
    VxKvm::instance()->setDriverInstalled(true);
    VxKvm::instance()->setConnected(true);
    m_fixture->settle();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    if (request == QLatin1String("setState"))
        smartKvm()->setState(true, true);
    else if (request == QLatin1String("installDriver"))
        smartKvm()->installDriver();
    else
        smartKvm()->setBasicState(true);
    m_fixture->settle();

    QVERIFY(!smartKvm()->state());
    QVERIFY(ModuleTestFixture::writesIn(m_fixture->transcript()).isEmpty());
    // The call list is not cleared after the start, so this covers start-up, both service events
    // and the refused request.
    QCOMPARE(VxKvm::instance()->calls(), QStringList());
    QVERIFY(!m_fixture->simulator()->hasRegister(VcpSmartKvm));
}

// Both modules store a key named "state". Switching to picture-in-picture gives the two different
// values, so a mix-up between them would show.
void TestSmartKvmFull::stateKeysStayApart()
{
    start();
    turnOn();
    m_fixture->module<VxPipPbp>()->setMode(VxPipPbp::PIP); // smart KVM off, PiP/PbP stays on
    m_fixture->settle();

    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxSmartKvm"), QStringLiteral("state")).toBool(), false);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxPipPbp"), QStringLiteral("state")).toBool(), true);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// definition.
VISTREL_TEST_MAIN(TestSmartKvmFull)
#include "tst_full.moc"
