/*
 * Runs the custom-layout editor: opens it maximised on the monitor's screen, lets the user drag
 * inner lines, and saves or drops the result. The area items are the working copy: a drag changes
 * their geometry alone, a commit turns that geometry into fractions in m_partitions, and
 * updatePartitions() discards it by rebuilding the items from the stored layout. A press looks for
 * a line among the items' edges and fixes its range, moves shift m_dragLine within that range, and
 * the release resizes the areas along the line. The visibility of m_dragLine is the "line is being
 * moved" state shared by the mouse handlers.
 */
#include "VxPartitionView.h"

#include <WrenLineShape.h>
#include <WrenRectShape.h>
#include <XS.h>

#include <QMetaEnum>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/** Qt's fuzzy equality of two coordinates; a coordinate equals 0 only when it is 0. */
bool same(qreal a, qreal b)
{
    // The tolerance is relative, about one part in 10^12: it absorbs the rounding of fraction
    // times window size, but not a visible gap between two areas.
    return qFuzzyCompare(a, b);
}

// Lets a span that starts a rounding error after the previous one's end still count as touching
// it.
bool atMost(qreal a, qreal b)
{
    return a <= b || same(a, b);
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

/** A line whose two ends coincide: no line was found. */
bool isNullLine(const QLineF &line)
{
    // Also holds for a default-constructed QLineF, which nearestMovableLine() returns when it
    // finds nothing.
    return samePoint(line.p1(), line.p2());
}

bool isHorizontal(const QLineF &line)
{
    // Exact comparison is enough, since the edges are built with one y value for both ends. A null
    // line counts as horizontal, so callers test isNullLine() first.
    return line.y1() == line.y2();
}

/** The same edge with its ends in order: the smaller coordinate first. */
QLineF ordered(const QPointF &a, const QPointF &b)
{
    return (a.x() < b.x() || (a.x() == b.x() && a.y() < b.y())) ? QLineF(a, b) : QLineF(b, a);
}

bool sameEdge(const QLineF &a, const QLineF &b)
{
    // Both edges must come from ordered(); the same edge with its ends swapped would not match.
    return samePoint(a.p1(), b.p1()) && samePoint(a.p2(), b.p2());
}

/** How far `point` is from `edge` across it, when it lies within the edge's span. */
std::optional<qreal> distanceAcross(const QLineF &edge, const QPointF &point)
{
    // The span tests rely on the ends being in order, smaller coordinate first.
    if (isHorizontal(edge)) {
        if (point.x() < edge.x1() || point.x() > edge.x2())
            return std::nullopt;
        return std::abs(point.y() - edge.y1());
    }
    if (point.y() < edge.y1() || point.y() > edge.y2())
        return std::nullopt;
    return std::abs(point.x() - edge.x1());
}

/** The stretch [start, end] of the touching run among `spans` (sorted by start) that holds `position`. */
std::optional<std::pair<qreal, qreal>> runAround(const QList<std::pair<qreal, qreal>> &spans, qreal position)
{
    QList<std::pair<qreal, qreal>> runs;
    std::pair<qreal, qreal> run{0, 0}; // an edge from 0 continues it
    for (const auto &[start, end] : spans) {
        // Spans may overlap as well as touch: (0,540), (0,1080), (540,1080) become one run
        // 0..1080. The max keeps a short span inside a longer one from shrinking the run.
        if (atMost(start, run.second)) {
            run.second = std::max(run.second, end);
        } else {
            // A gap ends the run. When no span starts at 0, the first run stored is the empty {0,
            // 0}, which can match position 0 alone and then gives a null line.
            runs.append(run);
            run = {start, end};
        }
    }
    runs.append(run);
    for (const auto &candidate : runs) {
        if (candidate.first <= position && position <= candidate.second)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

// --- the editor ----------------------------------------------------------------------------------

void VxPartitionView::adjustCustomPartitions()
{
    // Without partition there is a single area and so no inner line to move.
    if (m_type == PartitionTypeNone)
        return;
    qInfo().noquote() << "[VxPartitionView] adjustCustomPartitions";
    setAdjusting(true);
    updatePartitions();
}

void VxPartitionView::setAdjusting(bool adjusting)
{
    if (adjusting == m_adjusting)
        return;
    // Set before the rest, because updateWindowSize() returns early while the editor is open and
    // updatePartitions() picks editor or strip geometry by it.
    m_adjusting = adjusting;
    setWindowFlag(Qt::WindowTransparentForInput, !adjusting);
    m_dragLine->setVisible(false);
    setCutToDrawnPixels(!adjusting);
    if (adjusting) {
        // The screen is chosen before maximising, so that the window fills the monitor being
        // edited.
        setScreen(m_targetScreen.data());
        enterMaximized();
        setAdjusted(false);
    } else {
        // Must precede updateWindowSize(), which rebuilds the thumbnails with this border width.
        m_stripBorderWidth = 1;
        setWindowState(Qt::WindowNoState);
        close();
        updateWindowSize();
    }
    Q_EMIT isAdjustingChanged();
}

void VxPartitionView::finishCustomPartitions(bool commit)
{
    qInfo().noquote() << "[VxPartitionView] finishCustomPartitions:" << XS::formatBool(commit);
    // Outside the editor the items are thumbnails: saving them would store the strip, not a layout.
    if (commit && !m_adjusting) {
        qWarning() << "[VxPartitionView] the editor is closed; nothing to save";
        commit = false;
    }
    if (commit) {
        const qreal w = width();
        const qreal h = height();
        QList<QRectF> areas;
        // The inverse of editorRects(): in a window 1920 wide, an area at x 480 is stored as 0.25,
        // so the layout fits other screen sizes.
        for (const WrenRectShape *item : std::as_const(m_areaItems))
            areas.append(QRectF(item->x() / w, item->y() / h, item->width() / w, item->height() / h));
        // With only the second slot in use the first is filled; with both in use the second is
        // overwritten. The current layout m_type stays as it is.
        const PartitionType slot =
            m_partitions.contains(PartitionTypeCustom_1) ? PartitionTypeCustom_2 : PartitionTypeCustom_1;
        // Stored before the signals, so that a slot reading availableTypes() or partitions()
        // already finds the new layout.
        m_partitions.insert(slot, areas);
        Q_EMIT availableTypesChanged();
        Q_EMIT customPartitionsChanged(slot, fractionsToStringList(areas));
    }
    // Needed when the editor is already closed, since setAdjusting(false) then returns at once.
    // Otherwise the items are rebuilt again as thumbnails when the editor closes.
    updatePartitions();
    setAdjusting(false);
}

void VxPartitionView::resetCustomPartitions()
{
    qInfo().noquote() << "[VxPartitionView] resetCustomPartitions";
    // Also ends a drag in progress: the release that follows finds the line hidden and resizes
    // nothing.
    m_dragLine->setVisible(false);
    updatePartitions();
    setAdjusted(false);
}

void VxPartitionView::removeCustomPartitions(PartitionType type)
{
    if (!isCustom(type))
        return;
    qInfo().noquote() << "[VxPartitionView] removeCustomPartition:"
                      << QMetaEnum::fromType<PartitionType>().valueToKey(type);
    m_partitions.remove(type);
    Q_EMIT customPartitionsRemoved(type);
    Q_EMIT availableTypesChanged();
    // Applies whichever layout was current, not just the removed one.
    if (m_type != PartitionTypeHorizontal_1_1)
        setType(PartitionTypeHorizontal_1_1);
    if (m_adjusting)
        setAdjusted(false);
}

void VxPartitionView::initView(const QList<QQuickItem *> &items)
{
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // The two parents differ: the QObject parent owns the item, the parent item makes it show
        // in this window.
        item->setParent(this);
        item->setParentItem(contentItem());
        m_handedOverItems.append(item);
    }
}

void VxPartitionView::resetView()
{
    resetCustomPartitions();
    finishCustomPartitions(false);
    for (const QPointer<QQuickItem> &item : std::as_const(m_handedOverItems)) {
        // The pointer is null when the item was destroyed elsewhere in the meantime.
        if (!item)
            continue;
        // Hidden at once, since deleteLater() leaves the item alive until control returns to the
        // event loop.
        item->setVisible(false);
        item->setParent(nullptr);
        item->deleteLater();
    }
    m_handedOverItems.clear();
}

QList<QLineF> VxPartitionView::segementsWithoutBoundary() const
{
    const qreal w = width();
    const qreal h = height();
    QList<QLineF> edges;
    auto add = [&edges](const QPointF &a, const QPointF &b) {
        const QLineF edge = ordered(a, b);
        // Merges identical edges only. One area left of two stacked ones gives three edges on the
        // same x: the full height and its two halves; nearestMovableLine() joins them.
        if (std::none_of(edges.cbegin(), edges.cend(), [&edge](const QLineF &e) { return sameEdge(e, edge); }))
            edges.append(edge);
    };
    for (const WrenRectShape *item : m_areaItems) {
        const QPointF topLeft = item->mapToItem(contentItem(), QPointF(0, 0));
        const QPointF bottomRight = item->mapToItem(contentItem(), QPointF(item->width(), item->height()));
        const qreal left = topLeft.x(), top = topLeft.y(), right = bottomRight.x(), bottom = bottomRight.y();
        // Two halves side by side in a 1920 by 1080 window leave one edge, x 960 from 0 to 1080:
        // the left area's right side and the right area's left side.
        if (!same(left, 0))
            add({left, top}, {left, bottom});
        if (!same(right, w))
            add({right, top}, {right, bottom});
        if (!same(top, 0))
            add({left, top}, {right, top});
        if (!same(bottom, h))
            add({left, bottom}, {right, bottom});
    }
    return edges;
}

QLineF VxPartitionView::nearestMovableLine(const QPointF &point) const
{
    const QList<QLineF> edges = segementsWithoutBoundary();
    // The nearest edge wins, a vertical one on a tie, so the same press always takes the same line.
    std::optional<QLineF> nearest;
    qreal nearestDistance = 0;
    for (const QLineF &edge : edges) {
        const std::optional<qreal> distance = distanceAcross(edge, point);
        if (!distance || *distance > LINE_PICK_DISTANCE)
            continue;
        const bool closer = !nearest || *distance < nearestDistance
                            || (*distance == nearestDistance && isHorizontal(*nearest) && !isHorizontal(edge));
        if (closer) {
            nearest = edge;
            nearestDistance = *distance;
        }
    }
    if (!nearest)
        return {};

    const bool horizontal = isHorizontal(*nearest);
    const qreal at = horizontal ? nearest->y1() : nearest->x1();
    QList<std::pair<qreal, qreal>> spans;
    // Collects the edges collinear with the nearest one, so that the whole touching run moves
    // together. Collinear edges beyond a gap stay out of it.
    for (const QLineF &edge : edges) {
        if (isHorizontal(edge) != horizontal || !same(horizontal ? edge.y1() : edge.x1(), at))
            continue;
        spans.append(horizontal ? std::pair(edge.x1(), edge.x2()) : std::pair(edge.y1(), edge.y2()));
    }
    std::sort(spans.begin(), spans.end());
    const auto run = runAround(spans, horizontal ? point.x() : point.y());
    if (!run)
        return {};
    return horizontal ? QLineF(run->first, at, run->second, at) : QLineF(at, run->first, at, run->second);
}

void VxPartitionView::updateAdjustRange(const QLineF &line, AdjustRange &range) const
{
    const bool horizontal = isHorizontal(line);
    const qreal at = horizontal ? line.y1() : line.x1();
    // Stored layouts need not have areas on both sides: the window's own edges bound the line then.
    range = {0, qreal(horizontal ? height() : width())};
    for (const WrenRectShape *item : m_areaItems) {
        const qreal start = horizontal ? item->y() : item->x();
        const qreal end = start + (horizontal ? item->height() : item->width());
        // For three columns in a window 1920 wide and the line at x 640, the middle area (640 to
        // 1280) gives upper 1180 and the left one (0 to 640) gives lower 100. Two areas 80 wide
        // give lower 100 and upper 60, an invalid range that mousePressEvent() refuses.
        if (same(start, at))
            range.upper = std::min(range.upper, end - MIN_AREA_SIZE);
        if (same(end, at))
            range.lower = std::max(range.lower, start + MIN_AREA_SIZE);
    }
}

void VxPartitionView::keyPressEvent(QKeyEvent *event)
{
    // The editor covers the screen: Escape always leads out of it, whatever else shows.
    if (m_adjusting && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The key is used up here: returning skips the base class, unlike in the mouse handlers.
        event->accept();
        finishCustomPartitions(false);
        return;
    }
    VxQuickWindow::keyPressEvent(event);
}

void VxPartitionView::mousePressEvent(QMouseEvent *event)
{
    if (m_adjusting) {
        const QLineF line = nearestMovableLine(event->position());
        AdjustRange range;
        if (!isNullLine(line))
            updateAdjustRange(line, range);
        if (!isNullLine(line) && range.isValid()) {
            m_dragLine->setStartPoint(line.p1());
            m_dragLine->setEndPoint(line.p2());
            m_dragLine->setPosition(line.p1()); // back over the line after an earlier move
            m_dragLine->setStrokeColor(m_themeColor);
            m_dragLine->setStrokeWidth(2 * EDITOR_ITEM_STYLE.borderWidth);
            m_dragLine->setVisible(true);
            // Kept as pressed, because the release needs the old place and extent to find the
            // areas to resize.
            m_movingLine = line;
            m_adjustRange = range;
        } else if (!isNullLine(line)) {
            qWarning() << "[VxPartitionView] line" << line << "has no room to move";
        }
    }
    VxQuickWindow::mousePressEvent(event);
}

void VxPartitionView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_adjusting) {
        const QPointF point = event->position();
        const bool moving = m_dragLine->isVisible();
        // During a drag the line stays the same however far the pointer strays; the search would
        // lose it beyond the pick distance.
        const QLineF line =
            moving ? QLineF(m_dragLine->startPoint(), m_dragLine->endPoint()) : nearestMovableLine(point);
        if (isNullLine(line)) {
            unsetCursor();
        } else {
            const bool horizontal = isHorizontal(line);
            setCursor(horizontal ? m_adjustVCursor : m_adjustHCursor);
            if (moving) {
                const qreal wanted = horizontal ? point.y() : point.x();
                const qreal clamped = std::max(m_adjustRange.lower, std::min(wanted, m_adjustRange.upper));
                if (horizontal)
                    m_dragLine->setY(clamped);
                else
                    m_dragLine->setX(clamped);
            }
        }
    }
    VxQuickWindow::mouseMoveEvent(event);
}

void VxPartitionView::resizeAreasAlong(const QLineF &line, qreal from, qreal to)
{
    const bool horizontal = isHorizontal(line);
    for (WrenRectShape *item : std::as_const(m_areaItems)) {
        // Along the line: across it the areas touching its old place follow it.
        const qreal alongStart = horizontal ? item->x() : item->y();
        const qreal alongEnd = alongStart + (horizontal ? item->width() : item->height());
        // Skips areas that reach past either end of the line, such as ones beyond a gap in it.
        if (!atMost(horizontal ? line.x1() : line.y1(), alongStart)
            || !atMost(alongEnd, horizontal ? line.x2() : line.y2()))
            continue;
        const qreal start = horizontal ? item->y() : item->x();
        const qreal size = horizontal ? item->height() : item->width();
        // The area after the line keeps its far edge: moving 640 to 700 turns start 640, width 640
        // into start 700, width 580. The area before it keeps its start and grows from 640 to 700.
        if (same(start, from)) {
            horizontal ? item->setY(to) : item->setX(to);
            horizontal ? item->setHeight(size + from - to) : item->setWidth(size + from - to);
        } else if (same(start + size, from)) {
            horizontal ? item->setHeight(size + to - from) : item->setWidth(size + to - from);
        }
    }
}

void VxPartitionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_adjusting && m_dragLine->isVisible()) {
        m_dragLine->setVisible(false);
        setAdjusted(true);
        // After a press without a move the line still lies where it was pressed, so from equals to
        // and the areas keep their sizes, though isAdjusted becomes true.
        if (m_dragLine->height() == 0)
            resizeAreasAlong(m_movingLine, m_movingLine.y1(), m_dragLine->y());
        else
            resizeAreasAlong(m_movingLine, m_movingLine.x1(), m_dragLine->x());
    }
    VxQuickWindow::mouseReleaseEvent(event);
}
