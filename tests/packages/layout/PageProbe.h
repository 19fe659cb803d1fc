#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

/**
 * What the layout sweeps ask of the packages' items: whether one is on screen, where it was
 * declared, and the room the host's page panel gives a page.
 */
class PageProbe
{
public:
    /** The host's page panel (a 360 wide drawer with 12 margins) gives a page this much room. */
    static constexpr double hostPageWidth = 336;
    static constexpr double hostPageHeight = 720;
    /** A text may run past its item by this much before it counts as cut (rounding). */
    static constexpr double slack = 1.0;

    /** The item and all its parents are visible, in a window that is shown. */
    static bool shownOnScreen(const QQuickItem *item);
    /** "File.qml id "objectName"" of the item's declaration, as far as QML knows it. */
    static QString declarationOf(QQuickItem *item);
    /** Runs the polish of every layout, list and positioner of `window`, so sizes are final. */
    static void forceLayout(QQuickWindow *window);
    /**
     * The tile's page as the host's page panel shows it (a Loader filling the panel, widened up
     * to the window for a page that asks for more), in the tile's window; null for a tile of a
     * function the monitor lacks, or without a page. The caller deletes it.
     */
    static QObject *openPageOf(QQuickItem *tile);
    /** The items of class `className` (a C++ class name) shown inside `root`, in the order of the tree. */
    static QList<QQuickItem *> shownItemsOf(QQuickItem *root, const char *className);
    /** The items `matches` takes shown inside `root`, in the order of the tree; none inside another. */
    static QList<QQuickItem *> shownItemsOf(QQuickItem *root, const std::function<bool(const QQuickItem *)> &matches);
};
