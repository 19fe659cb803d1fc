/*
 * While enabled, an event filter on the item's window sees Tab before the focused item does.
 * goRound lets Qt move the focus when the next stop is still inside, and otherwise wraps to the
 * first or last of stops(). stopBeside answers the same question for an item without moving
 * anything, using the nearest enabled fence above it.
 */
#include "VxTabFence.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

VxTabFence::VxTabFence(QObject *item)
    : QObject(item)
    , m_item(qobject_cast<QQuickItem *>(item))
{
    // The item may have no window yet, or move to another, so the filter has to follow it.
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &VxTabFence::watchWindow);
}

VxTabFence *VxTabFence::qmlAttachedProperties(QObject *item)
{
    return new VxTabFence(item);
}

void VxTabFence::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    watchWindow();
    Q_EMIT enabledChanged();
}

void VxTabFence::watchWindow()
{
    // A disabled fence wants no window, so this one path both installs and removes the filter.
    QQuickWindow *window = m_enabled && m_item ? m_item->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool VxTabFence::holds(const QQuickItem *item) const
{
    // Needs m_item set; callers see to that. isAncestorOf does not count the item itself, hence
    // the separate comparison.
    return item && (item == m_item || m_item->isAncestorOf(item));
}

QList<QQuickItem *> VxTabFence::stops() const
{
    QList<QQuickItem *> stops;
    if (!m_item)
        return stops;
    // The chain is circular: the walk ends on coming back to the fenced item, on leaving it, or on
    // a repeat, which would otherwise loop forever.
    for (QQuickItem *item = m_item->nextItemInFocusChain(true); item && item != m_item && holds(item)
         && !stops.contains(item); item = item->nextItemInFocusChain(true))
        stops.append(item);
    return stops;
}

QQuickItem *VxTabFence::stopBeside(bool forward) const
{
    if (!m_item)
        return nullptr;
    QQuickItem *next = m_item->nextItemInFocusChain(forward);
    for (QQuickItem *at = m_item->parentItem(); at; at = at->parentItem()) {
        // Passing false looks up an existing fence without creating one on every ancestor.
        const auto *fence = qobject_cast<VxTabFence *>(qmlAttachedPropertiesObject<VxTabFence>(at, false));
        if (!fence || !fence->isEnabled())
            continue;
        if (next && next != at && fence->holds(next))
            break;
        const QList<QQuickItem *> stops = fence->stops();
        next = stops.isEmpty() ? nullptr : forward ? stops.first() : stops.last();
        break;
    }
    // Coming round to the item itself means there is no other stop.
    return next == m_item ? nullptr : next;
}

bool VxTabFence::goRound(bool forward)
{
    QQuickItem *focused = m_window->activeFocusItem();
    if (!holds(focused))
        return false;
    QQuickItem *next = focused->nextItemInFocusChain(forward);
    if (next && next != m_item && holds(next))
        return false;
    const QList<QQuickItem *> stops = this->stops();
    // The Tab reasons make VxKeyboardFocus and VxFocusScroller treat this as a keyboard move.
    if (!stops.isEmpty())
        (forward ? stops.first() : stops.last())->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True swallows the key even when there are no stops, so the focus stays put rather than
    // leaving.
    return true;
}

bool VxTabFence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress && m_item && m_item->isVisible()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both forms go
            // backwards.
            if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
                return goRound(false);
            if (key->key() == Qt::Key_Tab)
                return goRound(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_VxTabFence.cpp"
