#include "VxPartitionView.h"

#include <NSRunningApplication.h>
#include <VxPlatformProgram.h>
#include <WrenRectShape.h>

#include <QGuiApplication>
#include <QScreen>

// --- the strip -----------------------------------------------------------------------------------

VxPartitionView::ItemStyle VxPartitionView::stripStyle() const
{
    return {Qt::transparent, m_lineColor, m_stripBorderWidth};
}

VxPartitionView::ItemStyle VxPartitionView::highlightStyle() const
{
    return {m_themeColor, m_highlightLineColor, m_stripBorderWidth};
}

void VxPartitionView::applyStyle(WrenRectShape *item, const ItemStyle &style)
{
    item->setColor(style.fill);
    item->border()->setColor(style.border);
    item->border()->setWidth(style.borderWidth);
}

void VxPartitionView::updateWindowSize()
{
    // The editor covers its screen; the strip takes its own size back when the editor closes.
    if (m_adjusting)
        return;
    using M = StripMetrics;
    const qsizetype count = QGuiApplication::screens().size();
    const qreal width = M::LeftMargin + M::RightMargin + count * M::ThumbnailWidth + (count - 1) * M::Gap;
    const qreal height = M::TopMargin + M::BottomMargin + M::ThumbnailHeight;
    resize(qRound(width), qRound(height));
    // A shown window reports its new size later, and the screens changed even when the size did not.
    updatePartitions();
}

QList<QRectF> VxPartitionView::stripRects() const
{
    using M = StripMetrics;
    const QList<QRectF> areas = m_partitions.value(m_type);
    QList<QRectF> rects;
    qreal x0 = M::LeftMargin;
    const qreal y0 = M::TopMargin;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (m_targetScreen && screen == m_targetScreen) {
            for (const QRectF &area : areas) {
                rects.append(QRectF(x0 + area.x() * M::ThumbnailWidth, y0 + area.y() * M::ThumbnailHeight,
                                    area.width() * M::ThumbnailWidth, area.height() * M::ThumbnailHeight));
            }
        } else {
            rects.append(QRectF(x0, y0, M::ThumbnailWidth, M::ThumbnailHeight));
        }
        x0 += M::Gap + M::ThumbnailWidth;
    }
    return rects;
}

QList<QRectF> VxPartitionView::editorRects() const
{
    const qreal w = width();
    const qreal h = height();
    QList<QRectF> rects;
    for (const QRectF &area : m_partitions.value(m_type))
        rects.append(QRectF(area.x() * w, area.y() * h, area.width() * w, area.height() * h));
    return rects;
}

WrenRectShape *VxPartitionView::createAreaItem(const QRectF &rect, const ItemStyle &style)
{
    auto *item = new WrenRectShape(contentItem());
    item->setJoinStyle(Qt::MiterJoin);
    applyStyle(item, style);
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
    return item;
}

void VxPartitionView::updatePartitions()
{
    const QList<QRectF> rects = m_adjusting ? editorRects() : stripRects();
    const ItemStyle style = m_adjusting ? EDITOR_ITEM_STYLE : stripStyle();
    QList<WrenRectShape *> items;
    items.reserve(rects.size());
    for (const QRectF &rect : rects)
        items.append(createAreaItem(rect, style));
    qDeleteAll(m_areaItems);
    m_areaItems = items;
}

int VxPartitionView::lastItemContaining(const QPointF &globalPosition) const
{
    int found = -1;
    for (int i = 0; i < m_areaItems.size(); ++i) {
        const WrenRectShape *item = m_areaItems.at(i);
        if (item->contains(item->mapFromGlobal(globalPosition)))
            found = i;
    }
    return found;
}

void VxPartitionView::onAppDragged(NSRunningApplication *, const QPointF &globalPosition)
{
    if (!m_active || m_adjusting)
        return;
    if (!isVisible()) {
        // Below the pointer, so the strip never covers the window's title bar; fixed for the drag.
        setPosition(int(globalPosition.x() - width() / 2), int(globalPosition.y() + 10));
        showNormal();
    }
    setContainsMouse(geometry().contains(globalPosition.toPoint()));

    const int target = lastItemContaining(globalPosition);
    for (int i = 0; i < m_areaItems.size(); ++i)
        applyStyle(m_areaItems.at(i), i == target ? highlightStyle() : stripStyle());
    m_dropTarget = target;
    updateIndicator();
}

void VxPartitionView::updateIndicator()
{
    const QRect drop = m_dropTarget >= 0 ? getGlobalGeometry(m_dropTarget).toRect() : QRect();
    if (drop.width() < 1 || drop.height() < 1) {
        closeIndicator();
        return;
    }
    // Where the screens are not one desktop (separate X screens) a position alone leaves the
    // window on the screen it was made on.
    if (QScreen *screen = screenOfArea(m_dropTarget); screen && indicator()->screen() != screen)
        indicator()->setScreen(screen);
    indicator()->setGeometry(drop);
    // Its translucent black would cover the area in opaque black where translucent windows
    // cannot show: the strip's highlighted thumbnail alone shows where the window lands then.
    if (indicatorCanShow())
        indicator()->show();
    else
        closeIndicator();
}

void VxPartitionView::onAppReleased(NSRunningApplication *application, const QPointF &globalPosition)
{
    if (!m_active || m_adjusting)
        return;
    // One move, to the area the indicator showed: overlapping custom areas must not move it twice.
    // Without a drag seen first the items are nowhere the user could have aimed at.
    const int target = isVisible() ? lastItemContaining(globalPosition) : -1;
    if (target >= 0)
        VxPlatformProgram::instance()->setApplicationGeometry(application, getGlobalGeometry(target));
    for (WrenRectShape *item : std::as_const(m_areaItems))
        applyStyle(item, stripStyle());
    m_dropTarget = -1;
    setContainsMouse(false);
    closeIndicator();
    close();
}
