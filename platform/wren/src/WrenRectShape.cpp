/*
 * Specialises the solid shape for a plain rectangle that fills the item, with a direct bounds test
 * and direct painter calls in place of the general path work. outline() still supplies the path
 * for the base class's canvas painting.
 */
#include "WrenRectShape.h"

#include <NanoBrush.h>
#include <NanoPainter.h>

WrenRectShape::WrenRectShape(QQuickItem *parent)
    : WrenSolidShape(parent)
{
    // The outline depends on the item's size, so a resize has to schedule a repaint.
    connect(this, &QQuickItem::widthChanged, this, &WrenRectShape::outlineChanged);
    connect(this, &QQuickItem::heightChanged, this, &WrenRectShape::outlineChanged);
}

bool WrenRectShape::contains(const QPointF &point) const
{
    return point.x() >= 0 && point.y() >= 0 && point.x() <= width() && point.y() <= height();
}

QPainterPath WrenRectShape::outline() const
{
    QPainterPath path;
    path.addRect(QRectF(0, 0, width(), height()));
    return path;
}

void WrenRectShape::onPaint(NanoPainter *painter)
{
    const QRectF rect(0, 0, width(), height());
    // The fill goes first, since the centred border overlaps it by half its width.
    if (hasVisibleFill()) {
        painter->beginPath(QStringLiteral("rectangle"));
        painter->setFillBrush(NanoBrush(color()));
        painter->addRect(rect);
        painter->fill();
    }
    if (hasVisibleBorder()) {
        // A closed rectangle, so that every corner gets the join style, the first one included.
        painter->beginPath(QStringLiteral("rectangleBorder"));
        painter->setJoinStyle(joinStyle());
        painter->setStrokeWidth(strokeWidth());
        painter->setStrokeBrush(NanoBrush(strokeColor()));
        painter->addRect(rect);
        painter->stroke();
    }
}

#include "moc_WrenRectShape.cpp"
