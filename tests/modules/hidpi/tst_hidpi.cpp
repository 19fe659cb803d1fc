// The HiDPI module on a monitor model started as a package starts it, with the simulated
// display behind VxPlatform: the switches, the setter and its refusal, the periodic sync and
// the first-connection report, start-up with a stored state.

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxDisplayState.h>
#include <VxHidpi.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxUtils.h>
#include <XEnvironment.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QtTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString ModelOn = QStringLiteral("VXDISPON");
const QString ModelOff = QStringLiteral("VXDISPOFF");

/** 2560x1440 in both densities; 3840x2160 only in the standard one. */
VxDisplayState display(const QSize &current, bool hidpi = false)
{
    VxDisplayState state;
    state.modes = {VxDisplayState::Mode{QSize(3840, 2160), 60, false},
                   VxDisplayState::Mode{QSize(2560, 1440), 60, false},
                   VxDisplayState::Mode{QSize(2560, 1440), 60, true}};
    state.current = VxDisplayState::Mode{current, 60, hidpi};
    return state;
}

QList<VxUsageEvent> hidpiEvents()
{
    return UsageEventFilter().action(VxDataCollection::ACT_HIDPI).events();
}

} // namespace

class TestHidpiModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void switchesKeepTheModuleAway_data();
    void switchesKeepTheModuleAway();
    void setter_data();
    void setter();
    void refusalAsksThePlatformAgain();
    void syncAdoptsASystemChange();
    void firstConnectionReportedOnce_data();
    void firstConnectionReportedOnce();
    void startupWithStoredSetting_data();
    void startupWithStoredSetting();

private:
    void prepare(const QString &model, const VxDisplayState &state);
    VxHidpi *module() const { return m_fixture->module<VxHidpi>(); }
    int platformCalls(const QString &name) const;
    QVariant storedState() const
    {
        // Read from the fixture by module and key name, so a test sees what was stored and not
        // what the module holds. An invalid QVariant turns into false, so comparing toBool() with
        // false also passes when nothing is stored.
        return m_fixture->storedModuleSetting(QStringLiteral("VxHidpi"), QStringLiteral("HiDPI"));
    }
    void runSyncRounds(int rounds);
    static void verifySettersOnGuiThread();

    // Qt Test calls init() and cleanup() around every data row, so each row has its own fixture; a
    // pointer from module() must not be kept beyond its row.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestHidpiModule::init()
{
    XEnvironment::setOverride(QStringLiteral("using.hi-dpi"), true);
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
}

void TestHidpiModule::cleanup()
{
    // The fixture goes first, so that its teardown still runs under the overrides the test was
    // started with.
    m_fixture.reset();
    XEnvironment::clearOverrides();
}

// Leaves everything ready but not started, so a test can still add stored values before start().
// The monitor has to be set first because registerDisplay() is handed the fixture's info(), and
// the display is scripted only once it is registered.
void TestHidpiModule::prepare(const QString &model, const VxDisplayState &state)
{
    m_fixture->setMonitor(model, QStringLiteral("SN01"));
    VxPlatform::instance()->registerDisplay(m_fixture->info());
    QVERIFY(m_fixture->scriptDisplay(state));
    m_fixture->addModule<VxHidpi>();
}

int TestHidpiModule::platformCalls(const QString &name) const
{
    const QStringList calls = m_fixture->platformCalls();
    // The opening bracket is part of the match, so "setMonitorHiDPI" counts only calls of exactly
    // that name and not a longer name that starts the same way.
    return int(std::count_if(calls.cbegin(), calls.cend(),
                             [&](const QString &call) { return call.startsWith(name + QLatin1Char('(')); }));
}

void TestHidpiModule::runSyncRounds(int rounds)
{
    for (int i = 0; i < rounds; ++i)
        m_fixture->advance(m_fixture->model()->syncInterval());
}

void TestHidpiModule::verifySettersOnGuiThread()
{
    // Reads may run on the model's queue; every switch of the display runs on the GUI thread.
    const QStringList calls = VxPlatform::instance()->calls();
    const QList<QThread *> threads = VxPlatform::instance()->callThreads();
    // Calls and threads are paired by index. Unequal lengths would match a call with another
    // call's thread or read past the end, so the sizes are compared before the loop.
    QCOMPARE(calls.size(), threads.size());
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls.at(i).startsWith(QLatin1String("set")))
            QVERIFY2(threads.at(i) == qApp->thread(), qPrintable(calls.at(i)));
    }
}

void TestHidpiModule::switchesKeepTheModuleAway_data()
{
    QTest::addColumn<bool>("environment");
    QTest::addColumn<QString>("model");

    QTest::newRow("environment off, schema on") << false << ModelOn;
    QTest::newRow("environment on, schema off") << true << ModelOff;
}

void TestHidpiModule::switchesKeepTheModuleAway()
{
    QFETCH(bool, environment);
    QFETCH(QString, model);

    XEnvironment::setOverride(QStringLiteral("using.hi-dpi"), environment);
    prepare(model, display(QSize(2560, 1440), true));
    // Stored off against a display that is on: an active module would have something to restore
    // here, so the absence of platform calls means more than that nothing needed doing.
    m_fixture->storeModuleSetting<VxHidpi>(QStringLiteral("HiDPI"), false);
    m_fixture->start();
    runSyncRounds(2);

    // Announced just before the call. Qt Test also fails the test if an announced message never
    // comes, so the warning is required here and not just tolerated.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxHidpi\\] HiDPI is not offered")));
    module()->setHidpiState(true);

    QVERIFY(!module()->hidpiEnable());
    QVERIFY(!module()->hidpiState());
    // Looks at reads as well as writes, from the start on: a switched-off module must not even ask
    // the display for its HiDPI state.
    for (const QString &call : m_fixture->platformCalls())
        QVERIFY2(!call.contains(QLatin1String("HiDPI")), qPrintable(call));
}

void TestHidpiModule::setter_data()
{
    QTest::addColumn<QSize>("current");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("refused");

    QTest::newRow("the size has a HiDPI mode") << QSize(2560, 1440) << false << true << false;
    // Here the refusal comes from the mode list, since 3840x2160 exists only in the standard
    // density; in the next row the mode exists and setDisplayFailing() makes the display refuse.
    QTest::newRow("the size has no HiDPI mode") << QSize(3840, 2160) << false << false << true;
    QTest::newRow("the display refuses") << QSize(2560, 1440) << true << false << true;
}

void TestHidpiModule::setter()
{
    QFETCH(QSize, current);
    QFETCH(bool, failing);
    QFETCH(bool, applied);
    QFETCH(bool, refused);

    prepare(ModelOn, display(current));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    // Turned on after start(), so that only the setter meets a failing display and start-up runs
    // as usual.
    m_fixture->setDisplayFailing(failing);
    VxPlatform::instance()->clearCalls();
    QSignalSpy changed(module(), &VxHidpi::hidpiStateChanged);
    QSignalSpy failed(module(), &VxHidpi::hidpiFail);

    module()->setHidpiState(true);
    module()->setHidpiState(applied); // the value in force: nothing more
    m_fixture->settle();

    QCOMPARE(module()->hidpiState(), applied);
    QCOMPARE(changed.count(), applied ? 1 : 0);
    QCOMPARE(failed.count(), refused ? 1 : 0);
    QCOMPARE(m_fixture->displayState().current.hidpi, applied);
    QCOMPARE(storedState().toBool(), applied);
    // Two requests, one platform call. With applied true the second asks for on again; with
    // applied false it asks for off, which the refusal left in force.
    QCOMPARE(platformCalls(QStringLiteral("setMonitorHiDPI")), 1);
    const QList<VxUsageEvent> events = hidpiEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    if (applied) {
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_USER));
        QCOMPARE(events.first().value, QStringLiteral("on"));
    }
    verifySettersOnGuiThread();
}

// A refused request leaves the state off and is not remembered, so asking for on again differs
// from the state in force and goes out again: two requests give two platform calls and two
// hidpiFail signals.
void TestHidpiModule::refusalAsksThePlatformAgain()
{
    prepare(ModelOn, display(QSize(3840, 2160)));
    m_fixture->start();
    QSignalSpy failed(module(), &VxHidpi::hidpiFail);

    module()->setHidpiState(true);
    module()->setHidpiState(true);

    QCOMPARE(failed.count(), 2);
    QCOMPARE(platformCalls(QStringLiteral("setMonitorHiDPI")), 2);
    QVERIFY(!storedState().isValid() || !storedState().toBool());
}

void TestHidpiModule::syncAdoptsASystemChange()
{
    prepare(ModelOn, display(QSize(2560, 1440)));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy changed(module(), &VxHidpi::hidpiStateChanged);

    QVERIFY(m_fixture->changeDisplayFromSystem(display(QSize(2560, 1440), true)));
    // Two rounds but one signal: one round adopts the new state, the other must stay silent
    // because nothing changed.
    runSyncRounds(2);

    QVERIFY(module()->hidpiState());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(storedState().toBool(), true);
    // A change made outside the program is stored like a user's choice, but it is no usage event.
    QVERIFY(hidpiEvents().isEmpty());
}

void TestHidpiModule::firstConnectionReportedOnce_data()
{
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<bool>("hidpi");
    QTest::addColumn<int>("reports");

    QTest::newRow("first connection, HiDPI on") << false << true << 1;
    // Only a display found with HiDPI on is reported; off at a first connection yields no event,
    // so the test below has no "off" value to expect.
    QTest::newRow("first connection, HiDPI off") << false << false << 0;
    QTest::newRow("seen before, HiDPI on") << true << true << 0;
}

void TestHidpiModule::firstConnectionReportedOnce()
{
    QFETCH(bool, seenBefore);
    QFETCH(bool, hidpi);
    QFETCH(int, reports);

    prepare(ModelOn, display(QSize(2560, 1440), hidpi));
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    // Keep the first connection in force for several rounds: the report must still go out once.
    m_fixture->model()->setFirstTimeConnected(!seenBefore);
    runSyncRounds(3);

    const QList<VxUsageEvent> events = hidpiEvents();
    QCOMPARE(events.size(), reports);
    for (const VxUsageEvent &event : events) {
        QCOMPARE(event.source, int(VxDataCollection::SOURCE_FIRST_CONNECTION));
        QCOMPARE(event.value, QStringLiteral("on"));
    }
}

// The columns keep three things apart: loaded is the state the module shows after start-up, asked
// whether setMonitorHiDPI was called, applied whether a restore event was recorded.
void TestHidpiModule::startupWithStoredSetting_data()
{
    QTest::addColumn<QSize>("current");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("applied");

    QTest::newRow("stored on, possible") << QSize(2560, 1440) << QVariant(true) << true << true << true;
    // Not taken by the screen: the module keeps what it knew, never the stored value.
    QTest::newRow("stored on, no HiDPI mode") << QSize(3840, 2160) << QVariant(true) << false << true << false;
    // The display is already off, yet the stored off is still sent and reported as restored;
    // loaded is false because the state itself is off.
    QTest::newRow("stored off") << QSize(2560, 1440) << QVariant(false) << false << true << true;
    // Nothing valid was stored: nothing is written, the start value least of all.
    QTest::newRow("not an on/off value") << QSize(2560, 1440) << QVariant(QStringLiteral("maybe")) << false << false
                                         << false;
    QTest::newRow("nothing stored") << QSize(2560, 1440) << QVariant() << false << false << false;
}

void TestHidpiModule::startupWithStoredSetting()
{
    QFETCH(QSize, current);
    QFETCH(QVariant, stored);
    QFETCH(bool, loaded);
    QFETCH(bool, asked);
    QFETCH(bool, applied);

    // Without periodic rounds, the state compared below comes from start-up alone.
    m_fixture->setAutoSync(false);
    prepare(ModelOn, display(current));
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeMonitorSetting(QStringLiteral("nickName"), QStringLiteral("kept"));
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxHidpi>(QStringLiteral("HiDPI"), stored);
    if (stored.userType() == QMetaType::QString)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxHidpi\\] stored HiDPI")));
    m_fixture->start();

    QCOMPARE(module()->hidpiState(), loaded);
    QCOMPARE(platformCalls(QStringLiteral("setMonitorHiDPI")), asked ? 1 : 0);
    const QList<VxUsageEvent> events = hidpiEvents();
    QCOMPARE(events.size(), applied ? 1 : 0);
    if (applied)
        QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_RESTORE));
    verifySettersOnGuiThread();
}

VISTREL_TEST_MAIN(TestHidpiModule)
#include "tst_hidpi.moc"
