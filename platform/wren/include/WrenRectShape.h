#pragma once

#include "WrenSolidShape.h"

/** A rectangle covering the whole item, with a fill and a border. */
class WREN_EXPORT WrenRectShape : public WrenSolidShape
{
    Q_OBJECT

public:
    explicit WrenRectShape(QQuickItem *parent = nullptr);

    /** True for points inside the item or on its edge. */
    bool contains(const QPointF &point) const override;

protected:
    QPainterPath outline() const override;
    /** Fills the item's rectangle with color() and strokes its edge with the border, centred on it. */
    void onPaint(NanoPainter *painter) override;
};
