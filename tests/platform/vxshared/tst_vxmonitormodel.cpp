/*
 * Runs a monitor model with two recording modules against a simulated monitor and checks what
 * reaches the bus, the modules and the signal listeners. The model does its bus work on its own
 * queue while module lists are built on the GUI thread, so a test has to settle the model before
 * it compares results. Time comes from a fake clock: advancing it by the sync interval starts a
 * periodic round. The call log, the stored settings and the start-up switches are shared between
 * tests and are therefore reset before a test begins. Where timing matters, a gate holds the queue
 * or a pause holds the bus at a chosen transaction.
 */
#include "RecordingModule.h"
#include "TestMonitor.h"
#include "TestMonitorModel.h"
#include "TestPackage.h"

#include <QueueGate.h>
#include <VxDataCollection.h>
#include <VxFocusAction.h>
#include <VxFocusRestoreAction.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <VxVCPNode.h>

#include <XClock.h>
#include <XDispatch.h>

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSettings>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 VcpColorMode = 0xDC;
constexpr quint8 VcpRestoreColorDefaults = 0x08;

/**
 * Holds the monitor's bus at its n-th transaction on the codes given, until release():
 * the task that made it stays inside the transaction meanwhile. Counting starts at 1.
 */
class BusPause
{
public:
    // Reads and writes of the given codes share one counter, so pauseAt 2 on two codes may be the
    // first access to the second code. The hooks keep this object's address, so it has to outlive
    // the last transaction on those codes.
    BusPause(SimulatedMonitor *monitor, const QList<quint8> &codes, int pauseAt)
        : m_pauseAt(pauseAt)
    {
        for (quint8 code : codes) {
            monitor->setReadHook(code, [this](int &, int &) { return pass(); });
            monitor->setWriteHook(code, [this](int) { return pass(); });
        }
    }
    // Leaves a permit behind, so a task still held at the pause is let go even when a failed check
    // ends the test early.
    ~BusPause() { release(); }

    /** Waits for the pause while the GUI thread keeps servicing hand-overs. */
    bool waitReached()
    {
        const QDeadlineTimer deadline(5000); // a safety net, never a schedule
        // Polls instead of blocking: the queue's task may need an answer from the GUI thread
        // before it gets as far as the pause, and a blocked GUI thread would leave both waiting.
        while (!m_reached.tryAcquire()) {
            if (deadline.hasExpired())
                return false;
            // Runs what the queue's tasks have handed over to this thread. Without it the task
            // could stay stuck before the n-th transaction until the deadline expires and the
            // result is false.
            XDispatch::serviceHandOvers();
            QThread::yieldCurrentThread();
        }
        return true;
    }
    // The semaphore remembers the permit, so a release that comes before the transaction has
    // reached its acquire still counts. A second release, as the destructor adds, changes nothing
    // because one transaction at most acquires.
    void release() { m_go.release(); }
    /** Transactions seen after the pause was left. */
    int laterTransactions() const { return m_later.load(); }

private:
    // Runs on the thread that makes the transaction. With pauseAt 2, transaction 1 passes at once,
    // number 2 reports itself and blocks until release(), and number 3 is counted as a later one.
    bool pass()
    {
        // The atomic increment gives each transaction its own number, so exactly one can equal
        // m_pauseAt even if two threads reach the bus together.
        const int number = ++m_count;
        if (number == m_pauseAt) {
            // Reports before blocking; the other way round waitReached() could not succeed until
            // someone had already called release().
            m_reached.release();
            m_go.acquire();
        } else if (number > m_pauseAt) {
            ++m_later;
        }
        return true;
    }

    const int m_pauseAt;
    std::atomic<int> m_count{0};
    std::atomic<int> m_later{0};
    // Both semaphores start without permits: m_reached carries the news from the bus thread to the
    // test, m_go carries the permission to go on in the other direction.
    QSemaphore m_reached;
    QSemaphore m_go;
};

/** Stores something for the monitor, as an earlier run would have. */
void storeEarlierRun(const QString &serial, bool recordVersion)
{
    QSettings settings;
    // Has to be the section the model works out for itself. A plain serial is used as it stands,
    // so SN1 gives monitors/VXTEST1_SN1; a serial with replaced characters would get a different
    // section.
    const QString section = QStringLiteral("monitors/VXTEST1_") + serial;
    // A stored level is enough to make the monitor count as seen before; tests recognise the value
    // 12 again once the settings have been loaded.
    settings.setValue(section + QStringLiteral("/RecordingModuleA/level"), 12);
    // 1.0.0 is the version of the test package. Left out, the monitor is known but its connection
    // still counts as the first one for this package version.
    if (recordVersion)
        settings.setValue(section + QStringLiteral("/connectedVersions"), QStringList{QStringLiteral("1.0.0")});
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once per row of its
// _data partner. Models are locals of the slots, so they are gone before cleanup() takes the clock
// and the monitor away.
class TestVxMonitorModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared before the scope that refers to it, so that the scope is destroyed first even
    // without cleanup().
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    // Filled in by TestMonitor::makeInfo(). Sharing the monitor lets a test change registers, make
    // codes fail and count transactions while the model is using it.
    std::shared_ptr<SimulatedMonitor> m_monitor;

    // Returns a model whose start-up tasks have already run. Tests that look at the time before
    // that, such as isFirstTimeConnected() still being true or a failing first read, build the
    // model by hand.
    std::unique_ptr<TestMonitorModel> makeModel(const QString &serial = QStringLiteral("SN1"))
    {
        auto model = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(serial, &m_monitor));
        TestMonitor::settle(model.get());
        return model;
    }

private Q_SLOTS:
    // Runs once, before the other slots. A failed check here makes Qt Test skip the test
    // functions, so no test writes settings without the temporary directory in place.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TestMonitor::useTemporarySettings(m_dir);
    }

    // Runs before each test function and each data row. The two switches are static members of the
    // model class, so a row that turned one off would otherwise change the start-up of the next.
    void init()
    {
        TestMonitor::clearSettings();
        RecordingModule::clearCalls();
        VxDataCollection::clearRecordedEvents();
        VxMonitorModel::setAutoSyncEnabled(true);
        VxMonitorModel::setLoadSettingsEnabled(true);
        // The clock has to exist before the scope takes a reference to it, and both have to be in
        // place before a model starts its timer.
        m_clock = std::make_unique<FakeClock>();
        m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    }

    void cleanup()
    {
        // The scope goes before the clock it refers to, the reverse of the order in init().
        m_clockScope.reset();
        m_clock.reset();
        m_monitor.reset();
    }

    // The expected lists are put together from the blocks of a start-up: head, stored settings,
    // applied values and the first sync round. The known monitor with a known version gets all
    // four, which makes 4 + 2 + 2 + 6 = 14 calls.
    void startupOrder_data()
    {
        QTest::addColumn<bool>("autoSync");
        QTest::addColumn<bool>("loadSettings");
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<bool>("versionRecorded");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("firstConnection");

        // These calls come first in each row, whatever the two switches say.
        const QStringList head{"A:readSchemaExt", "B:readSchemaExt", "A:registerShortcutActions",
                               "B:registerShortcutActions"};
        const QStringList load{"A:loadSettings", "B:loadSettings"};
        const QStringList apply{"A:applyValues", "B:applyValues"};
        // Every list of a round is built first (where the modules live), then runs on the queue.
        const QStringList sync{
            "A:syncAtBeginning", "B:syncAtBeginning", "A:syncPeriodically", "B:syncPeriodically", "A:task", "B:task"};

        QTest::newRow("known monitor, known version")
            << true << true << true << true << head + load + apply + sync << false;
        QTest::newRow("known monitor, new package version")
            << true << true << true << false << head + load + apply + sync << true;
        // There is nothing stored that could be written back, so the module calls go straight from
        // loading to syncing.
        QTest::newRow("monitor never seen: no applyValues")
            << true << true << false << false << head + load + sync << true;
        QTest::newRow("auto-sync off") << false << true << true << true << head + load + apply << false;
        // The first connection depends on the recorded versions alone; turning auto-sync off
        // removes the round but leaves the flag true.
        QTest::newRow("auto-sync off, new package version")
            << false << true << true << false << head + load + apply << true;
        // Without loading there is nothing to apply either, so both blocks drop out although the
        // monitor has stored values.
        QTest::newRow("settings loading off") << true << false << true << true << head + sync << false;
    }

    // Builds the model by hand, because makeModel() would settle it and the first-connection flag
    // would already be cleared when the test looks.
    void startupOrder()
    {
        QFETCH(bool, autoSync);
        QFETCH(bool, loadSettings);
        QFETCH(bool, seenBefore);
        QFETCH(bool, versionRecorded);
        QFETCH(QStringList, expected);
        QFETCH(bool, firstConnection);

        // versionRecorded has no effect for a monitor not seen before, since nothing is stored for
        // it at all.
        if (seenBefore)
            storeEarlierRun(QStringLiteral("SN1"), versionRecorded);
        VxMonitorModel::setAutoSyncEnabled(autoSync);
        VxMonitorModel::setLoadSettingsEnabled(loadSettings);

        auto model =
            std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor));
        // Decided before any module is asked; the step queued behind the start-up tasks clears it.
        QCOMPARE(model->isFirstTimeConnected(), firstConnection);
        TestMonitor::settle(model.get());
        QVERIFY(!model->isFirstTimeConnected());

        QStringList texts = RecordingModule::callTexts();
        // Shortens the logged names to the A: and B: of the expected lists. The calls checked
        // further down are fetched afresh and keep the full names, hence the endsWith comparisons
        // there.
        texts.replaceInStrings(QStringLiteral("RecordingModuleA"), QStringLiteral("A"));
        texts.replaceInStrings(QStringLiteral("RecordingModuleB"), QStringLiteral("B"));
        QCOMPARE(texts, expected);

        const QList<RecordingModule::Call> calls = RecordingModule::calls();
        for (const RecordingModule::Call &call : calls) {
            // These three do bus work and belong on the model's queue; the rest, such as
            // loadSettings or syncPeriodically, belongs on the GUI thread. A call passes if
            // exactly one of the two is true: applyValues with onGuiThread false, loadSettings
            // with onGuiThread true.
            const bool busWork = call.text.endsWith(QLatin1String(":applyValues"))
                                 || call.text.endsWith(QLatin1String(":syncAtBeginning"))
                                 || call.text.endsWith(QLatin1String(":task"));
            QVERIFY2(call.onGuiThread != busWork, qPrintable(call.text));
            // The tasks must still see the flag as it was decided in the constructor, so it may be
            // cleared only after the last task of the start-up round.
            if (call.text.endsWith(QLatin1String(":syncAtBeginning")) || call.text.endsWith(QLatin1String(":task")))
                QCOMPARE(call.firstConnection, firstConnection);
        }
        // The stored 12 arrives only if settings were stored and loading is on. In the rows
        // "monitor never seen" and "settings loading off" the level stays 0.
        QCOMPARE(model->moduleA()->level(), loadSettings && seenBefore ? 12 : 0);
        QCOMPARE(model->moduleA()->schemaSeen().contains("TestSwitch"), true);
    }

    // Three models with the same serial follow one another. The first settles and so records
    // 1.0.0, the second finds that version, and the third, with 1.1.0, counts as a first
    // connection again.
    void firstConnectionIsRecordedPerVersion()
    {
        auto first = makeModel();
        // The earlier model goes before the next one is built, as it would between two runs, so
        // the next can learn of it from the stored settings only.
        first.reset();
        auto again = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")));
        QVERIFY(!again->isFirstTimeConnected());
        again.reset();
        auto upgraded = std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")),
                                                           QStringLiteral("1.1.0"));
        QVERIFY(upgraded->isFirstTimeConnected());
        // Lets the queued start-up tasks finish before the model is destroyed at the end of the
        // test.
        upgraded->dispatch()->sync();
    }

    // A start without auto-sync must not use up the first connection. The quiet model sees the
    // flag but has no tasks that could act on it, so the version may be recorded only by the next
    // model, whose tasks do see it; the third then finds it.
    void firstConnectionWaitsForAStartThatSyncs()
    {
        storeEarlierRun(QStringLiteral("SN1"), false);
        const auto build = [] {
            return std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1")));
        };
        // True if at least one task ran and each task saw the first connection. The separate
        // anyTask is needed because all_of is true for an empty list, which would let a start
        // without tasks pass.
        const auto tasksSawFirstConnection = [] {
            const QList<RecordingModule::Call> calls = RecordingModule::calls();
            const bool anyTask = std::any_of(calls.begin(), calls.end(), [](const auto &call) {
                return call.text.endsWith(QLatin1String(":task"));
            });
            // Calls other than tasks satisfy the condition whatever their flag says.
            return anyTask && std::all_of(calls.begin(), calls.end(), [](const auto &call) {
                       return !call.text.endsWith(QLatin1String(":task")) || call.firstConnection;
                   });
        };

        VxMonitorModel::setAutoSyncEnabled(false);
        auto quiet = build();
        QVERIFY(quiet->isFirstTimeConnected()); // decided as ever, but nothing syncs to use it
        TestMonitor::settle(quiet.get());
        quiet.reset();

        VxMonitorModel::setAutoSyncEnabled(true);
        RecordingModule::clearCalls();
        auto syncing = build();
        QVERIFY(syncing->isFirstTimeConnected());
        TestMonitor::settle(syncing.get());
        QVERIFY(tasksSawFirstConnection());
        syncing.reset();

        auto again = build();
        QVERIFY(!again->isFirstTimeConnected());
        TestMonitor::settle(again.get());
    }

    // Counts the rounds at the edges of the interval, then with one module paused. Module A runs
    // in the start-up round, the first periodic round and the round after it is enabled again,
    // which makes 3 tasks; module B also runs in the round that A misses.
    void periodicSyncFollowsTheClockAndSyncEnable()
    {
        auto model = makeModel();
        QCOMPARE(model->syncInterval(), VxMonitorModel::DefaultSyncIntervalMs);
        auto countOf = [](const QString &text) { return RecordingModule::callTexts().count(text); };
        // This one is the start-up round, which needs no step of the clock.
        QCOMPARE(countOf("RecordingModuleA:task"), 1);

        // One millisecond short of the interval: the timer must not have fired yet. The single
        // millisecond added next makes it due.
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs - 1);
        TestMonitor::settle(model.get());
        QCOMPARE(countOf("RecordingModuleA:task"), 1);

        m_clock->advance(1);
        TestMonitor::settle(model.get());
        QCOMPARE(countOf("RecordingModuleA:task"), 2);

        model->moduleA()->setSyncEnable(false);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        TestMonitor::settle(model.get());
        // A disabled module is not even asked for its list, so the count of syncPeriodically stays
        // at 2 while module B reaches its third task.
        QCOMPARE(countOf("RecordingModuleA:syncPeriodically"), 2);
        QCOMPARE(countOf("RecordingModuleB:task"), 3);

        model->moduleA()->setSyncEnable(true);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        TestMonitor::settle(model.get());
        QCOMPARE(countOf("RecordingModuleA:task"), 3);

        // The colour mode is re-read only while a widget asks for it.
        model->setSyncCurrentColorMode(false);
        // Also resets the counts, so the two checks below count from here: 0 reads in the round
        // without the poll, 1 after the round with it.
        m_monitor->clearTranscript();
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->readCount(VcpColorMode), 0);
        model->setSyncCurrentColorMode(true);
        m_clock->advance(VxMonitorModel::DefaultSyncIntervalMs);
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->readCount(VcpColorMode), 1);
    }

    // Covers three kinds of pair: a module's signal, the model's own signal, and a partner name
    // for which there is no module.
    void forceSyncPairResyncsTheNamedModule()
    {
        auto model = makeModel();
        model->registerForceSyncPairs(model->moduleA(), &RecordingModule::levelChanged,
                                      QStringLiteral("RecordingModuleB"));
        model->registerForceSyncPairs(model.get(), &VxMonitorModel::colorModeChanged,
                                      QStringLiteral("RecordingModuleA"));
        // The comparison below is with the exact list, so the start-up calls have to go first.
        RecordingModule::clearCalls();

        Q_EMIT model->moduleA()->levelChanged();
        TestMonitor::settle(model.get());
        // A forced sync first tells the module, then uses its list for the periodic round. Module
        // A, whose signal started it, does not appear.
        QCOMPARE(RecordingModule::callTexts(),
                 (QStringList{"RecordingModuleB:onForceSyncRequested", "RecordingModuleB:syncPeriodically",
                              "RecordingModuleB:task"}));

        RecordingModule::clearCalls();
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        // The first settle lets the write run on the queue. Its effects may reach the GUI thread
        // as events and queue the forced sync there, so the events are processed and the model is
        // settled a second time.
        TestMonitor::settle(model.get());
        QCoreApplication::processEvents();
        TestMonitor::settle(model.get());
        QVERIFY(RecordingModule::callTexts().contains("RecordingModuleA:onForceSyncRequested"));
        // Module B is paired with module A's level, and the mode change leaves that level alone.
        QVERIFY(!RecordingModule::callTexts().contains("RecordingModuleB:onForceSyncRequested"));

        // A partner the package does not build is skipped quietly, however often the signal fires.
        QTest::failOnWarning(QRegularExpression("force sync"));
        // Registered after failOnWarning() is in force, so a warning given at registration would
        // fail the test just as one given on emission.
        model->registerForceSyncPairs(model->moduleB(), &RecordingModule::levelChanged, QStringLiteral("VxMissing"));
        RecordingModule::clearCalls();
        Q_EMIT model->moduleB()->levelChanged();
        Q_EMIT model->moduleB()->levelChanged();
        TestMonitor::settle(model.get());
        QVERIFY(RecordingModule::callTexts().isEmpty());
    }

    // Three registrations on one signal, two of them for module B, must still give one forced sync
    // per module for each emission.
    void forceSyncRunsEachPartnerOncePerEmission()
    {
        auto model = makeModel();
        // Several modules follow the colour mode, and one of them is named twice.
        for (const char *partner : {"RecordingModuleA", "RecordingModuleB", "RecordingModuleB"})
            model->registerForceSyncPairs(model.get(), &VxMonitorModel::colorModeChanged, QString::fromLatin1(partner));
        auto countOf = [](const QString &text) { return RecordingModule::callTexts().count(text); };

        // Two changes, because a guard against duplicates that is not reset would pass the first
        // and swallow the second. The model starts in Standard, so sRGB has to come first: a
        // request for the current mode posts nothing.
        for (const QString &mode : {QStringLiteral("sRGB"), QStringLiteral("Standard")}) {
            RecordingModule::clearCalls();
            model->setColorMode(model->getColorModeByName(mode));
            TestMonitor::settle(model.get());
            QCoreApplication::processEvents();
            TestMonitor::settle(model.get());
            QCOMPARE(model->colorMode()->name(), mode);
            for (const QString &module : {QStringLiteral("RecordingModuleA"), QStringLiteral("RecordingModuleB")}) {
                QCOMPARE(countOf(module + QStringLiteral(":onForceSyncRequested")), 1);
                QCOMPARE(countOf(module + QStringLiteral(":syncPeriodically")), 1);
                QCOMPARE(countOf(module + QStringLiteral(":task")), 1);
            }
        }
    }

    // A pair may name the colour mode itself instead of a module. The partner's signal then causes
    // one extra read of the mode register and the model takes over what it finds.
    void forceSyncPairColorModeRereadsTheMode()
    {
        auto model = makeModel();
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));
        model->registerForceSyncPairs(model->moduleA(), &RecordingModule::levelChanged,
                                      QString::fromLatin1(VxMonitorModel::ForceSyncColorMode));
        // 0x0A is the register value of sRGB. It is changed behind the model's back, so the model
        // still believes in Standard until it reads again.
        m_monitor->setValue(VcpColorMode, 0x0A); // changed on the monitor's own menu
        // Start-up has already read the register, so the check is made against this count and not
        // against zero.
        const int reads = m_monitor->readCount(VcpColorMode);
        QTest::failOnWarning(QRegularExpression("force sync"));

        Q_EMIT model->moduleA()->levelChanged();
        TestMonitor::settle(model.get());
        QCoreApplication::processEvents();
        TestMonitor::settle(model.get());

        QCOMPARE(m_monitor->readCount(VcpColorMode), reads + 1);
        QCOMPARE(model->colorMode()->name(), QStringLiteral("sRGB"));
    }

    void colorModeIsReadThroughTheModeRegister_data()
    {
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code only") << 0x0A << "sRGB";
        // The low byte is the code and the high byte the sub-code: 0x0227 is code 0x27 with
        // sub-code 2. 0x0427 has the same code and differs only in the sub-code 4, so both parts
        // are needed to find the mode.
        QTest::newRow("shared code, sub-code 2") << 0x0227 << "Coding";
        QTest::newRow("shared code, sub-code 4") << 0x0427 << "ePaper";
        QTest::newRow("unknown value keeps the mode") << 0x0099 << "Standard";
    }

    void colorModeIsReadThroughTheModeRegister()
    {
        QFETCH(int, registerValue);
        QFETCH(QString, expected);
        auto model = makeModel();
        QVERIFY(model->colorMode());
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));

        // Created after start-up, so the change from no mode to Standard is not counted.
        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        m_monitor->setAllowedValues(VcpColorMode, {});
        m_monitor->setValue(VcpColorMode, registerValue);
        // ignoreMessage() does more than silence the warning: Qt Test fails the row if the message
        // does not appear, so the warning is checked as well.
        if (expected == QLatin1String("Standard"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown colour mode"));
        // The mode is picked up by an ordinary periodic round; the test asks for no read directly.
        m_clock->advance(model->syncInterval());
        TestMonitor::settle(model.get());
        QCOMPARE(model->colorMode()->name(), expected);
        QCOMPARE(changed.count(), expected == QLatin1String("Standard") ? 0 : 1);
    }

    // With both switches off, start-up reads nothing from the bus, so the current mode stays null.
    // The list of modes is there nevertheless, because it is built from the schema and not from
    // the monitor.
    void colorModeBeforeTheFirstReadIsNull()
    {
        VxMonitorModel::setAutoSyncEnabled(false);
        VxMonitorModel::setLoadSettingsEnabled(false);
        auto model = makeModel();
        QCOMPARE(model->colorMode(), nullptr);
        // The schema's attributes as the node factory received them.
        const QList<VxVCPNode *> modes = model->colorModeList();
        QCOMPARE(modes.size(), 5);
        QCOMPARE(modes[0]->name(), QStringLiteral("Standard"));
        QCOMPARE(modes[0]->code(), 0x0F);
        QCOMPARE(modes[0]->levelList(), (QVariantList{1, 2, 3}));
        QCOMPARE(modes[0]->sharpnessEnable(), 0);
        QCOMPARE(modes[0]->defaultIccProfile(), QStringLiteral("VXTEST1/VXTEST1.icc"));
        QCOMPARE(modes[1]->contrastEnable(), 2);
        QVERIFY(modes[2]->isHdr());
        QCOMPARE(modes[2]->blcOnBrightnessEnable(), 1);
        QCOMPARE(modes[3]->subCode(), 2);
        QCOMPARE(modes[4]->aiContrastEnable(), 1);
        // An unknown name gives null, which setColorMode() refuses with a warning.
        QCOMPARE(model->getColorModeByName(QStringLiteral("Nope")), nullptr);
        QVERIFY(model->isModelSupported());
    }

    // Two requests made while the queue is held must end in one write, that of the last mode, and
    // one signal.
    void quickColorModeRequestsEndAtTheLast()
    {
        auto model = makeModel();
        VxVCPNode *srgb = model->getColorModeByName(QStringLiteral("sRGB"));
        VxVCPNode *epaper = model->getColorModeByName(QStringLiteral("ePaper"));
        m_monitor->clearTranscript();
        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        // Starts as null, so the thread check below also fails if the signal never arrives.
        Qt::HANDLE signalThread = nullptr;
        connect(model.get(), &VxMonitorModel::colorModeChanged, this,
                [&signalThread] { signalThread = QThread::currentThreadId(); });
        {
            // The gate keeps the queue from starting on the first request before the second is
            // made; otherwise the number of writes would depend on timing. It opens at the end of
            // the block, before settle() needs the queue to move.
            QueueGate gate;
            gate.hold(model->dispatch(), model.get());
            model->setColorMode(srgb);
            model->setColorMode(epaper);
        }
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->writeCount(VcpColorMode), 1);
        // ePaper, the second request: sub-code 4 above code 0x27.
        QCOMPARE(m_monitor->value(VcpColorMode), 0x0427);
        QCOMPARE(model->colorMode(), epaper);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(signalThread, QThread::currentThreadId());

        // The same node again posts nothing; null is refused.
        model->setColorMode(epaper);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("setColorMode ignores"));
        model->setColorMode(nullptr);
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->writeCount(VcpColorMode), 1);
    }

    // The model takes over a requested mode only when the bus has accepted the write. On a refusal
    // the current mode stays, no signal is sent and a warning is logged.
    void refusedColorModeWriteChangesNothing()
    {
        auto model = makeModel();
        // A code set to fail refuses writes, as here, as well as reads, which other tests use.
        m_monitor->setFailing(VcpColorMode, true);
        QSignalSpy changed(model.get(), &VxMonitorModel::colorModeChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused colour mode"));
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        TestMonitor::settle(model.get());
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));
        QCOMPARE(changed.count(), 0);
        // The refused request is forgotten: asking again writes again.
        m_monitor->setFailing(VcpColorMode, false);
        // Were the refused request still remembered as the latest one, this second request for the
        // same node would count as a repeat and post nothing.
        model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        TestMonitor::settle(model.get());
        QCOMPARE(model->colorMode()->name(), QStringLiteral("sRGB"));
    }

    void queuedSetterEndsAtTheUsersLastChoice_data()
    {
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("writes");
        QTest::newRow("50 then 40") << QList<int>{50, 40} << 40 << 1;
        // 0 is also the level the module starts with. A setter that compared a request only with
        // that level would drop the 0 and let the waiting 50 reach the monitor.
        QTest::newRow("50 then back to 0") << QList<int>{50, 0} << 0 << 1;
        // The second request asks for what is already waiting, so it must not add a write.
        QTest::newRow("same value twice") << QList<int>{30, 30} << 30 << 1;
    }

    // The requests are made while the queue is held, so they meet as pending values and not as
    // finished writes. The register, the number of writes and the module's own level are checked
    // separately.
    void queuedSetterEndsAtTheUsersLastChoice()
    {
        QFETCH(QList<int>, requests);
        QFETCH(int, written);
        QFETCH(int, writes);
        auto model = makeModel();
        m_monitor->clearTranscript();
        {
            QueueGate gate;
            gate.hold(model->dispatch(), model.get());
            for (int request : requests)
                model->moduleA()->setLevel(request);
        }
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->writeCount(0x62), writes);
        QCOMPARE(m_monitor->value(0x62), written);
        QCOMPARE(model->moduleA()->level(), written);
    }

    // Module settings belong to one module of one monitor; monitor settings are shared by the
    // modules of that monitor. Neither may show up at another monitor.
    void settingsAreKeptApartPerMonitorAndModule()
    {
        auto one = makeModel(QStringLiteral("SN1"));
        // A serial with slashes, which QSettings would take as separators between groups if they
        // reached the key unchanged.
        auto two = makeModel(QStringLiteral("../SN/2"));
        one->moduleA()->setModuleSetting(QStringLiteral("state"), true);
        one->moduleA()->setMonitorSetting(QStringLiteral("shared"), 5);

        QVERIFY(one->moduleA()->hasModuleSetting(QStringLiteral("state")));
        QVERIFY(!one->moduleB()->hasModuleSetting(QStringLiteral("state")));
        QVERIFY(!two->moduleA()->hasModuleSetting(QStringLiteral("state")));
        QCOMPARE(one->moduleB()->monitorSetting(QStringLiteral("shared")).toInt(), 5);
        QVERIFY(!two->moduleB()->hasMonitorSetting(QStringLiteral("shared")));
        // A missing key gives the caller's default and not the value stored for the other monitor.
        QCOMPARE(two->moduleA()->moduleSetting(QStringLiteral("state"), QStringLiteral("default")).toString(),
                 QStringLiteral("default"));

        // Outside input never adds a level to the settings tree.
        QCOMPARE(one->settingSection(), QStringLiteral("monitors/VXTEST1_SN1"));
        // Replaced characters get a hash of the exact serial behind the readable part.
        QVERIFY2(QRegularExpression(QStringLiteral("^monitors/VXTEST1_\\.\\._SN_2_[0-9a-f]{16}$"))
                     .match(two->settingSection())
                     .hasMatch(),
                 qPrintable(two->settingSection()));
        one->moduleA()->removeMonitorSetting(QStringLiteral("shared"));
        QVERIFY(!one->moduleA()->hasMonitorSetting(QStringLiteral("shared")));
    }

    // Delays that apply to this model are found by code; an entry meant for another model must not
    // be used, and the answer is then 0.
    void vcpDelaysOfTheSeriesAndTheModel()
    {
        auto model = makeModel();
        QCOMPARE(model->packageName(), QStringLiteral("TestPackage"));
        QCOMPARE(model->vcpDelay(0xDC), 500);
        QCOMPARE(model->vcpDelay(0x08), 5000);
        QCOMPARE(model->vcpDelay(0x94), 150);
        QCOMPARE(model->vcpDelay(0x86), 0); // another model's entry
    }

    // The events are fired from both modules and from the model, so the test can check that module
    // name, package name and serial number are filled in without the caller passing them.
    void usageEventsAreRecorded()
    {
        auto model = makeModel();
        model->moduleA()->fireOnOffEvent(VxDataCollection::ACT_BRIGHTNESS, true, VxDataCollection::SOURCE_USER);
        model->moduleB()->fireCustomEvent(VxDataCollection::ACT_VOLUME, QStringLiteral("add_setting"),
                                          VxDataCollection::SOURCE_FIRST_CONNECTION, {QStringLiteral("55")});
        model->fireHdrChangedEvent(true, VxDataCollection::SOURCE_SYNC);
        const QList<VxUsageEvent> events = VxDataCollection::recordedEvents();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].kind, VxUsageEvent::Kind::OnOff);
        // Compared with a plain number and not with the enumerator, so renumbering ACT_BRIGHTNESS
        // would be noticed. The source 5 of the next event does the same for
        // SOURCE_FIRST_CONNECTION.
        QCOMPARE(events[0].action, 35);
        QCOMPARE(events[0].value, QStringLiteral("on"));
        QCOMPARE(events[0].moduleName, QStringLiteral("RecordingModuleA"));
        QCOMPARE(events[0].packageName, QStringLiteral("TestPackage"));
        QCOMPARE(events[0].serialNumber, QStringLiteral("SN1"));
        QCOMPARE(events[1].value, QStringLiteral("add_setting"));
        QCOMPARE(events[1].source, 5);
        QCOMPARE(events[1].parameters, QStringList{QStringLiteral("55")});
        QCOMPARE(events[2].action, int(VxDataCollection::ACT_HDR));

        // Exit events are reported once per module.
        VxDataCollection::clearRecordedEvents();
        model->fireExitEvents();
        model->fireExitEvents();
        // Two modules give two events; the second call to fireExitEvents() adds none.
        QCOMPARE(VxDataCollection::recordedEvents().size(), 2);
        QCOMPARE(VxDataCollection::recordedEvents().first().source, int(VxDataCollection::SOURCE_EXIT));
    }

    // Follows a focus action from registration through a trigger on a foreign thread to its return
    // in a new model and its removal.
    void focusActionTriggersOnTheModulesThread()
    {
        auto model = makeModel();
        QSignalSpy registered(model.get(), &VxMonitorModel::focusActionRegistered);
        VxFocusAction *action =
            model->registerFocusAction(QStringLiteral("work"), model->moduleA(), {{QStringLiteral("level"), 7}});
        QVERIFY(action);
        QCOMPARE(registered.count(), 1);
        QCOMPARE(action->title(), VxActionInterface::Brightness);
        // An action is found by the name it was registered under together with its title; the
        // title was not passed to registerFocusAction().
        QCOMPARE(model->focusAction(QStringLiteral("work"), VxActionInterface::Brightness), action);
        QCOMPARE(model->focusActions(QStringLiteral("work")).size(), 1);
        QCOMPARE(action->actionProperties(), QStringList{QStringLiteral("level")});

        // Triggered from another queue's thread, as the focus sync does.
        XDispatch other(QStringLiteral("VxFocusSyncTest"));
        bool triggered = false;
        RecordingModule::clearCalls();
        // The lambda captures locals by reference, which works because other.sync() waits for it
        // before they are used or go out of scope.
        other.post(nullptr, QStringLiteral("trigger"), [&] { triggered = action->trigger(); });
        // The waiting thread is the GUI thread, and the action has to call the module on that same
        // thread. sync() must therefore serve hand-overs while it waits, or the trigger could not
        // finish.
        other.sync();
        QVERIFY(triggered);
        const QList<RecordingModule::Call> calls = RecordingModule::calls();
        QVERIFY(!calls.isEmpty());
        // setLevel is the first thing logged: the property "level" with its value 7 reached the
        // module through its setter.
        QCOMPARE(calls.first().text, QStringLiteral("RecordingModuleA:setLevel 7"));
        QVERIFY(calls.first().onGuiThread);
        // While the action runs, the module can tell that the call comes from another function and
        // not from its own widget. The check that follows makes sure the mark is taken off again.
        QVERIFY(calls.first().otherFunction);
        QVERIFY(!model->isOtherFunctionTrigger(model->moduleA()));
        TestMonitor::settle(model.get());
        QCOMPARE(model->moduleA()->level(), 7);

        // Stored with the monitor: a new model of the same monitor has it again.
        model.reset();
        // The new model has the same serial and so the same settings section, which is where it
        // finds the action; the old model is already gone.
        auto again = makeModel();
        QCOMPARE(again->focusActions().size(), 1);
        QCOMPARE(again->focusActions().first()->actionProperty(QStringLiteral("level")).toInt(), 7);
        QSignalSpy unregistered(again.get(), &VxMonitorModel::focusActionUnregistered);
        again->moduleA()->unregisterFocusAction(QStringLiteral("work"));
        QCOMPARE(unregistered.count(), 1);
        QVERIFY(again->focusActions().isEmpty());
    }

    // A second registration for the same module does not replace the first: one action remains,
    // with level 1 and not 2. Triggering it sets the module back to that level.
    void focusRestoreActionKeepsTheOlderSnapshot()
    {
        auto model = makeModel();
        model->moduleB()->registerFocusRestoreAction(true, {{QStringLiteral("level"), 1}});
        model->moduleB()->registerFocusRestoreAction(false, {{QStringLiteral("level"), 2}});
        QVERIFY(model->hasFocusRestoreAction(VxActionInterface::Volume));
        // Restore actions are kept by title. Module B registers under Volume, so a question for
        // Brightness finds nothing.
        QVERIFY(!model->hasFocusRestoreAction(VxActionInterface::Brightness));
        QCOMPARE(model->focusRestoreActions().size(), 1);
        QCOMPARE(model->focusRestoreActions().first()->actionProperty(QStringLiteral("level")).toInt(), 1);

        QVERIFY(model->focusRestoreActions().first()->trigger());
        TestMonitor::settle(model.get());
        QCOMPARE(model->moduleB()->level(), 1);
        model->moduleB()->unregisterFocusRestoreAction();
        QVERIFY(model->focusRestoreActions().isEmpty());
    }

    // One row in which all three conditions hold, and one for each condition missing on its own.
    void shortcutRunsForTheCurrentModelOnly_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("expectedRuns");
        QTest::newRow("current, enabled, active") << true << true << true << 1;
        QTest::newRow("not the current model") << false << true << true << 0;
        QTest::newRow("disabled by the user") << true << false << true << 0;
        QTest::newRow("owner switched off") << true << true << false << 0;
    }

    // A pressed key reaches the handler only if the model is the current one, the action is
    // enabled and the action is active.
    void shortcutRunsForTheCurrentModelOnly()
    {
        QFETCH(bool, current);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        QFETCH(int, expectedRuns);
        auto model = makeModel();
        int runs = 0;
        // Starts as true so that only a handler that really ran can turn it to false.
        bool sawRepeat = true;
        model->moduleA()->registerShortcutAction(VxShortcutAction::ColorMode_LoopAllColorMode, [&](QKeyEvent *event) {
            ++runs;
            sawRepeat = event->isAutoRepeat();
            return true;
        });
        // Shift+1 is reported with its unshifted key.
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ColorMode_LoopAllColorMode,
                                               {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_1)});
        VxShortcutAction *action = model->shortcutAction(VxShortcutAction::ColorMode_LoopAllColorMode);
        QCOMPARE(action->title(), VxActionInterface::ColorMode);
        action->setEnabled(enabled);
        action->setActive(active);
        model->setCurrentModel(current);

        // The press arrives as Ctrl+Shift+Exclam, the shifted character of the 1 key, and has to
        // find the action registered under Ctrl+Shift+1.
        VxPlatformNotifications::instance()->pressKey(
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Exclam));
        QCOMPARE(runs, expectedRuns);
        // In the rows without a run sawRepeat still has its starting value, so it says nothing
        // there.
        if (expectedRuns)
            QVERIFY(!sawRepeat);
    }

    // Checks the titles of some actions, then how the duplicate mark follows the key combinations
    // of two actions.
    void shortcutActionsAndDuplicates()
    {
        auto model = makeModel();
        QCOMPARE(model->shortcutActions().size(), VxShortcutAction::ActionNameCount);
        // An action's title depends on its name: the Kvm, Input and ExtraCopyPaste actions come
        // under three different titles although the test sets none of them.
        QCOMPARE(model->shortcutAction(VxShortcutAction::Kvm_LoopAllKvmSwitch)->title(), VxActionInterface::KvmSwitch);
        QCOMPARE(model->shortcutAction(VxShortcutAction::Input_SwitchtoThunderbolt4)->title(),
                 VxActionInterface::Input);
        QCOMPARE(model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Paste)->title(),
                 VxActionInterface::ExtraCopyPaste);
        const QKeyCombination combo(Qt::AltModifier, Qt::Key_K);
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Copy, {combo});
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Paste, {combo});
        QVERIFY(model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Copy)->isDuplicated());
        // An empty list takes the keys away. The mark on Copy has to go as well although Copy
        // itself was not touched, so a change to one action means looking at the others again.
        model->moduleA()->registerShortcutKeys(VxShortcutAction::ExtraCopyPaste_Paste, {});
        QVERIFY(!model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Copy)->isDuplicated());
        QVERIFY(!model->shortcutAction(VxShortcutAction::ExtraCopyPaste_Paste)->hasCombination());
    }

    // The update handler gets the property values from the time of the snapshot and not the
    // present ones, so it can compare the two.
    void propertySnapshotReachesTheUpdateHandler()
    {
        auto model = makeModel();
        RecordingModuleA *module = model->moduleA();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a property snapshot"));
        module->fireUpdateSettingEvent(VxDataCollection::SOURCE_USER);
        // -1 shows that the handler was not called: without a snapshot the event gives a warning
        // and stops.
        QCOMPARE(module->lastSnapshotSource(), -1);

        module->takePropertySnapshot();
        module->setLevel(9);
        TestMonitor::settle(model.get());
        module->fireUpdateSettingEvent(VxDataCollection::SOURCE_SYNC);
        QCOMPARE(module->lastSnapshotSource(), int(VxDataCollection::SOURCE_SYNC));
        // The snapshot was taken at level 0, before setLevel(9). The module's own level is 9 by
        // now, so the snapshot holds a copy and not a view of the properties.
        QCOMPARE(module->lastSnapshot().value(QStringLiteral("level")).toInt(), 0);
        QCOMPARE(module->lastSnapshot().value(QStringLiteral("syncEnable")).toBool(), true);
        QCOMPARE(module->level(), 9);
    }

    // Looks at the package and the model as the host does: through the interface and through the
    // constructor function that the package hands out.
    void hostMembersOfTheModel()
    {
        TestPackage package;
        QCOMPARE(package.name(), QStringLiteral("TestPackage"));
        QCOMPARE(package.qmlBasePath(), QStringLiteral("TestPackage/qml/TestPackage"));
        QCOMPARE(package.version(), QStringLiteral("1.0.0"));
        // qobject_cast finds an interface only if the class lists it in Q_INTERFACES. Plain
        // inheritance would satisfy the static_cast but give null on the left.
        QCOMPARE(qobject_cast<VxPackagesInterface *>(&package), static_cast<VxPackagesInterface *>(&package));

        // The constructor function returns a plain pointer and no parent is passed, so the caller
        // has to take ownership.
        std::unique_ptr<VxMonitorModel> model(
            package.modelConstructor()(nullptr, TestMonitor::makeInfo("SN9", &m_monitor)));
        m_monitor->setRegister(VcpRestoreColorDefaults, 0, 1);
        TestMonitor::settle(model.get());
        QVERIFY(model->inWidgets(QStringLiteral("VxVolumeWidget")));
        // The name is accepted with the .qml ending as well as without it.
        QVERIFY(model->inWidgets(QStringLiteral("VxBrightnessWidget.qml")));
        QVERIFY(!model->inWidgets(QStringLiteral("VxSmartKvmBasicWidget")));
        QCOMPARE(model->nickName(), QStringLiteral("VXTEST1"));
        QVERIFY(!model->isModelBuiltIn());
        QCOMPARE(VxUtils::packageName(model->module(QStringLiteral("RecordingModuleB"))),
                 QStringLiteral("TestPackage"));

        // Resetting the colour writes VCP 0x08 and re-reads every module.
        RecordingModule::clearCalls();
        // Collects the answers in order, so the last check proves one signal per request as well
        // as the two results.
        std::vector<bool> answers;
        connect(model.get(), &VxMonitorModel::colorDefaultsRestored, this,
                [&answers](bool restored) { answers.push_back(restored); });
        model->resetCurrentColorMode();
        TestMonitor::settle(model.get());
        // (the 5 s restore delay moves the fake clock on, so a periodic round may join in)
        QVERIFY(RecordingModule::callTexts().count("RecordingModuleB:task") >= 1);
        QCOMPARE(m_monitor->writeCount(VcpRestoreColorDefaults), 1);
        // A monitor that refuses it says so.
        m_monitor->setFailing(VcpRestoreColorDefaults, true);
        RecordingModule::clearCalls();
        model->resetCurrentColorMode();
        TestMonitor::settle(model.get());
        // The accepted reset answers true and the refused one false; a failure must not pass
        // without a signal.
        QCOMPARE(answers, (std::vector<bool>{true, false}));
    }

    void destructionMidTask_data()
    {
        // Start-up of a returning monitor on the bus: the colour-mode read (its hand-over signals
        // the new mode, which would force-sync module A), then the round's read of 0x62, which
        // both modules share during start-up.
        QTest::addColumn<QString>("during");
        QTest::addColumn<int>("pauseAt");
        QTest::newRow("start-up: colour-mode read") << "start-up" << 1;
        // The counter runs across both codes, so transaction 2 is the first one on 0x62, after the
        // colour-mode read.
        QTest::newRow("start-up: module read of the round") << "start-up" << 2;
        QTest::newRow("periodic round: first module read") << "round" << 1;
        // With the colour-mode poll switched off, both transactions are on 0x62: module A's read
        // and then module B's.
        QTest::newRow("periodic round: second module read") << "round" << 2;
        QTest::newRow("colour-mode change: the write") << "mode change" << 1;
    }

    // Destroys the model while its task stands inside a bus transaction. The task may finish that
    // transaction, but afterwards it must not touch the bus, call a module or signal a new mode.
    void destructionMidTask()
    {
        QFETCH(QString, during);
        QFETCH(int, pauseAt);
        storeEarlierRun(QStringLiteral("SN1"), true);
        auto info = TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor);
        const QList<quint8> codes{VcpColorMode, 0x62};
        // Declared before the model and so destroyed after it, because the hooks may still be
        // called while the model is being destroyed.
        std::unique_ptr<BusPause> pause;
        // For start-up the hooks have to be in place before the constructor runs, since it is the
        // constructor that sets the start-up tasks going.
        if (during == QLatin1String("start-up"))
            pause = std::make_unique<BusPause>(m_monitor.get(), codes, pauseAt);
        auto model = std::make_unique<TestMonitorModel>(nullptr, info);
        // Gives a late mode signal something to do: if one were sent during destruction, it would
        // ask module A for a sync and show up in the calls on the GUI thread.
        model->registerForceSyncPairs(model.get(), &VxMonitorModel::colorModeChanged,
                                      QStringLiteral("RecordingModuleA"));
        if (during == QLatin1String("round")) {
            TestMonitor::settle(model.get());
            // Otherwise the colour-mode read would be transaction 1 of the round and the row
            // numbers would be off by one.
            model->setSyncCurrentColorMode(false);
            // Made only after the model has settled, so the transactions of start-up are not
            // counted.
            pause = std::make_unique<BusPause>(m_monitor.get(), codes, pauseAt);
            m_clock->advance(model->syncInterval());
            // The timer's work runs on the main queue. This lets it build the lists and queue the
            // round, which then runs into the pause.
            XDispatch::main()->sync();
        } else if (during == QLatin1String("mode change")) {
            TestMonitor::settle(model.get());
            pause = std::make_unique<BusPause>(m_monitor.get(), codes, pauseAt);
            model->setColorMode(model->getColorModeByName(QStringLiteral("sRGB")));
        }
        QVERIFY(pause->waitReached());

        // The paused task goes on only once destruction has begun.
        bool destroying = false;
        int modeChangesAfter = 0;
        // An impossible count, so the comparison below cannot succeed by chance if
        // aboutToBeDestroyed is not sent.
        int guiCallsAtDestruction = -1;
        const auto guiCalls = [] {
            const QList<RecordingModule::Call> calls = RecordingModule::calls();
            return int(std::count_if(calls.begin(), calls.end(), [](const auto &call) { return call.onGuiThread; }));
        };
        // Adds 1 only while destroying is true; mode changes before that are legitimate.
        connect(model.get(), &VxMonitorModel::colorModeChanged, this, [&] { modeChangesAfter += destroying; });
        // Releasing the task from inside this signal makes the order certain: destruction has
        // begun when the transaction returns. The GUI calls are counted first, so whatever the
        // freed task causes afterwards shows up as a difference.
        connect(model.get(), &VxMonitorModel::aboutToBeDestroyed, this, [&] {
            destroying = true;
            guiCallsAtDestruction = guiCalls();
            pause->release();
        });
        model.reset();

        QVERIFY(destroying);
        QCOMPARE(modeChangesAfter, 0);
        QCOMPARE(guiCalls(), guiCallsAtDestruction); // no hand-over reached a module
        QCOMPARE(pause->laterTransactions(), 0);     // the task stopped; nothing new ran
        QCoreApplication::processEvents();           // late carriers find their hand-overs cancelled
        // Runs what is still waiting for the GUI thread now that the model is gone, so a leftover
        // that still used it would show up in this test and not in a later one.
        XDispatch::main()->sync();
    }

    // If the first colour-mode read fails, start-up goes on without a mode. The next round that
    // manages the read loads and applies the settings a second time, now for the known mode.
    void failedColorModeReadDefersTheStoredValues()
    {
        storeEarlierRun(QStringLiteral("SN1"), true);
        auto info = TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor);
        // Has to be set before the model is built, because the constructor already queues the
        // read.
        m_monitor->setFailing(VcpColorMode, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the colour mode"));
        auto model = std::make_unique<TestMonitorModel>(nullptr, info);
        TestMonitor::settle(model.get());
        // What belongs to no colour mode is loaded and applied at once, with no mode known.
        QStringList texts = RecordingModule::callTexts();
        QCOMPARE(texts.count("RecordingModuleA:loadSettings"), 1);
        QCOMPARE(texts.count("RecordingModuleA:applyValues"), 1);
        QCOMPARE(model->colorMode(), nullptr);

        // Even with the widget's colour-mode poll off, the next round retries the read.
        model->setSyncCurrentColorMode(false);
        m_monitor->setFailing(VcpColorMode, false);
        m_clock->advance(model->syncInterval());
        TestMonitor::settle(model.get());
        texts = RecordingModule::callTexts();
        // The log has not been cleared, so 2 is one load at start-up and one after the successful
        // read.
        QCOMPARE(texts.count("RecordingModuleA:loadSettings"), 2);
        QCOMPARE(texts.count("RecordingModuleA:applyValues"), 2);
        QCOMPARE(model->moduleA()->level(), 12);
        QCOMPARE(model->colorMode()->name(), QStringLiteral("Standard"));

        m_clock->advance(model->syncInterval());
        TestMonitor::settle(model.get());
        // Once the mode is known, a further round must not load again; that would put stored
        // values over newer ones.
        QCOMPARE(RecordingModule::callTexts().count("RecordingModuleA:loadSettings"), 2);
    }

    // setSyncEnable(false) pauses the periodic poll but not the start-up round, so a module whose
    // widget is hidden still gets its first values.
    void startupRoundRunsWhateverSyncEnableSays()
    {
        auto model =
            std::make_unique<TestMonitorModel>(nullptr, TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor));
        model->moduleA()->setSyncEnable(false); // a hidden widget, bound before the queue got to it
        TestMonitor::settle(model.get());
        QCOMPARE(RecordingModule::callTexts().count("RecordingModuleA:task"), 1);
        const QList<RecordingModule::Call> calls = RecordingModule::calls();
        for (const RecordingModule::Call &call : calls) {
            if (call.text == QLatin1String("RecordingModuleA:task"))
                QVERIFY(call.firstConnection);
        }

        // Only the periodic poll pauses.
        m_clock->advance(model->syncInterval());
        TestMonitor::settle(model.get());
        // Still the one task of the start-up round: the periodic round has left module A out.
        QCOMPARE(RecordingModule::callTexts().count("RecordingModuleA:task"), 1);
    }

    // A long round must not keep the user waiting: a write made during the round goes ahead of the
    // reads still outstanding.
    void userWriteWaitsForOneReadOfARound()
    {
        auto model = makeModel();
        TestMonitor::settle(model.get());
        // Ten reads for each module make a round of 20 reads, long enough for the write to arrive
        // in the middle of it.
        model->moduleA()->setReadsPerRound(10);
        model->moduleB()->setReadsPerRound(10);
        model->setSyncCurrentColorMode(false);
        BusPause pause(m_monitor.get(), {0x62}, 3); // in the middle of module A's reads
        m_clock->advance(model->syncInterval());
        XDispatch::main()->sync(); // the timer builds the lists and queues the round
        QVERIFY(pause.waitReached());
        // Cleared during the pause, so the first entry will be the read that is held now and the
        // second shows what the queue chose to do next.
        m_monitor->clearTranscript();
        model->moduleB()->setLevel(40);
        pause.release();
        TestMonitor::settle(model.get());

        const QList<SimulatedMonitor::Transaction> bus = m_monitor->transcript();
        // More than the held read and the write: the round is continued afterwards and not
        // dropped.
        QVERIFY(bus.size() > 2);
        // The read in progress finishes, then the user's write goes first.
        QCOMPARE(bus.at(1).direction, SimulatedMonitor::Direction::Write);
        QCOMPARE(bus.at(1).value, 40);
        QCOMPARE(model->moduleB()->level(), 40);
    }

    void startupReadsEachCodeOnce_data()
    {
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<bool>("autoSync");
        QTest::addColumn<int>("reads"); // of 0xDC and of 0x62 each
        QTest::newRow("first connection") << false << true << 1;
        QTest::newRow("returning monitor") << true << true << 1;
        // With auto-sync off, start-up leaves both codes unread, even for a monitor with stored
        // values.
        QTest::newRow("auto-sync off") << true << false << 0;
    }

    // Both modules need 0x62 and the mode change asks module A for another sync, yet start-up may
    // read each of the two codes only once.
    void startupReadsEachCodeOnce()
    {
        QFETCH(bool, seenBefore);
        QFETCH(bool, autoSync);
        QFETCH(int, reads);
        if (seenBefore)
            storeEarlierRun(QStringLiteral("SN1"), true);
        VxMonitorModel::setAutoSyncEnabled(autoSync);
        auto info = TestMonitor::makeInfo(QStringLiteral("SN1"), &m_monitor);
        auto model = std::make_unique<TestMonitorModel>(nullptr, info);
        // The first colour-mode read changes the mode; its forced sync is covered by the start-up round.
        model->registerForceSyncPairs(model.get(), &VxMonitorModel::colorModeChanged,
                                      QStringLiteral("RecordingModuleA"));
        TestMonitor::settle(model.get());
        QCOMPARE(m_monitor->readCount(VcpColorMode), reads);
        QCOMPARE(m_monitor->readCount(0x62), reads);

        // Once started, a round reads again.
        m_monitor->clearTranscript();
        m_clock->advance(model->syncInterval());
        TestMonitor::settle(model.get());
        // The shared read applies to start-up alone. In a periodic round modules A and B read for
        // themselves, which gives 2; with auto-sync off no round runs.
        QCOMPARE(m_monitor->readCount(0x62), autoSync ? 2 : 0);
    }

    // The signal follows the platform's state, whether the change came through the model or from
    // outside, and one change gives one signal.
    void hdrChangesReachQmlWhoeverMakesThem()
    {
        auto model = makeModel();
        VxPlatform *platform = VxPlatform::instance();
        // Support has to be there first, because a request to switch HDR on is refused without it.
        platform->setHdrSupported(model->info(), true);
        QSignalSpy changed(model.get(), &VxMonitorModel::isHDRChanged);

        model->setHDR(true); // from the widget
        // Exactly one: the setter and the platform's notification must not both signal the same
        // change.
        QCOMPARE(changed.count(), 1);
        QVERIFY(model->isHDR());
        platform->setHdrEnabled(model->info(), false); // from the system's settings
        QCOMPARE(changed.count(), 2);
        QVERIFY(!model->isHDR());
        platform->setHdrEnabled(model->info(), false); // no change, no signal
        QCOMPARE(changed.count(), 2);

        // HDR is already off at this point, so withdrawing the support is no change of state and
        // the count stays at 2.
        platform->setHdrSupported(model->info(), false);
        model->setHDR(true); // refused
        QCOMPARE(changed.count(), 2);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
VISTREL_TEST_MAIN(TestVxMonitorModel)
#include "tst_vxmonitormodel.moc"
