#include "SmartKvmTestModules.h"

#include <VxAutoPivot.h>
#include <VxKvm.h>
#include <VxModelModuleInterface.h>
#include <VxPipPbp.h>
#include <VxPlatform.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMetaEnum>
#include <QTest>
#include <QTimer>

#include <memory>

// Two monitors of two packages share the smart-KVM service: this program's copy of the modules
// (the Ostra package) and the twin plug-in's copy (the Fenwel package).
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

using TakeoverKind = SmartKvmTestModules::Kind;
using TwinCreateModules = VxModelModuleInterface *(*)(VxMonitorModel *, bool);

TwinCreateModules takeoverTwinCreate = nullptr;

const QList<QRect> TakeoverScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440), QRect(4480, 0, 1280, 1024)};
constexpr quint8 TakeoverUsbUpstream = 0xE4;

enum class TakeoverEvent {
    TurnedOff,     ///< the user turns A's smart KVM off
    Unplugged,     ///< A's monitor goes
    ScreenChanged, ///< A's monitor moves to another screen
    Pivoted,       ///< A's screen turns to portrait (the screens change for everyone)
    EdgeCrossing,  ///< the cursor crosses the edge of the running session
    BothOnAtStart, ///< A and B start with smart KVM stored on, A first
};

/** Where the monitor named "A", "B" or "C" puts this computer's picture: A's and C's on the right, B's on the left. */
VxKvm::KvmDeviceLocation takeoverLocation(QChar name)
{
    return name == QLatin1Char('B') ? VxKvm::LeftLocation : VxKvm::RightLocation;
}

/** The process quits as the host does: its event loop ends (aboutToQuit); the monitors go afterwards. */
void takeoverQuitEventLoop()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

QString takeoverRectCall(const QRect &rect)
{
    return QStringLiteral("setScreenRect(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

/**
 * One monitor with its smart KVM, driven only through properties, as the widgets drive it:
 * the module classes of the other package are not this program's.
 */
struct TakeoverMonitor
{
    TakeoverKind kind = TakeoverKind::Basic;
    bool twin = false;
    std::unique_ptr<ModuleTestFixture> fixture;

    QObject *module(const char *className) const
    {
        if (!fixture->model())
            return nullptr;
        for (VxModelModuleInterface *candidate : fixture->model()->modules()) {
            if (qstrcmp(candidate->metaObject()->className(), className) == 0)
                return candidate;
        }
        return nullptr;
    }
    QObject *smartKvm() const { return module(kind == TakeoverKind::Full ? "VxSmartKvm" : "VxSmartKvmBasic"); }
    const char *stateProperty() const { return kind == TakeoverKind::Full ? "state" : "basicState"; }
    bool isOn() const { return smartKvm()->property(stateProperty()).toBool(); }
    int location() const { return smartKvm()->property("deviceLocation").toInt(); }
    QRect rect() const { return VxPlatform::instance()->getNativeScreenRect(fixture->info()->nativeDisplayId); }
    VxKvm::KvmType serviceKind() const { return kind == TakeoverKind::Full ? VxKvm::KvmTypeFull : VxKvm::KvmTypeBasic; }

    void prepare(TakeoverKind monitorKind, bool fromTwin, const QString &serial, int screen)
    {
        kind = monitorKind;
        twin = fromTwin;
        const bool full = kind == TakeoverKind::Full;
        fixture->setMonitor(full ? QStringLiteral("VXSKVMF") : QStringLiteral("VXSKVMB"), serial);
        fixture->setMonitorScreen(screen);
        if (twin)
            fixture->addModule([full](VxMonitorModel *model) { return takeoverTwinCreate(model, full); });
        else
            SmartKvmTestModules::addTo(*fixture, kind);
        fixture->storeConnectedVersion(fixture->packageVersion());
    }
    /** Smart KVM stored on at `location`, the monitor's own function on (full kind), as an earlier run left it. */
    void storeOn(VxKvm::KvmDeviceLocation location)
    {
        const QString className = QString::fromLatin1(kind == TakeoverKind::Full ? "VxSmartKvm" : "VxSmartKvmBasic");
        fixture->storeModuleSetting(className, QStringLiteral("state"), true);
        fixture->storeModuleSetting(className,
                                    kind == TakeoverKind::Full ? QStringLiteral("KvmLocationLandscape")
                                                               : QStringLiteral("KvmLocation"),
                                    int(location));
        if (kind == TakeoverKind::Full)
            fixture->simulator()->setValue(0x6F, 1);
    }
    /** The user shows a PBP layout, puts this computer's picture at `location` and turns smart KVM on. */
    void turnOn(VxKvm::KvmDeviceLocation location)
    {
        const bool full = kind == TakeoverKind::Full;
        QObject *pipPbp = module("VxPipPbp");
        module("VxInputSource")
            ->setProperty("currentMainInputSource", full ? QStringLiteral("USB-C") : QStringLiteral("Thunderbolt4"));
        pipPbp->setProperty("mode", int(VxPipPbp::PBP));
        pipPbp->setProperty("state", true);
        fixture->settle();
        pipPbp->setProperty("pbpSource", full ? QStringLiteral("HDMI1") : QStringLiteral("HDMI"));
        fixture->settle();
        smartKvm()->setProperty("deviceLocation", int(location));
        smartKvm()->setProperty(stateProperty(), true);
        fixture->settle();
    }
};

Q_DECLARE_METATYPE(TakeoverEvent)

/** How the three monitors' smart KVM came on before the hand-over's steps. */
enum class HandOverStart {
    TurnedOnInTurn, ///< A, B, C turned on by the user in turn: C owns the service
    TwoStoredOn,    ///< A and B stored on, started in that order (A owns); C off
    ThreeStoredOn,  ///< A, B and C stored on, started in that order: A owns
};
Q_DECLARE_METATYPE(HandOverStart)

class TestSmartKvmTakeover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void monitorThatLostTheServiceLeavesItAlone_data();
    void monitorThatLostTheServiceLeavesItAlone();
    void serviceGoesToTheMonitorTurnedOnLast_data();
    void serviceGoesToTheMonitorTurnedOnLast();
    void quittingPassesNothingOn_data();
    void quittingPassesNothingOn();

private:
    void settleBoth();
    void settleAll();
    /** A, B and C of `kinds` ("F" full, "B" basic) on three screens; false when the screens cannot be set. */
    bool prepareThree(const QString &kinds);
    /** The monitor named "A", "B" or "C". */
    TakeoverMonitor &monitor(QChar name);
    /** Whether every monitor that shows smart KVM on has a session running, and none runs when none does. */
    QString shownOnWithoutSession();
    /** The calls a session of `name`'s monitor at `location` starts with; `moved` when the service held another. */
    QStringList sessionCalls(QChar name, VxKvm::KvmDeviceLocation location, bool moved);

    TakeoverMonitor m_a;
    TakeoverMonitor m_b;
    TakeoverMonitor m_c;
};

void TestSmartKvmTakeover::initTestCase()
{
    static QLibrary twin(QStringLiteral(SMARTKVM_TWIN_LIBRARY)); // stays loaded: its objects live in it
    takeoverTwinCreate = reinterpret_cast<TwinCreateModules>(twin.resolve("vxSmartKvmTwinCreateModules"));
    QVERIFY2(takeoverTwinCreate, qPrintable(twin.errorString()));
}

void TestSmartKvmTakeover::init()
{
    VxKvm::instance()->reset();
    // Both fixtures first: each one resets the platform when it is made.
    m_a.fixture = std::make_unique<ModuleTestFixture>();
    m_b.fixture = std::make_unique<ModuleTestFixture>();
    m_c.fixture = std::make_unique<ModuleTestFixture>();
}

void TestSmartKvmTakeover::cleanup()
{
    // The settings path is the process's and points at the folder of C's fixture, made last: A and
    // B go first, while that folder is still there to take their last settings.
    m_a.fixture.reset();
    m_b.fixture.reset();
    m_c.fixture.reset();
    VxKvm::instance()->reset();
}

void TestSmartKvmTakeover::settleBoth()
{
    m_a.fixture->settle();
    m_b.fixture->settle();
    m_a.fixture->settle();
}

void TestSmartKvmTakeover::monitorThatLostTheServiceLeavesItAlone_data()
{
    QTest::addColumn<TakeoverKind>("aKind");
    QTest::addColumn<TakeoverKind>("bKind");
    QTest::addColumn<TakeoverEvent>("event");
    QTest::addColumn<QStringList>("calls"); // "B" stands for B's rectangle
    QTest::addColumn<int>("aLocation");     // A's own location afterwards; -1 where A is gone

    const QStringList none;
    const QStringList bRect{QStringLiteral("B")};
    const QStringList basicCrossing{QStringLiteral("deactivate()"), QStringLiteral("B"), QStringLiteral("activate()")};
    const int right = VxKvm::RightLocation;
    for (TakeoverKind aKind : {TakeoverKind::Full, TakeoverKind::Basic}) {
        for (TakeoverKind bKind : {TakeoverKind::Full, TakeoverKind::Basic}) {
            const bool aFull = aKind == TakeoverKind::Full;
            const bool bBasic = bKind == TakeoverKind::Basic;
            // The full kind remembers a portrait location of its own (top unless chosen); the basic
            // kind turns its location when it claims the service again.
            const int aTurned = aFull ? int(VxKvm::TopLocation) : right;
            const QString pair = QStringLiteral("%1 A (%2), %3 B (%4): ")
                                     .arg(aFull ? "full" : "basic", aFull ? "Ostra" : "Fenwel",
                                          bBasic ? "basic" : "full", aFull ? "Fenwel" : "Ostra");
            auto row = [&pair](const char *what) { return (pair + QLatin1String(what)).toUtf8(); };
            QTest::newRow(row("A turned off").constData())
                << aKind << bKind << TakeoverEvent::TurnedOff << none << right;
            QTest::newRow(row("A unplugged").constData()) << aKind << bKind << TakeoverEvent::Unplugged << none << -1;
            QTest::newRow(row("A's screen changes").constData())
                << aKind << bKind << TakeoverEvent::ScreenChanged << none << right;
            QTest::newRow(row("A pivots").constData()) << aKind << bKind << TakeoverEvent::Pivoted << bRect << aTurned;
            QTest::newRow(row("edge crossing").constData())
                << aKind << bKind << TakeoverEvent::EdgeCrossing << (bBasic ? basicCrossing : none) << right;
            QTest::newRow(row("both on at start").constData())
                << aKind << bKind << TakeoverEvent::BothOnAtStart << none << right;
        }
    }
}

// A's session runs, then B takes the service (or, stored on at start, finds A's running). A, still
// on, stops driving it: every call the service gets during the event is B's (the owner's).
void TestSmartKvmTakeover::monitorThatLostTheServiceLeavesItAlone()
{
    QFETCH(TakeoverKind, aKind);
    QFETCH(TakeoverKind, bKind);
    QFETCH(TakeoverEvent, event);
    QFETCH(QStringList, calls);
    QFETCH(int, aLocation);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(m_a.fixture->setScreens(TakeoverScreens));
    // A's package is the one that ships its kind; B's the other one.
    const bool aFromTwin = aKind == TakeoverKind::Basic;
    m_a.prepare(aKind, aFromTwin, QStringLiteral("SKT001"), 0);
    m_b.prepare(bKind, !aFromTwin, QStringLiteral("SKT002"), 1);
    VxKvm *kvm = VxKvm::instance();

    if (event == TakeoverEvent::BothOnAtStart) {
        // The first monitor to start owns the service; B's start-up leaves A's session alone.
        m_a.storeOn(VxKvm::RightLocation);
        m_b.storeOn(VxKvm::LeftLocation);
        kvm->setConnected(true);
        m_a.fixture->start();
        QCOMPARE(kvm->owner(), m_a.smartKvm());
        kvm->clearCalls();
        m_b.fixture->start();
        settleBoth();

        QCOMPARE(kvm->calls(), calls);
        QCOMPARE(kvm->owner(), m_a.smartKvm());
        QVERIFY(kvm->isActive());
        QCOMPARE(kvm->kvmType(), m_a.serviceKind());
        QCOMPARE(kvm->screenRect(), m_a.rect());
        QCOMPARE(kvm->getKvmDeviceLocation(), VxKvm::RightLocation);
        // B's switch shows its stored "on"; its place waits for its own session.
        QVERIFY(m_a.isOn());
        QVERIFY(m_b.isOn());
        QCOMPARE(m_a.location(), aLocation);
        QCOMPARE(m_b.location(), int(VxKvm::LeftLocation));
        QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
        return;
    }

    m_a.fixture->start();
    m_b.fixture->start();
    // Two copies of the modules, one per package, and one service.
    QCOMPARE(VxUtils::packageName(m_a.smartKvm()),
             aFromTwin ? QStringLiteral("FenwelPackage") : QStringLiteral("OstraPackage"));
    QCOMPARE(VxUtils::packageName(m_b.smartKvm()),
             aFromTwin ? QStringLiteral("OstraPackage") : QStringLiteral("FenwelPackage"));
    kvm->setConnected(true); // the other computer answers
    m_a.turnOn(VxKvm::RightLocation);
    QCOMPARE(kvm->owner(), m_a.smartKvm());
    m_b.turnOn(VxKvm::LeftLocation);
    settleBoth();
    QCOMPARE(kvm->owner(), m_b.smartKvm());
    QVERIFY(kvm->isActive());
    QVERIFY(m_a.isOn());
    const QRect bRect = m_b.rect();
    QVERIFY(!bRect.isEmpty());
    QCOMPARE(kvm->screenRect(), bRect);
    kvm->clearCalls();
    m_a.fixture->clearTranscript();
    m_b.fixture->clearTranscript();

    switch (event) {
    case TakeoverEvent::TurnedOff:
        m_a.smartKvm()->setProperty(m_a.stateProperty(), false);
        break;
    case TakeoverEvent::Unplugged:
        m_a.fixture->destroyModel();
        break;
    case TakeoverEvent::ScreenChanged:
        m_a.fixture->model()->setScreen(TestScreens::screenAt(2));
        break;
    case TakeoverEvent::Pivoted:
        m_a.module("VxAutoPivot")->setProperty("currentPivot", 90);
        break;
    case TakeoverEvent::EdgeCrossing:
        kvm->simulateEdgeCrossing();
        break;
    case TakeoverEvent::BothOnAtStart:
        break;
    }
    settleBoth();

    for (QString &call : calls) {
        if (call == QLatin1String("B"))
            call = takeoverRectCall(bRect);
    }
    QCOMPARE(kvm->calls(), calls);
    QCOMPARE(kvm->owner(), m_b.smartKvm());
    QVERIFY(kvm->isActive());
    QCOMPARE(kvm->kvmType(), m_b.serviceKind());
    QCOMPARE(kvm->screenRect(), bRect);
    QCOMPARE(kvm->getKvmDeviceLocation(), VxKvm::LeftLocation);
    QCOMPARE(m_b.location(), int(VxKvm::LeftLocation));
    QVERIFY(m_b.isOn());
    // A switches no port at B's crossing; B's basic kind switches its own to the other computer's.
    const bool crossingOfBasic = event == TakeoverEvent::EdgeCrossing && bKind == TakeoverKind::Basic;
    if (event != TakeoverEvent::TurnedOff)
        QCOMPARE(m_a.fixture->writesTo(TakeoverUsbUpstream), QList<int>());
    QCOMPARE(m_b.fixture->writesTo(TakeoverUsbUpstream).size(), crossingOfBasic ? 1 : 0);
    if (aLocation >= 0) {
        QCOMPARE(m_a.isOn(), event != TakeoverEvent::TurnedOff);
        QCOMPARE(m_a.location(), aLocation);
    }
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmTakeover::settleAll()
{
    for (int round = 0; round < 2; ++round) {
        for (TakeoverMonitor *each : {&m_a, &m_b, &m_c}) {
            if (each->fixture->model())
                each->fixture->settle();
        }
    }
}

bool TestSmartKvmTakeover::prepareThree(const QString &kinds)
{
    if (!m_a.fixture->setScreens(TakeoverScreens))
        return false;
    const auto kindOf = [&kinds](int index) {
        return kinds.at(index) == QLatin1Char('F') ? TakeoverKind::Full : TakeoverKind::Basic;
    };
    // A's package is the one that ships its kind, B's the other one, C's A's.
    const bool aFromTwin = kindOf(0) == TakeoverKind::Basic;
    m_a.prepare(kindOf(0), aFromTwin, QStringLiteral("SKH001"), 0);
    m_b.prepare(kindOf(1), !aFromTwin, QStringLiteral("SKH002"), 1);
    m_c.prepare(kindOf(2), aFromTwin, QStringLiteral("SKH003"), 2);
    return true;
}

TakeoverMonitor &TestSmartKvmTakeover::monitor(QChar name)
{
    return name == QLatin1Char('A') ? m_a : name == QLatin1Char('B') ? m_b : m_c;
}

QString TestSmartKvmTakeover::shownOnWithoutSession()
{
    VxKvm *kvm = VxKvm::instance();
    bool anyOn = false;
    for (QChar name : QStringLiteral("ABC")) {
        TakeoverMonitor &each = monitor(name);
        if (!each.fixture->model() || !each.isOn())
            continue;
        anyOn = true;
        if (!kvm->isActive() || !kvm->owner())
            return QStringLiteral("%1 shows on, but no session runs").arg(name);
    }
    if (!anyOn && (kvm->isActive() || kvm->owner()))
        return QStringLiteral("a session runs, but no monitor shows on");
    return {};
}

QStringList TestSmartKvmTakeover::sessionCalls(QChar name, VxKvm::KvmDeviceLocation location, bool moved)
{
    const TakeoverMonitor &each = monitor(name);
    const bool full = each.kind == TakeoverKind::Full;
    QStringList calls{QStringLiteral("setKvmType(%1)").arg(int(each.serviceKind()))};
    if (full)
        calls.append(QStringLiteral("loadLibrary()"));
    if (moved) {
        const char *key = QMetaEnum::fromType<VxKvm::KvmDeviceLocation>().valueToKey(location);
        calls.append(QStringLiteral("setKvmDeviceLocation(%1)").arg(QLatin1String(key)));
    }
    calls << takeoverRectCall(each.rect()) << QStringLiteral("activate()");
    return calls;
}

void TestSmartKvmTakeover::serviceGoesToTheMonitorTurnedOnLast_data()
{
    QTest::addColumn<QString>("kinds"); // A, B, C: F full, B basic
    QTest::addColumn<HandOverStart>("start");
    QTest::addColumn<QStringList>("steps"); // "<monitor> off", "<monitor> on", "<monitor> unplugged"
    // Every call the service gets during the steps: "off" ends the owner's session; "A", "B", "C"
    // is that monitor's session, "A=" one at the location the service already holds.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("owner"); // empty: no session runs

    // A's and C's pictures sit on the right, B's on the left. A and C are of one package, B of
    // the other.
    for (const char *kinds : {"FBF", "BFB", "FFB", "BBF"}) {
        auto row = [kinds](const char *what) { return (QByteArray(kinds) + ": " + what); };
        const auto inTurn = HandOverStart::TurnedOnInTurn;
        QTest::newRow(row("C, the owner, off")) << kinds << inTurn << QStringList{"C off"} << QStringList{"off", "B"}
                                               << "B";
        QTest::newRow(row("C, the owner, unplugged"))
            << kinds << inTurn << QStringList{"C unplugged"} << QStringList{"off", "B"} << "B";
        QTest::newRow(row("B, not the owner, off")) << kinds << inTurn << QStringList{"B off"} << QStringList{} << "C";
        QTest::newRow(row("C off, then B off"))
            << kinds << inTurn << QStringList{"C off", "B off"} << QStringList{"off", "B", "off", "A"} << "A";
        QTest::newRow(row("C unplugged, then B unplugged"))
            << kinds << inTurn << QStringList{"C unplugged", "B unplugged"} << QStringList{"off", "B", "off", "A"}
            << "A";
        QTest::newRow(row("C, B and A off")) << kinds << inTurn << QStringList{"C off", "B off", "A off"}
                                            << QStringList{"off", "B", "off", "A", "off"} << "";
        // Turned on again, B is the one turned on last: after it, C (turned on before it) takes over.
        QTest::newRow(row("B off and on again, then B off, then C off"))
            << kinds << inTurn << QStringList{"B off", "B on", "B off", "C off"}
            << QStringList{"B", "off", "C", "off", "A="} << "A";
        QTest::newRow(row("A and B stored on, A off")) << kinds << HandOverStart::TwoStoredOn
                                                      << QStringList{"A off"} << QStringList{"off", "B"} << "B";
        QTest::newRow(row("A and B stored on, A unplugged"))
            << kinds << HandOverStart::TwoStoredOn << QStringList{"A unplugged"} << QStringList{"off", "B"} << "B";
        // Stored on, the monitors are turned on in the order they start.
        QTest::newRow(row("A, B and C stored on, A off, then C off"))
            << kinds << HandOverStart::ThreeStoredOn << QStringList{"A off", "C off"}
            << QStringList{"off", "C=", "off", "B"} << "B";
        QTest::newRow(row("A, B and C stored on, C off, then A off"))
            << kinds << HandOverStart::ThreeStoredOn << QStringList{"C off", "A off"} << QStringList{"off", "B"}
            << "B";
    }
}

// When the owner lets go (off, unplugged), the monitor still on that was turned on last takes the
// service with its own kind, location and screen; no monitor ever shows on while no session runs.
void TestSmartKvmTakeover::serviceGoesToTheMonitorTurnedOnLast()
{
    QFETCH(QString, kinds);
    QFETCH(HandOverStart, start);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(QString, owner);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(prepareThree(kinds));
    QHash<QChar, VxKvm::KvmDeviceLocation> locations;
    for (QChar name : QStringLiteral("ABC"))
        locations.insert(name, takeoverLocation(name));
    VxKvm *kvm = VxKvm::instance();

    if (start == HandOverStart::TurnedOnInTurn) {
        m_a.fixture->start();
        m_b.fixture->start();
        m_c.fixture->start();
        kvm->setConnected(true);
        for (QChar name : QStringLiteral("ABC")) {
            monitor(name).turnOn(locations.value(name));
            settleAll();
        }
        QCOMPARE(kvm->owner(), m_c.smartKvm());
    } else {
        m_a.storeOn(locations.value(QLatin1Char('A')));
        m_b.storeOn(locations.value(QLatin1Char('B')));
        if (start == HandOverStart::ThreeStoredOn)
            m_c.storeOn(locations.value(QLatin1Char('C')));
        kvm->setConnected(true);
        for (TakeoverMonitor *each : {&m_a, &m_b, &m_c}) {
            each->fixture->start();
            settleAll();
        }
        QCOMPARE(kvm->owner(), m_a.smartKvm());
    }
    QVERIFY(kvm->isActive());
    QCOMPARE(shownOnWithoutSession(), QString());
    kvm->clearCalls();

    QStringList expected;
    for (const QString &token : calls) {
        if (token == QLatin1String("off"))
            expected.append(QStringLiteral("deactivate()"));
        else
            expected.append(sessionCalls(token.at(0), locations.value(token.at(0)), !token.endsWith(QLatin1Char('='))));
    }
    for (const QString &step : steps) {
        TakeoverMonitor &each = monitor(step.at(0));
        if (step.endsWith(QLatin1String(" off")))
            each.smartKvm()->setProperty(each.stateProperty(), false);
        else if (step.endsWith(QLatin1String(" on")))
            each.turnOn(locations.value(step.at(0)));
        else
            each.fixture->destroyModel();
        settleAll();
        QVERIFY2(shownOnWithoutSession().isEmpty(), qPrintable(step + QLatin1String(": ") + shownOnWithoutSession()));
    }

    QCOMPARE(kvm->calls(), expected);
    if (owner.isEmpty()) {
        QCOMPARE(kvm->owner(), nullptr);
        QVERIFY(!kvm->isActive());
        return;
    }
    const TakeoverMonitor &next = monitor(owner.at(0));
    QCOMPARE(kvm->owner(), next.smartKvm());
    QVERIFY(next.isOn());
    QVERIFY(kvm->isActive());
    QCOMPARE(kvm->kvmType(), next.serviceKind());
    QCOMPARE(kvm->screenRect(), next.rect());
    QCOMPARE(kvm->getKvmDeviceLocation(), locations.value(owner.at(0)));
    QCOMPARE(next.location(), int(locations.value(owner.at(0))));
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

void TestSmartKvmTakeover::quittingPassesNothingOn_data()
{
    QTest::addColumn<QString>("kinds");    // A, B, C: F full, B basic
    QTest::addColumn<QString>("turnedOn"); // the monitors the user turns on, in turn: the last owns the service
    QTest::addColumn<QString>("goOrder");  // the order in which the monitors go once the event loop ended
    QTest::addColumn<QStringList>("calls");

    const QStringList endsOnce{QStringLiteral("deactivate()")};
    for (const char *kinds : {"FBF", "BFB"}) {
        auto row = [kinds](const char *what) { return (QByteArray(kinds) + ": " + what); };
        QTest::newRow(row("C owns, the monitors go A, B, C")) << kinds << "ABC" << "ABC" << endsOnce;
        QTest::newRow(row("C owns, the monitors go C, B, A")) << kinds << "ABC" << "CBA" << endsOnce;
        QTest::newRow(row("B owns, the monitors go A, B, C")) << kinds << "CAB" << "ABC" << endsOnce;
        QTest::newRow(row("A owns, the monitors go A, B, C")) << kinds << "BCA" << "ABC" << endsOnce;
        QTest::newRow(row("A alone on, the monitors go A, B, C")) << kinds << "A" << "ABC" << endsOnce;
        QTest::newRow(row("none on")) << kinds << "" << "ABC" << QStringList();
    }
}

// A quitting process ends the running session once and hands the service to none of the monitors
// that go after the owner.
void TestSmartKvmTakeover::quittingPassesNothingOn()
{
    QFETCH(QString, kinds);
    QFETCH(QString, turnedOn);
    QFETCH(QString, goOrder);
    QFETCH(QStringList, calls);

    if (!TestScreens::isAvailable())
        QSKIP("the platform cannot change screens");
    QVERIFY(prepareThree(kinds));
    VxKvm *kvm = VxKvm::instance();
    m_a.fixture->start();
    m_b.fixture->start();
    m_c.fixture->start();
    kvm->setConnected(true);
    for (QChar name : turnedOn) {
        monitor(name).turnOn(takeoverLocation(name));
        settleAll();
    }
    if (!turnedOn.isEmpty())
        QCOMPARE(kvm->owner(), monitor(turnedOn.back()).smartKvm());
    kvm->clearCalls();

    takeoverQuitEventLoop();
    for (QChar name : goOrder) {
        monitor(name).fixture->destroyModel();
        settleAll();
    }

    QCOMPARE(kvm->calls(), calls);
    QCOMPARE(kvm->owner(), nullptr);
    QVERIFY(!kvm->isActive());
    QVERIFY(SmartKvmTestModules::kvmCalledOnGuiThreadOnly());
}

VISTREL_TEST_MAIN(TestSmartKvmTakeover)
#include "tst_takeover.moc"
