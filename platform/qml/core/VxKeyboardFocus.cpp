/*
 * Filters the events of the item it is attached to and turns the reason of each FocusIn into one
 * flag. FocusOut is not looked at, so the flag keeps its value after the focus has gone.
 */
#include "VxKeyboardFocus.h"

#include <QFocusEvent>

VxKeyboardFocus::VxKeyboardFocus(QObject *item)
    : QObject(item)
{
    if (item)
        item->installEventFilter(this);
}

VxKeyboardFocus *VxKeyboardFocus::qmlAttachedProperties(QObject *item)
{
    // The item becomes the parent, so it owns the attached object and deletes it.
    return new VxKeyboardFocus(item);
}

bool VxKeyboardFocus::isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool VxKeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The window coming back to the front returns the focus the item had: it came as it came.
        if (reason != Qt::ActiveWindowFocusReason) {
            const bool byKeyboard = isKeyboardReason(reason);
            // Notifies only on a real change, so moving by Tab twice signals once.
            if (byKeyboard != m_byKeyboard) {
                m_byKeyboard = byKeyboard;
                Q_EMIT byKeyboardChanged();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_VxKeyboardFocus.cpp"
