#pragma once

#include "WrenExport.h"
#include "WrenSolidShapeBorder.h"

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>

class NanoPainter;
class WrenShapeCanvas;

/**
 * A filled shape with an outline. Subclasses say what the shape is (outline()) and may draw it
 * themselves (onPaint()); this class fills it, strokes the border with the chosen join style
 * through the vector painter and answers hit tests. The software scene graph cannot show the
 * painter's material, so there the same shape is painted with QPainter instead.
 */
class WREN_EXPORT WrenSolidShape : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(WrenSolidShapeBorder *border READ border CONSTANT)
    Q_PROPERTY(Qt::PenJoinStyle joinStyle READ joinStyle WRITE setJoinStyle NOTIFY joinStyleChanged)

public:
    explicit WrenSolidShape(QQuickItem *parent = nullptr);
    ~WrenSolidShape() override;

    /** The fill; transparent leaves the inside see-through. */
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /** The outline's colour and width. */
    WrenSolidShapeBorder *border() const { return m_border; }
    /** How the outline's corners are drawn (Qt's bevel join unless set). */
    Qt::PenJoinStyle joinStyle() const { return m_joinStyle; }
    void setJoinStyle(Qt::PenJoinStyle style);
    /** The outline's colour, as set through border(). */
    QColor strokeColor() const { return m_border->color(); }
    /** The outline's width in logical pixels, as set through border(). */
    qreal strokeWidth() const { return m_border->width(); }

    /** True when `point` (item coordinates) lies in the shape, its edge included. */
    bool contains(const QPointF &point) const override;

Q_SIGNALS:
    void colorChanged();
    void joinStyleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    /**
     * Draws the shape for the next frame into `painter` (recording, in item coordinates): by
     * default the outline filled with color() and stroked with the border. Runs in the scene
     * graph's update, with the GUI thread blocked. The painter is libWren's copy; a subclass
     * elsewhere drives it through its own copy of the painter, built from the same source.
     */
    virtual void onPaint(NanoPainter *painter);
    /** The shape in item coordinates. */
    virtual QPainterPath outline() const = 0;
    /** Draws again after something outline() depends on changed. */
    void outlineChanged();
    /**
     * Whether this class draws the fill and outline (true unless set). A subclass that draws
     * itself in updatePaintNode turns it off and reads the colours and width from here.
     */
    void setShapeDrawn(bool drawn);
    /** True when the fill is visible (not fully transparent). */
    bool hasVisibleFill() const { return m_color.alpha() > 0; }
    /** True when the border draws anything (a width and a colour that is not fully transparent). */
    bool hasVisibleBorder() const { return m_border->width() > 0 && m_border->color().alpha() > 0; }

private:
    void paintShape(QPainter *painter) const;
    void borderChanged();
    void repaint();
    /** Picks QPainter or the vector painter for the window the item is in now. */
    void followRenderer();

    bool m_shapeDrawn = true;
    // The window draws with the software scene graph, where only the QPainter canvas shows.
    bool m_softwareRendered = false;

    QColor m_color = Qt::transparent;
    Qt::PenJoinStyle m_joinStyle = Qt::BevelJoin;
    WrenSolidShapeBorder *m_border = nullptr; // child object
    WrenShapeCanvas *m_canvas = nullptr;      // child item
};
