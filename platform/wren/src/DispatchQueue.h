#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class QObject;
class QThread;
class QTimer;

/**
 * The engine behind one XDispatch: the waiting tasks and the thread that runs them.
 *
 * A worker queue runs its own std::thread and sleeps on a condition variable, with a
 * timeout taken from the clock for its next delayed task (none with a fake clock, which
 * wakes it through its time-changed listener instead). The main queue has no thread of
 * its own: it is pumped by posted events and a timer in the GUI thread's event loop.
 *
 * Shared-owned, so that a worker can outlive an XDispatch destroyed from one of its own
 * tasks, and a clock listener can never reach a queue that is gone.
 */
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue>
{
public:
    using Task = std::function<void()>;

    /** The wall time of an entry that waits for a duration, not for a wall-clock instant. */
    static constexpr std::int64_t NotTimed = INT64_MIN;

    struct Entry
    {
        QPointer<QObject> context;
        /** The context's address, for matching keys even after it died. */
        const QObject *contextId = nullptr;
        QString key;
        Task task;
        /** A timed posting's wall-clock instant (ms since the epoch); NotTimed for the others. */
        std::int64_t wallDueMs = NotTimed;
        /** A timed posting's wall-clock reading when it was planned (ms since the epoch). */
        std::int64_t wallPlannedMs = NotTimed;
        /** Runs in its place when the wall clock is set back before wallPlannedMs; may be empty. */
        Task replan{};
        /** A sync() marker: it posts nothing, so it never keeps the queue from being idle. */
        bool syncMarker = false;
    };

    /**
     * Where a posting waits. Lanes run in this order; inside a lane, in posting order.
     * - HandOver: a blocked caller waits for it (runOnOwner to an object of this thread).
     * - Front: the user's requests; ahead of background work, in the order given.
     * - Next: the next step of a job in progress (a sync round), ahead of new background work.
     * - Back: everything else, and delayed tasks once they fall due.
     */
    enum class Placement {
        HandOver,
        Front,
        Next,
        Back
    };

    static std::shared_ptr<DispatchQueue> createWorker(const QString &name);
    static std::shared_ptr<DispatchQueue> createMain();
    /** The worker queue that runs on `thread`, if any. */
    static std::shared_ptr<DispatchQueue> workerFor(QThread *thread);
    /** Every worker queue that has not stopped, oldest first. */
    static std::vector<std::shared_ptr<DispatchQueue>> workers();

    ~DispatchQueue();

    const QString &name() const { return m_name; }
    QThread *thread() const;
    bool isCurrent() const;

    /**
     * Queues `entry` in its lane now, or once the clock reaches `dueMs` (dueMs >= 0). An entry
     * with a wall time waits for that instant of the wall clock instead (dueMs is ignored), and is
     * planned again whenever the wall clock moves against the monotonic one. A unique
     * posting first drops the waiting tasks with the same context and key; a unique Front posting
     * takes the place of a Front task it replaces. Returns false when the queue has stopped
     * (the entry is dropped).
     */
    bool enqueue(Entry entry, Placement placement, bool unique, std::int64_t dueMs = -1);
    /** Drops matching waiting tasks; returns how many. */
    int remove(const QObject *context, const QString &key, bool allKeys);
    bool has(const QObject *context, const QString &key) const;
    void sync(QObject *context, const Task &fn);

    /** Stops the queue: drops waiting tasks and waits for the running one (servicing hand-overs). */
    void shutdown();
    /** True once shutdown() has begun. */
    bool isStopping() const;
    /** True when no task of this queue runs on its worker and none is due (later ones do not count). */
    bool isIdle() const;

private:
    struct DueKey
    {
        std::int64_t dueMs;
        std::uint64_t sequence;
        bool operator<(const DueKey &other) const
        {
            return dueMs != other.dueMs ? dueMs < other.dueMs : sequence < other.sequence;
        }
    };

    DispatchQueue(const QString &name, bool onMain);

    void start();
    void workerLoop();
    void onTimeChanged();

    // All of these expect m_mutex held.
    void promoteDueLocked(std::int64_t nowMs);
    /** The monotonic due time of an entry waiting for the wall-clock instant `wallDueMs`. */
    std::int64_t timedDueLocked(std::int64_t wallDueMs, std::int64_t nowMs);
    /**
     * Plans the waiting timed entries again when the wall clock moved against the monotonic
     * clock since they were planned (set by hand or a time server, or resumed from sleep). An
     * entry with a replan task whose planning reading the wall clock went back before gives way
     * to that task, which becomes ready at once.
     */
    void replanTimedLocked(std::int64_t nowMs);
    /** Counts an entry that left the delayed tasks (run, dropped or removed). */
    void leftLaterLocked(const Entry &entry);
    /** How long an idle queue may wait before it looks at the clock again. */
    std::int64_t longestWaitLocked() const;
    void takeMatchingLocked(const QObject *context, const QString &key, bool allKeys, std::vector<Entry> &out);
    bool isDrainedLocked(std::int64_t nowMs) const;
    /** Counts one waiting task of `context` less (a delayed one or a ready one). */
    void forgetLocked(const QObject *context, bool delayed);
    /** Replaces the waiting Front task of the entry's (context, key) in its place; false when none. */
    bool replaceFrontLocked(Entry &entry);
    bool hasReadyLocked() const;
    std::size_t readyCountLocked() const;
    /** Takes the first ready task in lane order; false when none. */
    bool popReadyLocked(Entry &out);

    /** Takes the next due task; false when none is due. */
    bool takeNext(Entry &out);
    void runEntry(Entry &entry);

    /** The worker waits and no task is due now: it has run everything due. */
    bool isIdleWithNothingDue();
    /** Waits for one marker behind the due tasks; true when nothing due was left behind it. */
    bool syncOnce(QObject *context, const Task &fn);
    void syncInlineOnMain(QObject *context, const Task &fn);

    // Main queue only (GUI thread).
    void schedulePump();
    void pump();
    void armTimer();

    const QString m_name;
    const bool m_onMain = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    static constexpr std::size_t kLaneCount = 4;
    /** Ready tasks per Placement, in lane order. */
    std::array<std::deque<Entry>, kLaneCount> m_lanes;
    std::map<DueKey, Entry> m_later;
    struct Waiting
    {
        int ready = 0;
        int later = 0;
    };
    /** How many tasks each context has waiting; postings and has() skip the scans they can. */
    std::unordered_map<const QObject *, Waiting> m_waitingByContext;
    std::uint64_t m_sequence = 0;
    /** How many of m_later wait for a wall-clock instant. */
    int m_timedWaiting = 0;
    /** Wall clock minus monotonic clock when the timed entries were last planned. */
    std::int64_t m_plannedWallOffsetMs = 0;
    bool m_stopping = false;
    bool m_idle = false;
    /** A worker's task (not a sync marker) runs: from taking it until its captures are gone. */
    bool m_running = false;
    bool m_clockMoved = false;
    bool m_scheduleChanged = false; // a delayed task was queued while the worker slept
    bool m_pumpScheduled = false;

    std::thread m_worker;
    QThread *m_thread = nullptr;
    /** When the worker started, among all queues: workers() lists the oldest first. */
    std::uint64_t m_startOrder = 0;
    bool m_threadReady = false;
    /** Set (under the hand-over hub's lock) when the worker has left its loop. */
    bool m_finished = false;
    /** The thread waiting in shutdown() for the worker to finish; guarded by the hub's lock. */
    QThread *m_joiner = nullptr;
    int m_clockListener = 0;

    // Main queue, touched only on the GUI thread.
    bool m_mainRunning = false;
    QPointer<QTimer> m_timer;
};
