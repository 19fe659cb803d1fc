#pragma once

#include "VxGridNode.h"

#include <WrenRectShape.h>

/**
 * The measuring grid of the print-assist overlay: evenly spaced vertical and horizontal lines
 * over the whole item, offset by a shift the user drags. The lines take the colour and width
 * of the border (border()->setColor, border()->setWidth); the fill is not drawn. All lines
 * are one geometry of whole-pixel rectangles (see VxGridNode), drawn again on every change.
 */
class VxGridView : public WrenRectShape
{
    Q_OBJECT
    /** Where the user dragged the grid to: the first vertical line's offset from the left edge. */
    Q_PROPERTY(double shiftX READ shiftX)
    /** The first horizontal line's offset from the top edge. */
    Q_PROPERTY(double shiftY READ shiftY)

public:
    explicit VxGridView(QQuickItem *parent = nullptr);

    /**
     * Distance between neighbouring vertical (x) and horizontal (y) lines in item pixels; puts
     * the first lines back on the left and top edge. An axis whose spacing is not a positive
     * number shows no lines.
     */
    void setSpacings(double spacingX, double spacingY);
    /**
     * Offset of the first vertical and horizontal line from the left and top edge, wrapped into
     * the range 0 to the spacing, so a drag moves the grid without limit. A shift that is not a
     * finite number keeps that axis where it is.
     */
    void setShifts(double shiftX, double shiftY);

    double spacingX() const { return m_spacingX; }
    double spacingY() const { return m_spacingY; }
    double shiftX() const { return m_shiftX; }
    double shiftY() const { return m_shiftY; }

    /**
     * `shift` brought into the range 0 to `spacing` by whole spacings (a shift equal to the
     * spacing stays). Unchanged when the spacing is not a positive number.
     */
    static double wrappedShift(double shift, double spacing);
    /**
     * How many lines at shift + i * spacing lie within `length`: 0 without a positive spacing
     * or when the first line already lies beyond the end; at most kMostLines.
     */
    static int lineCount(double length, double shift, double spacing);
    /** The most lines drawn along one axis; a spacing far below a pixel would otherwise never end. */
    static constexpr int kMostLines = 20000;
    /** What the lines look like now, and how many there are along each axis: what the node draws. */
    VxGridNode::Lines currentLines() const;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    double m_shiftX = 0.0;
    double m_shiftY = 0.0;
    double m_spacingX = 0.0;
    double m_spacingY = 0.0;
};
