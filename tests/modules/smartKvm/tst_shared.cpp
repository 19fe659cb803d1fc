#include "SmartKvmTestModules.h"

#include <VxAutoPivot.h>
#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxPipPbp.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSmartKvm.h>
#include <VxSmartKvmBasic.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QTest>

#include <memory>

// Two monitors of one process share the smart-KVM service; the full kind is the first package's.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using Kind = SmartKvmTestModules::Kind;
using Location = VxKvm::KvmDeviceLocation;

const QString SharedBasicModel = QStringLiteral("VXSKVMB");
const QString SharedFullModel = QStringLiteral("VXSKVMF");
const QList<QRect> Screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};

QString rectCall(const QRect &rect)
{
    return QStringLiteral("setScreenRect(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

VxKvm::KvmType serviceKind(Kind kind)
{
    return kind == Kind::Full ? VxKvm::KvmTypeFull : VxKvm::KvmTypeBasic;
}

/** One monitor with its smart KVM, on its own screen. */
struct Monitor
{
    Kind kind = Kind::Basic;
    std::unique_ptr<ModuleTestFixture> fixture;

    VxSmartKvmBasic *smartKvm() const
    {
        if (kind == Kind::Full)
            return fixture->module<VxSmartKvm>();
        return fixture->module<VxSmartKvmBasic>();
    }
    QRect rect() const { return VxPlatform::instance()->getNativeScreenRect(fixture->info()->nativeDisplayId); }

    void prepare(Kind monitorKind, const QString &serial, int screen)
    {
        kind = monitorKind;
        fixture->setMonitor(kind == Kind::Full ? SharedFullModel : SharedBasicModel, serial);
        fixture->setMonitorScreen(screen);
        SmartKvmTestModules::addTo(*fixture, kind);
        fixture->storeConnectedVersion(fixture->packageVersion());
    }
    /** Smart KVM stored off, this computer's place and the screen's rotation as an earlier run left them. */
    void storeIdle(Location location, int pivot)
    {
        fixture->storeModuleSetting<VxAutoPivot>(QStringLiteral("degree"), pivot);
        if (kind == Kind::Full) {
            fixture->storeModuleSetting<VxSmartKvm>(QStringLiteral("state"), false);
            const bool portrait = location == VxKvm::TopLocation || location == VxKvm::BottomLocation;
            fixture->storeModuleSetting<VxSmartKvm>(portrait ? QStringLiteral("KvmLocationPortrait")
                                                             : QStringLiteral("KvmLocationLandscape"),
                                                    int(location));
        } else {
            fixture->storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("state"), false);
            fixture->storeModuleSetting<VxSmartKvmBasic>(QStringLiteral("KvmLocation"), int(location));
        }
    }
    /** Smart KVM on in a PBP layout, this computer's picture on the right. */
    void turnOn() { turnOnAt(VxKvm::RightLocation); }
    void turnOnAt(Location location)
    {
        showLayout();
        smartKvm()->setDeviceLocation(location);
        switchOn(true);
    }
    /** A PBP layout with this computer's input as the main picture. */
    void showLayout()
    {
        if (kind == Kind::Full)
            SmartKvmTestModules::showLayout(*fixture, VxPipPbp::PBP, QStringLiteral("USB-C"), QStringLiteral("HDMI1"));
        else
            SmartKvmTestModules::showLayout(*fixture, VxPipPbp::PBP, QStringLiteral("Thunderbolt4"),
                                            QStringLiteral("HDMI"));
    }
    /** The user's switch, as the widget writes it. */
    void switchOn(bool on)
    {
        smartKvm()->setProperty(kind == Kind::Full ? "state" : "basicState", on);
        fixture->settle();
    }
    bool isOn() const
    {
        if (kind == Kind::Full)
            return fixture->module<VxSmartKvm>()->state();
        return smartKvm()->basicState();
    }
};

} // namespace

class TestSmartKvmShared : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void idleMonitorLeavesTheSessionAlone_data();
    void idleMonitorLeavesTheSessionAlone();
    void monitorTurnedOnTakesTheServiceOver_data();
    void monitorTurnedOnTakesTheServiceOver();
    void pickedLocationHoldsAcrossAReplug_data();
    void pickedLocationHoldsAcrossAReplug();

private:
    /** The owner's smart KVM on, on the first screen; the other monitor prepared on the second. */
    bool startOwner(Kind ownerKind, Kind otherKind);
    void settleBoth();

    Monitor m_owner;
    Monitor m_other;
};

void TestSmartKvmShared::init()
{
    VxKvm::instance()->reset();
    // Both fixtures first: each one resets the platform when it is made.
    m_owner.fixture = std::make_unique<ModuleTestFixture>();
    m_other.fixture = std::make_unique<ModuleTestFixture>();
}

void TestSmartKvmShared::cleanup()
{
    // The settings path is the process's: the fixture made last points both monitors at its folder,
    // so the owner goes first, while that folder is still there to take its last settings.
    m_owner.fixture.reset();
    m_other.fixture.reset();
    VxKvm::instance()->reset();
}

bool TestSmartKvmShared::startOwner(Kind ownerKind, Kind otherKind)
{
    if (!m_owner.fixture->setScreens(Screens))
        return false;
    m_owner.prepare(ownerKind, QStringLiteral("SKS001"), 0);
    m_other.prepare(otherKind, QStringLiteral("SKS002"), 1);
    m_owner.fixture->start();
    VxKvm::instance()->setConnected(true); // the other computer answers
    m_owner.turnOn();
    return m_owner.isOn() && VxKvm::instance()->isActive();
}

void TestSmartKvmShared::settleBoth()
{
    m_owner.fixture->settle();
    m_other.fixture->settle();
    m_owner.fixture->settle();
}

void TestSmartKvmShared::idleMonitorLeavesTheSessionAlone_data()
{
    QTest::addColumn<Kind>("ownerKind");
    QTest::addColumn<Kind>("idleKind");
    QTest::addColumn<Location>("stored");
    QTest::addColumn<int>("pivot");
    QTest::addColumn<QString>("event");
    QTest::addColumn<Location>("idleLocation");
    QTest::addColumn<QStringList>("ownerCalls"); // "A" stands for the owner's rectangle

    const QStringList none;
    const QStringList ownerRect{QStringLiteral("A")};
    // Starting: the stored location, turned with the stored rotation, stays the idle monitor's own.
    // Putting a stored rotation back changes the screens, which the owner answers.
    QTest::newRow("basic owner; basic idle starts, left at 90 degrees")
        << Kind::Basic << Kind::Basic << VxKvm::LeftLocation << 90 << "start" << VxKvm::TopLocation << ownerRect;
    QTest::newRow("basic owner; basic idle starts, right at 90 degrees")
        << Kind::Basic << Kind::Basic << VxKvm::RightLocation << 90 << "start" << VxKvm::BottomLocation << ownerRect;
    QTest::newRow("basic owner; basic idle starts, left upright")
        << Kind::Basic << Kind::Basic << VxKvm::LeftLocation << 0 << "start" << VxKvm::LeftLocation << none;
    QTest::newRow("full owner; basic idle starts, right at 90 degrees")
        << Kind::Full << Kind::Basic << VxKvm::RightLocation << 90 << "start" << VxKvm::BottomLocation << ownerRect;
    QTest::newRow("basic owner; full idle starts")
        << Kind::Basic << Kind::Full << VxKvm::LeftLocation << 0 << "start" << VxKvm::LeftLocation << none;
    QTest::newRow("full owner; full idle starts at 90 degrees")
        << Kind::Full << Kind::Full << VxKvm::BottomLocation << 90 << "start" << VxKvm::BottomLocation << ownerRect;
    // Screen events reach every monitor; only the owner answers them.
    QTest::newRow("full owner; full idle; the screens change")
        << Kind::Full << Kind::Full << VxKvm::LeftLocation << 0 << "screens" << VxKvm::LeftLocation << ownerRect;
    QTest::newRow("basic owner; full idle; the screens change")
        << Kind::Basic << Kind::Full << VxKvm::LeftLocation << 0 << "screens" << VxKvm::LeftLocation << ownerRect;
    QTest::newRow("full owner; basic idle; the screens change")
        << Kind::Full << Kind::Basic << VxKvm::LeftLocation << 0 << "screens" << VxKvm::LeftLocation << ownerRect;
    QTest::newRow("full owner; full idle moves to another screen")
        << Kind::Full << Kind::Full << VxKvm::LeftLocation << 0 << "screen" << VxKvm::LeftLocation << none;
    QTest::newRow("full owner; full idle; the connection drops and returns")
        << Kind::Full << Kind::Full << VxKvm::LeftLocation << 0 << "connection" << VxKvm::LeftLocation
        << QStringList{rectCall(QRect()), QStringLiteral("A")};
    QTest::newRow("basic owner; full idle; the connection drops and returns")
        << Kind::Basic << Kind::Full << VxKvm::LeftLocation << 0 << "connection" << VxKvm::LeftLocation << none;
    // What the user does on the idle monitor stays there.
    QTest::newRow("full owner; basic idle turns")
        << Kind::Full << Kind::Basic << VxKvm::LeftLocation << 0 << "pivot" << VxKvm::LeftLocation << ownerRect;
    QTest::newRow("basic owner; full idle turns")
        << Kind::Basic << Kind::Full << VxKvm::LeftLocation << 0 << "pivot" << VxKvm::LeftLocation << ownerRect;
    QTest::newRow("basic owner; full idle; a place is chosen")
        << Kind::Basic << Kind::Full << VxKvm::LeftLocation << 0 << "location" << VxKvm::BottomLocation << none;
    QTest::newRow("full owner; basic idle; a place is chosen")
        << Kind::Full << Kind::Basic << VxKvm::LeftLocation << 0 << "location" << VxKvm::BottomLocation << none;
}

void TestSmartKvmShared::idleMonitorLeavesTheSessionAlone()
{
    QFETCH(Kind, ownerKind);
    QFETCH(Kind, idleKind);
    QFETCH(Location, stored);
    QFETCH(int, pivot);
    QFETCH(QString, event);
    QFETCH(Location, idleLocation);
    QFETCH(QStringList, ownerCalls);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(startOwner(ownerKind, idleKind));
    const QRect ownerRect = m_owner.rect();
    QVERIFY(!ownerRect.isEmpty());
    QCOMPARE(VxKvm::instance()->screenRect(), ownerRect);
    QCOMPARE(VxKvm::instance()->getKvmDeviceLocation(), VxKvm::RightLocation);
    const VxKvmSwitch::KvmSwitch ownerTarget = m_owner.smartKvm()->targetKvmUsb();
    VxKvm::instance()->clearCalls();

    m_other.storeIdle(stored, pivot);
    m_other.fixture->start();
    settleBoth();
    QVERIFY(!m_other.isOn());
    if (event == QLatin1String("screens")) {
        VxPlatformNotifications::instance()->reportScreenGeometryChange();
    } else if (event == QLatin1String("screen")) {
        m_other.fixture->model()->setScreen(TestScreens::screenAt(0));
    } else if (event == QLatin1String("connection")) {
        VxKvm::instance()->setConnected(false);
        settleBoth();
        VxKvm::instance()->setConnected(true);
    } else if (event == QLatin1String("pivot")) {
        m_other.fixture->module<VxAutoPivot>()->setCurrentPivot(pivot == 90 ? 0 : 90);
    } else if (event == QLatin1String("location")) {
        m_other.smartKvm()->setProperty("deviceLocation", int(idleLocation));
    }
    settleBoth();

    // Every call the service received came from the owner, as its own session needed it.
    QStringList expected;
    for (const QString &call : ownerCalls)
        expected.append(call == QLatin1String("A") ? rectCall(ownerRect) : call);
    QCOMPARE(VxKvm::instance()->calls(), expected);
    QCOMPARE(VxKvm::instance()->kvmType(), serviceKind(ownerKind));
    QVERIFY(VxKvm::instance()->isActive());
    QCOMPARE(VxKvm::instance()->screenRect(), ownerRect);
    QCOMPARE(VxKvm::instance()->getKvmDeviceLocation(), VxKvm::RightLocation);
    QCOMPARE(m_owner.smartKvm()->deviceLocation(), VxKvm::RightLocation);
    QCOMPARE(m_owner.smartKvm()->targetKvmUsb(), ownerTarget);
    // The idle monitor keeps its own place for when it is turned on.
    QCOMPARE(m_other.smartKvm()->deviceLocation(), idleLocation);
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmShared::monitorTurnedOnTakesTheServiceOver_data()
{
    QTest::addColumn<Kind>("otherKind");
    QTest::addColumn<QStringList>("calls"); // "B" stands for the other monitor's rectangle

    QTest::newRow("basic") << Kind::Basic
                           << QStringList{QStringLiteral("setKvmType(2)"),
                                          QStringLiteral("setKvmDeviceLocation(LeftLocation)"), QStringLiteral("B"),
                                          QStringLiteral("activate()")};
    QTest::newRow("full") << Kind::Full
                          << QStringList{QStringLiteral("setKvmType(1)"), QStringLiteral("loadLibrary()"),
                                         QStringLiteral("setKvmDeviceLocation(LeftLocation)"), QStringLiteral("B"),
                                         QStringLiteral("activate()")};
}

// The user turns smart KVM on at the second monitor: its session replaces the first one's, and
// the first monitor, still on, keeps its own location and port for when it claims the service again.
void TestSmartKvmShared::monitorTurnedOnTakesTheServiceOver()
{
    QFETCH(Kind, otherKind);
    QFETCH(QStringList, calls);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(startOwner(Kind::Basic, otherKind));
    // This computer's Thunderbolt4 is the main picture; on the right is the other's HDMI.
    QCOMPARE(m_owner.smartKvm()->targetKvmUsb(), VxKvmSwitch::TBT);
    m_other.storeIdle(VxKvm::LeftLocation, 0);
    m_other.fixture->start();
    settleBoth();
    VxKvm::instance()->clearCalls();

    if (otherKind == Kind::Full)
        m_other.fixture->module<VxSmartKvm>()->setState(true, true);
    else
        m_other.smartKvm()->setBasicState(true);
    settleBoth();

    QVERIFY(m_other.isOn());
    const QString otherRect = rectCall(m_other.rect());
    for (QString &call : calls) {
        if (call == QLatin1String("B"))
            call = otherRect;
    }
    QCOMPARE(VxKvm::instance()->calls(), calls);
    QCOMPARE(VxKvm::instance()->kvmType(), serviceKind(otherKind));
    QCOMPARE(VxKvm::instance()->getKvmDeviceLocation(), VxKvm::LeftLocation);
    QCOMPARE(VxKvm::instance()->owner(), static_cast<QObject *>(m_other.smartKvm()));
    QVERIFY(m_owner.isOn());
    QCOMPARE(m_owner.smartKvm()->deviceLocation(), VxKvm::RightLocation);
    QCOMPARE(m_owner.smartKvm()->targetKvmUsb(), VxKvmSwitch::TBT);
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmShared::pickedLocationHoldsAcrossAReplug_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("onAtPick");
    QTest::addColumn<Location>("picked");

    // The monitor shows the left place when the user picks; the other monitor's session runs at
    // the place not picked while this one is away.
    for (Kind kind : {Kind::Basic, Kind::Full}) {
        for (bool on : {false, true}) {
            const char *kindName = kind == Kind::Full ? "full" : "basic";
            const char *state = on ? "on" : "off";
            QTest::addRow("%s, %s, the shown place", kindName, state) << kind << on << VxKvm::LeftLocation;
            QTest::addRow("%s, %s, another place", kindName, state) << kind << on << VxKvm::RightLocation;
        }
    }
}

// The user picks this computer's place, the monitor is unplugged while another monitor's session
// runs elsewhere, and comes back: its own session runs at the place picked, whatever it showed
// at the pick.
void TestSmartKvmShared::pickedLocationHoldsAcrossAReplug()
{
    QFETCH(Kind, kind);
    QFETCH(bool, onAtPick);
    QFETCH(Location, picked);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(m_owner.fixture->setScreens(Screens));
    m_other.prepare(kind, QStringLiteral("SKS002"), 1);
    m_owner.prepare(Kind::Basic, QStringLiteral("SKS001"), 0);
    VxKvm *kvm = VxKvm::instance();
    kvm->setConnected(true);
    m_other.fixture->start();
    m_other.showLayout();
    if (onAtPick)
        m_other.switchOn(true);
    QCOMPARE(m_other.isOn(), onAtPick);
    QCOMPARE(m_other.smartKvm()->deviceLocation(), VxKvm::LeftLocation);

    m_other.smartKvm()->setProperty("deviceLocation", int(picked));
    m_other.fixture->settle();
    QCOMPARE(m_other.smartKvm()->deviceLocation(), picked);
    m_other.fixture->destroyModel();
    m_owner.fixture->start();
    m_owner.turnOnAt(VxSmartKvmBasic::mirrored(picked));
    QCOMPARE(kvm->getKvmDeviceLocation(), VxSmartKvmBasic::mirrored(picked));
    m_other.fixture->start();
    settleBoth();

    // Back, it keeps its own place while the other monitor's session runs.
    QCOMPARE(kvm->owner(), static_cast<QObject *>(m_owner.smartKvm()));
    QCOMPARE(m_other.isOn(), onAtPick);
    QCOMPARE(m_other.smartKvm()->deviceLocation(), picked);
    // Its own session: turned on, or, still on, offered the service when the other one is turned off.
    if (onAtPick)
        m_owner.switchOn(false);
    else
        m_other.switchOn(true);
    settleBoth();
    QCOMPARE(kvm->owner(), static_cast<QObject *>(m_other.smartKvm()));
    QVERIFY(kvm->isActive());
    QCOMPARE(kvm->getKvmDeviceLocation(), picked);
    QCOMPARE(m_other.smartKvm()->deviceLocation(), picked);
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

VISTREL_TEST_MAIN(TestSmartKvmShared)
#include "tst_shared.moc"
