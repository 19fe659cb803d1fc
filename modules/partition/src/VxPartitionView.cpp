/*
 * Holds a monitor's desktop layouts as rectangles in fractions of the screen and turns them into
 * desktop positions, lines of text and SVG icons. The layouts sit in one table keyed by type,
 * which starts with the built-in ones; importCustomPartitions() adds custom ones after checking
 * them. The current type and the target screen together decide what an item index means. Changing
 * the type, the target screen or the window size runs updatePartitions(). A custom layout has to
 * be in the table before generateSvg() draws it, or the icon shows just its outer frame.
 */
#include "VxPartitionView.h"

#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <WrenLineShape.h>
#include <XS.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QSvgGenerator>
#include <QtDebug>

#include <cmath>

namespace {

constexpr double Third = 1.0 / 3;
constexpr double TwoThirds = 2.0 / 3;
constexpr int BackgroundCircleDiameter = 40;
constexpr qreal FrameWidth = 2;
constexpr qreal AreaLineWidth = 0.75;

using Areas = QList<QRectF>;

// Each area is x, y, width, height in fractions of the screen. The order within a layout matters,
// because getGlobalGeometry() finds an area by its position in the list. The custom slots are
// absent, so availableTypes() leaves them out until one is imported.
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

// Size of the outer frame, which generateSvg() centres inside the canvas of the same kind.
QSize frameSize(VxPartitionView::SnapshotType kind)
{
    return kind == VxPartitionView::SnapshotTypeLarge ? VxPartitionView::LARGE_BORDER_SIZE
                                                      : VxPartitionView::NORMAL_BORDER_SIZE;
}

} // namespace

const VxPartitionView::ItemStyle VxPartitionView::EDITOR_ITEM_STYLE{QColor(255, 255, 255, 153), QColor(0, 0, 0, 128),
                                                                    3};
// Half transparent (alpha 128 of 255), which is why indicatorCanShow() asks whether the platform
// can show a translucent window.
const QColor VxPartitionView::INDICATOR_COLOR{0, 0, 0, 128};

// The light normal and hovered backgrounds are equal, so these two icons differ in line colour
// alone: alpha 128 against 255.
const QColor VxPartitionView::NORMAL_BACKGROUND_COLOR{0, 0, 0, 26};
const QColor VxPartitionView::HOVERED_BACKGROUND_COLOR{0, 0, 0, 26};
const QColor VxPartitionView::NORMAL_LINE_COLOR{0, 0, 0, 128};
const QColor VxPartitionView::HOVERED_LINE_COLOR{0, 0, 0, 255};
// Has no dark counterpart: generateSvg() ignores the dark flag for active icons.
const QColor VxPartitionView::ACTIVE_LINE_COLOR{255, 255, 255, 255};
const QColor VxPartitionView::DARK_BACKGROUND_COLOR{255, 255, 255, 26};
const QColor VxPartitionView::DARK_NORMAL_LINE_COLOR{235, 235, 245, 128};
const QColor VxPartitionView::DARK_HOVERED_LINE_COLOR{235, 235, 245, 255};
const QString VxPartitionView::DARK_SNAPSHOT_FOLDER = QStringLiteral("+dark/");

const QMap<VxPartitionView::SnapshotType, QString> &VxPartitionView::SNAPSHOT_TYPES()
{
    // Inside each package: four packages compile this class into one process.
    static const QMap<SnapshotType, QString> templates{
        {SnapshotTypeLarge, QStringLiteral("%1.svg")},
        {SnapshotTypeNormal, QStringLiteral("O_DP_%1_=nor.svg")},
        {SnapshotTypeHovered, QStringLiteral("O_DP_%1_=hover.svg")},
        {SnapshotTypeActive, QStringLiteral("O_DP_%1_=active.svg")},
    };
    // The texts still contain %1, which the caller has to fill in. With "custom1" the normal icon
    // becomes O_DP_custom1_=nor.svg.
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
    // The strip's rounded panel: without a compositing manager its clear corners would show
    // black. (The editor covers its screen on purpose.)
    setCutToDrawnPixels(true);
    // getGlobalGeometry() counts items for every screen, so a screen that comes or goes changes
    // how many items there are. The signals don't fire for screens already present, hence the
    // direct call below.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &VxPartitionView::updateWindowSize);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &VxPartitionView::updateWindowSize);
    updateWindowSize();

    // Connected after the first updateWindowSize(), so a size change made there doesn't yet run
    // updatePartitions(). The direct call below does the first build.
    connect(this, &QWindow::widthChanged, this, &VxPartitionView::updatePartitions);
    connect(this, &QWindow::heightChanged, this, &VxPartitionView::updatePartitions);
    updatePartitions();

    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
    connect(notifications, &VxPlatformNotifications::activeAppDragged, this, &VxPartitionView::onAppDragged);
    connect(notifications, &VxPlatformNotifications::activeAppReleased, this, &VxPartitionView::onAppReleased);
    // The indicator follows a compositing manager stopping or starting during a drag.
    connect(notifications, &VxPlatformNotifications::translucentWindowsChanged, this, [this] {
        // Ignored while the window is hidden or the layout is being edited. Passing `this` as the
        // context object ends the connection when the view is destroyed.
        if (isVisible() && !m_adjusting)
            updateIndicator();
    });
}

Qt::WindowFlags VxPartitionView::overlayFlags()
{
    // Shared by the strip and the indicator. WindowTransparentForInput lets pointer events through
    // to whatever lies below, so neither window gets in the way of the one being dragged.
    return VxPlatform::instance()->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
           | Qt::WindowTransparentForInput;
}

VxQuickWindow *VxPartitionView::indicator() const
{
    // Only a window drag shows it, and most monitors never see one: it is made on first use.
    if (!m_indicator) {
        // The method is const but fills m_indicator, and it never returns null. Code that must not
        // create the window has to test m_indicator itself, as closeIndicator() does.
        m_indicator = std::make_unique<VxQuickWindow>();
        m_indicator->setWindowFlags(overlayFlags());
        m_indicator->setColor(INDICATOR_COLOR);
    }
    return m_indicator.get();
}

bool VxPartitionView::indicatorCanShow() const
{
    // Creates the indicator if there is none yet, since the question is put for that particular
    // window.
    return VxPlatform::instance()->canShowTranslucentWindow(indicator());
}

void VxPartitionView::closeIndicator()
{
    if (m_indicator)
        m_indicator->close();
}

VxPartitionView::~VxPartitionView()
{
    // Runs before the base class destructor, so the items go while the window and its content item
    // still exist. A child deleted first leaves its parent's list and isn't deleted a second time.
    qDeleteAll(m_areaItems);
    delete m_dragLine;
}

// --- properties ----------------------------------------------------------------------------------

void VxPartitionView::setActive(bool active)
{
    // As in the other setters here, an unchanged value returns early, so bindings aren't evaluated
    // again for nothing. The value is stored before the signal, so handlers read the new one.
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
    // No URL means no custom cursor was asked for, so the fallback is used without a warning. A
    // URL that gives no image also falls back, but is logged.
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
    // The comparison is by URL: setting the same URL again doesn't reload the image, even if the
    // file has changed.
    if (url == m_adjustHCursorImageUrl)
        return;
    m_adjustHCursorImageUrl = url;
    // The letters are crossed on purpose in both setters: Qt's SplitVCursor has up and down arrows
    // and serves the H property, while SplitHCursor has left and right arrows and serves the V
    // property.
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
    // Items destroyed since they were handed over are skipped, so the result may be shorter than
    // m_handedOverItems and its indexes need not match.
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
    // A type that isn't in the table, such as a custom slot not yet imported, gives an empty list.
    return m_partitions.value(type);
}

void VxPartitionView::setType(PartitionType type)
{
    if (type == m_type)
        return;
    // Has to be stored before updatePartitions(), so that the areas are built for the new type.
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
    // A visible window is closed before it changes screens. If the layout is being edited,
    // enterMaximized() is called again at the end for the new screen.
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
    // Only large icons use this colour, and it is fixed in the file when drawn. Icons already
    // written keep the old one until generateSvg() runs again.
    m_themeColor = color;
    Q_EMIT themeColorChanged();
}

bool VxPartitionView::isCustom(PartitionType type)
{
    return type == PartitionTypeCustom_1 || type == PartitionTypeCustom_2;
}

// Overlaps and gaps between areas are not checked, and an empty list passes;
// importCustomPartitions() refuses that one beforehand.
bool VxPartitionView::isInsideScreen(const QList<QRectF> &fractions)
{
    // Fractions summed by the editor may overshoot by a rounding step (1/3 + 2/3); that is far
    // below a pixel and no reason to lose the user's layout.
    constexpr double Slack = 1e-9;
    for (const QRectF &area : fractions) {
        // The size test is negated so that a NaN width or height fails too. An area at x 0.5 with
        // width 0.5 ends at 1 and passes; with width 0.6 it ends at 1.1 and fails.
        if (!(area.width() > 0 && area.height() > 0) || area.left() < 0 || area.top() < 0 || area.right() > 1 + Slack
            || area.bottom() > 1 + Slack)
            return false;
    }
    return true;
}

bool VxPartitionView::importCustomPartitions(PartitionType type, const QStringList &fractions)
{
    // Built-in layouts can't be overwritten. On every false return the table is untouched, so an
    // earlier layout in the slot survives; one bad area refuses the whole list.
    if (!isCustom(type) || fractions.isEmpty())
        return false;
    const QList<QRectF> areas = stringListToFractions(fractions);
    // Stored layouts are outside input: a window must never be sent off its screen or shrunk to nothing.
    if (!isInsideScreen(areas)) {
        qWarning() << "[VxPartitionView] custom layout" << type << "has an area outside the screen or without size;"
                   << "left undefined:" << fractions;
        return false;
    }
    // Looked up before the insert: replacing an existing layout leaves the set of types as it was,
    // so no signal is sent.
    const bool added = !m_partitions.contains(type);
    m_partitions.insert(type, areas);
    if (added)
        Q_EMIT availableTypesChanged();
    return true;
}

void VxPartitionView::forgetCustomPartitions(PartitionType type)
{
    // The current type stays as it is. If it was the forgotten one, it has no areas until the
    // caller sets another type.
    if (isCustom(type) && m_partitions.remove(type) > 0)
        Q_EMIT availableTypesChanged();
}

// --- text form -----------------------------------------------------------------------------------

QStringList VxPartitionView::fractionsToStringList(const QList<QRectF> &fractions)
{
    // The shortest text that reads back as the same double, whatever the user's locale.
    const QLocale c = QLocale::c();
    // The C locale writes a decimal point; a decimal comma would clash with the comma between the
    // numbers. The right half becomes "0.5,0,0.5,1".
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
    // Unreadable or infinite numbers become 0. As a width or height that makes isInsideScreen()
    // refuse the layout; as a position it means the left or top edge.
    return ok && std::isfinite(value) ? value : 0.0;
}

QList<QRectF> VxPartitionView::stringListToFractions(const QStringList &strings)
{
    QList<QRectF> areas;
    areas.reserve(strings.size());
    for (const QString &string : strings) {
        // Empty parts are kept so that later numbers stay in place: "0.5,,0.5,1" reads as y 0.
        // Short lines are padded with zeros, which makes at(3) valid, and parts after the fourth
        // are ignored.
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
    // Global coordinates without the space the system reserves, such as a taskbar. The screen must
    // not be null.
    return QRectF(screen->availableGeometry());
}

QScreen *VxPartitionView::screenOfArea(int partitionIndex) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int target = m_targetScreen ? int(screens.indexOf(m_targetScreen.data())) : -1;
    // The monitor's screen has an item per area, every other screen one item.
    int screen = partitionIndex;
    if (target >= 0 && partitionIndex >= target) {
        const int areaCount = int(m_partitions.value(m_type).size());
        // With three screens, the target at index 1 and two areas, item 0 is screen 0, items 1 and
        // 2 are screen 1, and item 3 is screen 3 - 2 + 1 = 2. Keep this in step with
        // getGlobalGeometry().
        screen = partitionIndex < target + areaCount ? target : partitionIndex - areaCount + 1;
    }
    return screen >= 0 && screen < screens.size() ? screens.at(screen) : nullptr;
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
    // The target screen gives one item per area and the others one each: two areas on three
    // screens make 2 + 3 - 1 = 4 items, indexes 0 to 3.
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
    // On an available area of 1920 by 1040 at (1920, 0), the right half {0.5, 0, 0.5, 1} becomes x
    // 2880, y 0, 960 by 1040. Nothing is rounded here.
    return QRectF(available.left() + area.x() * width, available.top() + area.y() * height, area.width() * width,
                  area.height() * height);
}

// --- icons ---------------------------------------------------------------------------------------

bool VxPartitionView::generateSvg(const QString &path, PartitionType type, SnapshotType kind, bool dark) const
{
    if (path.isEmpty())
        return false;
    const QSize canvas = canvasSize(kind);
    const QSize frame = frameSize(kind);

    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // Size and view box must be set before the painter begins. Equal extents make the painter's
    // coordinates canvas units.
    generator.setSize(canvas);
    generator.setViewBox(QRect(QPoint(0, 0), canvas));

    QPainter painter;
    if (!painter.begin(&generator)) {
        qWarning() << "[VxPartitionView] cannot draw the icon" << path;
        return false;
    }
    // Large and active icons get no circle. It is drawn first because the lines belong on top of
    // it.
    if (kind == SnapshotTypeNormal || kind == SnapshotTypeHovered) {
        const QColor background = dark                           ? DARK_BACKGROUND_COLOR
                                  : kind == SnapshotTypeNormal ? NORMAL_BACKGROUND_COLOR
                                                               : HOVERED_BACKGROUND_COLOR;
        drawBackgroundCircle(&painter,
                             QRectF((canvas.width() - BackgroundCircleDiameter) / 2,
                                    (canvas.height() - BackgroundCircleDiameter) / 2, BackgroundCircleDiameter,
                                    BackgroundCircleDiameter),
                             background);
    }
    // The theme colour remains for the large icon; the other three kinds replace it below.
    QColor line = m_themeColor;
    if (kind == SnapshotTypeNormal)
        line = dark ? DARK_NORMAL_LINE_COLOR : NORMAL_LINE_COLOR;
    else if (kind == SnapshotTypeHovered)
        line = dark ? DARK_HOVERED_LINE_COLOR : HOVERED_LINE_COLOR;
    else if (kind == SnapshotTypeActive)
        line = ACTIVE_LINE_COLOR;
    // These are integer divisions, so an odd difference loses its half unit: 5 gives an offset of
    // 2.
    const QRectF frameRect((canvas.width() - frame.width()) / 2, (canvas.height() - frame.height()) / 2, frame.width(),
                           frame.height());
    drawPartitions(&painter, m_partitions.value(type), frameRect, FrameWidth, AreaLineWidth, line);
    // The generator completes the document when painting ends, so svg.data() must not be read
    // before this.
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
    // Without a transparent fill the rectangles would cover the background circle.
    painter->setBrush(Qt::transparent);
    painter->drawRect(rect);
    pen.setWidthF(lineWidth);
    painter->setPen(pen);
    for (const QRectF &area : partitions) {
        // In a frame at x 10 that is 40 wide, an area with x 0.5 and width 0.5 starts at 30 and is
        // 20 wide.
        painter->drawRect(QRectF(rect.x() + area.x() * rect.width(), rect.y() + area.y() * rect.height(),
                                 area.width() * rect.width(), area.height() * rect.height()));
    }
}

void VxPartitionView::drawBackgroundCircle(QPainter *painter, const QRectF &rect, const QColor &color)
{
    // A transparent pen leaves the circle without an outline. Pen and brush aren't restored;
    // drawPartitions() sets its own.
    painter->setPen(QPen(Qt::transparent));
    painter->setBrush(color);
    painter->drawEllipse(rect);
}

#include "moc_VxPartitionView.cpp"
