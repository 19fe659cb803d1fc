// The scaled-resolution module on a monitor model started as a package starts it, with the
// simulated display behind VxPlatform: where the list comes from, the setter's refusals, the
// geometry notification, start-up with and without a stored size, and the thread of every
// platform call.

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxDisplayState.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxResolution.h>
#include <VxResolutionInfo.h>
#include <VxUtils.h>
#include <XEnvironment.h>
#include <XPlatform.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Each slot goes through the same stages: init() builds a fresh fixture, prepare() names the
// monitor, scripts its display and adds the module, and the slot may store settings before start()
// runs the module's start-up. The checks then compare what the module reports with the simulated
// display, the recorded usage events, the stored settings and the log of platform calls.
// Overrides, events and the computer model are process-wide, so init() and cleanup() reset them
// around every data row. Spies and cleared logs come after start(), so that only the step under
// test is counted.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// The two model names differ in what their schema says about resolution: the first switches it on,
// the second off.
const QString ModelOn = QStringLiteral("VXDISPON");
const QString ModelOff = QStringLiteral("VXDISPOFF");

// The defaults give a plain 60 Hz mode without HiDPI, so only the entries that differ spell out
// the last two arguments.
VxDisplayState::Mode mode(int width, int height, int frequency = 60, bool hidpi = false)
{
    return VxDisplayState::Mode{QSize(width, height), frequency, hidpi};
}

/** A 4K monitor as a platform lists it: mixed ratios, a faster mode, one size in both densities. */
VxDisplayState uhdDisplay()
{
    VxDisplayState state;
    // The order is deliberately unsorted, and 2560x1440 and 1920x1080 each appear with and without
    // HiDPI, the 1920x1080 pair far apart. A module that only dropped adjacent duplicates or kept
    // the platform's order would fail the list test.
    state.modes = {mode(3840, 2160),          mode(3840, 2160, 75), mode(2560, 1440), mode(2560, 1440, 60, true),
                   mode(1920, 1080),          mode(1366, 768),      mode(1280, 720),  mode(1024, 576),
                   mode(1920, 1080, 60, true)};
    state.current = mode(2560, 1440);
    return state;
}

/** A notebook panel as the platform lists it. */
VxDisplayState notebookDisplay()
{
    VxDisplayState state;
    state.modes = {mode(1440, 900), mode(1024, 640), mode(1280, 800, 60, true)};
    state.current = mode(1440, 900);
    return state;
}

// Keeps the order of the list, so a comparison with the expected sizes checks the sorting as well
// as the content.
QList<QSize> sizesOfModes(const QList<VxResolutionInfo *> &list)
{
    QList<QSize> sizes;
    for (const VxResolutionInfo *entry : list)
        sizes.append(entry->size());
    return sizes;
}

// Narrows the recorded events to the resolution action, so events of other actions cannot disturb
// the counts.
QList<VxUsageEvent> resolutionEvents()
{
    return UsageEventFilter().action(VxDataCollection::ACT_RESOLUTION).events();
}

} // namespace

// Lets a display state travel through a test data column and QFETCH. It must stand at global
// scope, outside the unnamed namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(VxDisplayState)

class TestResolutionModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void builtInDisplayList_data();
    void builtInDisplayList();
    void ddcMonitorListIsFilteredSortedAndThinned();
    void switchesKeepTheModuleAway_data();
    void switchesKeepTheModuleAway();
    void setter_data();
    void setter();
    void geometryNotification_data();
    void geometryNotification();
    void listTurnsWithTheScreen_data();
    void listTurnsWithTheScreen();
    void startupSyncReportsFirstConnection_data();
    void startupSyncReportsFirstConnection();
    void startupWithStoredSetting_data();
    void startupWithStoredSetting();

private:
    void prepare(const QString &model, const VxDisplayState &state,
                 MonitorInfo::Connection connection = MonitorInfo::Connection::DdcCi);
    // Usable only while init()'s fixture exists and after prepare() has added the module; the
    // tests call it after start().
    VxResolution *module() const { return m_fixture->module<VxResolution>(); }
    bool platformCalled(const QString &name) const;

    // Made anew by init() and destroyed by cleanup(). Qt Test runs both around every data row, so
    // no row sees the monitor, module or settings of the row before.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestResolutionModule::init()
{
    // The module needs both this switch and the model's schema for a DDC/CI monitor. It is on by
    // default here, and switchesKeepTheModuleAway() overrides it again before the module starts.
    XEnvironment::setOverride(QStringLiteral("using.resolution"), true);
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestResolutionModule::cleanup()
{
    // The module goes with the fixture, so the reset has to come before the count of live modes;
    // the other way round the list still held would be counted.
    m_fixture.reset();
    // Every mode the platform handed over went with the module.
    QCOMPARE(VxResolutionInfo::liveInstances(), 0);
    XEnvironment::clearOverrides();
    XPlatform::setDeviceModel({});
}

// Leaves the module added but not started. That gap is where a test stores settings or a connected
// version for start-up to find, so start() must stay with the caller.
void TestResolutionModule::prepare(const QString &model, const VxDisplayState &state,
                                   MonitorInfo::Connection connection)
{
    m_fixture->setMonitor(model, QStringLiteral("SN01"), connection);
    // A fractional rate, as real monitors report it, makes the module round before it compares
    // with the whole-number frequencies of the modes.
    m_fixture->info()->refreshRate = 59.94;
    // The display is registered with the platform before its state is scripted, and both precede
    // the module, which reads the display when it starts.
    VxPlatform::instance()->registerDisplay(m_fixture->info());
    QVERIFY(m_fixture->scriptDisplay(state));
    m_fixture->addModule<VxResolution>();
}

// The opening bracket is part of the match, so asking for "setResolution" does not also find a
// call whose name merely begins with it.
bool TestResolutionModule::platformCalled(const QString &name) const
{
    const QStringList calls = m_fixture->platformCalls();
    return std::any_of(calls.cbegin(), calls.cend(),
                       [&](const QString &call) { return call.startsWith(name + QLatin1Char('(')); });
}

void TestResolutionModule::builtInDisplayList_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<bool>("fromPlatform");

    // The notebook panel's modes in ascending order; the panel lists them as 1440x900, 1024x640,
    // 1280x800. These are expected whenever the computer is not found in the built-in table.
    const QList<QSize> platformSizes{QSize(1024, 640), QSize(1280, 800), QSize(1440, 900)};
    QTest::newRow("first row of the table")
        << "MacBookPro18,3"
        << QList<QSize>{QSize(1024, 665), QSize(1147, 745), QSize(1352, 878), QSize(1512, 982), QSize(1800, 1169)}
        << false;
    QTest::newRow("last row, below the DDC/CI floor, kept unthinned")
        << "MacBookAir6,1" << QList<QSize>{QSize(1280, 720), QSize(1344, 756), QSize(1366, 768)} << false;
    QTest::newRow("a row's later identifier")
        << "Mac14,9"
        << QList<QSize>{QSize(1024, 665), QSize(1147, 745), QSize(1352, 878), QSize(1512, 982), QSize(1800, 1169)}
        << false;
    // From here on the identifier misses the table. The match is exact: a trailing blank, another
    // case or a mere prefix of "MacBookAir6,1" all fall back to the modes of the platform.
    QTest::newRow("computer not in the table") << "MacBookPro99,9" << platformSizes << true;
    QTest::newRow("identifier with a trailing blank") << "MacBookAir6,1 " << platformSizes << true;
    QTest::newRow("identifier in other case") << "macbookair6,1" << platformSizes << true;
    QTest::newRow("prefix of a listed identifier") << "MacBookAir6" << platformSizes << true;
}

void TestResolutionModule::builtInDisplayList()
{
    QFETCH(QString, computer);
    QFETCH(QList<QSize>, sizes);
    QFETCH(bool, fromPlatform);

    // Set before the module starts, because the computer's identifier decides whether the list
    // comes from the table or from the platform.
    XPlatform::setDeviceModel(computer);
    // The model schema switches resolution off: a built-in display does not ask it.
    prepare(ModelOff, notebookDisplay(), MonitorInfo::Connection::BuiltIn);
    m_fixture->start();

    QVERIFY(module()->resolutionEnable());
    QCOMPARE(sizesOfModes(module()->resolutions()), sizes);
    QCOMPARE(platformCalled(QStringLiteral("availableMonitorResolutionInfo")), fromPlatform);
    // The table holds sizes alone, so its entries carry frequency 0 and no HiDPI flag. Code that
    // reads these fields must not take 0 for a real refresh rate.
    if (!fromPlatform) {
        for (const VxResolutionInfo *entry : module()->resolutions()) {
            QCOMPARE(entry->frequency(), 0);
            QVERIFY(!entry->hidpiSupport());
        }
    }
    // Whichever source the list has, the module is the parent of each entry and so deletes it; the
    // live count in cleanup() depends on this.
    for (const VxResolutionInfo *entry : module()->resolutions())
        QCOMPARE(entry->parent(), module());
}

void TestResolutionModule::ddcMonitorListIsFilteredSortedAndThinned()
{
    prepare(ModelOn, uhdDisplay());
    m_fixture->start();

    // 59.94 Hz rounds to 60: the 60 Hz modes stay, the 75 Hz one goes; 1366x768 and 1024x576
    // fall to the ratio and the floor; each size once, HiDPI preferred.
    const QList<VxResolutionInfo *> list = module()->resolutions();
    QCOMPARE(sizesOfModes(list), (QList<QSize>{QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}));
    // 1920x1080 and 2560x1440 were each offered in both densities, and the HiDPI entry wins
    // whether it is listed right after the plain one or much later.
    QCOMPARE(list.at(1)->hidpiSupport(), true);
    QCOMPARE(list.at(2)->hidpiSupport(), true);
    QCOMPARE(list.at(3)->frequency(), 60);
    // Nine modes were handed over and four are kept. The count shows that the five dropped ones
    // are already deleted, not held until the module goes.
    QCOMPARE(VxResolutionInfo::liveInstances(), int(list.size()));
    QCOMPARE(module()->currentResolution(), QSize(2560, 1440));
}

void TestResolutionModule::switchesKeepTheModuleAway_data()
{
    QTest::addColumn<bool>("environment");
    QTest::addColumn<QString>("model");

    // One switch is off in each row while the other is on, so either alone must be enough to keep
    // the module out.
    QTest::newRow("environment off, schema on") << false << ModelOn;
    QTest::newRow("environment on, schema off") << true << ModelOff;
}

void TestResolutionModule::switchesKeepTheModuleAway()
{
    QFETCH(bool, environment);
    QFETCH(QString, model);

    XEnvironment::setOverride(QStringLiteral("using.resolution"), environment);
    prepare(model, uhdDisplay());
    // Gives start-up a valid size it would otherwise restore, so the silence checked below is not
    // just for want of something to do.
    m_fixture->storeModuleSetting<VxResolution>(QStringLiteral("resolution"), QStringLiteral("1920x1080"));
    m_fixture->start();
    QSignalSpy changed(module(), &VxResolution::currentResolutionChanged);

    // Tries the two ways in after start-up, a user's request and a notification from the system.
    // The size asked for is one the display offers, so only the switches can stop it.
    module()->setCurrentResolution(QSize(1920, 1080));
    Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
    m_fixture->settle();

    QVERIFY(!module()->resolutionEnable());
    QVERIFY(module()->resolutions().isEmpty());
    QCOMPARE(changed.count(), 0);
    // An invalid size means the module never read the display, although the simulated screen
    // stands at 2560x1440.
    QCOMPARE(module()->currentResolution(), QSize(-1, -1));
    for (const QString &call : m_fixture->platformCalls())
        QVERIFY2(!call.contains(QLatin1String("Resolution")) && !call.contains(QLatin1String("Pivot")),
                 qPrintable(call));
}

void TestResolutionModule::setter_data()
{
    QTest::addColumn<int>("pivot");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<bool>("applied");

    QTest::newRow("a listed size") << 0 << false << QSize(1920, 1080) << true;
    QTest::newRow("the size in force") << 0 << false << QSize(2560, 1440) << false;
    QTest::newRow("a size not in the list") << 0 << false << QSize(1366, 768) << false;
    // The list follows the screen's orientation: upright it holds 1920x1080 and refuses 1080x1920,
    // while at 90 degrees it holds 1080x1920, so the same request is accepted in the next row.
    QTest::newRow("a listed size turned sideways, screen upright") << 0 << false << QSize(1080, 1920) << false;
    QTest::newRow("a listed size turned sideways, screen sideways") << 90 << false << QSize(1080, 1920) << true;
    QTest::newRow("the invalid size") << 0 << false << QSize(-1, -1) << false;
    QTest::newRow("the platform refuses") << 0 << true << QSize(1920, 1080) << false;
}

void TestResolutionModule::setter()
{
    QFETCH(int, pivot);
    QFETCH(bool, failing);
    QFETCH(QSize, request);
    QFETCH(bool, applied);

    VxDisplayState state = uhdDisplay();
    state.pivot = pivot;
    prepare(ModelOn, state);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    // The size start-up read from the display: 2560x1440 upright, or 1440x2560 with the screen at
    // 90 degrees. A refused request must leave exactly this value.
    const QSize before = module()->currentResolution();
    const QVariant storedBefore =
        m_fixture->storedModuleSetting(QStringLiteral("VxResolution"), QStringLiteral("resolution"));
    // The platform starts refusing only after start-up, so the module has its list and current
    // size and the failure hits the setter alone. The calls and events of start-up are cleared for
    // the same reason.
    m_fixture->setDisplayFailing(failing);
    VxPlatform::instance()->clearCalls();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy changed(module(), &VxResolution::currentResolutionChanged);

    // A refusal must be logged: Qt Test fails a test whose expected message does not come. Asking
    // for the size already in force is no error, so no warning is expected there.
    if (!applied && request != before)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxResolution\\]")));
    module()->setCurrentResolution(request);
    m_fixture->settle();

    QCOMPARE(module()->currentResolution(), applied ? request : before);
    QCOMPARE(changed.count(), applied ? 1 : 0);
    // The stored value changes only with an applied request. After a refusal the next start would
    // still restore the earlier size, not one the screen never took.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxResolution"), QStringLiteral("resolution")),
             applied ? QVariant(VxResolution::toString(request)) : storedBefore);
    const QList<VxUsageEvent> events = resolutionEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_USER));
        QCOMPARE(events.first().value, VxResolution::toString(request));
        QCOMPARE(m_fixture->displayState().desktopSize(), request);
    }
    // Only a listed size reaches the platform; a refused one is asked once and not stored.
    const bool asked = platformCalled(QStringLiteral("setResolution"));
    // The failing row is the one case where the platform is asked and nothing is applied. The
    // other refusals are decided by the module itself, before any platform call.
    QCOMPARE(asked, applied || failing);
    for (QThread *thread : VxPlatform::instance()->callThreads())
        QCOMPARE(thread, qApp->thread());
}

void TestResolutionModule::geometryNotification_data()
{
    QTest::addColumn<VxDisplayState>("change");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("resolutionSignals");
    QTest::addColumn<int>("verticalSignals");

    VxDisplayState rotated = uhdDisplay();
    rotated.pivot = 90;
    VxDisplayState upsideDown = uhdDisplay();
    upsideDown.pivot = 180;
    VxDisplayState smaller = uhdDisplay();
    smaller.current = mode(1920, 1080);
    // At 90 degrees the 2560x1440 mode gives a 1440x2560 desktop, so size and orientation each
    // signal once. At 180 degrees the desktop keeps its shape and neither does.
    QTest::newRow("rotated sideways") << rotated << QSize(1440, 2560) << true << 1 << 1;
    QTest::newRow("upside down is not vertical") << upsideDown << QSize(2560, 1440) << false << 0 << 0;
    QTest::newRow("a new size") << smaller << QSize(1920, 1080) << false << 1 << 0;
    QTest::newRow("no change") << uhdDisplay() << QSize(2560, 1440) << false << 0 << 0;
}

void TestResolutionModule::geometryNotification()
{
    QFETCH(VxDisplayState, change);
    QFETCH(QSize, size);
    QFETCH(bool, vertical);
    QFETCH(int, resolutionSignals);
    QFETCH(int, verticalSignals);

    prepare(ModelOn, uhdDisplay());
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy resolutionChanged(module(), &VxResolution::currentResolutionChanged);
    QSignalSpy verticalChanged(module(), &VxResolution::isVerticalChanged);

    // The "no change" row has no new state to script, so the notification is sent by hand. The
    // module then finds the size it already has and must stay silent.
    if (change == m_fixture->displayState()) {
        Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
        m_fixture->settle();
    } else {
        QVERIFY(m_fixture->changeDisplayFromSystem(change));
    }

    QCOMPARE(module()->currentResolution(), size);
    QCOMPARE(module()->isVertical(), vertical);
    QCOMPARE(resolutionChanged.count(), resolutionSignals);
    QCOMPARE(verticalChanged.count(), verticalSignals);
    const QList<VxUsageEvent> events = resolutionEvents();
    // A change made in the system is reported once for each change of size, with the sync source,
    // which keeps it apart from a size picked by the user.
    QCOMPARE(events.size(), resolutionSignals);
    if (!events.isEmpty())
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_SYNC));
}

void TestResolutionModule::listTurnsWithTheScreen_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QList<QSize>>("upright");

    QTest::newRow("DDC/CI monitor, the platform's modes")
        << QString() << false
        << QList<QSize>{QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)};
    QTest::newRow("built-in display, the table's sizes")
        << QStringLiteral("MacBookAir7,2") << true
        << QList<QSize>{QSize(1024, 640), QSize(1152, 720), QSize(1280, 800)};
}

void TestResolutionModule::listTurnsWithTheScreen()
{
    QFETCH(QString, computer);
    QFETCH(bool, builtIn);
    QFETCH(QList<QSize>, upright);

    XPlatform::setDeviceModel(computer);
    VxDisplayState state = uhdDisplay();
    if (builtIn) {
        state = notebookDisplay();
        // Without this mode the pick of the second table entry, 1152x720, could not be checked
        // against the screen: the panel's own list lacks it.
        state.modes.append(mode(1152, 720)); // every size of the table is a mode of the panel
    }
    prepare(builtIn ? ModelOff : ModelOn, state,
            builtIn ? MonitorInfo::Connection::BuiltIn : MonitorInfo::Connection::DdcCi);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    QCOMPARE(sizesOfModes(module()->resolutions()), upright);
    // Watches from here on, so the signals of building the list at start-up do not count towards
    // the two expected at the end.
    QSignalSpy listChanged(module(), &VxResolution::resolutionListChanged);
    QList<QSize> sideways;
    for (const QSize &size : upright)
        sideways.append(size.transposed());

    // Turned as the pivot tile turns it: the platform takes and reports sizes as the desktop gets them.
    for (const int degrees : {90, 270, 0, 180}) {
        const bool turned = degrees == 90 || degrees == 270;
        QVERIFY(VxPlatform::instance()->setMonitorPivot(m_fixture->info(), degrees));
        m_fixture->settle();
        QVERIFY2(module()->isVertical() == turned, qPrintable(QString::number(degrees)));
        QCOMPARE(sizesOfModes(module()->resolutions()), turned ? sideways : upright);

        // A pick from the list is taken by the screen and stays.
        const QSize pick = module()->resolutions().at(1)->size();
        module()->setCurrentResolution(pick);
        m_fixture->settle();
        QCOMPARE(m_fixture->displayState().desktopSize(), pick);
        QCOMPARE(module()->currentResolution(), pick);
        QCOMPARE(sizesOfModes(module()->resolutions()), turned ? sideways : upright);
    }
    // Upright to sideways and back once: 90 to 270 and 0 to 180 keep the list.
    QCOMPARE(listChanged.count(), 2);
    for (const VxResolutionInfo *entry : module()->resolutions())
        QCOMPARE(entry->parent(), module());
}

void TestResolutionModule::startupSyncReportsFirstConnection_data()
{
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<int>("source");

    QTest::newRow("first connection") << false << int(VxDataCollection::SOURCE_FIRST_CONNECTION);
    QTest::newRow("seen before") << true << int(VxDataCollection::SOURCE_SYNC);
}

void TestResolutionModule::startupSyncReportsFirstConnection()
{
    QFETCH(bool, seenBefore);
    QFETCH(int, source);

    prepare(ModelOn, uhdDisplay());
    // A stored connected version is all that tells a known monitor from a new one here; the
    // display and the settings are the same in both rows.
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();

    const QList<VxUsageEvent> events = resolutionEvents();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().source, source);
    QCOMPARE(events.first().value, QStringLiteral("2560x1440"));
    // The start-up sync also stores the size it read, on a first connection as on a later one, so
    // the next start has a value to restore.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxResolution"), QStringLiteral("resolution")).toString(),
             QStringLiteral("2560x1440"));
    for (QThread *thread : VxPlatform::instance()->callThreads())
        QCOMPARE(thread, qApp->thread());
}

void TestResolutionModule::startupWithStoredSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("pivot");
    QTest::addColumn<QSize>("loaded");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("warned");

    const QVariant none;
    QTest::newRow("landscape size") << QVariant(QStringLiteral("1920x1080")) << 0 << QSize(1920, 1080) << false << true
                                    << false;
    QTest::newRow("portrait size on a screen on its side")
        << QVariant(QStringLiteral("1080x1920")) << 90 << QSize(1080, 1920) << true << true << false;
    // With no usable value the size stays invalid, and the module then reports vertical: -1 is not
    // wider than -1. Callers must not read the orientation before a size is known.
    QTest::newRow("nothing stored") << none << 0 << QSize(-1, -1) << true << false << false;
    // Text that is no size, a zero size and a negative width are all treated as nothing stored,
    // but with a warning, and none of them reaches the platform.
    QTest::newRow("not a size") << QVariant(QStringLiteral("wide")) << 0 << QSize(-1, -1) << true << false << true;
    QTest::newRow("zero size") << QVariant(QStringLiteral("0x0")) << 0 << QSize(-1, -1) << true << false << true;
    QTest::newRow("negative width") << QVariant(QStringLiteral("-1920x1080")) << 0 << QSize(-1, -1) << true << false
                                    << true;
}

void TestResolutionModule::startupWithStoredSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, pivot);
    QFETCH(QSize, loaded);
    QFETCH(bool, vertical);
    QFETCH(bool, applied);
    QFETCH(bool, warned);

    // Without the start-up sync, what loadSettings left stays visible.
    m_fixture->setAutoSync(false);
    VxDisplayState state = uhdDisplay();
    state.pivot = pivot;
    prepare(ModelOn, state);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeMonitorSetting(QStringLiteral("nickName"), QStringLiteral("kept")); // a monitor seen before
    // An invalid variant stands for "nothing stored", so the key is left out altogether instead of
    // being written empty.
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxResolution>(QStringLiteral("resolution"), stored);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxResolution\\] stored resolution")));
    m_fixture->start();

    QCOMPARE(module()->currentResolution(), loaded);
    QCOMPARE(module()->isVertical(), vertical);
    // The usable sizes differ from the 2560x1440 mode in force, so restoring them takes a real
    // call. It is reported once, with the restore source rather than the user's.
    QCOMPARE(platformCalled(QStringLiteral("setResolution")), applied);
    const QList<VxUsageEvent> events = resolutionEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_RESTORE));
        QCOMPARE(m_fixture->displayState().desktopSize(), loaded);
    }
    for (QThread *thread : VxPlatform::instance()->callThreads())
        QCOMPARE(thread, qApp->thread());
}

// The include of the .moc file has to follow, because the test class with its Q_OBJECT macro is
// defined in this source file and not in a header.
VISTREL_TEST_MAIN(TestResolutionModule)
#include "tst_resolution.moc"
