// The display-scaling module on a monitor model started as a package starts it, with the
// simulated display behind VxPlatform.

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxDisplayState.h>
#include <VxDpiScaling.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <XEnvironment.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QtTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString Model = QStringLiteral("VXDISPON");

// The starting point for the tests: a single mode, which is also the current one, and scaling 125
// out of four offered values. Rows that need another state change a copy or pass another scaling.
VxDisplayState scaledDisplay(int scaling = 125)
{
    VxDisplayState state;
    state.modes = {VxDisplayState::Mode{QSize(2560, 1440), 60, false}};
    state.current = state.modes.first();
    state.scalings = {100, 125, 150, 200};
    state.scaling = scaling;
    return state;
}

// Returns everything recorded for this action since the last clearRecordedEvents(), so a test that
// counts has to clear after start-up.
QList<VxUsageEvent> scalingEvents()
{
    return UsageEventFilter().action(VxDataCollection::ACT_RESOLUTION).events();
}

} // namespace

// Lets a whole display state be a test data column, as geometryNotification_data() needs.
Q_DECLARE_METATYPE(VxDisplayState)

class TestDpiScalingModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void environmentOffKeepsTheModuleAway();
    void setter_data();
    void setter();
    void geometryNotification_data();
    void geometryNotification();
    void startupWithStoredSetting_data();
    void startupWithStoredSetting();

private:
    void prepare(const VxDisplayState &state);
    VxDpiScaling *module() const { return m_fixture->module<VxDpiScaling>(); }
    int platformCalls(const QString &name) const;
    void verifyGuiThreadOnly() const;

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestDpiScalingModule::init()
{
    // The module is offered only with this switch on. It is set before the fixture exists, and
    // environmentOffKeepsTheModuleAway() turns it off again before adding the module.
    XEnvironment::setOverride(QStringLiteral("using.dpi-scaling"), true);
    // Recorded events don't belong to the fixture, so a new fixture alone would not remove those
    // of the previous row.
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestDpiScalingModule::cleanup()
{
    // The model is destroyed while its overrides still apply, and only then are they cleared for
    // the next row.
    m_fixture.reset();
    XEnvironment::clearOverrides();
}

// The order matters: the monitor must be set before info() can describe it to the platform, and
// the display is registered before its state is scripted. The module is added but not started, so
// callers can still store settings.
void TestDpiScalingModule::prepare(const VxDisplayState &state)
{
    m_fixture->setMonitor(Model, QStringLiteral("SN01"));
    VxPlatform::instance()->registerDisplay(m_fixture->info());
    QVERIFY(m_fixture->scriptDisplay(state));
    m_fixture->addModule<VxDpiScaling>();
}

int TestDpiScalingModule::platformCalls(const QString &name) const
{
    const QStringList calls = m_fixture->platformCalls();
    // Recorded calls begin with the function name and an opening bracket. Matching the bracket too
    // keeps a longer name with the same beginning out of the count.
    return int(std::count_if(calls.cbegin(), calls.cend(),
                             [&](const QString &call) { return call.startsWith(name + QLatin1Char('(')); }));
}

// Platform calls have to come from the application's own thread. With no recorded calls the loop
// has nothing to compare and the check passes.
void TestDpiScalingModule::verifyGuiThreadOnly() const
{
    for (QThread *thread : VxPlatform::instance()->callThreads())
        QCOMPARE(thread, qApp->thread());
}

void TestDpiScalingModule::environmentOffKeepsTheModuleAway()
{
    XEnvironment::setOverride(QStringLiteral("using.dpi-scaling"), false);
    prepare(scaledDisplay());
    // Gives the module a value it could apply at start-up. The setter call and the geometry
    // notification below are two more ways that could lead it to the platform.
    m_fixture->storeModuleSetting<VxDpiScaling>(QStringLiteral("dpiScaling"), 150);
    m_fixture->start();

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[VxDpiScaling\\] display scaling is not offered")));
    module()->setCurrentDpiScaling(150);
    Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
    m_fixture->settle();

    QVERIFY(!module()->dpiScalingEnable());
    // 0 means not known: the module must not report the display's 125 while it is switched off.
    QCOMPARE(module()->currentDpiScaling(), 0);
    // Matches any call with "DpiScaling" in its name, so reading the scaling is forbidden here as
    // well as setting it.
    for (const QString &call : m_fixture->platformCalls())
        QVERIFY2(!call.contains(QLatin1String("DpiScaling")), qPrintable(call));
}

// Every row starts from a display at 125. The "applied" column says whether the request must take
// effect; otherwise value, store and display must all still read 125.
void TestDpiScalingModule::setter_data()
{
    QTest::addColumn<bool>("failing");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("applied");

    QTest::newRow("an offered value") << false << 150 << true;
    QTest::newRow("the value in force") << false << 125 << false;
    QTest::newRow("a value not offered") << false << 130 << false;
    QTest::newRow("zero") << false << 0 << false;
    // The value is offered, so the request does reach the platform, but its failure must leave
    // everything as it was.
    QTest::newRow("the platform refuses") << true << 150 << false;
}

void TestDpiScalingModule::setter()
{
    QFETCH(bool, failing);
    QFETCH(int, request);
    QFETCH(bool, applied);

    prepare(scaledDisplay());
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    // Confirms that start-up has taken over the display's 125, the baseline for all the
    // comparisons below.
    QCOMPARE(module()->currentDpiScaling(), 125);
    // Switched on only after start-up, so that the failure affects the setter and not the first
    // reading of the display.
    m_fixture->setDisplayFailing(failing);
    // Start-up makes its own platform calls and may record events. Clearing both leaves only what
    // the setter causes.
    VxPlatform::instance()->clearCalls();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy changed(module(), &VxDpiScaling::currentDpiScalingChanged);

    // Asking for 125 again is a silent no-op; the other rejected requests must each print a
    // warning.
    if (!applied && request != 125)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxDpiScaling\\]")));
    module()->setCurrentDpiScaling(request);
    m_fixture->settle();

    QCOMPARE(module()->currentDpiScaling(), applied ? request : 125);
    QCOMPARE(changed.count(), applied ? 1 : 0);
    // A rejected request still finds 125 in the store, because the value in force was stored
    // before the request.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxDpiScaling"), QStringLiteral("dpiScaling")).toInt(),
             applied ? request : 125);
    QCOMPARE(m_fixture->displayState().scaling, applied ? request : 125);
    // Separates the two kinds of rejection: 130 and 0 are turned down before the platform is
    // called, while a refused 150 costs one call.
    QCOMPARE(platformCalls(QStringLiteral("setMonitorDpiScaling")), (applied || failing) ? 1 : 0);
    const QList<VxUsageEvent> events = scalingEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_USER));
        QCOMPARE(events.first().value, VxDpiScaling::toString(request));
    }
    verifyGuiThreadOnly();
}

void TestDpiScalingModule::geometryNotification_data()
{
    QTest::addColumn<VxDisplayState>("change");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("listSignals");
    QTest::addColumn<int>("currentSignals");

    VxDisplayState fewer = scaledDisplay();
    // 125 is still among the remaining values, so only the list signal is due and the current
    // value stays.
    fewer.scalings = {100, 125};
    QTest::newRow("fewer offered") << fewer << QList<int>{100, 125} << 125 << 1 << 0;
    // The reverse case: the list is the same, so only the current value may signal, going from 125
    // to 200.
    QTest::newRow("another scaling") << scaledDisplay(200) << QList<int>{100, 125, 150, 200} << 200 << 0 << 1;
    QTest::newRow("no change") << scaledDisplay() << QList<int>{100, 125, 150, 200} << 125 << 0 << 0;
}

void TestDpiScalingModule::geometryNotification()
{
    QFETCH(VxDisplayState, change);
    QFETCH(QList<int>, list);
    QFETCH(int, current);
    QFETCH(int, listSignals);
    QFETCH(int, currentSignals);

    prepare(scaledDisplay());
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy listChanged(module(), &VxDpiScaling::dpiScalingListChanged);
    QSignalSpy currentChanged(module(), &VxDpiScaling::currentDpiScalingChanged);

    // An unchanged state gives the system nothing to change, so the notification is sent by hand
    // to check that it causes no signals.
    if (change == m_fixture->displayState()) {
        Q_EMIT VxPlatformNotifications::instance()->screenGeometryChanged();
        m_fixture->settle();
    } else {
        QVERIFY(m_fixture->changeDisplayFromSystem(change));
    }

    QCOMPARE(module()->dpiScalingList(), list);
    QCOMPARE(module()->currentDpiScaling(), current);
    QCOMPARE(listChanged.count(), listSignals);
    QCOMPARE(currentChanged.count(), currentSignals);
    const QList<VxUsageEvent> events = scalingEvents();
    // A usage event goes with a changed scaling, not with a changed list: "fewer offered" expects
    // one list signal but no event.
    QCOMPARE(events.size(), currentSignals);
    // The change came from the system, so the event must be marked as a sync and not as a user's
    // choice.
    if (!events.isEmpty())
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_SYNC));
}

void TestDpiScalingModule::startupWithStoredSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("warning");

    // The one row that writes to the display: 150 is offered, so the scaling goes from 125 to 150.
    QTest::newRow("an offered value") << QVariant(150) << 150 << true << QString();
    // Not written: the module keeps what it knew, never the stored value.
    QTest::newRow("a value the screen no longer offers")
        << QVariant(175) << 0 << false << QStringLiteral("no longer offers");
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << 0 << false
                                  << QStringLiteral("stored scaling");
    QTest::newRow("negative") << QVariant(-150) << 0 << false << QStringLiteral("stored scaling");
    // Ends at 0 like the rejected values but without a warning, since a missing setting is normal.
    QTest::newRow("nothing stored") << QVariant() << 0 << false << QString();
}

void TestDpiScalingModule::startupWithStoredSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, loaded);
    QFETCH(bool, applied);
    QFETCH(QString, warning);

    // Without the start-up sync, what loadSettings left stays visible; 0 means "not known".
    m_fixture->setAutoSync(false);
    prepare(scaledDisplay());
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Written in every row, so even "nothing stored" starts with saved settings for this monitor,
    // just none for the scaling.
    m_fixture->storeMonitorSetting(QStringLiteral("nickName"), QStringLiteral("kept"));
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxDpiScaling>(QStringLiteral("dpiScaling"), stored);
    // The text from the row becomes part of the pattern, so any special characters in a new row
    // would have to be escaped.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxDpiScaling\\] .*") + warning));
    m_fixture->start();

    QCOMPARE(module()->currentDpiScaling(), loaded);
    // The calls are not cleared after start-up, because restoring the stored value during start-up
    // is what is being counted.
    QCOMPARE(platformCalls(QStringLiteral("setMonitorDpiScaling")), applied ? 1 : 0);
    QCOMPARE(m_fixture->displayState().scaling, applied ? loaded : 125);
    const QList<VxUsageEvent> events = scalingEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    // A restored value must be told apart from a user's choice and from a sync in the recorded
    // events.
    if (applied)
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_RESTORE));
    verifyGuiThreadOnly();
}

VISTREL_TEST_MAIN(TestDpiScalingModule)
#include "tst_dpiscaling.moc"
