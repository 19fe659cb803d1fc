/*
 * Watches one window as an event filter and passes each key press, reduced to its key and four
 * modifiers, to the VxPlatformNotifications singleton, counting as it goes.
 */
#include "HostKeyForwarder.h"

#include <VxPlatformNotifications.h>

#include <QKeyEvent>

HostKeyForwarder::HostKeyForwarder(QObject *window, QObject *parent)
    : QObject(parent)
{
    if (window)
        window->installEventFilter(this);
}

bool HostKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keypad and group-switch bits are no part of a combination the user can assign.
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        VxPlatformNotifications::instance()->pressKey(QKeyCombination(modifiers, Qt::Key(key->key())),
                                                      key->isAutoRepeat());
        // Auto-repeated presses count too, so holding a key down raises the number.
        ++m_forwarded;
    }
    // The base filter returns false, which lets the window handle the key as usual.
    return QObject::eventFilter(watched, event);
}

#include "moc_HostKeyForwarder.cpp"
