/*
 * Passes the parent to WrenRectShape and adds no drawing of its own.
 */
#include "VxPageView.h"

VxPageView::VxPageView(QQuickItem *parent)
    : WrenRectShape(parent)
{
}

#include "moc_VxPageView.cpp"
