/*
 * Hosts a paint callback on a child item that tracks its owner's size and sticks out by a margin
 * on each side.
 */
#include "WrenShapeCanvas.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

WrenShapeCanvas::WrenShapeCanvas(QQuickItem *owner, std::function<void(QPainter *)> paint)
    : QQuickPaintedItem(owner)
    , m_paint(std::move(paint))
{
    setAntialiasing(true);
    connect(owner, &QQuickItem::widthChanged, this, &WrenShapeCanvas::followOwner);
    connect(owner, &QQuickItem::heightChanged, this, &WrenShapeCanvas::followOwner);
    // The signals report later changes only, so the starting size is taken over here.
    followOwner();
}

void WrenShapeCanvas::setMargin(qreal margin)
{
    if (qFuzzyCompare(m_margin + 1.0, margin + 1.0))
        return;
    m_margin = margin;
    followOwner();
}

void WrenShapeCanvas::followOwner()
{
    const QQuickItem *owner = parentItem();
    if (!owner)
        return;
    // An owner of 100 by 50 with a margin of 3 gives a canvas at (-3,-3) of 106 by 56; paint()
    // shifts back by 3.
    setPosition(QPointF(-m_margin, -m_margin));
    setSize(QSizeF(owner->width() + 2 * m_margin, owner->height() + 2 * m_margin));
    update();
}

void WrenShapeCanvas::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(m_margin, m_margin);
    if (m_paint)
        m_paint(painter);
}

bool WrenShapeCanvas::neededIn(const QQuickWindow *window)
{
    // Without a window the answer is false, so owners ask again when their scene changes.
    const QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

#include "moc_WrenShapeCanvas.cpp"
