#pragma once

#include "NanoBrush.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>

#include <memory>

class NanoPainterPrivate;
class QQuickItem;
class QSGNode;

/**
 * Draws named paths for a Qt Quick item as scene-graph geometry under one root node,
 * which the item returns from its updatePaintNode. Direct mode (a node given) builds
 * nodes at each fill and stroke; recording mode keeps them until updatePaintNode.
 * Nodes and materials of the previous frame are reused in order.
 */
class NanoPainter
{
public:
    /**
     * How a fill or stroke blends with what is already drawn, numbered like the drawing
     * core's. Any other value blends as SourceOver (the fixed type keeps such values defined).
     */
    enum Composite : int {
        SourceOver,
        SourceIn,
        SourceOut,
        Atop,
        DestinationOver,
        DestinationIn,
        DestinationOut,
        DestinationAtop,
        Lighter,
        Copy,
        Xor
    };

    /** Recording mode; `pixelRatio` 0 follows the item's window and scale. */
    explicit NanoPainter(QQuickItem *item, float pixelRatio = 0.0f);
    /** Direct mode on `node` (null: a root is made on the first geometry). */
    NanoPainter(QQuickItem *item, QSGNode *node, float pixelRatio = 0.0f);
    ~NanoPainter();
    NanoPainter(const NanoPainter &) = delete;
    NanoPainter &operator=(const NanoPainter &) = delete;

    /** Back to the defaults in recording mode; dashes are kept. */
    void reset();
    /** Back to the defaults in direct mode on `node`; dashes are kept. */
    void reset(QSGNode *node);
    /** Finishes the frame and returns the root holding the drawing; the painter is then back in recording mode. */
    QSGNode *updatePaintNode(QSGNode *node);

    /** The pixel ratio curves and fringes are made for. */
    float itemPixelRatio() const;
    /** The window's device pixel ratio times the scale of the item and its ancestors, at least 0.5; 1 without a window. */
    static float itemPixelRatio(QQuickItem *item);

    QTransform transform() const;
    void setTransform(const QTransform &transform);
    void resetTransform();
    /** The pre- operations act in the current local coordinates (before the stored transform). */
    void preTranslate(double dx, double dy);
    void preScale(double sx, double sy);
    /** Degrees about the z axis. */
    void preRotate(double degrees);
    /** Degrees; a skew of a degrees is a shear of tan(a). */
    void preSkewX(double degrees);
    void preSKewY(double degrees);
    void preShear(double sh, double sv);
    /** The post- operations act after the stored transform. */
    void postTranslate(double dx, double dy);
    void postRotate(double degrees);
    void postScale(double sx, double sy);
    void postSkewX(double degrees);
    void postSKewY(double degrees);
    void postShear(double sh, double sv);

    Composite compositeOperation() const;
    void setCompositeOperation(Composite operation);
    double miterLimit() const;
    void setMiterLimit(double limit);
    Qt::PenCapStyle capStyle() const;
    void setCapStyle(Qt::PenCapStyle style);
    Qt::PenJoinStyle joinStyle() const;
    void setJoinStyle(Qt::PenJoinStyle style);
    /** Stroke width in item pixels. */
    double strokeWidth() const;
    void setStrokeWidth(double width);
    /**
     * Dash and gap lengths in units of the stroke width; empty draws solid lines, and so does
     * a pattern with an entry that is not a positive number (with a warning).
     */
    QList<double> dashPattern() const;
    void setDashPattern(const QList<double> &pattern);
    /** Where the dash pattern starts, in units of the stroke width. */
    double dashOffset() const;
    void setDashOffset(double offset);
    NanoBrush strokeBrush() const;
    void setStrokeBrush(const NanoBrush &brush);
    NanoBrush fillBrush() const;
    void setFillBrush(const NanoBrush &brush);

    /** Starts a path; its fills and strokes are found again by `name` (see updatePaintNodeFillBrush). */
    void beginPath(const QString &name = QString());
    void moveTo(float x, float y);
    void moveTo(const QPointF &point);
    void lineTo(float x, float y);
    void lineTo(const QPointF &point);
    void bezierTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    void bezierTo(const QPointF &control1, const QPointF &control2, const QPointF &end);
    void quadTo(float cx, float cy, float x, float y);
    void quadTo(const QPointF &control, const QPointF &end);
    void arcTo(float x1, float y1, float x2, float y2, float radius);
    void arcTo(const QPointF &point1, const QPointF &point2, float radius);
    void closeSubpath();
    void addRect(float x, float y, float w, float h);
    void addRect(const QRectF &rect);
    void addRoundedRect(float x, float y, float w, float h, float radius);
    void addRoundedRect(const QRectF &rect, float radius);
    /** Radii top-left, top-right, bottom-left, bottom-right. */
    void addRoundedRect(float x, float y, float w, float h, float r1, float r2, float r3, float r4);
    /** Radii top-left, top-right, bottom-right, bottom-left (clockwise from the top left). */
    void addRoundedRect(const QRectF &rect, float r1, float r2, float r3, float r4);
    void addEllipse(float cx, float cy, float rx, float ry);
    /** The ellipse inscribed in `rect`. */
    void addEllipse(const QRectF &rect);
    void addCircle(float cx, float cy, float radius);
    void addCircle(const QPointF &centre, float radius);
    /** Angles in degrees; `clockwise` picks the direction from start to end. */
    void addArc(float cx, float cy, float radius, float startAngle, float endAngle, bool clockwise);
    void addArc(const QPointF &centre, float radius, float startAngle, float endAngle, bool clockwise);
    /** Fewer than two points add nothing; a last point equal to the first closes the sub-path. */
    void addPolygon(const QPolygonF &polygon);
    /** Moves, lines and cubic curves of `path`. */
    void addPath(const QPainterPath &path);
    /** Makes the current sub-path a hole in the fill. */
    void asInverted();

    void fill();
    void stroke();

    /** Recolours the stroke of path `name` under `node` without re-tessellating; false when none matches. */
    static bool updatePaintNodeStrokeBrush(QQuickItem *item, QSGNode *node, const QString &name,
                                           const NanoBrush &brush);
    /** Recolours the fill of path `name` under `node`; false when none matches. */
    static bool updatePaintNodeFillBrush(QQuickItem *item, QSGNode *node, const QString &name, const NanoBrush &brush);

private:
    std::unique_ptr<NanoPainterPrivate> d;
};
