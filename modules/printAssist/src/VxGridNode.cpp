#include "VxGridNode.h"

#include <QList>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVerticesPerLine = 6;

/** Two triangles covering `r`, wound alike, in `colour` (premultiplied). */
QSGGeometry::ColoredPoint2D *putRectangle(QSGGeometry::ColoredPoint2D *at, const QRectF &r, QRgb colour)
{
    const auto x0 = float(r.left()), y0 = float(r.top()), x1 = float(r.right()), y1 = float(r.bottom());
    const auto red = uchar(qRed(colour)), green = uchar(qGreen(colour)), blue = uchar(qBlue(colour)),
               alpha = uchar(qAlpha(colour));
    at[0].set(x0, y0, red, green, blue, alpha);
    at[1].set(x1, y0, red, green, blue, alpha);
    at[2].set(x0, y1, red, green, blue, alpha);
    at[3].set(x1, y0, red, green, blue, alpha);
    at[4].set(x1, y1, red, green, blue, alpha);
    at[5].set(x0, y1, red, green, blue, alpha);
    return at + kVerticesPerLine;
}

bool isDrawable(const VxGridNode::Lines &lines)
{
    return std::isfinite(lines.width) && lines.width > 0.0 && lines.colour.isValid() && lines.colour.alpha() > 0
           && std::isfinite(lines.pixelRatio) && lines.pixelRatio > 0.0 && lines.size.width() > 0.0
           && lines.size.height() > 0.0;
}

} // namespace

bool VxGridNode::Lines::operator==(const Lines &other) const
{
    return size == other.size && scenePosition == other.scenePosition && shiftX == other.shiftX
           && shiftY == other.shiftY && spacingX == other.spacingX && spacingY == other.spacingY
           && verticalCount == other.verticalCount && horizontalCount == other.horizontalCount && colour == other.colour
           && width == other.width && pixelRatio == other.pixelRatio;
}

VxGridNode::VxGridNode()
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    // A drag writes the vertices again on every frame.
    m_geometry.setVertexDataPattern(QSGGeometry::DynamicPattern);
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

void VxGridNode::setLines(const Lines &lines)
{
    if (m_built && lines == m_lines)
        return;
    const bool blends = lines.colour.alpha() < 255;
    if (blends != bool(m_material.flags() & QSGMaterial::Blending)) {
        // An opaque grid is drawn in the opaque pass, without blending.
        m_material.setFlag(QSGMaterial::Blending, blends);
        markDirty(DirtyMaterial);
    }
    m_lines = lines;
    m_built = true;
    rebuildGeometry();
}

VxGridNode::Span VxGridNode::itemSpan(double origin, double length, double pixelRatio)
{
    return {std::round(origin * pixelRatio) / pixelRatio - origin,
            std::round((origin + length) * pixelRatio) / pixelRatio - origin};
}

VxGridNode::Span VxGridNode::lineSpan(double at, double origin, double length, double widthPixels, double pixelRatio)
{
    const double first = std::round(origin * pixelRatio);
    const double last = std::round((origin + length) * pixelRatio);
    // A spacing worked out from millimetres lands a hair below a whole pixel (9.9999... for 10):
    // such a line belongs on that pixel, not on the one before it.
    constexpr double kTolerance = 1.0 / 1024.0;
    const double centre = (origin + at) * pixelRatio;
    double start = std::floor(centre - widthPixels / 2.0 + 0.5 + kTolerance);
    // A line on an edge would lie half outside and, one pixel wide, not show at all: keep it in.
    start = std::max(first, std::min(start, last - widthPixels));
    const double end = std::min(start + widthPixels, last);
    return {start / pixelRatio - origin, end / pixelRatio - origin};
}

QList<QRectF> VxGridNode::verticalLines(const Lines &l)
{
    QList<QRectF> rectangles;
    if (!isDrawable(l))
        return rectangles;
    const double ratio = l.pixelRatio;
    const double widthPixels = std::max(1.0, std::round(l.width * ratio));
    const Span down = itemSpan(l.scenePosition.y(), l.size.height(), ratio);
    rectangles.reserve(l.verticalCount);
    // A shift past a short item leaves its one line outside; only lines on the item are drawn.
    for (int i = 0; i < l.verticalCount; ++i) {
        const double at = l.shiftX + i * l.spacingX;
        if (at <= l.size.width()) {
            const Span x = lineSpan(at, l.scenePosition.x(), l.size.width(), widthPixels, ratio);
            rectangles.append(QRectF(QPointF(x.start, down.start), QPointF(x.end, down.end)));
        }
    }
    return rectangles;
}

QList<QRectF> VxGridNode::horizontalLines(const Lines &l)
{
    QList<QRectF> rectangles;
    if (!isDrawable(l))
        return rectangles;
    const double ratio = l.pixelRatio;
    const double widthPixels = std::max(1.0, std::round(l.width * ratio));
    const Span across = itemSpan(l.scenePosition.x(), l.size.width(), ratio);
    rectangles.reserve(l.horizontalCount);
    for (int i = 0; i < l.horizontalCount; ++i) {
        const double at = l.shiftY + i * l.spacingY;
        if (at <= l.size.height()) {
            const Span y = lineSpan(at, l.scenePosition.y(), l.size.height(), widthPixels, ratio);
            rectangles.append(QRectF(QPointF(across.start, y.start), QPointF(across.end, y.end)));
        }
    }
    return rectangles;
}

void VxGridNode::rebuildGeometry()
{
    const Lines &l = m_lines;
    const QList<QRectF> rectangles = verticalLines(l) + horizontalLines(l);
    m_geometry.allocate(int(rectangles.size()) * kVerticesPerLine);
    QSGGeometry::ColoredPoint2D *at = m_geometry.vertexDataAsColoredPoint2D();
    const QRgb colour = qPremultiply(l.colour.rgba());
    for (const QRectF &r : std::as_const(rectangles))
        at = putRectangle(at, r, colour);
    markDirty(DirtyGeometry);
}
