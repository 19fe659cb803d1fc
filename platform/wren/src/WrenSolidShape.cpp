#include "WrenSolidShape.h"

#include "WrenShapeCanvas.h"

#include <QPainter>
#include <QPen>

WrenSolidShape::WrenSolidShape(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new WrenSolidShapeBorder(this))
    , m_canvas(new WrenShapeCanvas(this, [this](QPainter *painter) { paintShape(painter); }))
{
    connect(m_border, &WrenSolidShapeBorder::colorChanged, this, &WrenSolidShape::borderChanged);
    connect(m_border, &WrenSolidShapeBorder::widthChanged, this, &WrenSolidShape::borderChanged);
    borderChanged();
}

WrenSolidShape::~WrenSolidShape() = default;

void WrenSolidShape::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_canvas->update();
    Q_EMIT colorChanged();
}

void WrenSolidShape::setJoinStyle(Qt::PenJoinStyle style)
{
    if (m_joinStyle == style)
        return;
    m_joinStyle = style;
    m_canvas->update();
    Q_EMIT joinStyleChanged();
}

bool WrenSolidShape::contains(const QPointF &point) const
{
    const QPainterPath path = outline();
    return path.contains(point) || path.intersects(QRectF(point, QSizeF(0.0001, 0.0001)));
}

void WrenSolidShape::outlineChanged()
{
    m_canvas->update();
}

void WrenSolidShape::setShapeDrawn(bool drawn)
{
    m_canvas->setVisible(drawn);
}

void WrenSolidShape::borderChanged()
{
    // A centred stroke reaches half its width beyond the edge; one more pixel for antialiasing.
    m_canvas->setMargin(m_border->width() / 2 + 1);
    m_canvas->update();
}

void WrenSolidShape::paintShape(QPainter *painter) const
{
    const QPainterPath path = outline();
    if (m_color.alpha() > 0)
        painter->fillPath(path, m_color);
    if (m_border->width() > 0 && m_border->color().alpha() > 0) {
        QPen pen(m_border->color(), m_border->width());
        pen.setJoinStyle(m_joinStyle);
        painter->strokePath(path, pen);
    }
}
