#include "DispatchQueue.h"

#include "HandOverHub.h"
#include "PostedCallOrdering.h"
#include "XClock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <unordered_map>

namespace {

/** The queue whose task runs on this thread right now (nested syncs run inline). */
thread_local const DispatchQueue *t_currentQueue = nullptr;

/** Longest single wait of an idle worker; it re-reads the clock after it. */
constexpr std::int64_t kMaxWaitMs = 60 * 60 * 1000;
/**
 * Longest wait while a timed posting waits: the system clock tells nobody when it is set or
 * the machine resumes, so the queue looks at the wall clock this often.
 */
constexpr std::int64_t kWallCheckMs = 30 * 1000;
/** A wall clock that moved less than this against the monotonic clock is read as jitter. */
constexpr std::int64_t kWallJumpToleranceMs = 500;

struct WorkerTable
{
    std::mutex mutex;
    std::unordered_map<QThread *, std::weak_ptr<DispatchQueue>> byThread;
    std::uint64_t started = 0;
};

WorkerTable &workerTable()
{
    static WorkerTable *table = new WorkerTable; // outlives every queue
    return *table;
}

/** Tells a waiting sync() that its marker ran or was dropped, whichever happens. */
struct SyncState
{
    bool done = false;
    bool drainedWhenRun = false;
    QThread *waiter = QThread::currentThread();
};

struct SyncGuard
{
    explicit SyncGuard(std::shared_ptr<SyncState> s)
        : state(std::move(s))
    {
    }
    ~SyncGuard()
    {
        HandOverHub::instance().signal([this] {
            state->done = true;
            return state->waiter;
        });
    }
    std::shared_ptr<SyncState> state;
};

/**
 * Threads of queues destroyed from their own thread: they end by themselves, and are
 * joined when the application goes down, so that none still unwinds while the process
 * tears down Qt under it.
 */
struct ThreadReaper
{
    std::mutex mutex;
    std::vector<std::thread> threads;
    bool postRoutineAdded = false;
};

ThreadReaper &threadReaper()
{
    static ThreadReaper *reaper = new ThreadReaper; // never destroyed: unjoined threads must not terminate()
    return *reaper;
}

void joinReapedThreads()
{
    std::vector<std::thread> threads;
    {
        ThreadReaper &reaper = threadReaper();
        std::lock_guard<std::mutex> lock(reaper.mutex);
        threads.swap(reaper.threads);
    }
    for (std::thread &thread : threads) {
        if (thread.get_id() != std::this_thread::get_id())
            thread.join();
        else
            thread.detach();
    }
}

void reapLater(std::thread thread)
{
    ThreadReaper &reaper = threadReaper();
    std::lock_guard<std::mutex> lock(reaper.mutex);
    reaper.threads.push_back(std::move(thread));
    if (!reaper.postRoutineAdded) {
        reaper.postRoutineAdded = true;
        qAddPostRoutine(joinReapedThreads);
    }
}

void nameCurrentThread(const QString &name)
{
    QThread::currentThread()->setObjectName(name);
    // The kernel keeps 15 characters.
    pthread_setname_np(pthread_self(), name.left(15).toUtf8().constData());
}

} // namespace

DispatchQueue::DispatchQueue(const QString &name, bool onMain)
    : m_name(name)
    , m_onMain(onMain)
{
}

DispatchQueue::~DispatchQueue()
{
    if (m_worker.joinable()) {
        // Only reachable if shutdown() never ran; never leave a thread running on freed memory.
        qWarning() << "[XDispatch] queue destroyed without shutdown:" << m_name;
        m_worker.detach();
    }
}

std::shared_ptr<DispatchQueue> DispatchQueue::createWorker(const QString &name)
{
    std::shared_ptr<DispatchQueue> queue(new DispatchQueue(name, false));
    queue->start();
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::createMain()
{
    std::shared_ptr<DispatchQueue> queue(new DispatchQueue(QStringLiteral("main"), true));
    queue->m_thread = QThread::currentThread();
    queue->start();
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::workerFor(QThread *thread)
{
    WorkerTable &table = workerTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.byThread.find(thread);
    return found == table.byThread.end() ? nullptr : found->second.lock();
}

std::vector<std::shared_ptr<DispatchQueue>> DispatchQueue::workers()
{
    std::vector<std::shared_ptr<DispatchQueue>> queues;
    {
        WorkerTable &table = workerTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        queues.reserve(table.byThread.size());
        for (const auto &entry : table.byThread) {
            if (std::shared_ptr<DispatchQueue> queue = entry.second.lock())
                queues.push_back(std::move(queue));
        }
    }
    // The table's order follows thread addresses; the start order is the same in every run.
    std::sort(queues.begin(), queues.end(),
              [](const auto &a, const auto &b) { return a->m_startOrder < b->m_startOrder; });
    return queues;
}

void DispatchQueue::start()
{
    std::weak_ptr<DispatchQueue> weak = weak_from_this();
    m_clockListener = XClock::addTimeChangedListener([weak] {
        if (auto queue = weak.lock())
            queue->onTimeChanged();
    });
    if (m_onMain)
        return;

    m_worker = std::thread([self = shared_from_this()] { self->workerLoop(); });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_threadReady; });
    lock.unlock();

    WorkerTable &table = workerTable();
    std::lock_guard<std::mutex> tableLock(table.mutex);
    m_startOrder = table.started++;
    table.byThread[m_thread] = weak;
}

QThread *DispatchQueue::thread() const
{
    if (m_onMain) {
        if (QCoreApplication *app = QCoreApplication::instance())
            return app->thread();
    }
    return m_thread;
}

bool DispatchQueue::isCurrent() const
{
    return t_currentQueue == this;
}

void DispatchQueue::workerLoop()
{
    nameCurrentThread(m_name);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thread = QThread::currentThread();
        m_threadReady = true;
    }
    m_wake.notify_all();

    for (;;) {
        Entry entry;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_running = false; // the last task and its captures are gone
            bool haveTask = false;
            while (!m_stopping && !haveTask) {
                const XClock *clock = XClock::instance();
                const std::int64_t nowMs = clock->nowMs();
                promoteDueLocked(nowMs);
                if (popReadyLocked(entry)) {
                    haveTask = true;
                    m_running = !entry.syncMarker;
                    break;
                }
                m_clockMoved = false;
                m_scheduleChanged = false;
                m_idle = true;
                const auto woken = [this] {
                    return m_stopping || hasReadyLocked() || m_clockMoved || m_scheduleChanged;
                };
                if (m_later.empty() || clock->isManual()) {
                    // A fake clock wakes us through its listener; waking on wall time would only spin.
                    m_wake.wait(lock, woken);
                } else {
                    const std::int64_t waitMs =
                        std::clamp<std::int64_t>(m_later.begin()->first.dueMs - nowMs, 1, longestWaitLocked());
                    m_wake.wait_for(lock, std::chrono::milliseconds(waitMs), woken);
                }
                m_idle = false;
            }
            if (!haveTask)
                break;
        }
        runEntry(entry);
        // `entry` goes out of scope here, outside the lock: a task's captures may post again.
    }

    HandOverHub::instance().signal([this] {
        m_finished = true;
        return m_joiner;
    });
}

void DispatchQueue::runEntry(Entry &entry)
{
    if (entry.contextId && entry.context.isNull())
        return; // its context died while it waited
    const DispatchQueue *previous = t_currentQueue;
    t_currentQueue = this;
    if (m_onMain) {
        const bool wasRunning = m_mainRunning;
        m_mainRunning = true;
        entry.task();
        m_mainRunning = wasRunning;
    } else {
        entry.task();
    }
    t_currentQueue = previous;
}

bool DispatchQueue::enqueue(Entry entry, Placement placement, bool unique, std::int64_t dueMs)
{
    std::vector<Entry> dropped;
    bool wakeWorker = false;
    bool pumpNow = false;
    bool accepted = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            accepted = false;
            qDebug().noquote() << "[XDispatch] queue" << m_name << "has stopped; dropping task" << entry.key;
            dropped.push_back(std::move(entry));
        } else if (unique && dueMs < 0 && placement == Placement::Front && replaceFrontLocked(entry)) {
            // The newer request took the waiting one's place: the user's order stays as given.
            dropped.push_back(std::move(entry));
        } else {
            if (unique)
                takeMatchingLocked(entry.contextId, entry.key, false, dropped);
            // A timed entry waits among the delayed ones even when its time has passed, so that
            // entries that fall due together run in the order of their times.
            const bool timed = entry.wallDueMs != NotTimed;
            if (timed) {
                dueMs = timedDueLocked(entry.wallDueMs, XClock::now());
                entry.wallPlannedMs = XClock::instance()->wallMs();
                ++m_timedWaiting;
            }
            const bool delayed = timed || dueMs >= 0;
            Waiting &waiting = m_waitingByContext[entry.contextId];
            ++(delayed ? waiting.later : waiting.ready);
            if (delayed) {
                m_later.emplace(DueKey{dueMs, m_sequence++}, std::move(entry));
                m_scheduleChanged = true; // an idle worker re-reads when its next task falls due
            } else {
                // Delayed tasks that fell due already go first: they were due earlier.
                if (placement == Placement::Back && !m_later.empty())
                    promoteDueLocked(XClock::now());
                m_lanes[std::size_t(placement)].push_back(std::move(entry));
            }
            if (m_onMain) {
                pumpNow = !m_pumpScheduled;
                m_pumpScheduled = true;
            } else {
                wakeWorker = m_idle;
            }
        }
    }
    if (wakeWorker)
        m_wake.notify_one();
    if (pumpNow)
        schedulePump();
    return accepted;
    // `dropped` dies here, outside the lock.
}

bool DispatchQueue::replaceFrontLocked(Entry &entry)
{
    if (m_waitingByContext.find(entry.contextId) == m_waitingByContext.end())
        return false;
    auto &front = m_lanes[std::size_t(Placement::Front)];
    for (Entry &waiting : front) {
        if (waiting.contextId == entry.contextId && waiting.key == entry.key) {
            std::swap(waiting, entry); // `entry` now holds the replaced task, which the caller drops
            return true;
        }
    }
    return false;
}

bool DispatchQueue::hasReadyLocked() const
{
    return std::any_of(m_lanes.begin(), m_lanes.end(), [](const std::deque<Entry> &lane) { return !lane.empty(); });
}

std::size_t DispatchQueue::readyCountLocked() const
{
    std::size_t count = 0;
    for (const std::deque<Entry> &lane : m_lanes)
        count += lane.size();
    return count;
}

bool DispatchQueue::popReadyLocked(Entry &out)
{
    for (std::deque<Entry> &lane : m_lanes) {
        if (lane.empty())
            continue;
        out = std::move(lane.front());
        lane.pop_front();
        forgetLocked(out.contextId, false);
        return true;
    }
    return false;
}

int DispatchQueue::remove(const QObject *context, const QString &key, bool allKeys)
{
    std::vector<Entry> dropped; // declared first, so it dies after the lock is released
    std::lock_guard<std::mutex> lock(m_mutex);
    takeMatchingLocked(context, key, allKeys, dropped);
    return int(dropped.size());
}

bool DispatchQueue::has(const QObject *context, const QString &key) const
{
    const auto matches = [&](const Entry &e) { return e.contextId == context && e.key == key; };
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_waitingByContext.find(context) == m_waitingByContext.end())
        return false;
    for (const std::deque<Entry> &lane : m_lanes) {
        if (std::any_of(lane.begin(), lane.end(), matches))
            return true;
    }
    return std::any_of(m_later.begin(), m_later.end(), [&](const auto &pair) { return matches(pair.second); });
}

void DispatchQueue::takeMatchingLocked(const QObject *context, const QString &key, bool allKeys,
                                       std::vector<Entry> &out)
{
    // Most postings find nothing of their context waiting: skip the scan then.
    auto waiting = m_waitingByContext.find(context);
    if (waiting == m_waitingByContext.end())
        return;
    const bool anyReady = waiting->second.ready > 0;
    const bool anyLater = waiting->second.later > 0;
    const auto matches = [&](const Entry &e) { return e.contextId == context && (allKeys || e.key == key); };
    for (std::deque<Entry> &lane : m_lanes) {
        for (auto it = lane.begin(); anyReady && it != lane.end();) {
            if (matches(*it)) {
                out.push_back(std::move(*it));
                it = lane.erase(it);
                forgetLocked(context, false);
            } else {
                ++it;
            }
        }
    }
    for (auto it = m_later.begin(); anyLater && it != m_later.end();) {
        if (matches(it->second)) {
            leftLaterLocked(it->second);
            out.push_back(std::move(it->second));
            it = m_later.erase(it);
            forgetLocked(context, true);
        } else {
            ++it;
        }
    }
}

void DispatchQueue::forgetLocked(const QObject *context, bool delayed)
{
    auto waiting = m_waitingByContext.find(context);
    if (waiting == m_waitingByContext.end())
        return;
    --(delayed ? waiting->second.later : waiting->second.ready);
    if (waiting->second.ready <= 0 && waiting->second.later <= 0)
        m_waitingByContext.erase(waiting);
}

void DispatchQueue::promoteDueLocked(std::int64_t nowMs)
{
    replanTimedLocked(nowMs);
    while (!m_later.empty() && m_later.begin()->first.dueMs <= nowMs) {
        leftLaterLocked(m_later.begin()->second);
        Waiting &waiting = m_waitingByContext[m_later.begin()->second.contextId];
        --waiting.later;
        ++waiting.ready;
        m_lanes[std::size_t(Placement::Back)].push_back(std::move(m_later.begin()->second));
        m_later.erase(m_later.begin());
    }
}

std::int64_t DispatchQueue::timedDueLocked(std::int64_t wallDueMs, std::int64_t nowMs)
{
    const std::int64_t wallNowMs = XClock::instance()->wallMs();
    if (m_timedWaiting == 0)
        m_plannedWallOffsetMs = wallNowMs - nowMs;
    else
        replanTimedLocked(nowMs);
    return nowMs + (wallDueMs - wallNowMs); // in the past for a time that has passed: runs at once
}

void DispatchQueue::replanTimedLocked(std::int64_t nowMs)
{
    if (m_timedWaiting == 0)
        return;
    const std::int64_t wallNowMs = XClock::instance()->wallMs();
    const std::int64_t offsetMs = wallNowMs - nowMs;
    if (std::abs(offsetMs - m_plannedWallOffsetMs) <= kWallJumpToleranceMs)
        return;
    m_plannedWallOffsetMs = offsetMs;
    std::vector<decltype(m_later)::node_type> timed;
    for (auto it = m_later.begin(); it != m_later.end();) {
        auto next = std::next(it);
        Entry &entry = it->second;
        if (entry.wallDueMs != NotTimed && entry.replan && wallNowMs < entry.wallPlannedMs - kWallJumpToleranceMs) {
            // Set back before the reading it was planned from: the plan no longer says what
            // applies now. Its owner plans again at once; the replan keeps the task's key, so
            // has() and remove() still find it.
            leftLaterLocked(entry);
            Waiting &waiting = m_waitingByContext[entry.contextId];
            --waiting.later;
            ++waiting.ready;
            // The plan's task rides along unrun: its captures die with the entry, outside the lock.
            entry.task = [replan = std::move(entry.replan), plan = std::move(entry.task)] { replan(); };
            entry.replan = Task();
            entry.wallDueMs = NotTimed;
            entry.wallPlannedMs = NotTimed;
            m_lanes[std::size_t(Placement::Back)].push_back(std::move(entry));
            m_later.erase(it);
        } else if (entry.wallDueMs != NotTimed) {
            timed.push_back(m_later.extract(it));
        }
        it = next;
    }
    // Each keeps its sequence number, so timed entries due at the same moment keep their order;
    // those the clock passed stay in the order of their times.
    for (auto &node : timed) {
        node.key().dueMs = nowMs + (node.mapped().wallDueMs - wallNowMs);
        m_later.insert(std::move(node));
    }
}

void DispatchQueue::leftLaterLocked(const Entry &entry)
{
    if (entry.wallDueMs != NotTimed)
        --m_timedWaiting;
}

std::int64_t DispatchQueue::longestWaitLocked() const
{
    return m_timedWaiting > 0 ? kWallCheckMs : kMaxWaitMs;
}

bool DispatchQueue::isDrainedLocked(std::int64_t nowMs) const
{
    return !hasReadyLocked() && (m_later.empty() || m_later.begin()->first.dueMs > nowMs);
}

bool DispatchQueue::takeNext(Entry &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_later.empty())
        promoteDueLocked(XClock::now());
    return popReadyLocked(out);
}

void DispatchQueue::sync(QObject *context, const Task &fn)
{
    if (isCurrent()) {
        if (fn)
            fn();
        return;
    }
    if (m_onMain && QThread::currentThread() == thread()) {
        syncInlineOnMain(context, fn);
        return;
    }
    if (context || fn) {
        syncOnce(context, fn);
        return;
    }
    // Tasks may post more tasks: repeat until a marker finds nothing due behind it. A worker
    // waiting with nothing due has nothing to drain: no marker makes the round trip to its
    // thread (tests drain every monitor's queue after each step), but the hand-overs addressed
    // to this thread still run, as in any wait, and may post to the queue again.
    for (;;) {
        HandOverHub::instance().serviceCurrentThread();
        if (isIdleWithNothingDue() || syncOnce(nullptr, fn))
            return;
    }
}

bool DispatchQueue::isIdleWithNothingDue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_idle || m_stopping)
        return false;
    // As the worker would on waking: what fell due (timed tasks planned again after the wall clock
    // moved) becomes ready, and the marker's round trip then runs it.
    promoteDueLocked(XClock::now());
    return !hasReadyLocked();
}

bool DispatchQueue::syncOnce(QObject *context, const Task &fn)
{
    auto state = std::make_shared<SyncState>();
    auto guard = std::make_shared<SyncGuard>(state);
    const Task *callable = &fn; // the caller waits, so borrowing is safe
    Entry marker{context, context, QString(), [this, guard, callable] {
                     if (*callable)
                         (*callable)();
                     std::lock_guard<std::mutex> lock(m_mutex);
                     guard->state->drainedWhenRun = isDrainedLocked(XClock::now());
                 }};
    marker.syncMarker = true;
    guard.reset();
    enqueue(std::move(marker), Placement::Back, false);
    HandOverHub::instance().waitUntil([&] { return state->done; });
    return state->drainedWhenRun || isStopping();
}

bool DispatchQueue::isStopping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

bool DispatchQueue::isIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_running && isDrainedLocked(XClock::now());
}

void DispatchQueue::syncInlineOnMain(QObject *context, const Task &fn)
{
    Entry entry;
    if (!context && !fn) {
        while (takeNext(entry)) {
            runEntry(entry);
            entry = Entry();
        }
        return;
    }
    std::size_t queued = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        promoteDueLocked(XClock::now());
        queued = readyCountLocked();
    }
    const QPointer<QObject> guard(context);
    for (std::size_t i = 0; i < queued && takeNext(entry); ++i) {
        runEntry(entry);
        entry = Entry();
    }
    if (fn && (!context || guard))
        fn();
}

void DispatchQueue::shutdown()
{
    std::array<std::deque<Entry>, kLaneCount> ready;
    std::map<DueKey, Entry> later;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
        ready.swap(m_lanes);
        later.swap(m_later);
        m_timedWaiting = 0;
        m_waitingByContext.clear();
    }
    m_wake.notify_all();
    for (std::deque<Entry> &lane : ready)
        lane.clear(); // dropped tasks release their captures (and cancel their hand-overs) here
    later.clear();
    XClock::removeTimeChangedListener(m_clockListener);
    if (m_onMain)
        return;

    {
        WorkerTable &table = workerTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        auto found = table.byThread.find(m_thread);
        if (found != table.byThread.end() && found->second.lock().get() == this)
            table.byThread.erase(found);
    }
    if (std::this_thread::get_id() == m_worker.get_id()) {
        // Destroyed from its own thread (a task, or a task's captures): the thread ends by itself.
        reapLater(std::move(m_worker));
        return;
    }
    HandOverHub &hub = HandOverHub::instance();
    hub.signal([this] {
        m_joiner = QThread::currentThread();
        return nullptr;
    });
    hub.waitUntil([this] { return m_finished; });
    m_worker.join();
}

void DispatchQueue::onTimeChanged()
{
    bool pumpNow = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clockMoved = true;
        if (m_onMain && !m_later.empty() && !m_pumpScheduled) {
            m_pumpScheduled = true;
            pumpNow = true;
        }
    }
    if (!m_onMain)
        m_wake.notify_one();
    if (pumpNow)
        schedulePump();
}

void DispatchQueue::schedulePump()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        static std::atomic<bool> warned{false};
        if (!warned.exchange(true))
            qWarning() << "[XDispatch] main queue used without an application object; tasks wait for sync()";
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pumpScheduled = false;
        return;
    }
    std::weak_ptr<DispatchQueue> weak = weak_from_this();
    const PostedCallOrdering::PostingScope posting;
    QMetaObject::invokeMethod(
        app,
        [weak] {
            PostedCallOrdering::afterDelivery();
            if (auto queue = weak.lock())
                queue->pump();
        },
        Qt::QueuedConnection);
}

void DispatchQueue::pump()
{
    std::size_t budget = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pumpScheduled = false;
        promoteDueLocked(XClock::now());
        budget = readyCountLocked();
    }
    // A task that spins a nested event loop must not have a second task start under it.
    if (!m_mainRunning) {
        // Only what was waiting when the pump started: events get their turn between batches.
        Entry entry;
        for (; budget > 0 && takeNext(entry); --budget) {
            runEntry(entry);
            entry = Entry();
        }
        bool more = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (hasReadyLocked() && !m_pumpScheduled) {
                m_pumpScheduled = true;
                more = true;
            }
        }
        if (more)
            schedulePump();
    }
    armTimer();
}

void DispatchQueue::armTimer()
{
    std::int64_t delayMs = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const XClock *clock = XClock::instance();
        if (!m_later.empty() && !clock->isManual()) {
            delayMs = std::clamp<std::int64_t>(m_later.begin()->first.dueMs - clock->nowMs(), 0, longestWaitLocked());
        }
    }
    if (delayMs < 0) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (!m_timer) {
        m_timer = new QTimer(QCoreApplication::instance());
        m_timer->setSingleShot(true);
        std::weak_ptr<DispatchQueue> weak = weak_from_this();
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [weak] {
            if (auto queue = weak.lock())
                queue->pump();
        });
    }
    m_timer->start(int(std::min<std::int64_t>(delayMs, INT_MAX)));
}
