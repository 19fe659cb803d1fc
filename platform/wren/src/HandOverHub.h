#pragma once

#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

class QObject;
class QThread;

/**
 * The meeting point of threads that wait for each other.
 *
 * A hand-over is a function that must run on the thread of its owner object while the
 * caller blocks. Every blocking wait of the library (a queue's sync(), its shutdown, a
 * hand-over's own wait) goes through waitUntil(), which runs the hand-overs addressed
 * to the waiting thread while it waits, one at a time, so that a wait nested inside a
 * hand-over still services the others: two threads can never wait for each other's
 * hand-over forever.
 *
 * Each waiting thread sleeps on a condition variable of its own; a change wakes only the
 * thread it concerns (the hand-over's target or caller, a sync's waiter), never every
 * queue of every monitor.
 *
 * An owner whose destruction has begun is closed: its waiting hand-overs are cancelled and
 * later ones are cancelled at once, until the object is gone.
 */
class HandOverHub
{
public:
    struct HandOver
    {
        enum class State {
            Pending,
            Running,
            Done,
            Cancelled
        };

        HandOver(QObject *owner, const std::function<void()> *fn);

        QPointer<QObject> owner;
        const QObject *ownerId = nullptr;
        QThread *target = nullptr;
        /** The thread that waits for the outcome. */
        QThread *caller = nullptr;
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
        explicit Ticket(HandOverPtr handOver)
            : m_handOver(std::move(handOver))
        {
        }
        ~Ticket();
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;

        void run() const;

    private:
        HandOverPtr m_handOver;
    };

    static HandOverHub &instance();

    /**
     * Makes `handOver` visible to waits of its target thread and wakes that thread. A hand-over
     * to a closed owner is cancelled instead; returns whether it was published.
     */
    bool publish(const HandOverPtr &handOver);
    /** Runs `handOver` on the calling (target) thread unless it already ran or was cancelled. */
    void run(const HandOverPtr &handOver);
    /** Cancels `handOver` if it has not started. */
    void cancel(const HandOverPtr &handOver);
    /**
     * Closes `owner`: cancels the hand-overs waiting for it and refuses later ones until the
     * object is destroyed. Returns how many were cancelled.
     */
    int close(QObject *owner);
    /** True while `owner` is closed (its destruction has begun). */
    bool isClosed(const QObject *owner);
    /** True while a hand-over to `owner` waits. */
    bool hasPendingFor(const QObject *owner);
    /** Runs the hand-overs waiting for the calling thread. */
    void serviceCurrentThread();

    /** Blocks until `done()` (evaluated under the hub's lock) holds, servicing hand-overs meanwhile. */
    void waitUntil(const std::function<bool()> &done);
    /**
     * Runs `change` under the hub's lock and wakes the thread it returns (none for null):
     * the one whose waitUntil() condition it may have made true.
     */
    void signal(const std::function<QThread *()> &change);

private:
    HandOverHub() = default;

    void dropFromPendingLocked(const HandOverPtr &handOver);
    /** Takes the oldest hand-over waiting for `thread`; null when none. */
    HandOverPtr takePendingLocked(QThread *thread);
    void wakeLocked(QThread *thread);

    std::mutex m_mutex;
    std::unordered_map<QThread *, std::deque<HandOverPtr>> m_pending;
    /** The condition variable each thread sleeps on while it waits. */
    std::unordered_map<QThread *, std::condition_variable *> m_sleepers;
    std::unordered_set<const QObject *> m_closed;
};
