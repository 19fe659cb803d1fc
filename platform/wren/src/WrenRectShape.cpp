#include "WrenRectShape.h"

WrenRectShape::WrenRectShape(QQuickItem *parent)
    : WrenSolidShape(parent)
{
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
