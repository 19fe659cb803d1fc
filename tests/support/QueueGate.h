#pragma once

#include <QPointer>
#include <QSemaphore>

class QObject;
class XDispatch;

/**
 * Keeps a queue busy so that requests posted meanwhile pile up (and coalesce) behind it, as
 * they do behind a slow bus transaction. hold() returns once the queue sits in the gate;
 * release() lets it go on. A gate still held when destroyed opens itself.
 */
class QueueGate
{
public:
    QueueGate() = default;
    ~QueueGate();
    QueueGate(const QueueGate &) = delete;
    QueueGate &operator=(const QueueGate &) = delete;

    /** Blocks `queue` with a task of `context` until release(); nothing when already held. */
    void hold(XDispatch *queue, QObject *context);
    /** Lets the held queue run on; nothing when not held. Does not wait for it. */
    void release();
    bool isHeld() const { return m_held; }

private:
    QSemaphore m_entered;
    QSemaphore m_open;
    bool m_held = false;
};
