/*
 * Forwards drawing calls to the NanoVG context of the private object, converting Qt types and
 * keeping a copy of the state for the getters and the render callbacks. Built without a node, the
 * painter records fills and strokes and turns them into nodes in updatePaintNode(); built with
 * one, it writes to that node's children as each fill() or stroke() runs. Brushes, width and
 * composite operation must be set before the fill() or stroke() that uses them. updatePaintNode()
 * gives the root away and leaves the painter recording again.
 */
#include "NanoPainter.h"

#include "NanoPaintNodes.h"
#include "NanoPainterPrivate.h"

#include <QtCore/QDebug>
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

// Qt::SvgMiterJoin has no counterpart here and falls to the default, the same mitre as
// Qt::MiterJoin.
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

// A skew of 45 degrees gives a factor of 1, so x moves by one unit for each unit of y. The factor
// grows without bound towards 90 degrees.
double shearOfSkew(double degrees)
{
    return std::tan(degrees * M_PI / 180.0);
}

// An empty pattern passes, since all_of holds for no elements; it then yields no dash lengths at
// all. Infinite and NaN lengths fail.
bool isDrawablePattern(const QList<double> &pattern)
{
    return std::all_of(pattern.cbegin(), pattern.cend(),
                       [](double length) { return std::isfinite(length) && length > 0.0; });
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

// The node passed in may be deleted or replaced on the way, so the caller must go on with the
// returned pointer. The reset afterwards restores default pen, brushes and transform for the next
// round.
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

// Multiplies the window's ratio by the scale of the item and of its ancestors, with 0.5 as the
// floor. A ratio of 2 with scales 0.5 and 0.4 gives 0.4, which is raised to 0.5; without a window
// the answer is 1.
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

// Both copies of the transform become the identity, so applyTransform() is not needed.
void NanoPainter::resetTransform()
{
    d->m_transform.reset();
    nvgResetTransform(d->m_context);
}

// The pre forms act on a point before the transform already set. With a scale of 2 in force,
// preTranslate(10, 0) takes x = 0 to (0 + 10) * 2 = 20.
void NanoPainter::preTranslate(double dx, double dy)
{
    d->m_transform.translate(dx, dy);
    d->applyTransform();
}

void NanoPainter::preScale(double sx, double sy)
{
    d->m_transform.scale(sx, sy);
    d->applyTransform();
}

void NanoPainter::preRotate(double degrees)
{
    d->m_transform.rotate(degrees, Qt::ZAxis);
    d->applyTransform();
}

void NanoPainter::preSkewX(double degrees)
{
    preShear(shearOfSkew(degrees), 0.0);
}

void NanoPainter::preSKewY(double degrees)
{
    preShear(0.0, shearOfSkew(degrees));
}

void NanoPainter::preShear(double sh, double sv)
{
    d->m_transform.shear(sh, sv);
    d->applyTransform();
}

// The post forms multiply from the other side and act on the result of the transform already set.
// With a scale of 2 in force, postTranslate(10, 0) takes x = 0 to 0 * 2 + 10 = 10.
void NanoPainter::postTranslate(double dx, double dy)
{
    d->m_transform *= QTransform::fromTranslate(dx, dy);
    d->applyTransform();
}

void NanoPainter::postRotate(double degrees)
{
    d->m_transform *= QTransform().rotate(degrees, Qt::ZAxis);
    d->applyTransform();
}

void NanoPainter::postScale(double sx, double sy)
{
    d->m_transform *= QTransform::fromScale(sx, sy);
    d->applyTransform();
}

void NanoPainter::postSkewX(double degrees)
{
    postShear(shearOfSkew(degrees), 0.0);
}

void NanoPainter::postSKewY(double degrees)
{
    postShear(0.0, shearOfSkew(degrees));
}

void NanoPainter::postShear(double sh, double sv)
{
    d->m_transform *= QTransform().shear(sh, sv);
    d->applyTransform();
}

NanoPainter::Composite NanoPainter::compositeOperation() const
{
    return d->m_compositeOperation;
}

// The render callbacks ignore the blend state that the core passes them, so the stored copy is the
// one that reaches the material.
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

// The early return relies on the stored style matching the core's. reset() keeps that true by
// restoring the default here whenever a new frame restores it there.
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

// Dash lengths are multiples of the stroke width, so a new width makes the lengths last given to
// the core stale.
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

// A pattern that cannot be drawn is still stored, and dashPattern() returns it unchanged; stroke()
// is where it becomes an empty dash array.
void NanoPainter::setDashPattern(const QList<double> &pattern)
{
    if (!isDrawablePattern(pattern))
        qWarning() << "[nanoshape] a dash pattern with a length that is not a positive number is drawn solid:"
                   << pattern;
    d->m_dashPattern = pattern;
    d->m_dashesChanged = true;
}

double NanoPainter::dashOffset() const
{
    return d->m_dashOffset;
}

// No change flag is needed, because stroke() passes the offset on each time.
void NanoPainter::setDashOffset(double offset)
{
    d->m_dashOffset = offset;
}

NanoBrush NanoPainter::strokeBrush() const
{
    return d->m_strokeBrush;
}

// The core gets only the paint. The stored brush is kept as well because its image is read when
// the stroke is rendered.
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

// The name is the stem for the materials of the fills and strokes that follow, and the key by
// which they can be recoloured later.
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

void NanoPainter::bezierTo(const QPointF &control1, const QPointF &control2, const QPointF &end)
{
    bezierTo(float(control1.x()), float(control1.y()), float(control2.x()), float(control2.y()), float(end.x()),
             float(end.y()));
}

void NanoPainter::quadTo(float cx, float cy, float x, float y)
{
    nvgQuadTo(d->m_context, cx, cy, x, y);
}

void NanoPainter::quadTo(const QPointF &control, const QPointF &end)
{
    quadTo(float(control.x()), float(control.y()), float(end.x()), float(end.y()));
}

void NanoPainter::arcTo(float x1, float y1, float x2, float y2, float radius)
{
    nvgArcTo(d->m_context, x1, y1, x2, y2, radius);
}

void NanoPainter::arcTo(const QPointF &point1, const QPointF &point2, float radius)
{
    arcTo(float(point1.x()), float(point1.y()), float(point2.x()), float(point2.y()), radius);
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

void NanoPainter::addRoundedRect(float x, float y, float w, float h, float radius)
{
    nvgRoundedRect(d->m_context, x, y, w, h, radius);
}

void NanoPainter::addRoundedRect(const QRectF &rect, float radius)
{
    addRoundedRect(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()), radius);
}

void NanoPainter::addRoundedRect(float x, float y, float w, float h, float r1, float r2, float r3, float r4)
{
    // The core goes round clockwise; this form lists the bottom corners left to right.
    nvgRoundedRectVarying(d->m_context, x, y, w, h, r1, r2, r4, r3);
}

void NanoPainter::addRoundedRect(const QRectF &rect, float r1, float r2, float r3, float r4)
{
    nvgRoundedRectVarying(d->m_context, float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()), r1,
                          r2, r3, r4);
}

void NanoPainter::addEllipse(float cx, float cy, float rx, float ry)
{
    nvgEllipse(d->m_context, cx, cy, rx, ry);
}

// The core wants a centre and radii: a 20 by 10 rectangle at the origin gives centre (10, 5) and
// radii 10 and 5.
void NanoPainter::addEllipse(const QRectF &rect)
{
    addEllipse(float(rect.center().x()), float(rect.center().y()), float(rect.width() / 2), float(rect.height() / 2));
}

void NanoPainter::addCircle(float cx, float cy, float radius)
{
    nvgCircle(d->m_context, cx, cy, radius);
}

void NanoPainter::addCircle(const QPointF &centre, float radius)
{
    addCircle(float(centre.x()), float(centre.y()), radius);
}

// Angles come in degrees and are converted to the radians that the core expects.
void NanoPainter::addArc(float cx, float cy, float radius, float startAngle, float endAngle, bool clockwise)
{
    nvgArc(d->m_context, cx, cy, radius, nvgDegToRad(startAngle), nvgDegToRad(endAngle), clockwise ? NVG_CW : NVG_CCW);
}

void NanoPainter::addArc(const QPointF &centre, float radius, float startAngle, float endAngle, bool clockwise)
{
    addArc(float(centre.x()), float(centre.y()), radius, startAngle, endAngle, clockwise);
}

// Fewer than two points add nothing. The points A B C A give a move to A, lines to B and C and a
// close, so the outline gets a join at A; A B C stays open.
void NanoPainter::addPolygon(const QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    moveTo(polygon.first());
    // Stops short of the last point, which is either the closing point or the final line below.
    for (qsizetype i = 1; i + 1 < polygon.size(); ++i)
        lineTo(polygon.at(i));
    if (polygon.last() == polygon.first())
        closeSubpath();
    else
        lineTo(polygon.last());
}

// QPainterPath has no element for closing, so a closed subpath arrives as an ordinary line back to
// its start.
void NanoPainter::addPath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            moveTo(float(element.x), float(element.y));
        } else if (element.isLineTo()) {
            lineTo(float(element.x), float(element.y));
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            // A curve takes three elements: the first control point, then two data elements with
            // the second control point and the end. A curve cut short of these is left out.
            const QPainterPath::Element control = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            bezierTo(float(element.x), float(element.y), float(control.x), float(control.y), float(end.x),
                     float(end.y));
            // Together with the loop's own step this moves past all three elements.
            i += 2;
        }
    }
}

// Applies to the subpath added last, so it must follow that subpath's points. A hole also sends
// the whole fill through triangulation instead of the convex route.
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
    // Lengths are rebuilt only after a change of pattern or width, or after a reset with a pattern
    // set. The pattern {3, 2} at width 2 becomes {6, 4}.
    if (d->m_dashesChanged) {
        d->m_dashesChanged = false;
        d->m_dashLengths.clear();
        if (isDrawablePattern(d->m_dashPattern)) {
            for (double length : std::as_const(d->m_dashPattern))
                d->m_dashLengths.push_back(float(length * d->m_strokeWidth));
        }
        nvgDashArray(d->m_context, d->m_dashLengths.data(), int(d->m_dashLengths.size()));
    }
    // The offset counts in stroke widths like the pattern, so it follows a new width too.
    nvgDashOffset(d->m_context, float(d->m_dashOffset * d->m_strokeWidth));
    nvgStroke(d->m_context);
}

// The suffix must stay the same as the one that the stroke callback adds to the path name, or no
// material will be found.
bool NanoPainter::updatePaintNodeStrokeBrush(QQuickItem *item, QSGNode *node, const QString &name,
                                             const NanoBrush &brush)
{
    return NanoPaintNodes::updatePaintNodeBrush(item, node, name + QStringLiteral("_stroke"), brush);
}

bool NanoPainter::updatePaintNodeFillBrush(QQuickItem *item, QSGNode *node, const QString &name, const NanoBrush &brush)
{
    return NanoPaintNodes::updatePaintNodeBrush(item, node, name + QStringLiteral("_fill"), brush);
}
