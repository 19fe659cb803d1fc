/*
 * Draws a straight line between two points as a Qt Quick item, along one of two paths. Normally
 * updatePaintNode() has onPaint() build a scene-graph node; under the software renderer that node
 * is dropped and the child canvas calls paintLine() instead. The setters store their value and
 * schedule a repaint of both paths before they signal, and followRenderer() chooses the path again
 * when the item changes window.
 */
#include "WrenLineShape.h"

#include "WrenShapeCanvas.h"

#include <NanoBrush.h>
#include <NanoPainter.h>

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QSGNode>

#include <algorithm>
#include <cmath>

WrenLineShape::WrenLineShape(QQuickItem *parent)
    : QQuickItem(parent)
    , m_canvas(new WrenShapeCanvas(this, [this](QPainter *painter) { paintLine(painter); }))
{
    setFlag(ItemHasContents, true);
    // Passing the current value emits nothing but gives the canvas its margin, which otherwise
    // changes only with the width.
    setStrokeWidth(m_strokeWidth);
    followRenderer();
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
    repaint();
    Q_EMIT strokeColorChanged();
}

void WrenLineShape::setStrokeWidth(qreal width)
{
    const qreal clamped = std::max<qreal>(0.0, width);
    const bool changed = !qFuzzyCompare(m_strokeWidth + 1.0, clamped + 1.0);
    m_strokeWidth = clamped;
    m_canvas->setMargin(clamped / 2 + 1);
    repaint();
    if (changed)
        Q_EMIT strokeWidthChanged();
}

bool WrenLineShape::contains(const QPointF &point) const
{
    const QPointF a = localStart();
    const QPointF b = localEnd();
    const QPointF ab = b - a;
    const qreal lengthSquared = QPointF::dotProduct(ab, ab);
    // Projects the point on the segment and clamps to its ends. From (0,0) to (10,0), the point
    // (12,0) gives 120 / 100 = 1.2, clamped to 1, so it is 2 away from the nearest point and hits
    // only if the stroke is at least 4 wide. A zero-length line uses its start.
    const qreal t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return QLineF(point, nearest).length() <= std::max<qreal>(m_strokeWidth / 2, 0.5);
}

void WrenLineShape::coverLine()
{
    // The ends may come in any order: (10,5) to (4,5) gives the origin (4,5) and the size 6 by 0.
    m_origin = QPointF(std::min(m_start.x(), m_end.x()), std::min(m_start.y(), m_end.y()));
    setPosition(m_origin);
    setSize(QSizeF(std::abs(m_end.x() - m_start.x()), std::abs(m_end.y() - m_start.y())));
    repaint();
}

QSGNode *WrenLineShape::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_softwareRendered) {
        delete oldNode;
        return nullptr;
    }
    NanoPainter painter(this);
    onPaint(&painter);
    return painter.updatePaintNode(oldNode);
}

void WrenLineShape::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        followRenderer();
}

void WrenLineShape::onPaint(NanoPainter *painter)
{
    if (!hasVisibleStroke())
        return;
    painter->beginPath(QStringLiteral("line"));
    painter->setStrokeWidth(m_strokeWidth);
    painter->setStrokeBrush(NanoBrush(m_strokeColor));
    painter->moveTo(localStart());
    painter->lineTo(localEnd());
    painter->stroke();
}

void WrenLineShape::repaint()
{
    m_canvas->update();
    update();
}

void WrenLineShape::followRenderer()
{
    m_softwareRendered = WrenShapeCanvas::neededIn(window());
    m_canvas->setVisible(m_softwareRendered);
    update();
}

void WrenLineShape::paintLine(QPainter *painter) const
{
    if (!hasVisibleStroke())
        return;
    QPen pen(m_strokeColor, m_strokeWidth);
    // Ends the stroke exactly at the end points; QPen's default square cap would add half the
    // width at each.
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(localStart(), localEnd());
}

#include "moc_WrenLineShape.cpp"
