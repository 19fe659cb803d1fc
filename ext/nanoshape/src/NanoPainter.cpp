#include "NanoPainter.h"

#include "NanoPaintNodes.h"
#include "NanoPainterPrivate.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

int toNvgCap(Qt::PenCapStyle style)
{
    switch (style) {
    case Qt::RoundCap:
        return NVG_ROUND;
    case Qt::SquareCap:
        return NVG_SQUARE;
    default:
        return NVG_BUTT;
    }
}

int toNvgJoin(Qt::PenJoinStyle style)
{
    switch (style) {
    case Qt::RoundJoin:
        return NVG_ROUND;
    case Qt::BevelJoin:
        return NVG_BEVEL;
    default:
        return NVG_MITER;
    }
}

} // namespace

NanoPainter::NanoPainter(QQuickItem *item, float pixelRatio)
    : d(std::make_unique<NanoPainterPrivate>(item, nullptr, pixelRatio, true))
{
}

NanoPainter::NanoPainter(QQuickItem *item, QSGNode *node, float pixelRatio)
    : d(std::make_unique<NanoPainterPrivate>(item, node, pixelRatio, false))
{
}

NanoPainter::~NanoPainter() = default;

void NanoPainter::reset()
{
    d->reset(nullptr, true);
}

void NanoPainter::reset(QSGNode *node)
{
    d->reset(node, false);
}

QSGNode *NanoPainter::updatePaintNode(QSGNode *node)
{
    QSGNode *root = d->endUpdate(node);
    d->reset(nullptr, true);
    return root;
}

float NanoPainter::itemPixelRatio() const
{
    return d->pixelRatio();
}

float NanoPainter::itemPixelRatio(QQuickItem *item)
{
    if (!item || !item->window())
        return 1.0f;
    double ratio = item->window()->effectiveDevicePixelRatio();
    for (QQuickItem *level = item; level; level = level->parentItem())
        ratio *= level->scale();
    return std::max(0.5f, float(ratio));
}

QTransform NanoPainter::transform() const
{
    return d->m_transform;
}

void NanoPainter::setTransform(const QTransform &transform)
{
    d->m_transform = transform;
    d->applyTransform();
}

void NanoPainter::resetTransform()
{
    d->m_transform.reset();
    nvgResetTransform(d->m_context);
}

NanoPainter::Composite NanoPainter::compositeOperation() const
{
    return d->m_compositeOperation;
}

void NanoPainter::setCompositeOperation(Composite operation)
{
    d->m_compositeOperation = operation;
    nvgGlobalCompositeOperation(d->m_context, operation);
}

double NanoPainter::miterLimit() const
{
    return d->m_miterLimit;
}

void NanoPainter::setMiterLimit(double limit)
{
    d->m_miterLimit = limit;
    nvgMiterLimit(d->m_context, float(limit));
}

Qt::PenCapStyle NanoPainter::capStyle() const
{
    return d->m_capStyle;
}

void NanoPainter::setCapStyle(Qt::PenCapStyle style)
{
    if (style == d->m_capStyle)
        return;
    d->m_capStyle = style;
    nvgLineCap(d->m_context, toNvgCap(style));
}

Qt::PenJoinStyle NanoPainter::joinStyle() const
{
    return d->m_joinStyle;
}

void NanoPainter::setJoinStyle(Qt::PenJoinStyle style)
{
    if (style == d->m_joinStyle)
        return;
    d->m_joinStyle = style;
    nvgLineJoin(d->m_context, toNvgJoin(style));
}

double NanoPainter::strokeWidth() const
{
    return d->m_strokeWidth;
}

void NanoPainter::setStrokeWidth(double width)
{
    d->m_strokeWidth = width;
    d->m_dashesChanged = true;
    nvgStrokeWidth(d->m_context, float(width));
}

QList<double> NanoPainter::dashPattern() const
{
    return d->m_dashPattern;
}

void NanoPainter::setDashPattern(const QList<double> &pattern)
{
    d->m_dashPattern = pattern;
    d->m_dashesChanged = true;
}

double NanoPainter::dashOffset() const
{
    return d->m_dashOffset;
}

void NanoPainter::setDashOffset(double offset)
{
    d->m_dashOffset = offset;
}

NanoBrush NanoPainter::strokeBrush() const
{
    return d->m_strokeBrush;
}

void NanoPainter::setStrokeBrush(const NanoBrush &brush)
{
    d->m_strokeBrush = brush;
    nvgStrokePaint(d->m_context, brush.paint());
}

NanoBrush NanoPainter::fillBrush() const
{
    return d->m_fillBrush;
}

void NanoPainter::setFillBrush(const NanoBrush &brush)
{
    d->m_fillBrush = brush;
    nvgFillPaint(d->m_context, brush.paint());
}

void NanoPainter::beginPath(const QString &name)
{
    d->beginPath(name);
}

void NanoPainter::moveTo(float x, float y)
{
    nvgMoveTo(d->m_context, x, y);
}

void NanoPainter::moveTo(const QPointF &point)
{
    moveTo(float(point.x()), float(point.y()));
}

void NanoPainter::lineTo(float x, float y)
{
    nvgLineTo(d->m_context, x, y);
}

void NanoPainter::lineTo(const QPointF &point)
{
    lineTo(float(point.x()), float(point.y()));
}

void NanoPainter::bezierTo(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    nvgBezierTo(d->m_context, c1x, c1y, c2x, c2y, x, y);
}

void NanoPainter::quadTo(float cx, float cy, float x, float y)
{
    nvgQuadTo(d->m_context, cx, cy, x, y);
}

void NanoPainter::closeSubpath()
{
    nvgClosePath(d->m_context);
}

void NanoPainter::addRect(float x, float y, float w, float h)
{
    nvgRect(d->m_context, x, y, w, h);
}

void NanoPainter::addRect(const QRectF &rect)
{
    addRect(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()));
}

void NanoPainter::addRoundedRect(const QRectF &rect, float radius)
{
    nvgRoundedRect(d->m_context, float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()),
                   radius);
}

void NanoPainter::addEllipse(float cx, float cy, float rx, float ry)
{
    nvgEllipse(d->m_context, cx, cy, rx, ry);
}

void NanoPainter::addCircle(float cx, float cy, float radius)
{
    nvgCircle(d->m_context, cx, cy, radius);
}

void NanoPainter::addArc(float cx, float cy, float radius, float startAngle, float endAngle, bool clockwise)
{
    nvgArc(d->m_context, cx, cy, radius, nvgDegToRad(startAngle), nvgDegToRad(endAngle),
           clockwise ? NVG_CW : NVG_CCW);
}

void NanoPainter::addPolygon(const QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    moveTo(polygon.first());
    for (qsizetype i = 1; i + 1 < polygon.size(); ++i)
        lineTo(polygon.at(i));
    if (polygon.last() == polygon.first())
        closeSubpath();
    else
        lineTo(polygon.last());
}

void NanoPainter::addPath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            moveTo(float(element.x), float(element.y));
        } else if (element.isLineTo()) {
            lineTo(float(element.x), float(element.y));
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element control = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            bezierTo(float(element.x), float(element.y), float(control.x), float(control.y), float(end.x),
                     float(end.y));
            i += 2;
        }
    }
}

void NanoPainter::asInverted()
{
    nvgPathWinding(d->m_context, NVG_HOLE);
}

void NanoPainter::fill()
{
    nvgFill(d->m_context);
}

void NanoPainter::stroke()
{
    if (d->m_dashesChanged) {
        d->m_dashesChanged = false;
        d->m_dashLengths.clear();
        for (double length : std::as_const(d->m_dashPattern))
            d->m_dashLengths.push_back(float(length * d->m_strokeWidth));
        nvgDashArray(d->m_context, d->m_dashLengths.data(), int(d->m_dashLengths.size()));
    }
    nvgDashOffset(d->m_context, float(d->m_dashOffset * d->m_strokeWidth));
    nvgStroke(d->m_context);
}

bool NanoPainter::updatePaintNodeStrokeBrush(QQuickItem *item, QSGNode *node, const QString &name,
                                             const NanoBrush &brush)
{
    return NanoPaintNodes::updatePaintNodeBrush(item, node, name + QStringLiteral("_stroke"), brush);
}

bool NanoPainter::updatePaintNodeFillBrush(QQuickItem *item, QSGNode *node, const QString &name,
                                           const NanoBrush &brush)
{
    return NanoPaintNodes::updatePaintNodeBrush(item, node, name + QStringLiteral("_fill"), brush);
}
