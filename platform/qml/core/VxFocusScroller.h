#pragma once

#include "VistrelQmlExport.h"

#include <QObject>

class QQuickItem;

/**
 * Scrolls what the keyboard reaches into view: every scrolling area around the item (a page,
 * a settings section, a list, the window's tiles, the header bar) moves just enough to show it
 * whole, or its start when it is larger than the area. A click scrolls nothing: the item was
 * in view to be clicked. One for the application (VxContext installs it).
 */
class VISTRELQML_EXPORT VxFocusScroller : public QObject
{
    Q_OBJECT

public:
    explicit VxFocusScroller(QObject *parent = nullptr);

    /** Moves every scrolling area around `item` so that the item shows. */
    static void showInScrollingAreas(QQuickItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
