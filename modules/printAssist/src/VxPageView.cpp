#include "VxPageView.h"

VxPageView::VxPageView(QQuickItem *parent)
    : WrenRectShape(parent)
{
}
