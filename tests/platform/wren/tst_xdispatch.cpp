/*
 * Exercises task queues from the GUI thread: posting order and replacement by context and key,
 * delayed and timed tasks, draining with sync(), and blocking hand-overs to the thread that owns
 * an object. Each test gets a fresh worker queue and a fake clock, so time moves only when a
 * script moves it; one test goes back to the real clock. Ordering tests hold the worker at a gate,
 * post, open the gate, then sync() and compare a journal of labels. Hand-over tests first make
 * sure that a task is waiting or running, and only then delete, cancel, service or shut down.
 */
#include "XClock.h"
#include "XDispatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStringList>
#include "TestProgram.h"
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

/** Holds a queue busy until released, so that later postings are still waiting. */
class Gate
{
public:
    // Posts a task that parks the queue's thread, and returns only once that task has begun. From
    // then on whatever is posted stays waiting until open(), so a test can build a whole backlog
    // before the first of it runs. It must be called from another thread than the queue's, since
    // it waits for that thread.
    void block(XDispatch &queue)
    {
        queue.post(nullptr, QStringLiteral("gate"), [this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            // Waiting gives up the mutex, which is what lets block() see m_entered and open() set
            // m_open while this task is parked.
            m_changed.wait(lock, [this] { return m_open; });
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        // The flag is tested before sleeping, so nothing is missed if the task began before this
        // line was reached.
        m_changed.wait(lock, [this] { return m_entered; });
    }
    void open()
    {
        // The flag changes under the mutex that the parked task waits with, so the change cannot
        // fall between its test of m_open and its going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Neither flag is ever set back, so one Gate holds up one queue once; a second block() would
    // return without waiting.
    bool m_entered = false;
    bool m_open = false;
};

/** What the tasks did, in order; written from the queue's thread. */
class Journal
{
public:
    void add(const QString &entry)
    {
        QMutexLocker lock(&m_mutex);
        m_entries << entry;
    }
    // Usable while tasks are still adding, but a test compares the text only after a sync() or
    // another wait has shown that the expected tasks are done.
    QString text() const
    {
        QMutexLocker lock(&m_mutex);
        return m_entries.join(QLatin1Char(','));
    }

private:
    // Mutable because the const text() has to lock it too.
    mutable QMutex m_mutex;
    QStringList m_entries;
};

constexpr int kWaitMs = 5000; // safety net for waits on other threads, never a schedule

/** Waits for another thread's progress without running GUI events (QTRY would run them). */
template<typename Condition>
void waitWithoutEvents(Condition condition)
{
    // Spins with a yield instead of an event loop, so a hand-over addressed to the calling thread
    // stays pending while its arrival is being watched.
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    // The condition is asked once more, so one that came true just at the deadline still counts. A
    // failed check returns from this helper only and marks the running test as failed.
    QVERIFY(condition());
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so no row sees
// the worker queue, context or clock of another. The queue returned by XDispatch::main() is the
// exception: it is shared by the tests.
class TestXDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tasksRunInPostingOrderOnTheQueueThread();
    void postingsOfWaitingTasks_data();
    void postingsOfWaitingTasks();
    void hasSeesWaitingAndDelayedTasks();
    void delayedTasksFollowTheClock_data();
    void delayedTasksFollowTheClock();
    void movingFakeClockWakesAnIdleWorker();
    void tasksOfDestroyedContextsAreDropped();
    void syncDrainsTasksThatPostMoreTasks();
    void syncRunsItsCallableBehindQueuedTasks();
    void syncFromInsideATaskRunsAtOnce();
    void mainQueueRunsOnTheGuiThread();
    void mainQueueDelayedTaskRunsWhenClockMoves();
    void mainQueueTimedTaskRunsWhenTheWallClockIsSet();
    void mainQueuePlanIsMadeAgainWhenTheWallClockIsSetBack();
    void runInContextLaterUsesTheContextThread();
    void runOnOwnerWhileGuiWaits_data();
    void runOnOwnerWhileGuiWaits();
    void runOnOwnerIsDirectOnTheOwnerThread();
    void runOnOwnerCancelledWhenOwnerDiesFirst();
    void runOnOwnerCancelledForOwnerOnWorker();
    void cancelHandOversReleasesTheCaller();
    void queueShutdownServicesHandOvers();
    void queueDestroyedByItsOwnTask();
    void stoppedQueueDropsLaterPostings();
    void closedOwnerRefusesLaterHandOvers();
    void nestedGuiWaitServicesEveryHandOver();
    void workersHandOverToEachOther();
    void soonerDelayedTaskWakesASleepingWorker();
    void syncAllRunsEveryQueueDry_data();
    void syncAllRunsEveryQueueDry();

private:
    std::unique_ptr<FakeClock> m_clock;
    // The fake clock is in force while this scope lives. It refers to *m_clock and so has to go
    // before it.
    std::unique_ptr<FakeClock::Scope> m_clockScope;
    std::unique_ptr<XDispatch> m_queue;
    // Lives on the GUI thread. Most tests use it as the context of their tasks, and hand-overs to
    // it must therefore run on the GUI thread.
    std::unique_ptr<QObject> m_context;
};

// The clock is in force before the queue is built, so the worker never reads the real time at its
// start.
void TestXDispatch::init()
{
    m_clock = std::make_unique<FakeClock>();
    m_clockScope = std::make_unique<FakeClock::Scope>(*m_clock);
    m_queue = std::make_unique<XDispatch>(QStringLiteral("TestQueue"));
    m_context = std::make_unique<QObject>();
}

void TestXDispatch::cleanup()
{
    // The main queue outlives the test, so its due tasks are run here, while the context and the
    // fake clock still exist.
    XDispatch::main()->sync();
    // The worker queue goes before the context and the clock that its tasks may still be using.
    m_queue.reset();
    m_context.reset();
    m_clockScope.reset();
    m_clock.reset();
}

void TestXDispatch::tasksRunInPostingOrderOnTheQueueThread()
{
    // Plain variables are enough: only the worker touches them until sync() returns, and this
    // thread reads them after that.
    QList<int> order;
    bool allOnQueueThread = true;
    QThread *queueThread = m_queue->thread();
    QVERIFY(queueThread != QThread::currentThread());
    for (int i = 0; i < 200; ++i) {
        m_queue->post(m_context.get(), QStringLiteral("step"), [&, i] {
            order << i;
            // Once false, the flag stays false, so a single task on a wrong thread fails the test.
            allOnQueueThread = allOnQueueThread && QThread::currentThread() == queueThread && m_queue->isCurrent();
        });
    }
    m_queue->sync();
    QCOMPARE(order.size(), 200);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order.at(i), i);
    QVERIFY(allOnQueueThread);
    QVERIFY(!m_queue->isCurrent());
    QCOMPARE(m_queue->name(), QStringLiteral("TestQueue"));
}

void TestXDispatch::postingsOfWaitingTasks_data()
{
    // Script: "<how>:<context>:<key>:<label>" steps while the queue is busy; "remove" and
    // "removeAll" take "<context>:<key>". Expected: the labels that ran, in order.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // Plain posts never replace: 1 and 2 share context and key, and both run.
    QTest::newRow("plain posts keep order and duplicates") << "post:A:k:1 post:A:k:2 post:B:k:3"
                                                           << "1,2,3";
    // The waiting 1 is taken out and 3 goes to the end, behind the task with key x: 1,2 becomes
    // 2,3.
    QTest::newRow("unique replaces the waiting task, moving to the back") << "unique:A:k:1 post:A:x:2 unique:A:k:3"
                                                                          << "2,3";
    // Replacement needs the same context and the same key; 2 differs from 1 in the key, 3 in the
    // context.
    QTest::newRow("unique keeps other keys and other contexts") << "unique:A:k:1 unique:A:j:2 unique:B:k:3"
                                                                << "1,2,3";
    QTest::newRow("front goes before waiting tasks") << "post:A:x:1 post:A:y:2 front:A:k:3"
                                                     << "3,1,2";
    // The waiting 1 is an ordinary post, yet the front posting of its key removes it and goes
    // ahead of 2.
    QTest::newRow("front replaces a waiting task of its key") << "post:A:k:1 post:A:x:2 front:A:k:3"
                                                              << "3,2";
    QTest::newRow("burst of slider moves runs the newest only") << "front:A:k:10 front:A:k:20 front:A:k:30 front:A:k:40"
                                                                << "40";
    // Front tasks form a line of their own ahead of the ordinary ones; a new key joins the end of
    // that line and does not overtake the earlier front.
    QTest::newRow("fronts keep the order they were given") << "front:A:a:1 front:A:b:2"
                                                           << "1,2";
    // Unlike a unique posting, a front posting that replaces another front takes over its place: 3
    // stands where 1 stood, still before 2.
    QTest::newRow("a replaced front keeps its place") << "front:A:a:1 front:A:b:2 front:A:a:3"
                                                      << "3,2";
    // Here 3, 4 and 5 each take the place of the c task before them, so b never falls further back
    // and runs second.
    QTest::newRow("a stream of one setter cannot starve another")
        << "front:A:c:1 front:A:b:2 front:A:c:3 front:A:c:4 front:A:c:5"
        << "5,2";
    QTest::newRow("front replaces a waiting background task of its key, going ahead")
        << "post:A:x:1 unique:A:k:2 front:A:k:3"
        << "3,1";
    // Three levels show here: the front 3, then the steps 2 and 4 in the order given, then the
    // ordinary post 1, although 1 was posted first.
    QTest::newRow("job steps run after fronts, before other background work")
        << "post:A:x:1 next:A:s:2 front:A:k:3 next:A:t:4"
        << "3,2,4,1";
    QTest::newRow("remove drops one key of one context") << "post:A:k:1 post:A:j:2 post:B:k:3 remove:A:k"
                                                         << "2,3";
    // The dash only fills the key field, which the script reader takes from each step; with
    // removeAll the key does not count.
    QTest::newRow("removeAll drops every key of the context") << "post:A:k:1 post:A:j:2 post:B:k:3 removeAll:A:-"
                                                              << "3";
}

void TestXDispatch::postingsOfWaitingTasks()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);

    QObject contextA;
    QObject contextB;
    const QMap<QString, QObject *> contexts{{QStringLiteral("A"), &contextA}, {QStringLiteral("B"), &contextB}};
    Journal journal;
    Gate gate;
    // The worker is parked before the first step, so the whole script acts on waiting tasks and
    // the result does not depend on timing.
    gate.block(*m_queue);

    for (const QString &step : script.split(QLatin1Char(' '))) {
        const QStringList part = step.split(QLatin1Char(':'));
        QObject *context = contexts.value(part.at(1));
        const QString key = part.at(2);
        const QString how = part.at(0);
        // These steps have no label, so they must leave the loop body before the fourth field is
        // read.
        if (how == QLatin1String("remove") || how == QLatin1String("removeAll")) {
            // The last argument widens the removal from this one key to all keys of the context.
            m_queue->remove(context, key, how == QLatin1String("removeAll"));
            continue;
        }
        const QString label = part.at(3);
        // The label is copied because the task runs after this pass of the loop has ended; the
        // journal outlives the drain and can be a reference.
        auto task = [&journal, label] { journal.add(label); };
        if (how == QLatin1String("post"))
            m_queue->post(context, key, task);
        else if (how == QLatin1String("unique"))
            m_queue->postUnique(context, key, task);
        else if (how == QLatin1String("front"))
            m_queue->postUniqueAtFront(context, key, task);
        else if (how == QLatin1String("next"))
            m_queue->postNext(context, key, task);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    gate.open();
    m_queue->sync();
    QCOMPARE(journal.text(), expected);
}

void TestXDispatch::hasSeesWaitingAndDelayedTasks()
{
    Gate gate;
    gate.block(*m_queue);
    QObject *ctx = m_context.get();
    m_queue->post(ctx, QStringLiteral("now"), [] {});
    m_queue->postLater(ctx, QStringLiteral("later"), 1000, [] {});
    QVERIFY(m_queue->has(ctx, QStringLiteral("now")));
    QVERIFY(m_queue->has(ctx, QStringLiteral("later")));
    QVERIFY(!m_queue->has(ctx, QStringLiteral("other")));
    // The context is part of a task's identity: a null context does not match a task that was
    // posted for ctx.
    QVERIFY(!m_queue->has(nullptr, QStringLiteral("now")));

    gate.open();
    // sync() runs what is due and does not wait for the delayed task. The clock has not moved, so
    // "later" is still queued afterwards.
    m_queue->sync();
    QVERIFY(!m_queue->has(ctx, QStringLiteral("now")));
    QVERIFY(m_queue->has(ctx, QStringLiteral("later")));
    m_queue->remove(ctx, QStringLiteral("later"));
    QVERIFY(!m_queue->has(ctx, QStringLiteral("later")));
}

void TestXDispatch::delayedTasksFollowTheClock_data()
{
    // Script steps: "later:<key>:<ms>:<label>", "uniqueLater:<key>:<ms>:<label>",
    // "at:<key>:<ms from now>:<label>" (postUniqueAtTime), "post:<key>:<label>",
    // "invalidAt:<key>:<label>" (postUniqueAtTime with an invalid time), "plan:<key>:<ms from now>:<label>"
    // (postUniqueAtTime with a replan task, labelled "<label>?"), "advance:<ms>",
    // "wall:<ms>" (the wall clock is set on or back; the monotonic clock stands), "sleep:<ms>" (the
    // machine sleeps: the wall clock moves on, the monotonic clock stands), each followed by a
    // drain. Expected: labels that ran, in order.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // A delay of 100 is still 1 ms short after 99, so nothing may run. The next row adds that last
    // millisecond.
    QTest::newRow("not due before its time") << "later:k:100:a advance:99"
                                             << "";
    QTest::newRow("due exactly on time") << "later:k:100:a advance:99 advance:1"
                                         << "a";
    QTest::newRow("zero delay runs at once") << "later:k:0:a"
                                             << "a";
    // Posted as 300, 100, 200 and made due by one step of the clock; the due times decide the
    // order, not the postings.
    QTest::newRow("due tasks run in due order") << "later:k:300:c later:k:100:a later:k:200:b advance:300"
                                                << "a,b,c";
    QTest::newRow("a due task goes before a newer post") << "later:k:100:a advance:100 post:k:b"
                                                         << "a,b";
    // The replacement is posted at 50 and so falls due at 150. The steps stop at 149, past the old
    // time of 100, so neither a nor b may run.
    QTest::newRow("unique later replaces and restarts the delay")
        << "uniqueLater:k:100:a advance:50 uniqueLater:k:100:b advance:50 advance:49"
        << "";
    QTest::newRow("unique later runs the replacement on its own time")
        << "uniqueLater:k:100:a advance:50 uniqueLater:k:100:b advance:100"
        << "b";
    QTest::newRow("at a date and time") << "at:k:300000:a advance:299999 advance:1"
                                        << "a";
    QTest::newRow("at a past time runs now") << "at:k:-5000:a"
                                             << "a";
    // The delayed post and the timed one share a key, so a is gone before its 100 ms are up and
    // only b runs, at 200.
    QTest::newRow("unique at time replaces a delayed post of the key") << "later:k:100:a at:k:200:b advance:200"
                                                                       << "b";
    QTest::newRow("an invalid time is refused, never run now") << "invalidAt:k:a advance:86400000"
                                                               << "";
    // A refused posting must not remove what it would have replaced: a still runs at its own time.
    QTest::newRow("an invalid time leaves the waiting task of its key") << "at:k:1000:a invalidAt:k:b advance:1000"
                                                                        << "a";

    // 10:00, a task at 18:00; the clock is set to 17:59.
    QTest::newRow("clock set on: not before its wall time") << "at:k:28800000:a wall:28740000 advance:59999"
                                                            << "";
    // The due time lies 8 hours ahead and the clock is set on by 7 hours 59 minutes, so 60000 ms
    // are left.
    QTest::newRow("clock set on: at its wall time") << "at:k:28800000:a wall:28740000 advance:60000"
                                                    << "a";
    QTest::newRow("clock set past it: runs at once") << "at:k:3600000:a wall:7200000"
                                                     << "a";
    // Due at 11:00, and the clock goes from 10:00 back to 8:00: now 3 hours, or 10800000 ms, are
    // left. The step stops one short of that.
    QTest::newRow("clock set back: not before its wall time") << "at:k:3600000:a wall:-7200000 advance:10799999"
                                                              << "";
    QTest::newRow("clock set back: at its wall time") << "at:k:3600000:a wall:-7200000 advance:10800000"
                                                      << "a";
    // Two hours back and three on puts the clock exactly at 11:00, and that is already due.
    QTest::newRow("clock set back and on again") << "at:k:3600000:a wall:-7200000 wall:10800000"
                                                 << "a";
    // The machine wakes at 12:00 and the task runs. Two more hours of clock time must not bring it
    // a second time.
    QTest::newRow("sleep past it: runs on resume, once") << "at:k:3600000:a sleep:7200000 advance:7200000"
                                                         << "a";
    // The sleep uses up 1800000 of the 3600000 ms although the monotonic clock stood still, so the
    // other half remains.
    QTest::newRow("sleep short of it: at its wall time") << "at:k:3600000:a sleep:1800000 advance:1799999 advance:1"
                                                         << "a";
    QTest::newRow("sleep short of it: not before") << "at:k:3600000:a sleep:1800000 advance:1799999"
                                                   << "";
    // One jump of the wall clock makes three tasks due together; they run by due time 100, 200,
    // 300, not in posting order.
    QTest::newRow("timed tasks passed together keep their order") << "at:k1:200:b at:k2:100:a at:k3:300:c wall:1000"
                                                                  << "a,b,c";
    // A plan made at 10:00 for 11:00 holds while the wall clock reads 10:00 to 11:00.
    QTest::newRow("plan: set back before its planning, replanned at once") << "plan:k:3600000:a wall:-1000"
                                                                             << "a?";
    // The replan at 8:00 uses up the posting. Neither reaching 11:00 by advance nor the later jump
    // brings the task or a second replan.
    QTest::newRow("plan: replanned once, not again at its time")
        << "plan:k:3600000:a wall:-7200000 advance:10800000 wall:10800000"
        << "a?";
    // A step of 400 ms back is tolerated, while the row with 1000 replans. After the advance the
    // wall time is 3599599, still before the due time.
    QTest::newRow("plan: set back within its jitter, it waits") << "plan:k:3600000:a wall:-400 advance:3599999"
                                                                 << "";
    QTest::newRow("plan: set on short of its time, it waits") << "plan:k:3600000:a wall:1800000 advance:1799999"
                                                               << "";
    QTest::newRow("plan: set on past its time, it runs") << "plan:k:3600000:a wall:3600000"
                                                          << "a";
    // Planned at 10:00, advanced to 10:30, set back to 10:10: that is still later than the
    // planning, so the plan holds and waits.
    QTest::newRow("plan: set back, but not before its planning") << "plan:k:3600000:a advance:1800000 wall:-1200000"
                                                                  << "";
    QTest::newRow("plan: sleep past its time runs it") << "plan:k:3600000:a sleep:7200000"
                                                       << "a";
    // Setting the clock back a minute replans a and b by due time, 100 before 200. The third task
    // has no replan and just waits; the jump of two minutes lands a minute past the start, beyond
    // its 50 ms.
    QTest::newRow("plan: replans of several plans keep their order")
        << "plan:k2:200:b plan:k1:100:a at:k3:50:c wall:-60000 wall:120000"
        << "a?,b?,c";
    // Neither the set clock nor the sleep counts towards a delay; only the 999 ms of advance do,
    // one short of 1000.
    QTest::newRow("delays are durations: a set clock does not move them")
        << "later:k:1000:a wall:3600000 sleep:3600000 advance:999"
        << "";
}

void TestXDispatch::delayedTasksFollowTheClock()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);

    Journal journal;
    QObject *ctx = m_context.get();
    for (const QString &step : script.split(QLatin1Char(' '))) {
        const QStringList part = step.split(QLatin1Char(':'));
        const QString how = part.at(0);
        if (how == QLatin1String("advance")) {
            m_clock->advance(part.at(1).toInt());
        } else if (how == QLatin1String("wall")) {
            // The clock is set to an absolute time, so the step's offset is added to what the fake
            // clock shows now.
            m_clock->setWallTime(m_clock->currentDateTime().addMSecs(part.at(1).toInt()));
        } else if (how == QLatin1String("sleep")) {
            m_clock->sleepMachine(part.at(1).toInt());
        } else if (how == QLatin1String("invalidAt")) {
            // Announced before the posting that logs the warning. Qt Test also fails a row in
            // which the announced message never comes, so this proves that the refusal is
            // reported.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("due time is invalid")));
            const QString label = part.at(2);
            m_queue->postUniqueAtTime(ctx, part.at(1), QDateTime(), [&journal, label] { journal.add(label); });
        } else if (how == QLatin1String("post")) {
            const QString label = part.at(2);
            m_queue->post(ctx, part.at(1), [&journal, label] { journal.add(label); });
        } else {
            // The remaining kinds carry key, milliseconds and label, hence the label in the fourth
            // field.
            const QString label = part.at(3);
            const int ms = part.at(2).toInt();
            auto task = [&journal, label] { journal.add(label); };
            if (how == QLatin1String("later"))
                m_queue->postLater(ctx, part.at(1), ms, task);
            else if (how == QLatin1String("uniqueLater"))
                m_queue->postUniqueLater(ctx, part.at(1), ms, task);
            else if (how == QLatin1String("at"))
                m_queue->postUniqueAtTime(ctx, part.at(1), m_clock->currentDateTime().addMSecs(ms), task);
            else if (how == QLatin1String("plan"))
                m_queue->postUniqueAtTime(ctx, part.at(1), m_clock->currentDateTime().addMSecs(ms), task,
                                          [&journal, label] { journal.add(label + QLatin1Char('?')); });
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Draining after each step settles what that step made due before the clock is moved
        // again; otherwise two steps could be seen as one.
        m_queue->sync();
    }
    QCOMPARE(journal.text(), expected);
}

void TestXDispatch::movingFakeClockWakesAnIdleWorker()
{
    // No sync() here: only the clock's listener can wake the sleeping worker.
    QSemaphore ran;
    m_queue->postLater(m_context.get(), QStringLiteral("k"), 60000, [&ran] { ran.release(); });
    m_queue->post(m_context.get(), QStringLiteral("first"), [] {});
    m_queue->sync(m_context.get(), [] {}); // the worker has seen the delayed task and sleeps
    // Does not wait: with the clock standing, the task must not have run yet.
    QVERIFY(!ran.tryAcquire());
    m_clock->advance(60000);
    // Waits on the semaphore alone. A sync() here could wake the worker itself and hide a clock
    // change that went unnoticed.
    QVERIFY(ran.tryAcquire(1, kWaitMs));
}

void TestXDispatch::tasksOfDestroyedContextsAreDropped()
{
    Journal journal;
    auto doomed = std::make_unique<QObject>();
    Gate gate;
    gate.block(*m_queue);
    // The four postings share the key k and still do not replace each other, since plain posts
    // keep duplicates.
    m_queue->post(doomed.get(), QStringLiteral("k"), [&journal] { journal.add(QStringLiteral("doomed")); });
    m_queue->postLater(doomed.get(), QStringLiteral("k"), 10, [&journal] { journal.add(QStringLiteral("late")); });
    m_queue->post(m_context.get(), QStringLiteral("k"), [&journal] { journal.add(QStringLiteral("alive")); });
    m_queue->post(nullptr, QStringLiteral("k"), [&journal] { journal.add(QStringLiteral("free")); });
    // The context dies while its two tasks wait, one ready and one delayed. Both must be skipped,
    // whereas the task with a null context belongs to no object and runs.
    doomed.reset();
    gate.open();

    bool syncCallableRan = false;
    m_queue->sync(m_context.get(), [&] { syncCallableRan = true; });
    // Makes the delayed task of the dead context due, so its absence from the journal comes from
    // the dropped context and not from the time.
    m_clock->advance(10);
    m_queue->sync();
    QCOMPARE(journal.text(), QStringLiteral("alive,free"));
    QVERIFY(syncCallableRan);
}

void TestXDispatch::syncDrainsTasksThatPostMoreTasks()
{
    std::atomic<int> ran{0};
    std::function<void(int)> chain = [&](int depth) {
        // Each run posts its successor until the depth is 0, so a chain started at 20 runs 21
        // times. The five chains give 105.
        ++ran;
        if (depth > 0)
            m_queue->post(m_context.get(), QStringLiteral("chain"), [&, depth] { chain(depth - 1); });
    };
    for (int i = 0; i < 5; ++i)
        m_queue->post(m_context.get(), QStringLiteral("chain"), [&] { chain(20); });
    // Must not return between two links: the tasks refer to the local chain and counter, and a
    // link is often posted only while sync() is already waiting.
    m_queue->sync();
    QCOMPARE(ran.load(), 5 * 21);
}

void TestXDispatch::syncRunsItsCallableBehindQueuedTasks()
{
    Journal journal;
    Gate gate;
    gate.block(*m_queue);
    m_queue->post(m_context.get(), QStringLiteral("a"), [&journal] { journal.add(QStringLiteral("a")); });
    m_queue->postLater(m_context.get(), QStringLiteral("b"), 10, [&journal] { journal.add(QStringLiteral("b")); });
    // Makes b due while the gate is still closed, so both a and b are ahead of the callable when
    // sync() queues it.
    m_clock->advance(10);
    // sync() blocks this thread, so the gate has to be opened by another. Whether it opens just
    // before or during the wait, the expected order is the same.
    std::thread opener([&gate] { gate.open(); });
    m_queue->sync(m_context.get(), [&journal] { journal.add(QStringLiteral("sync")); });
    opener.join();
    QCOMPARE(journal.text(), QStringLiteral("a,b,sync"));
}

void TestXDispatch::syncFromInsideATaskRunsAtOnce()
{
    Journal journal;
    m_queue->post(m_context.get(), QStringLiteral("outer"), [&] {
        m_queue->post(m_context.get(), QStringLiteral("queued"), [&journal] { journal.add(QStringLiteral("queued")); });
        // A task cannot wait for its own queue to move on, so the callable runs here directly,
        // ahead of the task that is already queued.
        m_queue->sync(m_context.get(), [&journal] { journal.add(QStringLiteral("inner")); });
        // For the same reason this returns without running "queued", which comes only after the
        // outer task has ended: inner, outer, queued.
        m_queue->sync();
        journal.add(QStringLiteral("outer"));
    });
    m_queue->sync();
    QCOMPARE(journal.text(), QStringLiteral("inner,outer,queued"));
}

void TestXDispatch::mainQueueRunsOnTheGuiThread()
{
    XDispatch *main = XDispatch::main();
    QCOMPARE(main->thread(), QCoreApplication::instance()->thread());

    // Posted from a worker, delivered through the GUI event loop.
    std::atomic<bool> ranOnGui{false};
    m_queue->post(m_context.get(), QStringLiteral("k"), [&] {
        main->post(m_context.get(), QStringLiteral("k"),
                   [&] { ranOnGui = QThread::currentThread() == QCoreApplication::instance()->thread(); });
    });
    // Only guarantees that the worker has made its posting. The task itself needs the GUI event
    // loop, which the next line runs.
    m_queue->sync();
    QTRY_VERIFY_WITH_TIMEOUT(ranOnGui.load(), kWaitMs);

    // sync() on the GUI thread runs the due tasks inline, in order.
    Journal journal;
    main->post(m_context.get(), QStringLiteral("a"), [&journal] { journal.add(QStringLiteral("a")); });
    main->postUniqueAtFront(m_context.get(), QStringLiteral("b"), [&journal] { journal.add(QStringLiteral("b")); });
    // On the queue's own thread, but outside a task, sync() does drain: b from the front, then a,
    // then the callable.
    main->sync(m_context.get(), [&journal] { journal.add(QStringLiteral("sync")); });
    QCOMPARE(journal.text(), QStringLiteral("b,a,sync"));

    // sync() of main from a worker waits for the GUI thread to run the tasks.
    main->post(m_context.get(), QStringLiteral("c"), [&journal] { journal.add(QStringLiteral("c")); });
    std::atomic<bool> workerSynced{false};
    m_queue->post(m_context.get(), QStringLiteral("k"), [&] {
        // Blocks the worker until the GUI thread has run c. That is why the journal is complete
        // once workerSynced is seen.
        main->sync();
        workerSynced = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(workerSynced.load(), kWaitMs);
    QCOMPARE(journal.text(), QStringLiteral("b,a,sync,c"));
}

void TestXDispatch::mainQueueDelayedTaskRunsWhenClockMoves()
{
    bool ran = false;
    XDispatch::main()->postUniqueLater(m_context.get(), QStringLiteral("later"), 100, [&ran] { ran = true; });
    // Gives the event loop a chance to run the task too early. Real time that passes meanwhile
    // does not count, only the fake clock.
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    m_clock->advance(100);
    QTRY_VERIFY_WITH_TIMEOUT(ran, kWaitMs); // through the event loop, no sync()
}

void TestXDispatch::mainQueueTimedTaskRunsWhenTheWallClockIsSet()
{
    bool ran = false;
    const QDateTime when = m_clock->currentDateTime().addSecs(3600);
    XDispatch::main()->postUniqueAtTime(m_context.get(), QStringLiteral("at"), when, [&ran] { ran = true; });
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    // Jumps to exactly the due time without any advance, so the main queue has to notice the set
    // clock by itself.
    m_clock->setWallTime(when);
    QTRY_VERIFY_WITH_TIMEOUT(ran, kWaitMs); // through the event loop, no sync()
}

void TestXDispatch::mainQueuePlanIsMadeAgainWhenTheWallClockIsSetBack()
{
    QString ran;
    const QDateTime when = m_clock->currentDateTime().addSecs(3600);
    XDispatch::main()->postUniqueAtTime(
        m_context.get(), QStringLiteral("at"), when, [&ran] { ran += QLatin1String("task"); },
        [&ran] { ran += QLatin1String("replan"); });
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());
    // One minute back is before the moment the plan was made, so the replan runs instead of the
    // task.
    m_clock->setWallTime(m_clock->currentDateTime().addSecs(-60));
    QTRY_COMPARE_WITH_TIMEOUT(ran, QStringLiteral("replan"), kWaitMs); // through the event loop, no sync()
    // The timed posting is used up by its replan; nobody has posted a new one.
    QVERIFY(!XDispatch::main()->has(m_context.get(), QStringLiteral("at")));
}

void TestXDispatch::runInContextLaterUsesTheContextThread()
{
    std::atomic<QThread *> guiRanOn{nullptr};
    XDispatch::runInContextLater(m_context.get(), 100, [&] { guiRanOn = QThread::currentThread(); });

    QObject *workerObject = nullptr;
    // Created inside a task, so the object belongs to the queue's thread and the delayed call must
    // end up there.
    m_queue->post(nullptr, QStringLiteral("make"), [&] { workerObject = new QObject; });
    m_queue->sync();
    QCOMPARE(workerObject->thread(), m_queue->thread());
    std::atomic<QThread *> workerRanOn{nullptr};
    XDispatch::runInContextLater(workerObject, 100, [&] { workerRanOn = QThread::currentThread(); });

    // Both queues are drained at 99 ms to show that neither call is early, and again at 100 ms,
    // when both must have run.
    m_clock->advance(99);
    m_queue->sync();
    XDispatch::main()->sync();
    QVERIFY(!guiRanOn.load());
    QVERIFY(!workerRanOn.load());
    m_clock->advance(1);
    m_queue->sync();
    XDispatch::main()->sync();
    QCOMPARE(guiRanOn.load(), QCoreApplication::instance()->thread());
    QCOMPARE(workerRanOn.load(), m_queue->thread());
    // Deleted by a task so that the object dies on the thread it lives on.
    m_queue->post(nullptr, QStringLiteral("free"), [workerObject] { delete workerObject; });
    m_queue->sync();
}

void TestXDispatch::runOnOwnerWhileGuiWaits_data()
{
    QTest::addColumn<bool>("guiBlockedInSync");
    QTest::newRow("gui thread blocked in sync()") << true;
    QTest::newRow("gui thread in its event loop") << false;
}

void TestXDispatch::runOnOwnerWhileGuiWaits()
{
    QFETCH(bool, guiBlockedInSync);

    // A task does its bus work, hands the store to the GUI thread, and sees it right after.
    int stored = 0; // touched on the GUI thread only, as QML-read state is
    QThread *storedOn = nullptr;
    std::atomic<bool> handedOver{false};
    // The -1 means that the task has not got that far yet.
    std::atomic<int> seenAfter{-1};
    m_queue->post(m_context.get(), QStringLiteral("write"), [&] {
        handedOver = XDispatch::runOnOwner(m_context.get(), [&] {
            stored = 42;
            storedOn = QThread::currentThread();
        });
        seenAfter = stored;
    });
    // In this row the GUI thread is inside sync() when the hand-over arrives. The wait has to run
    // it, or worker and GUI thread would wait for each other forever. In the other row the event
    // loop of the next line does it.
    if (guiBlockedInSync)
        m_queue->sync();
    QTRY_VERIFY_WITH_TIMEOUT(seenAfter.load() != -1, kWaitMs);
    QVERIFY(handedOver.load());
    QCOMPARE(seenAfter.load(), 42);
    QCOMPARE(storedOn, QCoreApplication::instance()->thread());
}

void TestXDispatch::runOnOwnerIsDirectOnTheOwnerThread()
{
    bool ran = false;
    // Called on the owner's own thread the function has run before the call returns. A null owner
    // gives false and runs nothing.
    QVERIFY(XDispatch::runOnOwner(m_context.get(), [&ran] { ran = true; }));
    QVERIFY(ran);
    QVERIFY(!XDispatch::runOnOwner(nullptr, [] {}));
}

void TestXDispatch::runOnOwnerCancelledWhenOwnerDiesFirst()
{
    auto *owner = new QObject;
    // Starts at -1 for no answer yet; 0 means that runOnOwner() refused or was cancelled, 1 that
    // the function ran.
    std::atomic<int> result{-1};
    std::atomic<bool> fnRan{false};
    m_queue->post(nullptr, QStringLiteral("k"),
                  [&, owner] { result = XDispatch::runOnOwner(owner, [&] { fnRan = true; }) ? 1 : 0; });
    // No events may be processed before the owner dies (they would run the hand-over).
    waitWithoutEvents([owner] { return XDispatch::hasHandOvers(owner); });
    // The owner dies with the hand-over still waiting. That has to release the worker with false,
    // or the sync() below would never return.
    delete owner;
    m_queue->sync();
    QCOMPARE(result.load(), 0);
    QVERIFY(!fnRan.load());
}

void TestXDispatch::runOnOwnerCancelledForOwnerOnWorker()
{
    XDispatch ownerQueue(QStringLiteral("OwnerQueue"));
    QObject *owner = nullptr;
    ownerQueue.post(nullptr, QStringLiteral("make"), [&owner] { owner = new QObject; });
    ownerQueue.sync();

    // The owner's thread is parked, so the hand-over can arrive but not start. The wait below may
    // therefore run GUI events, unlike in the test with an owner on the GUI thread.
    Gate ownerBusy;
    ownerBusy.block(ownerQueue);
    std::atomic<int> result{-1};
    std::atomic<bool> fnRan{false};
    m_queue->post(nullptr, QStringLiteral("k"),
                  [&, owner] { result = XDispatch::runOnOwner(owner, [&] { fnRan = true; }) ? 1 : 0; });
    // The hand-over waits on the owner's queue as a task of the owner.
    QTRY_VERIFY_WITH_TIMEOUT(XDispatch::hasHandOvers(owner), kWaitMs);
    delete owner; // its queue is held up, so nothing of it runs meanwhile
    ownerBusy.open();
    m_queue->sync();
    QCOMPARE(result.load(), 0);
    QVERIFY(!fnRan.load());
}

void TestXDispatch::cancelHandOversReleasesTheCaller()
{
    std::atomic<int> result{-1};
    std::atomic<bool> fnRan{false};
    m_queue->post(nullptr, QStringLiteral("k"),
                  [&] { result = XDispatch::runOnOwner(m_context.get(), [&] { fnRan = true; }) ? 1 : 0; });
    // What an owner's destructor does first.
    waitWithoutEvents([this] { return XDispatch::hasHandOvers(m_context.get()); });
    // Returns how many waiting hand-overs were cancelled, here the single one that the worker is
    // blocked in.
    QCOMPARE(XDispatch::cancelHandOvers(m_context.get()), 1);
    QVERIFY(!XDispatch::hasHandOvers(m_context.get()));
    // Can return only because the cancelled call has let the worker go.
    m_queue->sync();
    QCOMPARE(result.load(), 0);
    QCoreApplication::processEvents(); // the posted carrier finds the hand-over cancelled
    QVERIFY(!fnRan.load());
}

void TestXDispatch::queueShutdownServicesHandOvers()
{
    auto queue = std::make_unique<XDispatch>(QStringLiteral("Closing"));
    QSemaphore started;
    std::atomic<bool> handedOver{false};
    std::atomic<bool> waitingRan{false};
    queue->post(m_context.get(), QStringLiteral("k"), [&] {
        started.release();
        handedOver = XDispatch::runOnOwner(m_context.get(), [] {});
    });
    queue->post(m_context.get(), QStringLiteral("waiting"), [&] { waitingRan = true; });
    // The first task must be running before the queue is destroyed; if it were still waiting it
    // would be dropped like the second one and never hand over.
    QVERIFY(started.tryAcquire(1, kWaitMs));
    queue.reset(); // blocks the GUI thread until the running task is done
    // The running task needs the GUI thread, which is blocked in the destructor. True here means
    // that the destructor ran the hand-over while it waited.
    QVERIFY(handedOver.load());
    QVERIFY(!waitingRan.load());
}

void TestXDispatch::queueDestroyedByItsOwnTask()
{
    auto shared = std::make_shared<XDispatch>(QStringLiteral("SelfClosing"));
    std::weak_ptr<XDispatch> weak = shared;
    QSemaphore done;
    // The task owns a reference to its own queue, so the queue can be destroyed on its own worker
    // thread, which cannot wait for itself to end.
    shared->post(nullptr, QStringLiteral("k"), [holder = shared, &done]() mutable {
        holder->post(nullptr, QStringLiteral("never"), [] {});
        done.release();
    });
    shared.reset(); // the task now holds the last reference, released on the worker
    QVERIFY(done.tryAcquire(1, kWaitMs));
    // The semaphore is released inside the task, before the reference held by its capture goes, so
    // the end of the queue is awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), kWaitMs);
}

void TestXDispatch::stoppedQueueDropsLaterPostings()
{
    Journal journal;
    m_queue->post(m_context.get(), QStringLiteral("before"), [&] { journal.add(QStringLiteral("before")); });
    // Lets "before" finish first; the journal then shows that stop() affects only the two postings
    // after it.
    m_queue->sync();
    m_queue->stop();
    QVERIFY(m_queue->isStopped());
    m_queue->post(m_context.get(), QStringLiteral("after"), [&] { journal.add(QStringLiteral("after")); });
    m_queue->postUniqueAtFront(m_context.get(), QStringLiteral("front"), [&] { journal.add(QStringLiteral("front")); });
    m_queue->sync(); // returns at once on a stopped queue
    QCOMPARE(journal.text(), QStringLiteral("before"));
}

// Cancelling with nothing waiting returns no caller, but it still closes the owner: hand-overs
// from a worker and direct calls on the owner's thread are both refused from then on.
void TestXDispatch::closedOwnerRefusesLaterHandOvers()
{
    // An owner being torn down: hand-overs posted after it closed must not reach it either.
    XDispatch::cancelHandOvers(m_context.get());
    std::atomic<int> result{-1};
    std::atomic<bool> fnRan{false};
    m_queue->post(nullptr, QStringLiteral("k"),
                  [&] { result = XDispatch::runOnOwner(m_context.get(), [&] { fnRan = true; }) ? 1 : 0; });
    m_queue->sync();
    QCoreApplication::processEvents();
    QCOMPARE(result.load(), 0);
    QVERIFY(!fnRan.load());
    QVERIFY(!XDispatch::runOnOwner(m_context.get(), [&] { fnRan = true; }));
    QVERIFY(!fnRan.load());

    // Once the object is gone, a new one at the same place starts open.
    m_context.reset();
    // The new object may get the address of the old one, so the closed state must end with the
    // object and not stick to the address.
    m_context = std::make_unique<QObject>();
    QVERIFY(XDispatch::runOnOwner(m_context.get(), [] {}));
}

void TestXDispatch::nestedGuiWaitServicesEveryHandOver()
{
    // Two queues hand over to the GUI thread at once; the first hand-over waits for the
    // second queue, whose task waits for its own hand-over: the nested wait must run it.
    XDispatch second(QStringLiteral("Second"));
    QObject ownerA;
    QObject ownerB;
    std::atomic<bool> firstDone{false};
    std::atomic<bool> secondDone{false};
    // This hand-over blocks the GUI thread in second.sync(), while the task of the second queue
    // needs that same thread for ownerB.
    m_queue->post(nullptr, QStringLiteral("first"),
                  [&] { firstDone = XDispatch::runOnOwner(&ownerA, [&] { second.sync(); }); });
    second.post(nullptr, QStringLiteral("second"), [&] { secondDone = XDispatch::runOnOwner(&ownerB, [] {}); });
    waitWithoutEvents([&] { return XDispatch::hasHandOvers(&ownerA) && XDispatch::hasHandOvers(&ownerB); });
    // Both hand-overs are known to be waiting. The first is run from here, and the wait inside it
    // has to take the second, or no thread could go on.
    XDispatch::serviceHandOvers();
    m_queue->sync();
    QVERIFY(firstDone.load());
    QVERIFY(secondDone.load());
}

void TestXDispatch::workersHandOverToEachOther()
{
    // Each queue's task hands over to an object living on the other queue's thread while
    // the other is blocked the same way: each wait services the hand-over addressed to it.
    XDispatch left(QStringLiteral("Left"));
    XDispatch right(QStringLiteral("Right"));
    QObject *onLeft = nullptr;
    QObject *onRight = nullptr;
    // Each object is made by a task of its queue, so it lives on that queue's thread; the crossing
    // tasks below then aim at the other one.
    left.post(nullptr, QStringLiteral("make"), [&] { onLeft = new QObject; });
    right.post(nullptr, QStringLiteral("make"), [&] { onRight = new QObject; });
    left.sync();
    right.sync();

    QSemaphore bothRunning;
    QSemaphore go;
    std::atomic<int> ran{0};
    const auto crossOver = [&](QObject *target) {
        // The first semaphore reports that this task is running, the second holds it until both
        // are. Neither thread is then free to take a hand-over in the ordinary way.
        bothRunning.release();
        go.acquire();
        if (XDispatch::runOnOwner(target, [&ran] { ++ran; }))
            ++ran;
    };
    left.post(nullptr, QStringLiteral("cross"), [&] { crossOver(onRight); });
    right.post(nullptr, QStringLiteral("cross"), [&] { crossOver(onLeft); });
    QVERIFY(bothRunning.tryAcquire(2, kWaitMs));
    go.release(2);
    left.sync();
    right.sync();
    // Two for each crossing: one counted by the function on the owner's thread, one by the caller
    // when it gets true. 2 + 2 = 4.
    QCOMPARE(ran.load(), 4);

    left.post(nullptr, QStringLiteral("free"), [&] { delete onLeft; });
    right.post(nullptr, QStringLiteral("free"), [&] { delete onRight; });
    left.sync();
    right.sync();
}

void TestXDispatch::syncAllRunsEveryQueueDry_data()
{
    QTest::addColumn<bool>("alreadyRunning"); // the chain's first task runs before syncAll() starts
    QTest::addColumn<int>("hops");

    // The 12 hops go round the three queues four times, with hand-overs at steps 0, 3, 6 and 9.
    QTest::newRow("a chain through two workers and the GUI queue") << false << 12;
    QTest::newRow("a task already running that hands over to the GUI thread") << true << 4;
}

void TestXDispatch::syncAllRunsEveryQueueDry()
{
    QFETCH(bool, alreadyRunning);
    QFETCH(int, hops);
    // Each hop goes on another queue: the test's queue, another worker, the GUI queue, and round
    // again; every third hop hands over to the GUI thread first, as a task's result does.
    XDispatch other(QStringLiteral("Other"));
    // Step n runs on entry n % 3, so the steps that hand over run on the first queue, a worker,
    // and have to cross to the GUI thread.
    XDispatch *const queues[] = {m_queue.get(), &other, XDispatch::main()};
    Journal journal;
    QSemaphore running;
    std::atomic<bool> ended{false};
    std::function<void(int)> hop = [&](int step) {
        // Tells the test that the chain is running, before the hand-over that needs the GUI
        // thread.
        if (step == 0 && alreadyRunning)
            running.release();
        if (step % 3 == 0)
            XDispatch::runOnOwner(m_context.get(), [&journal, step] { journal.add(QStringLiteral("gui%1").arg(step)); });
        journal.add(QString::number(step));
        // The step is copied for the next task; hop itself is a reference and must outlive the
        // chain.
        if (step + 1 < hops && !ended)
            queues[(step + 1) % 3]->post(m_context.get(), QStringLiteral("hop"), [&hop, step] { hop(step + 1); });
    };
    // A check that fails leaves no hop running on what this function owns.
    const auto endChain = qScopeGuard([&] {
        ended = true;
        for (int pass = 0; pass < 2; ++pass) {
            for (XDispatch *queue : queues)
                queue->sync();
        }
    });
    m_queue->post(m_context.get(), QStringLiteral("hop"), [&hop] { hop(0); });
    if (alreadyRunning)
        QVERIFY(running.tryAcquire(1, kWaitMs));

    // Emptying each queue once is not enough: step 2 on the GUI queue posts step 3 to the first
    // queue again. Meanwhile this thread must also serve the hand-overs of that queue.
    QVERIFY(XDispatch::syncAll());

    QStringList expected;
    // Steps divisible by three log their GUI part first; 4 hops give gui0,0,1,2,gui3,3. The arg()
    // call fills both places of %1.
    for (int step = 0; step < hops; ++step)
        expected << (step % 3 == 0 ? QStringLiteral("gui%1,%1").arg(step) : QString::number(step));
    QCOMPARE(journal.text(), expected.join(QLatin1Char(',')));
}

void TestXDispatch::soonerDelayedTaskWakesASleepingWorker()
{
    // On the real clock an idle worker sleeps until its next due task; a task due sooner,
    // queued meanwhile, must cut that sleep short rather than wait a minute behind it.
    m_clockScope.reset();
    std::atomic<bool> soonRan{false};
    m_queue->postLater(m_context.get(), QStringLiteral("late"), 60 * 1000, [] {});
    m_queue->sync(); // the worker has gone back to sleep until the late task
    // Due in 10 ms, while the worker sleeps for a minute. The wait below ends after 5 seconds, so
    // a worker that is not woken by this posting fails the test.
    m_queue->postLater(m_context.get(), QStringLiteral("soon"), 10, [&] { soonRan = true; });
    waitWithoutEvents([&] { return soonRan.load(); });
}

VISTREL_TEST_GUILESS_MAIN(TestXDispatch)
#include "tst_xdispatch.moc"
