#pragma once

#include <QQuickPaintedItem>

#include <functional>

/**
 * Where a shape item draws: a painted child that covers its owner plus a margin on every side,
 * so that strokes centred on an edge, and lines without width or height, still show. Painted
 * items draw under every scene-graph back end, the software one included.
 */
class QQuickWindow;

class WrenShapeCanvas : public QQuickPaintedItem
{
    Q_OBJECT

public:
    /** `paint` draws in the owner's coordinates; the canvas shifts it by the margin. */
    WrenShapeCanvas(QQuickItem *owner, std::function<void(QPainter *)> paint);

    /** How far the canvas reaches beyond its owner on each side. */
    void setMargin(qreal margin);
    void paint(QPainter *painter) override;

    /**
     * True when `window` draws with the software scene graph, which cannot show the vector
     * painter's material: shapes in it paint on their canvas instead.
     */
    static bool neededIn(const QQuickWindow *window);

private:
    void followOwner();

    std::function<void(QPainter *)> m_paint;
    qreal m_margin = 1.0;
};
