/*
 * Watches focus events and, when the focus came by keyboard, climbs from the focused item through
 * its parents and scrolls each flickable whose content holds it. Positions and limits are read and
 * written as named properties, so one routine serves both axes. The event is only observed and
 * still reaches its receiver.
 */
#include "VxFocusScroller.h"

#include "VxKeyboardFocus.h"

#include <QFocusEvent>
#include <QQuickItem>

#include <algorithm>

namespace {
// Room around the item for its focus ring, which may be drawn just outside it.
constexpr qreal RingRoom = 4;

struct Axis
{
    const char *position;
    const char *contentSize;
    const char *origin;
    const char *leadingMargin;
    const char *trailingMargin;
};
constexpr Axis Vertical{"contentY", "contentHeight", "originY", "topMargin", "bottomMargin"};
constexpr Axis Horizontal{"contentX", "contentWidth", "originX", "leftMargin", "rightMargin"};

qreal number(const QObject *object, const char *name)
{
    return object->property(name).toReal();
}

/** Scrolls `flickable` along `axis` so that [start, start + length) of its content shows. */
void showSpan(QObject *flickable, const Axis &axis, qreal viewLength, qreal start, qreal length)
{
    const qreal current = number(flickable, axis.position);
    // Keeps the position if the span already shows. With a view of 100 at 0, a span at 150 of
    // length 40 gives min(150, 90) = 90; length 120 gives min(150, 170) = 150, so the start wins.
    qreal wanted = current;
    if (start < current)
        wanted = start;
    else if (start + length > current + viewLength)
        wanted = std::min(start, start + length - viewLength);
    const qreal first = number(flickable, axis.origin) - number(flickable, axis.leadingMargin);
    // Content shorter than the view would put last before first, which std::clamp does not allow.
    const qreal last = std::max(first, number(flickable, axis.origin) + number(flickable, axis.contentSize)
                                           + number(flickable, axis.trailingMargin) - viewLength);
    wanted = std::clamp(wanted, first, last);
    // qFuzzyCompare is relative and does not work against zero, hence the + 1 on both sides.
    if (!qFuzzyCompare(wanted + 1, current + 1))
        flickable->setProperty(axis.position, wanted);
}
} // namespace

VxFocusScroller::VxFocusScroller(QObject *parent)
    : QObject(parent)
{
}

void VxFocusScroller::showInScrollingAreas(QQuickItem *item)
{
    for (QQuickItem *area = item ? item->parentItem() : nullptr; area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        auto *content = area->property("contentItem").value<QQuickItem *>();
        if (!content || !content->isAncestorOf(item))
            continue;
        // Mapped afresh for each area, so an outer one aims at where the inner scroll has left the
        // item.
        const QRectF shown = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                                 .adjusted(-RingRoom, -RingRoom, RingRoom, RingRoom);
        showSpan(area, Vertical, area->height(), shown.y(), shown.height());
        showSpan(area, Horizontal, area->width(), shown.x(), shown.width());
    }
}

bool VxFocusScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn
        && VxKeyboardFocus::isKeyboardReason(static_cast<QFocusEvent *>(event)->reason())) {
        if (auto *item = qobject_cast<QQuickItem *>(watched))
            showInScrollingAreas(item);
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_VxFocusScroller.cpp"
