/*
 * Paints a shape with a fill and a border, taking the path from outline() for both painting and
 * hit testing. onPaint() feeds the scene-graph node and paintShape() the child canvas, and
 * followRenderer() decides which of them shows, from the window's renderer and the drawn flag.
 * Changes to colour, join style, border or outline end in repaint(), which schedules both, so
 * callers need not know which is in use.
 */
#include "WrenSolidShape.h"

#include "WrenShapeCanvas.h"

#include <NanoBrush.h>
#include <NanoPainter.h>

#include <QPainter>
#include <QPen>
#include <QSGNode>

WrenSolidShape::WrenSolidShape(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new WrenSolidShapeBorder(this))
    , m_canvas(new WrenShapeCanvas(this, [this](QPainter *painter) { paintShape(painter); }))
{
    setFlag(ItemHasContents, true);
    connect(m_border, &WrenSolidShapeBorder::colorChanged, this, &WrenSolidShape::borderChanged);
    connect(m_border, &WrenSolidShapeBorder::widthChanged, this, &WrenSolidShape::borderChanged);
    // Called directly because the border's signals report later changes only, while the canvas
    // needs a margin for the starting width.
    borderChanged();
    // The base constructor has already taken the parent, and virtual calls made there cannot reach
    // this class's itemChange().
    followRenderer();
}

WrenSolidShape::~WrenSolidShape() = default;

void WrenSolidShape::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    repaint();
    Q_EMIT colorChanged();
}

void WrenSolidShape::setJoinStyle(Qt::PenJoinStyle style)
{
    if (m_joinStyle == style)
        return;
    m_joinStyle = style;
    repaint();
    Q_EMIT joinStyleChanged();
}

bool WrenSolidShape::contains(const QPointF &point) const
{
    const QPainterPath path = outline();
    // The tiny rectangle also catches points on the outline itself, which the plain point test may
    // leave out.
    return path.contains(point) || path.intersects(QRectF(point, QSizeF(0.0001, 0.0001)));
}

void WrenSolidShape::outlineChanged()
{
    repaint();
}

void WrenSolidShape::setShapeDrawn(bool drawn)
{
    m_shapeDrawn = drawn;
    // Goes through followRenderer() because hiding the shape must hide the canvas as well as drop
    // the node.
    followRenderer();
}

QSGNode *WrenSolidShape::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The old node belongs to this function, so returning null means deleting it first, or it
    // would leak.
    if (!m_shapeDrawn || m_softwareRendered || width() < 0 || height() < 0) {
        delete oldNode;
        return nullptr;
    }
    NanoPainter painter(this);
    onPaint(&painter);
    return painter.updatePaintNode(oldNode);
}

void WrenSolidShape::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        followRenderer();
}

void WrenSolidShape::onPaint(NanoPainter *painter)
{
    const QPainterPath path = outline();
    // Filled before the border is stroked, so that the inner half of the border lies on top;
    // paintShape() keeps the same order.
    if (hasVisibleFill()) {
        painter->beginPath(QStringLiteral("shape"));
        painter->setFillBrush(NanoBrush(m_color));
        painter->addPath(path);
        painter->fill();
    }
    if (hasVisibleBorder()) {
        painter->beginPath(QStringLiteral("border"));
        painter->setJoinStyle(m_joinStyle);
        painter->setStrokeWidth(m_border->width());
        painter->setStrokeBrush(NanoBrush(m_border->color()));
        painter->addPath(path);
        painter->stroke();
    }
}

void WrenSolidShape::borderChanged()
{
    // A centred stroke reaches half its width beyond the edge; one more pixel for antialiasing.
    m_canvas->setMargin(m_border->width() / 2 + 1);
    repaint();
}

void WrenSolidShape::repaint()
{
    m_canvas->update();
    update();
}

void WrenSolidShape::followRenderer()
{
    m_softwareRendered = WrenShapeCanvas::neededIn(window());
    m_canvas->setVisible(m_shapeDrawn && m_softwareRendered);
    update();
}

void WrenSolidShape::paintShape(QPainter *painter) const
{
    const QPainterPath path = outline();
    if (hasVisibleFill())
        painter->fillPath(path, m_color);
    if (hasVisibleBorder()) {
        QPen pen(m_border->color(), m_border->width());
        pen.setJoinStyle(m_joinStyle);
        painter->strokePath(path, pen);
    }
}

#include "moc_WrenSolidShape.cpp"
