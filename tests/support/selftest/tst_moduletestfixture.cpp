/*
 * Checks the module test fixture itself, with ContrastRecorder as the probe module whose recorded
 * calls and contrast writes show what a start-up did. Qt Test runs init() before every test row,
 * which gives the row a new fixture with a simulated monitor and the module added, but nothing
 * started. A test first arranges stored settings, switches or display state, then calls start(),
 * or build() when it wants to act while the start-up is still going on. Work posted to a queue is
 * followed by settle() or advance() before its result is compared. A few tests use a fixture,
 * clock or queue of their own instead.
 */
#include "ContrastRecorder.h"

#include <ModuleTestFixture.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSettingsStore.h>
#include <VxUtils.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

VX_REGISTER_PACKAGE(FixturePackage)

Q_DECLARE_METATYPE(ModuleTestFixture::Clock)

namespace {

const QString Model = QStringLiteral("VXFIXTST");
// displayScriptingAndDrags() expects this serial inside the display id "test-FIX0001", so the two
// must change together.
const QString Serial = QStringLiteral("FIX0001");
// ContrastRecorder never reads this code, so finding it among the codes read shows that the model
// itself synchronised.
constexpr quint8 VcpColorMode = 0xDC;

} // namespace

class TestModuleTestFixture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startupRunsLikeAPackage_data();
    void startupRunsLikeAPackage();
    void rebuildStartsWithTheFirstRunsSettings();
    void writesSinceStartupLeaveTheStartupOut();
    void destroyingDuringStartupFinishesCleanly_data();
    void destroyingDuringStartupFinishesCleanly();
    void noHandOverRunsOnceDestructionBegan();
    void storedSettingsUseTheModelsSection_data();
    void storedSettingsUseTheModelsSection();
    void periodicSyncWaitsForTheClock();
    void clockChoiceDecidesTheClockInForce_data();
    void clockChoiceDecidesTheClockInForce();
    void filesStayInTheTemporaryFolder();
    void monitorSitsOnTheChosenScreen();
    void displayScriptingAndDrags();
    void guiOnlyCallFromTheQueueIsExpectedExplicitly();
    void busTrafficOnTheGuiThreadIsReported_data();
    void busTrafficOnTheGuiThreadIsReported();
    void settleWaitsForEveryQueue_data();
    void settleWaitsForEveryQueue();
    void queuesThatNeverSettleFailTheTest();

private:
    // Looks the module up on every call, so a test that goes through rebuild() does not hold on to
    // a module of the earlier model.
    ContrastRecorder *recorder() const { return m_fixture->module<ContrastRecorder>(); }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestModuleTestFixture::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(Model, Serial);
    // The monitor starts at contrast 50. The rows below store 30 or 42 instead, so the resulting
    // value tells which side it came from.
    m_fixture->simulator()->setRegister(ContrastRecorder::VcpContrast, 50, 100);
    m_fixture->addModule<ContrastRecorder>();
}

void TestModuleTestFixture::cleanup()
{
    m_fixture.reset();
}

void TestModuleTestFixture::startupRunsLikeAPackage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("loadSettings");
    QTest::addColumn<bool>("autoSync");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<int>>("contrastWrites");
    QTest::addColumn<int>("contrast");

    // The missing applyValues entry means the model did not call it at all: the recorder would
    // have noted a call even with nothing to write.
    QTest::newRow("new monitor: its own value is adopted")
        << QVariant() << true << true << QStringList{"loadSettings@gui", "syncAtBeginning@queue"} << QList<int>{} << 50;
    QTest::newRow("returning monitor: the stored value goes back first")
        << QVariant(30) << true << true << QStringList{"loadSettings@gui", "applyValues@queue", "syncAtBeginning@queue"}
        << QList<int>{30} << 30;
    // The stored 30 is neither loaded nor written, so the sync reads the monitor's untouched 50
    // and the module takes that.
    QTest::newRow("loading switched off: nothing stored is used")
        << QVariant(30) << false << true << QStringList{"syncAtBeginning@queue"} << QList<int>{} << 50;
    // With no sync to read the monitor back, the 30 held at the end comes straight from
    // loadSettings().
    QTest::newRow("auto-sync switched off: load and apply only")
        << QVariant(30) << true << false << QStringList{"loadSettings@gui", "applyValues@queue"} << QList<int>{30}
        << 30;
}

void TestModuleTestFixture::startupRunsLikeAPackage()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, loadSettings);
    QFETCH(bool, autoSync);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, contrastWrites);
    QFETCH(int, contrast);

    // An invalid QVariant stands for a monitor with nothing stored. The value has to be in place
    // before start(), because loadSettings() runs within it.
    if (stored.isValid())
        m_fixture->storeModuleSetting<ContrastRecorder>(QStringLiteral("contrast"), stored);
    m_fixture->setLoadSettings(loadSettings);
    m_fixture->setAutoSync(autoSync);

    m_fixture->start();

    QCOMPARE(recorder()->calls(), calls);
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), ContrastRecorder::VcpContrast),
             contrastWrites);
    QCOMPARE(recorder()->contrast(), contrast);
    // The start-up reads the colour mode as part of its sync, so the code must be present exactly
    // when auto-sync is on.
    QCOMPARE(m_fixture->codesRead().contains(VcpColorMode), autoSync);
}

void TestModuleTestFixture::rebuildStartsWithTheFirstRunsSettings()
{
    m_fixture->start();
    // Nothing was stored beforehand: the 50 got here because syncAtBeginning() read it from the
    // monitor and saved it.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("ContrastRecorder"), QStringLiteral("contrast")).toInt(),
             50);
    QVERIFY(m_fixture->model()->isNewMonitor());
    // Changed on the monitor's own menu while the program was not running.
    m_fixture->simulator()->setValue(ContrastRecorder::VcpContrast, 70);

    // The monitor is known by now, so the stored 50 is loaded and written over the 70 before the
    // sync reads the contrast. The sync therefore sees 50 again, and the change made on the
    // monitor is lost.
    m_fixture->rebuild();

    QVERIFY(!m_fixture->model()->isNewMonitor());
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), ContrastRecorder::VcpContrast),
             QList<int>{50});
    QCOMPARE(m_fixture->simulator()->value(ContrastRecorder::VcpContrast), 50);
    QCOMPARE(recorder()->calls(), (QStringList{"loadSettings@gui", "applyValues@queue", "syncAtBeginning@queue"}));
}

void TestModuleTestFixture::writesSinceStartupLeaveTheStartupOut()
{
    m_fixture->storeModuleSetting<ContrastRecorder>(QStringLiteral("contrast"), 30);
    m_fixture->start();

    // Posted to the module's queue rather than called here, since the fixture reports bus writes
    // made on the GUI thread as failing warnings.
    recorder()->postUniqueAtFront(recorder(), QStringLiteral("write"),
                                  [this] { recorder()->setVCP(ContrastRecorder::VcpContrast, 80); });
    m_fixture->settle();

    const QList<ModuleTestFixture::Transaction> later = m_fixture->writesSinceStartup();
    // QCOMPARE leaves the test on a mismatch, so first() below is never called on an empty list.
    QCOMPARE(later.size(), 1);
    QCOMPARE(later.first().code, ContrastRecorder::VcpContrast);
    QCOMPARE(later.first().value, 80);
    // The full list still holds the start-up's 30 ahead of the later 80; writesSinceStartup() is
    // what leaves it out.
    QCOMPARE(m_fixture->writesTo(ContrastRecorder::VcpContrast), (QList<int>{30, 80}));
}

void TestModuleTestFixture::destroyingDuringStartupFinishesCleanly_data()
{
    QTest::addColumn<int>("latencyMs");

    QTest::newRow("instant monitor") << 0;
    QTest::newRow("slow monitor") << 200;
}

void TestModuleTestFixture::destroyingDuringStartupFinishesCleanly()
{
    QFETCH(int, latencyMs);

    m_fixture->simulator()->setDefaultLatency(latencyMs, latencyMs);
    m_fixture->storeModuleSetting<ContrastRecorder>(QStringLiteral("contrast"), 30);
    // build() does not wait for the start-up to finish, so destroyModel() can meet operations that
    // are still queued or, on the slow monitor, in the middle of a transfer.
    m_fixture->build();
    m_fixture->destroyModel();
    m_fixture->settle();
    QVERIFY(!m_fixture->model());

    // The monitor and the settings are still good for a full start.
    m_fixture->rebuild();
    // The list holds one start-up, not the interrupted one as well, because the rebuilt model has
    // a recorder of its own.
    QCOMPARE(recorder()->calls(), (QStringList{"loadSettings@gui", "applyValues@queue", "syncAtBeginning@queue"}));
    QCOMPARE(m_fixture->simulator()->value(ContrastRecorder::VcpContrast), 30);
}

void TestModuleTestFixture::noHandOverRunsOnceDestructionBegan()
{
    // The start-up's colour-mode read is held on the bus until the model's destruction has begun.
    QSemaphore destructionBegan;
    // One release() lets one read pass, and the read waits off the GUI thread, which stays free to
    // begin the destruction.
    m_fixture->simulator()->setReadHook(VcpColorMode, [&destructionBegan](int &, int &) {
        destructionBegan.acquire();
        return true;
    });
    m_fixture->simulator()->setValue(VcpColorMode, 0x03); // "Movie": a change from no mode at all
    ModuleTestModel *model = m_fixture->build();
    bool changedWhileDestroyed = false;
    bool destroying = false;
    // Connected without a context object, so the lambda runs directly inside the emit. The flag is
    // set before the release, so a colour change that follows from the freed read finds destroying
    // already true.
    QObject::connect(model, &VxMonitorModel::aboutToBeDestroyed, [&] {
        destroying = true;
        destructionBegan.release();
    });
    // Copies the flag at the moment of the signal: a change announced before the destruction
    // records false and does not fail the test.
    QObject::connect(model, &VxMonitorModel::colorModeChanged, [&] { changedWhileDestroyed = destroying; });

    m_fixture->destroyModel();

    QVERIFY(!changedWhileDestroyed);
}

void TestModuleTestFixture::storedSettingsUseTheModelsSection_data()
{
    QTest::addColumn<QString>("serial");

    QTest::newRow("plain serial") << QStringLiteral("FIX0001");
    // QSettings treats a slash as a group separator, so a serial like this one would split the
    // section if it were used as it is.
    QTest::newRow("serial with a path in it") << QStringLiteral("../../etc/x");
    QTest::newRow("serial with spaces and umlauts") << QStringLiteral("Fü 12");
}

void TestModuleTestFixture::storedSettingsUseTheModelsSection()
{
    QFETCH(QString, serial);

    // Replaces the serial chosen in init(), and the contrast register is then set up for this
    // monitor too.
    m_fixture->setMonitor(Model, serial);
    m_fixture->simulator()->setRegister(ContrastRecorder::VcpContrast, 50, 100);
    m_fixture->storeModuleSetting<ContrastRecorder>(QStringLiteral("contrast"), 42);
    // Without the sync nothing replaces the loaded value, so the 42 checked below can only have
    // been found under the section the model reads.
    m_fixture->setAutoSync(false);

    m_fixture->start();

    QCOMPARE(m_fixture->settingSection(), m_fixture->model()->settingSection());
    QCOMPARE(recorder()->contrast(), 42);
}

void TestModuleTestFixture::periodicSyncWaitsForTheClock()
{
    m_fixture->start();
    // The start-up has already read the colour mode; that read must be forgotten or the first
    // check would fail.
    m_fixture->clearTranscript();

    // Stops one millisecond short of the interval. The advance(1) below completes it, which pins
    // the sync to the exact moment it falls due.
    m_fixture->advance(VxMonitorModel::DefaultSyncIntervalMs - 1);
    QVERIFY(!m_fixture->codesRead().contains(VcpColorMode));

    m_fixture->advance(1);
    QVERIFY(m_fixture->codesRead().contains(VcpColorMode));
}

void TestModuleTestFixture::clockChoiceDecidesTheClockInForce_data()
{
    QTest::addColumn<ModuleTestFixture::Clock>("choice");
    QTest::addColumn<bool>("fixtureClockInForce");

    QTest::newRow("fake clock: the fixture's, moved by advance()") << ModuleTestFixture::Clock::Fake << true;
    QTest::newRow("clock in force: the caller's, left alone") << ModuleTestFixture::Clock::InForce << false;
}

void TestModuleTestFixture::clockChoiceDecidesTheClockInForce()
{
    QFETCH(ModuleTestFixture::Clock, choice);
    QFETCH(bool, fixtureClockInForce);

    // The fixture from init() has to go first, so that its clock is no longer in force when the
    // caller's is installed.
    m_fixture.reset();
    FakeClock callersClock; // stands in for a clock the caller installed (a benchmark's)
    FakeClock::Scope callersScope(callersClock);
    const std::int64_t callersStart = callersClock.nowMs();
    {
        // Lives in an inner block so that it is destroyed while the caller's clock still exists,
        // and the check after the block sees what it leaves behind.
        ModuleTestFixture fixture(QStringLiteral("clockchoice"), choice);
        fixture.setMonitor(Model, Serial);
        fixture.addModule<ContrastRecorder>();
        fixture.start();
        XClock *const fixtureClock = &fixture.clock();
        QCOMPARE(XClock::instance(), fixtureClockInForce ? fixtureClock : static_cast<XClock *>(&callersClock));

        // The expectation must be registered before advance() is called. Qt Test also fails the
        // row if the warning never comes.
        if (!fixtureClockInForce)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("advance\\(\\) without the fake clock")));
        const std::int64_t fixtureStart = fixture.clock().nowMs();
        fixture.advance(VxMonitorModel::DefaultSyncIntervalMs);
        // With the fake clock the fixture's time moves by the whole interval; otherwise advance()
        // must change nothing, hence 0.
        const std::int64_t moved = fixtureClockInForce ? VxMonitorModel::DefaultSyncIntervalMs : 0;
        QCOMPARE(fixture.clock().nowMs(), fixtureStart + moved);
        // Holds in both rows: the fixture moves its own clock or none, never the caller's.
        QCOMPARE(callersClock.nowMs(), callersStart);
    }
    if (!fixtureClockInForce)
        QCOMPARE(XClock::instance(), &callersClock);
}

void TestModuleTestFixture::filesStayInTheTemporaryFolder()
{
    m_fixture->start();
    // Writes out pending changes first, since the QSettings objects below can only find what has
    // left the store.
    QVERIFY(m_fixture->model()->settingsStore()->flush());

    const QString settingsFile = QSettings().fileName();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QVERIFY2(!settingsFile.startsWith(home), qPrintable(settingsFile));
    QVERIFY2(!dataFolder.startsWith(home), qPrintable(dataFolder));
    // Finding the model's own key through a default QSettings proves that the path checked above
    // is the file the store really writes to.
    QVERIFY2(QSettings().contains(m_fixture->settingSection() + QStringLiteral("/connectedVersions")),
             qPrintable(settingsFile));
}

void TestModuleTestFixture::monitorSitsOnTheChosenScreen()
{
    const qsizetype screensBefore = QGuiApplication::screens().size();
    {
        ModuleTestFixture fixture;
        fixture.setMonitor(Model, Serial);
        fixture.addModule<ContrastRecorder>();
        // The screens come before setMonitorScreen(), whose index counts from 0 in this list: 1 is
        // the 2560 × 1440 screen that starts at x = 1920.
        QVERIFY(fixture.setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));
        fixture.setMonitorScreen(1);
        fixture.start();
        QCOMPARE(fixture.model()->info()->screen.data(), QGuiApplication::screens().at(1));
        QCOMPARE(fixture.displayState().current.size, QSize(2560, 1440));
        QCOMPARE(VxPlatform::instance()->getNativeScreenRect(fixture.info()->nativeDisplayId),
                 QRect(1920, 0, 2560, 1440));
    }
    QCOMPARE(QGuiApplication::screens().size(), screensBefore); // the next test gets the screens back
}

void TestModuleTestFixture::displayScriptingAndDrags()
{
    VxDisplayState state = VxDisplayState::forScreenSize(QSize(2560, 1440), 144);
    state.scaling = 150;
    QVERIFY(m_fixture->scriptDisplay(state)); // before the build: the state the model starts on
    m_fixture->start();
    QCOMPARE(VxPlatform::instance()->getMonitorDpiScaling(m_fixture->info()), 150);

    // Created after start(), so notifications sent during the start-up are not counted.
    QSignalSpy notified(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged);
    state.pivot = 90;
    QVERIFY(m_fixture->changeDisplayFromSystem(state));
    QCOMPARE(notified.count(), 1);
    // A pivot of 90 swaps the sides: the 2560 × 1440 screen now gives a desktop of 1440 × 2560.
    QCOMPARE(m_fixture->displayState().desktopSize(), QSize(1440, 2560));

    QSignalSpy released(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppReleased);
    m_fixture->playDrag(QStringLiteral("com.example.editor"), {QPointF(5, 5), QPointF(50, 60)});
    QCOMPARE(released.count(), 1);
    // The release is reported where the drag ended, at the last point of the list, as the signal's
    // second argument.
    QCOMPARE(released.first().at(1).toPointF(), QPointF(50, 60));
    QVERIFY(m_fixture->platformCalls().contains(QStringLiteral("getMonitorDpiScaling(test-FIX0001)")));
}

void TestModuleTestFixture::guiOnlyCallFromTheQueueIsExpectedExplicitly()
{
    m_fixture->start();
    // The pivot call belongs on the GUI thread, so making it from the queue logs this warning.
    // Registering it beforehand keeps the test from failing on it.
    QTest::ignoreMessage(QtWarningMsg, ModuleTestFixture::wrongThreadWarning());
    // The lambda keeps its own shared pointer, so it need not reach back into the fixture from the
    // queue's thread.
    const QSharedPointer<MonitorInfo> info = m_fixture->info();
    m_fixture->model()->dispatch()->post(m_fixture->model(), QStringLiteral("rotate"),
                                         [info] { VxPlatform::instance()->setMonitorPivot(info, 90); });
    m_fixture->settle();
    // The warning does not stop the call: the pivot has changed all the same.
    QCOMPARE(m_fixture->displayState().pivot, 90);
}

void TestModuleTestFixture::busTrafficOnTheGuiThreadIsReported_data()
{
    QTest::addColumn<bool>("onGuiThread");

    QTest::newRow("write on the GUI thread") << true;
    QTest::newRow("write on the queue") << false;
}

void TestModuleTestFixture::busTrafficOnTheGuiThreadIsReported()
{
    QFETCH(bool, onGuiThread);
    m_fixture->start();
    // Reported as a failing warning; expected here so the row itself passes.
    if (onGuiThread) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[ModuleTestFixture\\] bus traffic on the GUI thread: write of VCP 0x12")));
        // Test functions run on the GUI thread, so a direct call is enough to provoke the report.
        recorder()->setVCP(ContrastRecorder::VcpContrast, 70);
    } else {
        recorder()->postUniqueAtFront(recorder(), QStringLiteral("write"),
                                      [this] { recorder()->setVCP(ContrastRecorder::VcpContrast, 70); });
    }
    m_fixture->settle();
    // The write reaches the monitor in both rows; the thread decides only whether it is reported.
    QCOMPARE(m_fixture->simulator()->value(ContrastRecorder::VcpContrast), 70);
}

void TestModuleTestFixture::settleWaitsForEveryQueue_data()
{
    QTest::addColumn<bool>("settingsFlush"); // else a queue a module keeps

    QTest::newRow("the settings' background flush") << true;
    QTest::newRow("a queue a module keeps") << false;
}

void TestModuleTestFixture::settleWaitsForEveryQueue()
{
    QFETCH(bool, settingsFlush);
    // Work the clock makes due on a queue of its own, which ends only once the GUI thread took
    // its hand-over: only a settle() that waits for that queue sees it end. No model is built,
    // so nothing else makes the GUI thread wait.
    QObject gui;
    bool handedOver = false;
    const auto handOver = [&gui, &handedOver] {
        XDispatch::runOnOwner(&gui, [&handedOver] { handedOver = true; });
    };
    // Declared after gui and handedOver, which the flush hook uses, so the store is destroyed
    // before them.
    VxSettingsStore store(QStringLiteral("monitors/FIXTURE"));
    XDispatch moduleQueue(QStringLiteral("module's own"));
    // Whatever the checks say, the flush ends before the store goes.
    const auto unblock = qScopeGuard([&store] { store.waitForDueFlushes(); });
    // The delay of the queued step. The flush row replaces it with the store's own interval, so
    // one advance() below makes either kind of work due.
    int dueMs = 500;
    if (settingsFlush) {
        // The hook is in place before setValue() creates the unsaved change, so the flush that
        // follows is sure to run it.
        store.setFlushHook(handOver);
        store.setValue(QStringLiteral("contrast"), 70);
        dueMs = VxSettingsStore::FlushIntervalMs;
    } else {
        moduleQueue.postLater(&gui, QStringLiteral("step"), dueMs, handOver);
    }

    // No settle() follows, so advance() itself has to wait for the work it made due, serving the
    // GUI thread meanwhile.
    m_fixture->advance(dueMs);

    QVERIFY(handedOver);
    if (settingsFlush) {
        // One change gives exactly one flush, and the flush has finished rather than merely
        // started.
        QCOMPARE(store.flushCount(), 1);
        QVERIFY(!store.hasUnsavedChanges());
    }
}

void TestModuleTestFixture::queuesThatNeverSettleFailTheTest()
{
    // A step on a module's queue posts the next one through the GUI thread, for ever.
    QObject context;
    XDispatch moduleQueue(QStringLiteral("module's own"));
    std::atomic<bool> endless{true}; // the last step may still run on the module's queue
    std::function<void()> step;
    // Captures by reference, itself included, so step, context and moduleQueue must outlive
    // whatever is still posted. Each round goes from the module's queue to the GUI thread and
    // back, so one of the two has work while endless is true.
    step = [&] {
        if (endless)
            XDispatch::main()->post(&context, QStringLiteral("next"),
                                    [&] { moduleQueue.post(&context, QStringLiteral("step"), step); });
    };
    moduleQueue.post(&context, QStringLiteral("step"), step);
    // Reported as a failing warning; expected here so the test itself passes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^\\[XDispatch\\] the queues still have work after 100 rounds")));

    // Returns even though work remains: after 100 rounds it gives up with the warning expected
    // above.
    m_fixture->settle();

    // The next step to run sees false and posts nothing more, which ends the chain. The second
    // settle() then drains what is left before the captured locals go out of scope.
    endless = false;
    m_fixture->settle();
}

VISTREL_TEST_MAIN(TestModuleTestFixture)
#include "tst_moduletestfixture.moc"
