/*
 * Counts a window's UpdateRequest events through an event filter that lets them pass on; with a
 * null window the count stays zero.
 */
#include "UpdateRequestCounter.h"

#include <QEvent>

UpdateRequestCounter::UpdateRequestCounter(QWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    if (window)
        window->installEventFilter(this);
}

bool UpdateRequestCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        ++m_count;
    return QObject::eventFilter(watched, event);
}

#include "moc_UpdateRequestCounter.cpp"
