#pragma once

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <memory>

class QSGGeometryNode;
class QSGNode;

/** A window with one 400 x 300 item to paint for; nothing is shown. */
struct PainterTestScene
{
    PainterTestScene()
    {
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(400, 300));
    }
    // A parent item does not own its children; a test may delete the item itself.
    ~PainterTestScene() { delete item.data(); }

    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QPointer<QQuickItem> item = new QQuickItem;
};

/** The geometry node children of `root`, in order. */
QList<QSGGeometryNode *> geometryChildren(QSGNode *root);
