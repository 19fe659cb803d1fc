#pragma once

#include "WrenExport.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>

class NanoPainter;
class WrenShapeCanvas;

/**
 * A straight line between two points of the parent item. The item covers the line's bounding
 * box: its position is the smaller coordinate of each axis, so a vertical line's x and a
 * horizontal line's y are the line's own, and its height is 0 exactly when the line is
 * horizontal. The stroke is centred on the line and shows also when width or height is 0.
 * Moving the item moves the drawn line; the points read back as they were set. The line is
 * drawn through the vector painter, and with QPainter under the software scene graph, which
 * cannot show the painter's material.
 */
class WREN_EXPORT WrenLineShape : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF startPoint READ startPoint WRITE setStartPoint NOTIFY startPointChanged)
    Q_PROPERTY(QPointF endPoint READ endPoint WRITE setEndPoint NOTIFY endPointChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)

public:
    explicit WrenLineShape(QQuickItem *parent = nullptr);
    ~WrenLineShape() override;

    /** Where the line starts, in the parent's coordinates. */
    QPointF startPoint() const { return m_start; }
    void setStartPoint(const QPointF &point);
    /** Where the line ends, in the parent's coordinates. */
    QPointF endPoint() const { return m_end; }
    void setEndPoint(const QPointF &point);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &color);
    /** The stroke's thickness in logical pixels (1 unless set); negative values count as 0. */
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    /** True when `point` (item coordinates) lies on the stroke. */
    bool contains(const QPointF &point) const override;

Q_SIGNALS:
    void startPointChanged();
    void endPointChanged();
    void strokeColorChanged();
    void strokeWidthChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    /**
     * Draws the line for the next frame into `painter` (recording, in item coordinates). Runs
     * in the scene graph's update, with the GUI thread blocked.
     */
    virtual void onPaint(NanoPainter *painter);

private:
    void coverLine();
    void repaint();
    /** Picks QPainter or the vector painter for the window the item is in now. */
    void followRenderer();
    bool hasVisibleStroke() const { return m_strokeWidth > 0 && m_strokeColor.alpha() > 0; }
    void paintLine(QPainter *painter) const;
    QPointF localStart() const { return m_start - m_origin; }
    QPointF localEnd() const { return m_end - m_origin; }

    QPointF m_start;
    QPointF m_end;
    QPointF m_origin; // where the item was put for the points set last, in the parent's coordinates
    QColor m_strokeColor = Qt::black;
    qreal m_strokeWidth = 1.0;
    WrenShapeCanvas *m_canvas = nullptr; // child item
    // The window draws with the software scene graph, where only the QPainter canvas shows.
    bool m_softwareRendered = false;
};
