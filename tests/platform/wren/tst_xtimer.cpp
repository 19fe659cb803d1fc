/*
 * Drives XTimer with a fake clock, so the moment of every tick is exact and no test waits for real
 * time. init() puts a new clock in force before each test and cleanup() takes it away again. In
 * between, a test starts a timer, moves the clock by hand and lets the main queue run before it
 * looks at the ticks its handler counted or timed. The worker test syncs the worker's own queue
 * instead.
 */
#include "XClock.h"
#include "XDispatch.h"
#include "XTimer.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class TestXTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ticksFollowTheClock_data();
    void ticksFollowTheClock();
    void ticksKeepTheirPhaseAcrossLateTicks();
    void stoppedTimerTicksNoMore();
    void restartDropsTheTickPending();
    void receiverMayStopTheTimerInATick();
    void destroyedTimerLeavesNoTick();
    void timerOnAWorkerTicksOnThatWorker();
    void intervalBelowOneIsRaised();

private:
    /** Moves the clock by each step in turn, letting the GUI queue run after each. */
    void advanceInSteps(const QList<int> &steps);

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeClock::Scope> m_clockScope;
};

void TestXTimer::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
}

void TestXTimer::cleanup()
{
    // Lets queued work finish while this test's clock is still in force, so none of it runs under
    // the next one.
    XDispatch::main()->sync();
    // The scope was made from *m_clock, so it has to go before the clock does.
    m_clockScope.reset();
    m_clock.reset();
}

void TestXTimer::advanceInSteps(const QList<int> &steps)
{
    // Syncing after each step matters: {300, 900} lets handlers run at two clock readings, a
    // single step of 1200 at one only.
    for (int step : steps) {
        m_clock->advance(step);
        XDispatch::main()->sync();
    }
}

void TestXTimer::ticksFollowTheClock_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<int>>("steps");
    // Running totals, not ticks per step; the list needs one entry for each step.
    QTest::addColumn<QList<int>>("ticksAfterEachStep");

    QTest::newRow("nothing before the first interval") << 300 << QList<int>{299} << QList<int>{0};
    QTest::newRow("first tick on the interval") << 300 << QList<int>{299, 1} << QList<int>{0, 1};
    QTest::newRow("one tick per interval") << 300 << QList<int>{300, 300, 300} << QList<int>{1, 2, 3};
    // Ticks fall due at 300, 600, 900 and 1200, and none of them may be merged into another.
    QTest::newRow("a jump over four intervals gives four ticks") << 300 << QList<int>{1200} << QList<int>{4};
    // 899 passes the ticks due at 300 and 600 and stops 1 ms before the third.
    QTest::newRow("a jump to just short of the next tick") << 300 << QList<int>{899} << QList<int>{2};
    QTest::newRow("short interval") << 1 << QList<int>{5} << QList<int>{5};
}

void TestXTimer::ticksFollowTheClock()
{
    QFETCH(int, interval);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, ticksAfterEachStep);

    XTimer timer;
    int ticks = 0;
    connect(&timer, &XTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(interval);
    // No time has passed yet, so this shows that start() itself does not tick.
    XDispatch::main()->sync();
    QCOMPARE(ticks, 0);

    for (int i = 0; i < steps.size(); ++i) {
        advanceInSteps({steps.at(i)});
        QCOMPARE(ticks, ticksAfterEachStep.at(i));
    }
    QVERIFY(timer.isActive());
}

void TestXTimer::ticksKeepTheirPhaseAcrossLateTicks()
{
    XTimer timer;
    QList<qint64> tickTimes;
    connect(&timer, &XTimer::timeout, this, [&tickTimes] { tickTimes << XClock::now(); });
    const qint64 start = XClock::now();
    timer.start(300);

    advanceInSteps({450}); // the first tick runs late, at 450
    advanceInSteps({150}); // the second is still due at 600, not at 750

    // The handler notes the clock when it runs, hence 450 and not the due time 300. Had the second
    // tick been counted from the late one, the list would hold a single entry here.
    QCOMPARE(tickTimes, (QList<qint64>{start + 450, start + 600}));
}

void TestXTimer::stoppedTimerTicksNoMore()
{
    XTimer timer;
    int ticks = 0;
    connect(&timer, &XTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(300);
    advanceInSteps({300});
    timer.stop();
    advanceInSteps({300, 900});

    QCOMPARE(ticks, 1);
    QVERIFY(!timer.isActive());
}

void TestXTimer::restartDropsTheTickPending()
{
    XTimer timer;
    QList<qint64> tickTimes;
    connect(&timer, &XTimer::timeout, this, [&tickTimes] { tickTimes << XClock::now(); });
    const qint64 start = XClock::now();
    timer.start(300);
    advanceInSteps({200});
    timer.start(); // the tick due at 300 goes; the next is due at 500

    // The first step reaches 300, where the dropped tick would have come; the second reaches 500,
    // which is 200 plus the kept interval of 300.
    advanceInSteps({100, 200});

    QCOMPARE(tickTimes, QList<qint64>{start + 500});
}

void TestXTimer::receiverMayStopTheTimerInATick()
{
    XTimer timer;
    int ticks = 0;
    connect(&timer, &XTimer::timeout, this, [&] {
        // The jump of 1000 makes ten ticks due at once, so stop() in the second must also hold
        // back the eight behind it.
        if (++ticks == 2)
            timer.stop();
    });
    timer.start(100);

    advanceInSteps({1000});

    QCOMPARE(ticks, 2);
}

void TestXTimer::destroyedTimerLeavesNoTick()
{
    int ticks = 0;
    {
        auto timer = std::make_unique<XTimer>();
        connect(timer.get(), &XTimer::timeout, this, [&ticks] { ++ticks; });
        timer->start(300);
    }
    advanceInSteps({600});

    QCOMPARE(ticks, 0);
}

void TestXTimer::timerOnAWorkerTicksOnThatWorker()
{
    XDispatch worker(QStringLiteral("TimerWorker"));
    XTimer *timer = nullptr;
    // Atomic because the worker writes these and the test thread reads them.
    std::atomic<int> ticks{0};
    std::atomic<QThread *> tickedOn{nullptr};
    worker.post(nullptr, QStringLiteral("make"), [&] {
        // Made inside a task so that the timer belongs to the worker's thread.
        timer = new XTimer;
        // A direct connection runs the handler on the thread that emits, so tickedOn shows where
        // the timer really ticks.
        QObject::connect(
            timer, &XTimer::timeout, timer,
            [&] {
                tickedOn = QThread::currentThread();
                ++ticks;
            },
            Qt::DirectConnection);
        timer->start(300);
    });
    worker.sync();

    m_clock->advance(600);
    worker.sync();

    QCOMPARE(ticks.load(), 2);
    QCOMPARE(tickedOn.load(), worker.thread());
    // The timer is deleted on the thread it lives on, and the sync makes sure that is done before
    // the worker itself goes.
    worker.post(nullptr, QStringLiteral("free"), [timer] { delete timer; });
    worker.sync();
}

void TestXTimer::intervalBelowOneIsRaised()
{
    XTimer timer;
    // Has to come before the call that warns; the test also fails if the message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("interval 0 ms raised to 1 ms")));
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 1);
}

VISTREL_TEST_MAIN(TestXTimer)
#include "tst_xtimer.moc"
