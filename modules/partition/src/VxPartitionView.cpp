#include "VxPartitionView.h"

#include <NSRunningApplication.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <WrenLineShape.h>
#include <WrenRectShape.h>
#include <XS.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QSvgGenerator>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double Third = 1.0 / 3;
constexpr double TwoThirds = 2.0 / 3;
constexpr int BackgroundCircleDiameter = 40;
constexpr qreal FrameWidth = 2;
constexpr qreal AreaLineWidth = 0.75;

using Areas = QList<QRectF>;

QMap<VxPartitionView::PartitionType, Areas> builtInPartitions()
{
    using V = VxPartitionView;
    return {
        {V::PartitionTypeNone, {{0, 0, 1, 1}}},
        {V::PartitionTypeVertical_1_1, {{0, 0, 1, 0.5}, {0, 0.5, 1, 0.5}}},
        {V::PartitionTypeHorizontal_1_1, {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}}},
        {V::PartitionTypeHorizontal_1_1_1, {{0, 0, Third, 1}, {Third, 0, Third, 1}, {TwoThirds, 0, Third, 1}}},
        {V::PartitionTypeHorizontal_2_2,
         {{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}},
        {V::PartitionTypeVertical_1_2, {{0, 0, 1, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}},
        {V::PartitionTypeVertical_2_1, {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 1, 0.5}}},
        {V::PartitionTypeHorizontal_2_1, {{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0, 0.5, 1}}},
        {V::PartitionTypeHorizontal_1_2, {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}},
        {V::PartitionTypeHorizontal_3_1,
         {{0, 0, 0.5, Third}, {0, Third, 0.5, Third}, {0, TwoThirds, 0.5, Third}, {0.5, 0, 0.5, 1}}},
        {V::PartitionTypeHorizontal_1_3,
         {{0, 0, 0.5, 1}, {0.5, 0, 0.5, Third}, {0.5, Third, 0.5, Third}, {0.5, TwoThirds, 0.5, Third}}},
    };
}

QSize canvasSize(VxPartitionView::SnapshotType kind)
{
    return kind == VxPartitionView::SnapshotTypeLarge ? VxPartitionView::LARGE_SNAPSHOT_SIZE
                                                      : VxPartitionView::NORMAL_SNAPSHOT_SIZE;
}

QSize frameSize(VxPartitionView::SnapshotType kind)
{
    return kind == VxPartitionView::SnapshotTypeLarge ? VxPartitionView::LARGE_BORDER_SIZE
                                                      : VxPartitionView::NORMAL_BORDER_SIZE;
}

/** Qt's fuzzy equality of two coordinates; a coordinate equals 0 only when it is 0. */
bool same(qreal a, qreal b)
{
    return qFuzzyCompare(a, b);
}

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
    return samePoint(line.p1(), line.p2());
}

bool isHorizontal(const QLineF &line)
{
    return line.y1() == line.y2();
}

/** The same edge with its ends in order: the smaller coordinate first. */
QLineF ordered(const QPointF &a, const QPointF &b)
{
    return (a.x() < b.x() || (a.x() == b.x() && a.y() < b.y())) ? QLineF(a, b) : QLineF(b, a);
}

bool sameEdge(const QLineF &a, const QLineF &b)
{
    return samePoint(a.p1(), b.p1()) && samePoint(a.p2(), b.p2());
}

/** How far `point` is from `edge` across it, when it lies within the edge's span. */
std::optional<qreal> distanceAcross(const QLineF &edge, const QPointF &point)
{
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
        if (atMost(start, run.second)) {
            run.second = std::max(run.second, end);
        } else {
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

const VxPartitionView::ItemStyle VxPartitionView::EDITOR_ITEM_STYLE{QColor(255, 255, 255, 153), QColor(0, 0, 0, 128), 3};
const QColor VxPartitionView::INDICATOR_COLOR{0, 0, 0, 128};

const QColor VxPartitionView::NORMAL_BACKGROUND_COLOR{0, 0, 0, 26};
const QColor VxPartitionView::HOVERED_BACKGROUND_COLOR{0, 0, 0, 26};
const QColor VxPartitionView::NORMAL_LINE_COLOR{0, 0, 0, 128};
const QColor VxPartitionView::HOVERED_LINE_COLOR{0, 0, 0, 255};
const QColor VxPartitionView::ACTIVE_LINE_COLOR{255, 255, 255, 255};

const QMap<VxPartitionView::SnapshotType, QString> &VxPartitionView::SNAPSHOT_TYPES()
{
    // Inside each package: four packages compile this class into one process.
    static const QMap<SnapshotType, QString> templates{
        {SnapshotTypeLarge, QStringLiteral("%1.svg")},
        {SnapshotTypeNormal, QStringLiteral("O_DP_%1_=nor.svg")},
        {SnapshotTypeHovered, QStringLiteral("O_DP_%1_=hover.svg")},
        {SnapshotTypeActive, QStringLiteral("O_DP_%1_=active.svg")},
    };
    return templates;
}

VxPartitionView::VxPartitionView(QWindow *parent)
    : VxQuickWindow(parent)
    , m_partitions(builtInPartitions())
    , m_dragLine(new WrenLineShape(contentItem()))
{
    m_dragLine->setVisible(false);
    m_dragLine->setZ(1); // above the areas it divides

    setColor(Qt::transparent);
    setVisible(false);
    setWindowFlags(overlayFlags() | Qt::NoDropShadowWindowHint);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &VxPartitionView::updateWindowSize);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &VxPartitionView::updateWindowSize);
    updateWindowSize();

    connect(this, &QWindow::widthChanged, this, &VxPartitionView::updatePartitions);
    connect(this, &QWindow::heightChanged, this, &VxPartitionView::updatePartitions);
    updatePartitions();

    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
    connect(notifications, &VxPlatformNotifications::activeAppDragged, this, &VxPartitionView::onAppDragged);
    connect(notifications, &VxPlatformNotifications::activeAppReleased, this, &VxPartitionView::onAppReleased);
}

Qt::WindowFlags VxPartitionView::overlayFlags()
{
    return VxPlatform::instance()->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
           | Qt::WindowTransparentForInput;
}

VxQuickWindow *VxPartitionView::indicator() const
{
    // Only a window drag shows it, and most monitors never see one: it is made on first use.
    if (!m_indicator) {
        m_indicator = std::make_unique<VxQuickWindow>();
        m_indicator->setWindowFlags(overlayFlags());
        m_indicator->setColor(INDICATOR_COLOR);
    }
    return m_indicator.get();
}

void VxPartitionView::closeIndicator()
{
    if (m_indicator)
        m_indicator->close();
}

VxPartitionView::~VxPartitionView()
{
    qDeleteAll(m_areaItems);
    delete m_dragLine;
}

// --- properties ----------------------------------------------------------------------------------

void VxPartitionView::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT isActiveChanged();
}

void VxPartitionView::setContainsMouse(bool contains)
{
    if (contains == m_containsMouse)
        return;
    m_containsMouse = contains;
    Q_EMIT containsMouseChanged();
}

void VxPartitionView::setAdjusted(bool adjusted)
{
    if (adjusted == m_adjusted)
        return;
    m_adjusted = adjusted;
    Q_EMIT isAdjustedChanged();
}

void VxPartitionView::setLineColor(const QColor &color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    Q_EMIT lineColorChanged();
}

void VxPartitionView::setHighlightLineColor(const QColor &color)
{
    if (color == m_highlightLineColor)
        return;
    m_highlightLineColor = color;
    Q_EMIT highlightLineColorChanged();
}

QCursor VxPartitionView::cursorFrom(const QUrl &url, Qt::CursorShape fallback)
{
    if (url.isEmpty())
        return QCursor(fallback);
    const QString file = XS::resolveLocalFile(url);
    const QPixmap image = file.isEmpty() ? QPixmap() : QPixmap(file);
    // An empty image would leave the user without a pointer over the line.
    if (image.isNull()) {
        qWarning() << "[VxPartitionView] cursor image" << url << "is no local image; the split cursor stays";
        return QCursor(fallback);
    }
    return QCursor(image); // hot spot in the centre
}

void VxPartitionView::setAdjustHCursorImageUrl(const QUrl &url)
{
    if (url == m_adjustHCursorImageUrl)
        return;
    m_adjustHCursorImageUrl = url;
    m_adjustHCursor = cursorFrom(url, Qt::SplitVCursor);
    Q_EMIT adjustHCursorImageUrlChanged();
}

void VxPartitionView::setAdjustVCursorImageUrl(const QUrl &url)
{
    if (url == m_adjustVCursorImageUrl)
        return;
    m_adjustVCursorImageUrl = url;
    m_adjustVCursor = cursorFrom(url, Qt::SplitHCursor);
    Q_EMIT adjustVCursorImageUrlChanged();
}

QList<QQuickItem *> VxPartitionView::handedOverItems() const
{
    QList<QQuickItem *> items;
    for (const QPointer<QQuickItem> &item : m_handedOverItems) {
        if (item)
            items.append(item);
    }
    return items;
}

// --- layouts -------------------------------------------------------------------------------------

QList<VxPartitionView::PartitionType> VxPartitionView::availableTypes() const
{
    return m_partitions.keys();
}

QList<QRectF> VxPartitionView::partitions(PartitionType type) const
{
    return m_partitions.value(type);
}

void VxPartitionView::setType(PartitionType type)
{
    if (type == m_type)
        return;
    m_type = type;
    updatePartitions();
    // The edits were made on the layout that is gone.
    if (m_adjusting)
        setAdjusted(false);
}

void VxPartitionView::setTargetScreen(QScreen *screen)
{
    if (screen == m_targetScreen)
        return;
    if (isVisible())
        close();
    m_targetScreen = screen;
    if (screen)
        setScreen(screen);
    updatePartitions();
    if (m_adjusting)
        enterMaximized();
}

void VxPartitionView::setThemeColor(const QColor &color)
{
    if (color == m_themeColor)
        return;
    m_themeColor = color;
    Q_EMIT themeColorChanged();
}

bool VxPartitionView::isCustom(PartitionType type)
{
    return type == PartitionTypeCustom_1 || type == PartitionTypeCustom_2;
}

bool VxPartitionView::isInsideScreen(const QList<QRectF> &fractions)
{
    // Fractions summed by the editor may overshoot by a rounding step (1/3 + 2/3); that is far
    // below a pixel and no reason to lose the user's layout.
    constexpr double Slack = 1e-9;
    for (const QRectF &area : fractions) {
        if (!(area.width() > 0 && area.height() > 0) || area.left() < 0 || area.top() < 0
            || area.right() > 1 + Slack || area.bottom() > 1 + Slack)
            return false;
    }
    return true;
}

bool VxPartitionView::importCustomPartitions(PartitionType type, const QStringList &fractions)
{
    if (!isCustom(type) || fractions.isEmpty())
        return false;
    const QList<QRectF> areas = stringListToFractions(fractions);
    // Stored layouts are outside input: a window must never be sent off its screen or shrunk to nothing.
    if (!isInsideScreen(areas)) {
        qWarning() << "[VxPartitionView] custom layout" << type << "has an area outside the screen or without size;"
                   << "left undefined:" << fractions;
        return false;
    }
    const bool added = !m_partitions.contains(type);
    m_partitions.insert(type, areas);
    if (added)
        Q_EMIT availableTypesChanged();
    return true;
}

void VxPartitionView::forgetCustomPartitions(PartitionType type)
{
    if (isCustom(type) && m_partitions.remove(type) > 0)
        Q_EMIT availableTypesChanged();
}

// --- text form -----------------------------------------------------------------------------------

QStringList VxPartitionView::fractionsToStringList(const QList<QRectF> &fractions)
{
    // The shortest text that reads back as the same double, whatever the user's locale.
    const QLocale c = QLocale::c();
    auto text = [&c](double value) { return c.toString(value, 'g', QLocale::FloatingPointShortest); };
    QStringList strings;
    strings.reserve(fractions.size());
    for (const QRectF &area : fractions) {
        strings.append(QStringList{text(area.x()), text(area.y()), text(area.width()), text(area.height())}.join(
            QLatin1Char(',')));
    }
    return strings;
}

double VxPartitionView::readFraction(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QList<QRectF> VxPartitionView::stringListToFractions(const QStringList &strings)
{
    QList<QRectF> areas;
    areas.reserve(strings.size());
    for (const QString &string : strings) {
        QStringList parts = string.split(QLatin1Char(','), Qt::KeepEmptyParts);
        while (parts.size() < 4)
            parts.append(QStringLiteral("0"));
        areas.append(QRectF(readFraction(parts.at(0)), readFraction(parts.at(1)), readFraction(parts.at(2)),
                            readFraction(parts.at(3))));
    }
    return areas;
}

// --- desktop geometry ----------------------------------------------------------------------------

QRectF VxPartitionView::wholeScreen(QScreen *screen)
{
    return QRectF(screen->availableGeometry());
}

QRectF VxPartitionView::getGlobalGeometry(int partitionIndex) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int target = m_targetScreen ? int(screens.indexOf(m_targetScreen.data())) : -1;
    // Without the monitor's screen the strip shows every screen whole, one item each.
    if (target < 0) {
        if (partitionIndex >= 0 && partitionIndex < screens.size())
            return wholeScreen(screens.at(partitionIndex));
        qWarning() << "Unable to get geometry with incorrect partitionIndex:" << partitionIndex;
        return {};
    }

    const QList<QRectF> areas = m_partitions.value(m_type);
    const int areaCount = int(areas.size());
    if (partitionIndex < 0 || partitionIndex >= areaCount + screens.size() - 1) {
        qWarning() << "Unable to get geometry with incorrect partitionIndex:" << partitionIndex;
        return {};
    }
    if (partitionIndex < target)
        return wholeScreen(screens.at(partitionIndex));
    if (partitionIndex >= target + areaCount)
        return wholeScreen(screens.at(partitionIndex - areaCount + 1));

    const QRect available = screens.at(target)->availableGeometry();
    const QRectF &area = areas.at(partitionIndex - target);
    const qreal width = available.width();
    const qreal height = available.height();
    return QRectF(available.left() + area.x() * width, available.top() + area.y() * height, area.width() * width,
                  area.height() * height);
}

// --- icons ---------------------------------------------------------------------------------------

bool VxPartitionView::generateSvg(const QString &path, PartitionType type, SnapshotType kind) const
{
    if (path.isEmpty())
        return false;
    const QSize canvas = canvasSize(kind);
    const QSize frame = frameSize(kind);

    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(canvas);
    generator.setViewBox(QRect(QPoint(0, 0), canvas));

    QPainter painter;
    if (!painter.begin(&generator)) {
        qWarning() << "[VxPartitionView] cannot draw the icon" << path;
        return false;
    }
    if (kind == SnapshotTypeNormal || kind == SnapshotTypeHovered) {
        const QColor background = kind == SnapshotTypeNormal ? NORMAL_BACKGROUND_COLOR : HOVERED_BACKGROUND_COLOR;
        drawBackgroundCircle(&painter,
                             QRectF((canvas.width() - BackgroundCircleDiameter) / 2,
                                    (canvas.height() - BackgroundCircleDiameter) / 2, BackgroundCircleDiameter,
                                    BackgroundCircleDiameter),
                             background);
    }
    QColor line = m_themeColor;
    if (kind == SnapshotTypeNormal)
        line = NORMAL_LINE_COLOR;
    else if (kind == SnapshotTypeHovered)
        line = HOVERED_LINE_COLOR;
    else if (kind == SnapshotTypeActive)
        line = ACTIVE_LINE_COLOR;
    const QRectF frameRect((canvas.width() - frame.width()) / 2, (canvas.height() - frame.height()) / 2,
                           frame.width(), frame.height());
    drawPartitions(&painter, m_partitions.value(type), frameRect, FrameWidth, AreaLineWidth, line);
    painter.end();

    // Written whole or not at all, so a half-written icon never shows.
    if (!XS::saveData(path, svg.data())) {
        qWarning() << "[VxPartitionView] cannot write the icon" << path;
        return false;
    }
    return true;
}

void VxPartitionView::drawPartitions(QPainter *painter, const QList<QRectF> &partitions, const QRectF &rect,
                                     qreal borderWidth, qreal lineWidth, const QColor &color)
{
    QPen pen(color, borderWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::transparent);
    painter->drawRect(rect);
    pen.setWidthF(lineWidth);
    painter->setPen(pen);
    for (const QRectF &area : partitions) {
        painter->drawRect(QRectF(rect.x() + area.x() * rect.width(), rect.y() + area.y() * rect.height(),
                                 area.width() * rect.width(), area.height() * rect.height()));
    }
}

void VxPartitionView::drawBackgroundCircle(QPainter *painter, const QRectF &rect, const QColor &color)
{
    painter->setPen(QPen(Qt::transparent));
    painter->setBrush(color);
    painter->drawEllipse(rect);
}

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
    const QRect drop = target >= 0 ? getGlobalGeometry(target).toRect() : QRect();
    if (drop.width() >= 1 && drop.height() >= 1) {
        indicator()->setGeometry(drop);
        indicator()->show();
    } else {
        closeIndicator();
    }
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
    setContainsMouse(false);
    closeIndicator();
    close();
}

// --- the editor ----------------------------------------------------------------------------------

void VxPartitionView::adjustCustomPartitions()
{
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
    m_adjusting = adjusting;
    setWindowFlag(Qt::WindowTransparentForInput, !adjusting);
    m_dragLine->setVisible(false);
    if (adjusting) {
        setScreen(m_targetScreen.data());
        enterMaximized();
        setAdjusted(false);
    } else {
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
        for (const WrenRectShape *item : std::as_const(m_areaItems))
            areas.append(QRectF(item->x() / w, item->y() / h, item->width() / w, item->height() / h));
        const PartitionType slot = m_partitions.contains(PartitionTypeCustom_1) ? PartitionTypeCustom_2
                                                                                  : PartitionTypeCustom_1;
        m_partitions.insert(slot, areas);
        Q_EMIT availableTypesChanged();
        Q_EMIT customPartitionsChanged(slot, fractionsToStringList(areas));
    }
    updatePartitions();
    setAdjusting(false);
}

void VxPartitionView::resetCustomPartitions()
{
    qInfo().noquote() << "[VxPartitionView] resetCustomPartitions";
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
        if (!item)
            continue;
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
        if (std::none_of(edges.cbegin(), edges.cend(), [&edge](const QLineF &e) { return sameEdge(e, edge); }))
            edges.append(edge);
    };
    for (const WrenRectShape *item : m_areaItems) {
        const QPointF topLeft = item->mapToItem(contentItem(), QPointF(0, 0));
        const QPointF bottomRight = item->mapToItem(contentItem(), QPointF(item->width(), item->height()));
        const qreal left = topLeft.x(), top = topLeft.y(), right = bottomRight.x(), bottom = bottomRight.y();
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
        if (same(start, at))
            range.upper = std::min(range.upper, end - MIN_AREA_SIZE);
        if (same(end, at))
            range.lower = std::max(range.lower, start + MIN_AREA_SIZE);
    }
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
        if (!atMost(horizontal ? line.x1() : line.y1(), alongStart)
            || !atMost(alongEnd, horizontal ? line.x2() : line.y2()))
            continue;
        const qreal start = horizontal ? item->y() : item->x();
        const qreal size = horizontal ? item->height() : item->width();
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
        if (m_dragLine->height() == 0)
            resizeAreasAlong(m_movingLine, m_movingLine.y1(), m_dragLine->y());
        else
            resizeAreasAlong(m_movingLine, m_movingLine.x1(), m_dragLine->x());
    }
    VxQuickWindow::mouseReleaseEvent(event);
}
