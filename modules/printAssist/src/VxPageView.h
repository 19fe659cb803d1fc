#pragma once

#include <WrenRectShape.h>

/**
 * The outline of the sheet of paper on the print-assist overlay: a rectangle whose fill the
 * overlay makes transparent and whose border carries the overlay's line colour and width.
 */
class VxPageView : public WrenRectShape
{
    Q_OBJECT

public:
    explicit VxPageView(QQuickItem *parent = nullptr);
};
