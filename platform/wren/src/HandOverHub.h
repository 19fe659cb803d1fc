#pragma once

#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

class QObject;
class QThread;

/**
 * The meeting point of threads that wait for each other.
 *
 * A hand-over is a function that must run on the thread of its owner object while the
 * caller blocks. Every blocking wait of the library (a queue's sync(), its shutdown, a
 * hand-over's own wait) goes through waitUntil(), which runs the hand-overs addressed
 * to the waiting thread while it waits: two threads can therefore never wait for each
 * other's hand-over forever.
 *
 * One mutex and one condition variable serve every wait; waits are rare next to
 * postings, so simplicity wins over finer locking.
 */
class HandOverHub
{
public:
    struct HandOver
    {
        enum class State { Pending, Running, Done, Cancelled };

        HandOver(QObject *owner, const std::function<void()> *fn);

        QPointer<QObject> owner;
        const QObject *ownerId = nullptr;
        QThread *target = nullptr;
        /** Borrowed from the waiting caller, which outlives every use of it. */
        const std::function<void()> *fn = nullptr;
        State state = State::Pending;
    };
    using HandOverPtr = std::shared_ptr<HandOver>;

    /**
     * Cancels its hand-over when the last copy goes away before it ran: the posted event
     * or queue task that carries it was dropped, typically because the owner died.
     */
    class Ticket
    {
    public:
        explicit Ticket(HandOverPtr handOver) : m_handOver(std::move(handOver)) {}
        ~Ticket();
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;

        void run() const;

    private:
        HandOverPtr m_handOver;
    };

    static HandOverHub &instance();

    /** Makes `handOver` visible to waits of its target thread and wakes them. */
    void publish(const HandOverPtr &handOver);
    /** Runs `handOver` on the calling (target) thread unless it already ran or was cancelled. */
    void run(const HandOverPtr &handOver);
    /** Cancels `handOver` if it has not started. */
    void cancel(const HandOverPtr &handOver);
    /** Cancels the hand-overs waiting for `owner`, for example because it is being torn down. */
    int cancelFor(const QObject *owner);
    /** True while a hand-over to `owner` waits. */
    bool hasPendingFor(const QObject *owner);
    /** Runs the hand-overs waiting for the calling thread. */
    void serviceCurrentThread();

    /** Blocks until `done()` (evaluated under the hub's lock) holds, servicing hand-overs meanwhile. */
    void waitUntil(const std::function<bool()> &done);
    /** Runs `change` under the hub's lock and wakes every waiter. */
    void signal(const std::function<void()> &change);

private:
    HandOverHub() = default;

    void dropFromPending(const HandOverPtr &handOver);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::unordered_map<QThread *, std::deque<HandOverPtr>> m_pending;
};
