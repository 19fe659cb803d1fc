#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QRectF>
#include <QSizeF>

/**
 * The grid view's scene-graph node: every line of the grid as one rectangle of whole device
 * pixels in a single geometry, so the whole grid is one draw call, with no smoothed edges to
 * blend and, for an opaque colour, no blending at all.
 *
 * The colour travels with the vertices (premultiplied, the same in all of them) rather than in
 * a uniform of the material: a software rasteriser (llvmpipe) fills axis-aligned rectangles
 * along its fast linear path only for a fragment shader that reads no uniform buffer, and the
 * pixels come out the same.
 *
 * A line at x (or y) with a width of w covers the w device pixels centred on it (w scaled by
 * the pixel ratio and rounded, at least one), so it is sharp at every scale. A line that would reach past the item's edge is
 * moved inside it, so the lines on the left and right (top and bottom) edges both show.
 */
class VxGridNode : public QSGGeometryNode
{
public:
    /** Everything the drawn lines depend on. */
    struct Lines
    {
        QSizeF size;
        /** Where the item's top left corner lies in the window, in device-independent pixels. */
        QPointF scenePosition;
        double shiftX = 0.0;
        double shiftY = 0.0;
        double spacingX = 0.0;
        double spacingY = 0.0;
        int verticalCount = 0;
        int horizontalCount = 0;
        QColor colour;
        double width = 0.0;
        double pixelRatio = 1.0;

        bool operator==(const Lines &other) const;
        bool operator!=(const Lines &other) const { return !(*this == other); }
    };

    VxGridNode();

    /** Draws `lines`; nothing changes when they are drawn already. */
    void setLines(const Lines &lines);
    /**
     * The rectangles the vertical lines of `lines` fill, left to right, or the horizontal ones,
     * top to bottom, in item pixels (whole device pixels); none when nothing would show.
     */
    static QList<QRectF> lineRectangles(const Lines &lines, Qt::Orientation orientation);
    const Lines &lines() const { return m_lines; }

private:
    /** From where to where a rectangle reaches along one axis, in item pixels. */
    struct Span
    {
        double start = 0.0;
        double end = 0.0;
    };
    /** The item's whole pixels along an axis that starts at `origin` in the window and is `length` long. */
    static Span itemSpan(double origin, double length, double pixelRatio);
    /** The whole device pixels, `widthPixels` of them, that a line at `at` covers along that axis. */
    static Span lineSpan(double at, double origin, double length, double widthPixels, double pixelRatio);
    void rebuildGeometry();

    QSGGeometry m_geometry{QSGGeometry::defaultAttributes_ColoredPoint2D(), 0};
    QSGVertexColorMaterial m_material;
    Lines m_lines;
    bool m_built = false;
};
