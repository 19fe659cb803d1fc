/*
 * Parks a queue inside a posted task: one semaphore reports that the task has started, the other
 * keeps it waiting until release().
 */
#include "QueueGate.h"

#include <XDispatch.h>

QueueGate::~QueueGate()
{
    release();
}

void QueueGate::hold(XDispatch *queue, QObject *context)
{
    if (m_held || !queue)
        return;
    m_held = true;
    queue->post(context, QStringLiteral("QueueGate.hold"), [this] {
        m_entered.release();
        m_open.acquire();
    });
    m_entered.acquire();
}

void QueueGate::release()
{
    if (!m_held)
        return;
    m_held = false;
    m_open.release();
}
