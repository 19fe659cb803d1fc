#include "VxPrintAssistView.h"

#include "VxGridView.h"
#include "VxPageView.h"

#include <VxPlatform.h>
#include <WrenSolidShapeBorder.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPair>
#include <QPageSize>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

using Type = VxPrintAssistView::PrintAssistType;

// The overlay never takes input; the delegate window does, over its controls only.
constexpr Qt::WindowFlags overlayFlags =
    Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint;
constexpr Qt::WindowFlags delegateFlags =
    Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
constexpr int overlayLayer = 2;
constexpr int delegateLayer = 3;
constexpr double millimetresPerInch = 25.4;

// The order in which a fallback tries the types.
const QList<Type> &printAssistPreferenceOrder()
{
    static const QList<Type> order = {
        Type::PrintAssistType_A3Vertical,   Type::PrintAssistType_A3Horizontal, Type::PrintAssistType_A4Vertical,
        Type::PrintAssistType_A4Horizontal, Type::PrintAssistType_B5Horizontal, Type::PrintAssistType_B5Vertical,
        Type::PrintAssistType_Letter,       Type::PrintAssistType_Legal,        Type::PrintAssistType_perInch,
        Type::PrintAssistType_perHalfInch,  Type::PrintAssistType_perCm};
    return order;
}

// The whole pixels that one axis's lines (in order, in item pixels) cover, with `offset` the
// item's place in the window; lines that touch are merged, so the rectangles form a region as
// they are (one band of columns, or a stack of rows), without a union per line: a fine grid on a
// large screen has tens of thousands of crossings.
QRegion linesRegion(const QList<QRectF> &lines, const QPointF &offset, Qt::Orientation along)
{
    QList<QRect> merged;
    for (const QRectF &line : lines) {
        const QRect pixels = line.translated(offset).toAlignedRect();
        if (pixels.isEmpty())
            continue;
        const bool touches = !merged.isEmpty()
                             && (along == Qt::Horizontal ? pixels.left() <= merged.last().right() + 1
                                                         : pixels.top() <= merged.last().bottom() + 1);
        if (touches)
            merged.last() = merged.last().united(pixels);
        else
            merged.append(pixels);
    }
    QRegion region;
    region.setRects(merged.constData(), int(merged.size()));
    return region;
}

// The whole pixels whose centres lie in `area` (its left and top edges in, its right and bottom
// ones out): those the rasteriser fills for a shape with these edges.
QRect pixelsCentredIn(const QRectF &area)
{
    const auto first = [](double from) { return int(std::ceil(from - 0.5)); };
    const auto end = [](double to) { return int(std::ceil(to - 0.5)); };
    return QRect(QPoint(first(area.left()), first(area.top())),
                 QPoint(end(area.right()) - 1, end(area.bottom()) - 1));
}

// The pixels of `outer`, a stroke's outer edge `reach` wide, whose centres a bevel join cuts off
// at its corners.
QRegion bevelledCorners(const QRectF &outer, double reach)
{
    QRegion cut;
    const QRect pixels = pixelsCentredIn(outer);
    const QList<QPair<QPointF, QPointF>> corners{{outer.topLeft(), {1, 1}},
                                                 {outer.topRight(), {-1, 1}},
                                                 {outer.bottomLeft(), {1, -1}},
                                                 {outer.bottomRight(), {-1, -1}}};
    for (const auto &[corner, inward] : corners) {
        const QRect near = pixelsCentredIn(QRectF(corner, corner + inward * reach).normalized()).intersected(pixels);
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                const double along = inward.x() * (x + 0.5 - corner.x()) + inward.y() * (y + 0.5 - corner.y());
                if (along < reach)
                    cut += QRect(x, y, 1, 1);
            }
        }
    }
    return cut;
}

} // namespace

VxPrintAssistView::VxPrintAssistView(QWindow *parent)
    : VxQuickWindow(parent)
    , m_pageView(new VxPageView(contentItem()))
    , m_gridView(new VxGridView(contentItem()))
{
    VxPlatform *platform = VxPlatform::instance();
    // Before the window is first shown: its surface is made with the format asked for then.
    requestNoDepthOrStencil(this);
    setColor(Qt::transparent);
    setVisible(false);
    setWindowFlags(platform->windowFlags() | overlayFlags);
    platform->setWindowLayer(this, overlayLayer);

    m_pageView->setColor(Qt::transparent);
    m_gridView->setColor(Qt::transparent);
    applyLineLook();
    m_pageView->setVisible(!isGrid());
    m_gridView->setVisible(isGrid());

    connect(this, &QWindow::visibleChanged, this, &VxPrintAssistView::updateDelegateVisibility);
    // Without a compositing manager the clear pixels would black out the whole screen: only
    // the outline or the lines show then, and the desktop shows, and takes clicks, elsewhere.
    setCutToDrawnPixels(true);
    connect(this, &QQuickWindow::frameSwapped, this, &VxPrintAssistView::repaintDelegate);
    platform->setWindowJoinActiveSpaces(this, true);
}

void VxPrintAssistView::requestNoDepthOrStencil(QQuickWindow *window)
{
    // The overlay is a full-screen, mostly transparent window whose items are flat lines and an
    // outline, drawn in item order with no clip: nothing in it needs a depth test or stencil
    // clipping. Without those buffers every GPU keeps less memory for a window the size of the
    // screen, and a software rasteriser takes its fast path for axis-aligned rectangles, which
    // it takes only while no depth or stencil buffer is bound. (Under the basic render loop all
    // windows draw with one context made with both, and the overlay gets its buffers anyway.)
    QSurfaceFormat format = window->requestedFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    window->setFormat(format);
    QQuickGraphicsConfiguration graphics = window->graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    window->setGraphicsConfiguration(graphics);
}

VxQuickWindow *VxPrintAssistView::delegateWindow() const
{
    // Most monitors never show print assist: the controls' window is made when first needed.
    if (m_delegate)
        return m_delegate;
    VxPlatform *platform = VxPlatform::instance();
    m_delegate = new VxQuickWindow(nullptr);
    m_delegate->setColor(Qt::transparent);
    // Without a compositing manager only what the controls draw shows, whatever their shape.
    m_delegate->setCutToDrawnPixels(true);
    m_delegate->setWindowFlags(platform->windowFlags() | delegateFlags);
    m_delegate->setTransientParent(const_cast<VxPrintAssistView *>(this));
    platform->setWindowLayer(m_delegate, delegateLayer);
    platform->setWindowJoinActiveSpaces(m_delegate, true);
    // Made when the controls are handed over, before the overlay shows: it must already lie
    // over the frame or grid then, not wherever a new window starts.
    updateDelegateGeometry();
    return m_delegate;
}

VxPrintAssistView::~VxPrintAssistView()
{
    // The window base hides a shown overlay only after this body: its visibleChanged must not
    // reach the delegate window and the views deleted here.
    disconnect(this, nullptr, this, nullptr);
    resetDelegate();
    delete m_gridView;
    m_gridView = nullptr;
    delete m_pageView;
    m_pageView = nullptr;
    delete m_delegate;
    m_delegate = nullptr;
}

void VxPrintAssistView::initDelegate(const QList<QQuickItem *> &items)
{
    for (QQuickItem *item : items) {
        if (!item) {
            qWarning() << "[VxPrintAssistView] initDelegate: skipping a null control";
            continue;
        }
        item->setParent(delegateWindow());
        item->setParentItem(delegateWindow()->contentItem());
        m_delegateItems.append(item);
    }
}

void VxPrintAssistView::resetDelegate()
{
    for (QQuickItem *item : std::as_const(m_delegateItems)) {
        item->setParent(nullptr);
        item->setParentItem(nullptr);
        item->deleteLater();
    }
    m_delegateItems.clear();
}

void VxPrintAssistView::initialize(QScreen *screen, const QSizeF &panelSizeMm)
{
    m_schemaScreen = screen;
    m_panelSizeMm = panelSizeMm;
    m_warnedUnusableSize = false;
    placeOnScreen(screen);
}

void VxPrintAssistView::setTargetScreen(QScreen *screen)
{
    placeOnScreen(screen);
}

void VxPrintAssistView::placeOnScreen(QScreen *screen)
{
    // A screen that is not part of the same desktop as the current one (another X screen)
    // takes a window made anew there. The overlay goes hidden and shows again, as when first
    // shown, and its controls with it.
    const bool reshow = isVisible() && screen && this->screen() && screen != this->screen()
                        && !this->screen()->virtualSiblings().contains(screen);
    if (reshow)
        setVisible(false);
    if (screen)
        setScreen(screen);
    enterFullScreen(false);
    updateGeometries();
    if (reshow)
        setVisible(true);
}

void VxPrintAssistView::onScreenGeometryChanged()
{
    VxQuickWindow::onScreenGeometryChanged();
    updateGeometries();
}

void VxPrintAssistView::updateGeometries()
{
    updatePageGeometry();
    updateGridGeometry();
    updateDelegateGeometry();
    updateShape();
}

QRegion VxPrintAssistView::drawnPixels()
{
    return drawnRegion();
}

QRegion VxPrintAssistView::drawnRegion() const
{
    if (isGrid()) {
        // Worked out as the grid's node draws its lines, in whole device pixels.
        const VxGridNode::Lines lines = m_gridView->currentLines();
        const QPointF offset = m_gridView->position();
        return linesRegion(VxGridNode::lineRectangles(lines, Qt::Vertical), offset, Qt::Horizontal)
            .united(linesRegion(VxGridNode::lineRectangles(lines, Qt::Horizontal), offset, Qt::Vertical));
    }
    const QRectF page(m_pageView->position(), m_pageView->size());
    if (page.isEmpty())
        return {};
    // The outline is stroked centred on the page's edge, its corners bevelled.
    const double half = m_lineWidth / 2.0;
    const QRectF outer = page.adjusted(-half, -half, half, half);
    const QRectF inner = page.adjusted(half, half, -half, -half);
    QRegion drawn = QRegion(pixelsCentredIn(outer)).subtracted(bevelledCorners(outer, half));
    return inner.isEmpty() ? drawn : drawn.subtracted(QRegion(pixelsCentredIn(inner)));
}

QSizeF VxPrintAssistView::screenPhysicalSize(QScreen *screen) const
{
    return screen ? screen->physicalSize() : QSizeF();
}

QSizeF VxPrintAssistView::getPanelSize(QScreen *screen) const
{
    return panelSizeOf(screen, m_schemaScreen, m_panelSizeMm, screenPhysicalSize(screen));
}

QSizeF VxPrintAssistView::panelSizeOf(QScreen *screen, QScreen *schemaScreen, const QSizeF &schemaPanelMm,
                                      const QSizeF &reportedMm)
{
    if (!screen)
        return {};
    if (screen == schemaScreen && isUsableSize(schemaPanelMm))
        return screen->isPortrait(screen->orientation()) ? schemaPanelMm.transposed() : schemaPanelMm;
    return isUsableSize(reportedMm) ? reportedMm : QSizeF();
}

QSizeF VxPrintAssistView::shownArea(const QSizeF &panelMm, const QSizeF &pixels)
{
    if (!isUsableSize(panelMm) || !isUsableSize(pixels))
        return panelMm;
    // Pixels are square: a picture of another shape than the panel (1920 x 1200 on a 16:9 panel)
    // is scaled by one factor until it fits and leaves bars beside it. One size of a pixel in
    // millimetres measures both axes, so a sheet keeps its shape.
    const double millimetresPerPixel = std::min(panelMm.width() / pixels.width(), panelMm.height() / pixels.height());
    return pixels * millimetresPerPixel;
}

bool VxPrintAssistView::hasUsableScaleWarned() const
{
    QScreen *current = screen();
    if (current && isUsableSize(getPanelSize(current)) && !current->size().isEmpty()) {
        m_warnedUnusableSize = false;
        return true;
    }
    if (!m_warnedUnusableSize) {
        qWarning() << "[VxPrintAssistView] the size of the screen is unknown: nothing drawn";
        m_warnedUnusableSize = true;
    }
    return false;
}

void VxPrintAssistView::updatePageGeometry()
{
    if (isGrid())
        return;
    if (!hasUsableScaleWarned()) {
        m_pageView->setSize({0, 0});
        return;
    }
    const QSizeF paper = pageSize(m_type);
    const QSizeF pixels = screen()->size();
    const QSizeF panel = shownArea(getPanelSize(screen()), pixels);
    const QSizeF frame(paper.width() * pixels.width() * millimetresPerInch / panel.width(),
                       paper.height() * pixels.height() * millimetresPerInch / panel.height());
    m_pageView->setSize(frame);
    m_pageView->setPosition({(width() - frame.width()) * 0.5, (height() - frame.height()) * 0.5});
}

void VxPrintAssistView::updateGridGeometry()
{
    if (!isGrid())
        return;
    m_gridView->setPosition({0, 0});
    m_gridView->setSize(size());
    if (!hasUsableScaleWarned()) {
        // Lines drawn for another screen would measure wrongly here.
        if (m_gridView->spacingX() != 0 || m_gridView->spacingY() != 0)
            m_gridView->setSpacings(0, 0);
        return;
    }
    const double step = gridSpacing(m_type);
    const QSizeF pixels = screen()->size();
    const QSizeF panel = shownArea(getPanelSize(screen()), pixels);
    m_gridView->setSpacings(pixels.width() * millimetresPerInch / panel.width() * step,
                            pixels.height() * millimetresPerInch / panel.height() * step);
}

void VxPrintAssistView::updateDelegateGeometry() const
{
    if (!m_delegate)
        return;
    // The controls go with the overlay to the screen it covers: a position alone leaves a
    // window on its screen where screens are not one desktop (separate X screens).
    if (QScreen *covered = screen(); covered && m_delegate->screen() != covered) {
        const bool delegateShown = m_delegate->isVisible();
        // The pointer was over a control on the old screen; the window made anew there gets no
        // word that it left, and a tooltip would stay on show.
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(m_delegate, &left);
        m_delegate->setScreen(covered);
        if (delegateShown && !m_delegate->isVisible())
            m_delegate->setVisible(true);
    }
    QQuickItem *shown = m_pageView->isVisible()   ? static_cast<QQuickItem *>(m_pageView)
                        : m_gridView->isVisible() ? static_cast<QQuickItem *>(m_gridView)
                                                  : nullptr;
    if (!shown)
        return;
    const QPointF topLeft = mapToGlobal(shown->position());
    m_delegate->setGeometry(QRectF(topLeft, shown->size()).toRect());
}

void VxPrintAssistView::updateDelegateVisibility()
{
    const bool shown = isVisible() && (m_pageView->isVisible() || m_gridView->isVisible());
    // The overlay reaches the screen only after this signal, and a window system without a
    // compositor stacks the window shown last on top: the controls are raised over the overlay
    // once it has drawn its first frame.
    m_delegateNeedsRaise = shown;
    if (!shown && !m_delegate)
        return;
    delegateWindow()->setVisible(shown);
}

void VxPrintAssistView::applyDelegateMask() const
{
    if (!m_delegate)
        return;
    QRegion controls;
    for (QQuickItem *item : m_delegate->contentItem()->childItems()) {
        if (!item->isVisible())
            continue;
        // The layer of open popups (a control's tooltip) spans the whole window: only the
        // popups on it are controls.
        if (item->inherits("QQuickOverlay")) {
            for (QQuickItem *popup : item->childItems()) {
                if (popup->isVisible())
                    controls += popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height())).toAlignedRect();
            }
            continue;
        }
        controls += QRect(item->position().toPoint(), item->size().toSize());
    }
    m_delegate->setTranslucentShape(controls);
}

void VxPrintAssistView::repaintDelegate()
{
    if (!isVisible() || !m_delegate)
        return;
    applyDelegateMask();
    if (m_delegateNeedsRaise && m_delegate->isVisible()) {
        m_delegateNeedsRaise = false;
        m_delegate->raise();
    }
    // Where the controls' window is cut, each of its frames is read back: it draws when its
    // controls change, not after every frame of the overlay.
    if (!m_delegate->isCutNow())
        m_delegate->update();
    // A platform whose windows take no focus would refuse, with a warning on every frame.
    if (!(m_delegate->flags() & Qt::WindowDoesNotAcceptFocus))
        m_delegate->requestActivate();
}

void VxPrintAssistView::setType(PrintAssistType type)
{
    if (type == m_type)
        return;
    m_type = type;
    if (isGrid())
        updateGridGeometry();
    else
        updatePageGeometry();
    m_gridView->setVisible(isGrid());
    m_pageView->setVisible(!isGrid());
    requestUpdate();
    updateDelegateGeometry();
    updateShape();
}

void VxPrintAssistView::setLineColor(const QColor &color)
{
    m_lineColor = color;
    updateLineColor();
}

void VxPrintAssistView::setLineWidth(int width)
{
    m_lineWidth = width;
    applyLineLook();
}

void VxPrintAssistView::updateLineColor()
{
    // A wide line covers more of the document under it, so it lets the document show through.
    QColor drawn = m_lineColor;
    if (m_lineWidth >= 2)
        drawn.setAlphaF(0.5);
    m_pageView->border()->setColor(drawn);
    m_gridView->border()->setColor(drawn);
}

void VxPrintAssistView::applyLineLook()
{
    m_pageView->border()->setWidth(m_lineWidth);
    m_gridView->border()->setWidth(m_lineWidth);
    updateLineColor();
    updateShape();
}

void VxPrintAssistView::movePage(const QPointF &shift)
{
    const QPointF moved = m_pageView->position() + shift;
    const double x = std::max(0.0, std::min(moved.x(), width() - m_pageView->width()));
    const double y = std::max(0.0, std::min(moved.y(), height() - m_pageView->height()));
    m_pageView->setPosition({x, y});
    updateDelegateGeometry();
    updateShape();
}

void VxPrintAssistView::moveGrid(const QPointF &shift)
{
    m_gridView->setShifts(shift.x(), shift.y());
    updateShape();
}

bool VxPrintAssistView::isTypeSupported(PrintAssistType type, QScreen *screen) const
{
    if (!screen)
        return false;
    return fitsPanel(type, shownArea(getPanelSize(screen), screen->size()));
}

bool VxPrintAssistView::fitsPanel(PrintAssistType type, const QSizeF &panelMm)
{
    if (isGridType(type))
        return true;
    if (!isUsableSize(panelMm))
        return false;
    const QSizeF paper = pageSize(type);
    return paper.width() * millimetresPerInch <= panelMm.width()
           && paper.height() * millimetresPerInch <= panelMm.height();
}

VxPrintAssistView::PrintAssistType VxPrintAssistView::getSupportedType() const
{
    QScreen *current = screen();
    return supportedTypeOf(m_type, [this, current](Type candidate) { return isTypeSupported(candidate, current); });
}

VxPrintAssistView::PrintAssistType VxPrintAssistView::supportedTypeOf(PrintAssistType current,
                                                                      const std::function<bool(PrintAssistType)> &fits)
{
    QList<Type> candidates = printAssistPreferenceOrder();
    candidates.removeAll(current);
    candidates.prepend(current);
    const Type paired = pairedType(current);
    if (paired != current) {
        candidates.removeAll(paired);
        candidates.insert(1, paired);
    }
    for (Type candidate : std::as_const(candidates)) {
        if (fits(candidate))
            return candidate;
    }
    return candidates.last();
}

VxPrintAssistView::PrintAssistType VxPrintAssistView::pairedType(PrintAssistType type)
{
    static const QHash<Type, Type> _pairHash = {
        {PrintAssistType_A3Vertical, PrintAssistType_A3Horizontal},
        {PrintAssistType_A4Vertical, PrintAssistType_A4Horizontal},
        {PrintAssistType_B5Horizontal, PrintAssistType_B5Vertical},
    };
    if (_pairHash.contains(type))
        return _pairHash.value(type);
    return _pairHash.key(type, type);
}

QSizeF VxPrintAssistView::pageSize(PrintAssistType type)
{
    const auto inches = [](QPageSize::PageSizeId id, bool turned) {
        const QSizeF size = QPageSize::size(id, QPageSize::Inch);
        return turned ? size.transposed() : size;
    };
    switch (type) {
    case PrintAssistType_A3Vertical:
        return inches(QPageSize::A3, false);
    case PrintAssistType_A3Horizontal:
        return inches(QPageSize::A3, true);
    case PrintAssistType_A4Horizontal:
        return inches(QPageSize::A4, true);
    case PrintAssistType_A4Vertical:
        return inches(QPageSize::A4, false);
    case PrintAssistType_B5Horizontal:
        return inches(QPageSize::B5, true);
    case PrintAssistType_B5Vertical:
        return inches(QPageSize::B5, false);
    case PrintAssistType_Letter:
        return inches(QPageSize::Letter, false);
    case PrintAssistType_Legal:
        return inches(QPageSize::Legal, false);
    default:
        return {-1, -1};
    }
}

double VxPrintAssistView::gridSpacing(PrintAssistType type)
{
    switch (type) {
    case PrintAssistType_perCm:
        return 1.0 / 2.54;
    case PrintAssistType_perInch:
        return 1.0;
    case PrintAssistType_perHalfInch:
        return 0.5;
    default:
        return 0.0;
    }
}

#include "moc_VxPrintAssistView.cpp"
