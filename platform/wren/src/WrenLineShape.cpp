#include "WrenLineShape.h"

#include "WrenShapeCanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

WrenLineShape::WrenLineShape(QQuickItem *parent)
    : QQuickItem(parent)
    , m_canvas(new WrenShapeCanvas(this, [this](QPainter *painter) { paintLine(painter); }))
{
    setStrokeWidth(m_strokeWidth);
}

WrenLineShape::~WrenLineShape() = default;

void WrenLineShape::setStartPoint(const QPointF &point)
{
    if (m_start == point)
        return;
    m_start = point;
    coverLine();
    Q_EMIT startPointChanged();
}

void WrenLineShape::setEndPoint(const QPointF &point)
{
    if (m_end == point)
        return;
    m_end = point;
    coverLine();
    Q_EMIT endPointChanged();
}

void WrenLineShape::setStrokeColor(const QColor &color)
{
    if (m_strokeColor == color)
        return;
    m_strokeColor = color;
    m_canvas->update();
    Q_EMIT strokeColorChanged();
}

void WrenLineShape::setStrokeWidth(qreal width)
{
    const qreal clamped = std::max<qreal>(0.0, width);
    const bool changed = !qFuzzyCompare(m_strokeWidth + 1.0, clamped + 1.0);
    m_strokeWidth = clamped;
    m_canvas->setMargin(clamped / 2 + 1);
    m_canvas->update();
    if (changed)
        Q_EMIT strokeWidthChanged();
}

bool WrenLineShape::contains(const QPointF &point) const
{
    const QPointF a = localStart();
    const QPointF b = localEnd();
    const QPointF ab = b - a;
    const qreal lengthSquared = QPointF::dotProduct(ab, ab);
    const qreal t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return QLineF(point, nearest).length() <= std::max<qreal>(m_strokeWidth / 2, 0.5);
}

void WrenLineShape::coverLine()
{
    m_origin = QPointF(std::min(m_start.x(), m_end.x()), std::min(m_start.y(), m_end.y()));
    setPosition(m_origin);
    setSize(QSizeF(std::abs(m_end.x() - m_start.x()), std::abs(m_end.y() - m_start.y())));
    m_canvas->update();
}

void WrenLineShape::paintLine(QPainter *painter) const
{
    if (m_strokeWidth <= 0 || m_strokeColor.alpha() == 0)
        return;
    QPen pen(m_strokeColor, m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(localStart(), localEnd());
}
