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

QList<QRectF> VxGridNode::lineRectangles(const Lines &l, Qt::Orientation orientation)
{
    QList<QRectF> rectangles;
    if (!isDrawable(l))
        return rectangles;
    const bool vertical = orientation == Qt::Vertical;
    const double ratio = l.pixelRatio;
    const double widthPixels = std::max(1.0, std::round(l.width * ratio));
    // Along the lines: the whole item; across them: where each line lies.
    const double origin = vertical ? l.scenePosition.x() : l.scenePosition.y();
    const double length = vertical ? l.size.width() : l.size.height();
    const Span along = vertical ? itemSpan(l.scenePosition.y(), l.size.height(), ratio)
                                : itemSpan(l.scenePosition.x(), l.size.width(), ratio);
    const int count = vertical ? l.verticalCount : l.horizontalCount;
    const double shift = vertical ? l.shiftX : l.shiftY;
    const double spacing = vertical ? l.spacingX : l.spacingY;
    rectangles.reserve(count);
    // A shift past a short item leaves its one line outside; only lines on the item are drawn.
    for (int i = 0; i < count; ++i) {
        const double at = shift + i * spacing;
        if (at > length)
            continue;
        const Span across = lineSpan(at, origin, length, widthPixels, ratio);
        rectangles.append(vertical ? QRectF(QPointF(across.start, along.start), QPointF(across.end, along.end))
                                   : QRectF(QPointF(along.start, across.start), QPointF(along.end, across.end)));
    }
    return rectangles;
}

void VxGridNode::rebuildGeometry()
{
    const Lines &l = m_lines;
    const QList<QRectF> rectangles = lineRectangles(l, Qt::Vertical) + lineRectangles(l, Qt::Horizontal);
    m_geometry.allocate(int(rectangles.size()) * kVerticesPerLine);
    QSGGeometry::ColoredPoint2D *at = m_geometry.vertexDataAsColoredPoint2D();
    const QRgb colour = qPremultiply(l.colour.rgba());
    for (const QRectF &r : std::as_const(rectangles))
        at = putRectangle(at, r, colour);
    markDirty(DirtyGeometry);
}
