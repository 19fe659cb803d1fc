/*
 * Lets a thread block on work that another thread must do, without the two deadlocking. A
 * published hand-over sits in its target's list until a wait there takes it or its ticket runs it;
 * whichever comes first moves it out of Pending, so the function runs at most once, outside the
 * lock. One mutex guards the states, the pending lists, the closed owners and the table of
 * sleepers, and the methods ending in Locked expect it to be held.
 */
#include "HandOverHub.h"

#include <QThread>

#include <algorithm>

namespace {

/** What the calling thread sleeps on in waitUntil(); nested waits of one thread share it. */
struct SleeperSlot
{
    std::condition_variable wake;
    // Only the outermost wait registers and unregisters the slot; otherwise a nested wait that
    // ends would leave the outer one with no way to be woken.
    int depth = 0;
};

thread_local SleeperSlot t_sleeper;

} // namespace

// Reads the owner's thread once, on the caller's thread, so that later steps find the right list
// without touching the owner. The plain address in ownerId still allows comparison after the
// QPointer has gone null.
HandOverHub::HandOver::HandOver(QObject *ownerObject, const std::function<void()> *function)
    : owner(ownerObject)
    , ownerId(ownerObject)
    , target(ownerObject->thread())
    , caller(QThread::currentThread())
    , fn(function)
{
}

HandOverHub::Ticket::~Ticket()
{
    HandOverHub::instance().cancel(m_handOver);
}

void HandOverHub::Ticket::run() const
{
    HandOverHub::instance().run(m_handOver);
}

HandOverHub &HandOverHub::instance()
{
    // Never destroyed: worker threads may still wait on it while statics go away.
    static HandOverHub *hub = new HandOverHub;
    return *hub;
}

bool HandOverHub::publish(const HandOverPtr &handOver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (handOver->state != HandOver::State::Pending)
        return false; // its carrier ran or was dropped already
    // The owner may have been closed since the hand-over was created, so this is checked under the
    // lock that close() takes. Waking the caller lets its wait end as Cancelled.
    if (m_closed.count(handOver->ownerId)) {
        handOver->state = HandOver::State::Cancelled;
        wakeLocked(handOver->caller);
        return false;
    }
    m_pending[handOver->target].push_back(handOver);
    wakeLocked(handOver->target);
    return true;
}

void HandOverHub::run(const HandOverPtr &handOver)
{
    bool runIt = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (handOver->state != HandOver::State::Pending)
            return;
        // When the ticket gets here first, the published copy may still be listed; left there, it
        // would be taken later for nothing.
        dropFromPendingLocked(handOver);
        // Checked on the owner's own thread, so the answer cannot change under us.
        runIt = !handOver->owner.isNull() && !m_closed.count(handOver->ownerId);
        handOver->state = runIt ? HandOver::State::Running : HandOver::State::Cancelled;
        if (!runIt)
            wakeLocked(handOver->caller);
    }
    // The lock is released by now, so the function may itself wait, publish or close; the mutex is
    // not recursive.
    if (!runIt)
        return;
    (*handOver->fn)();
    // The state changes under the lock that the caller holds while testing it, so the wake-up
    // cannot fall between its test and its sleep.
    signal([&] {
        handOver->state = HandOver::State::Done;
        return handOver->caller;
    });
}

void HandOverHub::cancel(const HandOverPtr &handOver)
{
    // A Running hand-over is left alone: its caller has to keep the borrowed function alive until
    // Done.
    signal([&]() -> QThread * {
        if (handOver->state != HandOver::State::Pending)
            return nullptr;
        handOver->state = HandOver::State::Cancelled;
        dropFromPendingLocked(handOver);
        return handOver->caller;
    });
}

int HandOverHub::close(QObject *owner)
{
    if (!owner)
        return 0;
    int cancelled = 0;
    bool newlyClosed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is false when the owner was closed before, so repeated calls add just one
        // destroyed connection.
        newlyClosed = m_closed.insert(owner).second;
        auto list = m_pending.find(owner->thread());
        if (list != m_pending.end()) {
            auto &queue = list->second;
            for (const HandOverPtr &handOver : queue) {
                if (handOver->ownerId == owner && handOver->state == HandOver::State::Pending) {
                    handOver->state = HandOver::State::Cancelled;
                    wakeLocked(handOver->caller);
                    ++cancelled;
                }
            }
            queue.erase(std::remove_if(queue.begin(), queue.end(),
                                       [](const HandOverPtr &h) { return h->state != HandOver::State::Pending; }),
                        queue.end());
        }
    }
    if (newlyClosed) {
        // Reopened once the object is gone, so that a new object at the same address starts open.
        QObject::connect(owner, &QObject::destroyed, [this, owner] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closed.erase(owner);
        });
    }
    return cancelled;
}

bool HandOverHub::isClosed(const QObject *owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed.count(owner) > 0;
}

bool HandOverHub::hasPendingFor(const QObject *owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto list = m_pending.find(owner->thread());
    if (list == m_pending.end())
        return false;
    return std::any_of(list->second.begin(), list->second.end(), [owner](const HandOverPtr &handOver) {
        return handOver->ownerId == owner && handOver->state == HandOver::State::Pending;
    });
}

void HandOverHub::serviceCurrentThread()
{
    QThread *self = QThread::currentThread();
    for (;;) {
        HandOverPtr next;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            next = takePendingLocked(self);
        }
        if (!next)
            return;
        // One at a time: a wait nested in this hand-over still sees the ones behind it.
        run(next);
    }
}

void HandOverHub::waitUntil(const std::function<bool()> &done)
{
    QThread *self = QThread::currentThread();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (t_sleeper.depth++ == 0)
        m_sleepers[self] = &t_sleeper.wake;
    // Tested again after each hand-over, because a wait nested in it may have used up the wake-up
    // meant for this one.
    while (!done()) {
        if (HandOverPtr next = takePendingLocked(self)) {
            // Taken off the list here and run outside the lock; run() sees it still pending.
            lock.unlock();
            run(next);
            lock.lock();
            continue;
        }
        t_sleeper.wake.wait(lock);
    }
    if (--t_sleeper.depth == 0)
        m_sleepers.erase(self);
}

void HandOverHub::signal(const std::function<QThread *()> &change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    wakeLocked(change());
}

void HandOverHub::wakeLocked(QThread *thread)
{
    if (!thread)
        return;
    auto sleeper = m_sleepers.find(thread);
    // Each condition variable belongs to one thread, so notify_one() is enough. A thread without
    // an entry is not waiting and tests its condition before it ever sleeps.
    if (sleeper != m_sleepers.end())
        sleeper->second->notify_one();
}

HandOverHub::HandOverPtr HandOverHub::takePendingLocked(QThread *thread)
{
    auto list = m_pending.find(thread);
    if (list == m_pending.end() || list->second.empty())
        return nullptr;
    HandOverPtr next = std::move(list->second.front());
    list->second.pop_front();
    return next;
}

void HandOverHub::dropFromPendingLocked(const HandOverPtr &handOver)
{
    auto list = m_pending.find(handOver->target);
    if (list == m_pending.end())
        return;
    auto &queue = list->second;
    queue.erase(std::remove(queue.begin(), queue.end(), handOver), queue.end());
}
