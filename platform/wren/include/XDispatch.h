#pragma once

#include "WrenExport.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

/**
 * A named serial task queue.
 *
 * Every queue but main() runs its tasks one at a time, in order, on a worker thread
 * of its own; main() runs them on the GUI thread through its event loop.
 *
 * Every posting names a context object and a key. A task whose context is destroyed
 * before it runs is dropped. The "unique" postings replace a waiting task with the
 * same (context, key), so that of a burst of requests only the newest still waiting
 * runs. Delayed and timed postings take "now" from XClock, so tests advance a
 * FakeClock instead of sleeping.
 *
 * Order: hand-overs first, then front postings (the user's requests, in the order given),
 * then the next step of a job in progress (postNext), then everything else in posting
 * order, delayed tasks joining it when they fall due. A stopped queue drops new postings.
 */
class WREN_EXPORT XDispatch
{
public:
    using Task = std::function<void()>;

    /** Starts a queue with its own worker thread; the name shows in logs and thread lists. */
    explicit XDispatch(const QString &name);
    /**
     * Stops the queue: the running task finishes, waiting tasks are dropped.
     * A GUI-thread caller keeps servicing hand-overs (runOnOwner) while it waits.
     */
    ~XDispatch();

    XDispatch(const XDispatch &) = delete;
    XDispatch &operator=(const XDispatch &) = delete;

    /** The queue of the GUI thread. */
    static XDispatch *main();

    QString name() const;
    /** The thread that runs this queue's tasks. */
    QThread *thread() const;
    /** True when called from inside one of this queue's tasks. */
    bool isCurrent() const;

    /** Appends a task. */
    void post(QObject *context, const QString &key, Task task);
    /** Appends a task, first dropping waiting tasks with the same context and key. */
    void postUnique(QObject *context, const QString &key, Task task);
    /**
     * Queues a user's request ahead of background work (postings, delayed tasks, job steps) but
     * behind earlier front postings, so requests reach the monitor in the order given. A waiting
     * front task with the same context and key is replaced in its place, so no request starves
     * another; one waiting elsewhere is dropped.
     */
    void postUniqueAtFront(QObject *context, const QString &key, Task task);
    /**
     * Queues the next step of a job in progress: behind front postings, ahead of other waiting
     * tasks, so a job split into steps (a sync round) lets the user's requests in between its
     * steps without letting later background work in.
     */
    void postNext(QObject *context, const QString &key, Task task);
    /** Appends a task once `ms` milliseconds have passed. */
    void postLater(QObject *context, const QString &key, int ms, Task task);
    /** Like postLater(), first dropping waiting tasks with the same context and key. */
    void postUniqueLater(QObject *context, const QString &key, int ms, Task task);
    /**
     * Appends a task once the wall clock reaches `when`, first dropping waiting tasks with the same
     * context and key. It waits for that instant even when the wall clock is set forward or back,
     * or moves on while the machine sleeps. An invalid `when` is refused with a warning.
     */
    void postUniqueAtTime(QObject *context, const QString &key, const QDateTime &when, Task task);
    /**
     * postUniqueAtTime() for a task planned from the wall clock's reading (the next switch of a
     * schedule): such a plan holds while the wall clock stays between the reading it was made at
     * and `when`. Past `when` the task runs, as above. When the wall clock is set back before the
     * reading it was planned at, the task is dropped and `replan` runs at once in its place, under
     * the same context and key, to plan again from the new reading (as a fresh start would).
     */
    void postUniqueAtTime(QObject *context, const QString &key, const QDateTime &when, Task task, Task replan);

    /**
     * Drops the waiting tasks of `context` under `key`. With `allKeys` true the key
     * is ignored and every waiting task of the context goes.
     */
    void remove(QObject *context, const QString &key, bool allKeys = false);
    /** True while a task of `context` under `key` waits (delayed ones included). */
    bool has(QObject *context, const QString &key) const;

    /**
     * Returns once `fn` has run on this queue behind the tasks already queued (due ones).
     * With no context and an empty callable it waits until nothing due is left.
     * Calling it from inside a task of this queue runs `fn` at once.
     */
    void sync(QObject *context = nullptr, const Task &fn = {});

    /** How many rounds syncAll() runs at most unless told otherwise. */
    static constexpr int DefaultSyncAllRounds = 100;
    /**
     * For tests, on the GUI thread: runs every queue of the process dry, hand-overs included.
     * A task on one queue may post to another (a due flush of the settings hands its write to a
     * background queue, a task hands its result to the GUI thread, which posts the next step), so
     * round after round every worker queue, oldest first, then the main queue runs what is due,
     * until a round ends with no task running or due on any of them. Returns false, with a warning
     * naming the busy queues, when `maxRounds` rounds did not get there: tasks that keep posting
     * each other. Like sync(), it does not return while a queue is held by a task that waits for
     * the caller.
     */
    static bool syncAll(int maxRounds = DefaultSyncAllRounds);

    /**
     * Stops the queue now: waiting tasks are dropped, later postings are dropped (with a debug
     * line), and it returns once the running task has finished, servicing hand-overs meanwhile.
     * The destructor does the same; an owner calls it first to stop its tasks while it is whole.
     */
    void stop();
    /** True once stop() (or destruction) has begun. */
    bool isStopped() const;

    /** Runs `fn` on the thread of `context` once `ms` milliseconds (XClock) have passed, unless `context` is gone. */
    static void runInContextLater(QObject *context, int ms, Task fn);

    /**
     * Runs `fn` on the thread `owner` lives in and returns once it has run: directly when
     * the caller is on that thread already. This is how a task hands state that QML reads
     * over to the GUI thread. Returns false, without running `fn`, when `owner` is destroyed
     * before it could run.
     */
    static bool runOnOwner(QObject *owner, const Task &fn);

    /**
     * Runs hand-overs that wait for the calling thread. Blocking waits on the GUI thread
     * (sync(), a queue's shutdown) call it while they wait, so they never deadlock.
     */
    static void serviceHandOvers();

    /**
     * Cancels the hand-overs still waiting for `owner` and every later one until `owner` is
     * destroyed; their callers get false, and a task that gets false stops. An owner calls it
     * first thing in its destructor, so that no hand-over reaches it half torn down.
     * Returns how many waiting ones were cancelled.
     */
    static int cancelHandOvers(QObject *owner);
    /** True while a hand-over to `owner` waits to run. */
    static bool hasHandOvers(QObject *owner);
    /**
     * How many hand-overs crossed threads (and so blocked their caller) since the process
     * started; a figure for benchmarks.
     */
    static quint64 handOversMade();

private:
    struct Private;
    explicit XDispatch(const QString &name, bool onMainThread);
    std::unique_ptr<Private> d;
};
