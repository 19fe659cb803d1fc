#include "HandOverHub.h"

#include <QThread>

#include <algorithm>

HandOverHub::HandOver::HandOver(QObject *ownerObject, const std::function<void()> *function)
    : owner(ownerObject)
    , ownerId(ownerObject)
    , target(ownerObject->thread())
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

void HandOverHub::publish(const HandOverPtr &handOver)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (handOver->state != HandOver::State::Pending)
            return; // its event ran or was dropped already
        m_pending[handOver->target].push_back(handOver);
    }
    m_wake.notify_all();
}

void HandOverHub::run(const HandOverPtr &handOver)
{
    bool ownerAlive = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (handOver->state != HandOver::State::Pending)
            return;
        dropFromPending(handOver);
        // Checked on the owner's own thread, so the answer cannot change under us.
        ownerAlive = !handOver->owner.isNull();
        handOver->state = ownerAlive ? HandOver::State::Running : HandOver::State::Cancelled;
    }
    if (ownerAlive)
        (*handOver->fn)();
    signal([&] {
        if (handOver->state == HandOver::State::Running)
            handOver->state = HandOver::State::Done;
    });
}

void HandOverHub::cancel(const HandOverPtr &handOver)
{
    signal([&] {
        if (handOver->state != HandOver::State::Pending)
            return;
        handOver->state = HandOver::State::Cancelled;
        dropFromPending(handOver);
    });
}

int HandOverHub::cancelFor(const QObject *owner)
{
    if (!owner)
        return 0;
    int cancelled = 0;
    signal([&] {
        auto list = m_pending.find(owner->thread());
        if (list == m_pending.end())
            return;
        auto &queue = list->second;
        for (const HandOverPtr &handOver : queue) {
            if (handOver->ownerId == owner && handOver->state == HandOver::State::Pending) {
                handOver->state = HandOver::State::Cancelled;
                ++cancelled;
            }
        }
        queue.erase(std::remove_if(queue.begin(), queue.end(),
                                   [](const HandOverPtr &h) { return h->state != HandOver::State::Pending; }),
                    queue.end());
    });
    return cancelled;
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
    std::deque<HandOverPtr> due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto list = m_pending.find(QThread::currentThread());
        if (list == m_pending.end() || list->second.empty())
            return;
        due.swap(list->second);
    }
    for (const HandOverPtr &handOver : due)
        run(handOver);
}

void HandOverHub::waitUntil(const std::function<bool()> &done)
{
    QThread *self = QThread::currentThread();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!done()) {
        auto list = m_pending.find(self);
        if (list != m_pending.end() && !list->second.empty()) {
            lock.unlock();
            serviceCurrentThread();
            lock.lock();
            continue;
        }
        m_wake.wait(lock);
    }
}

void HandOverHub::signal(const std::function<void()> &change)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change();
    }
    m_wake.notify_all();
}

void HandOverHub::dropFromPending(const HandOverPtr &handOver)
{
    auto list = m_pending.find(handOver->target);
    if (list == m_pending.end())
        return;
    auto &queue = list->second;
    queue.erase(std::remove(queue.begin(), queue.end(), handOver), queue.end());
}
