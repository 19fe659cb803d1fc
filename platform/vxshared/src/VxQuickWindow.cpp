#include "VxQuickWindow.h"

#include "VxPlatform.h"
#include "VxPlatformNotifications.h"

#include <QImage>
#include <QScreen>

#include <cmath>
#include <vector>

VxQuickWindow::VxQuickWindow(QWindow *parent)
    : QQuickWindow()
{
    if (parent)
        setTransientParent(parent);
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            [this] { onScreenGeometryChanged(); });
    // A compositing manager that stops would let the clear pixels reach the screen black; one
    // that starts lets the window show whole again. A window moved to another X screen is made
    // anew there, without the old one's shape, and that screen may have a compositor or not.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::translucentWindowsChanged, this,
            &VxQuickWindow::updateShape);
    connect(this, &QWindow::screenChanged, this, &VxQuickWindow::updateShape);
    connect(this, &QWindow::visibleChanged, this, [this](bool shown) {
        if (shown)
            updateShape();
    });
    // Emitted where the frame was drawn (the render thread under the threaded render loop):
    // the frame is read back on the GUI thread, once the frame is done.
    connect(this, &QQuickWindow::frameSwapped, this, &VxQuickWindow::updateShape, Qt::QueuedConnection);
}

VxQuickWindow::~VxQuickWindow() = default;

void VxQuickWindow::setWindowFlags(Qt::WindowFlags flags)
{
    setFlags(flags);
}

void VxQuickWindow::setWindowFlag(Qt::WindowType flag, bool on)
{
    setFlag(flag, on);
}

void VxQuickWindow::enterFullScreen(bool show)
{
    // A window prepared hidden (an overlay that its owner shows later) must follow its screen
    // too, or it would appear with the size the screen had when it was prepared.
    m_fullScreen = true;
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    if (show)
        setVisible(true);
}

void VxQuickWindow::enterMaximized()
{
    m_fullScreen = false;
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    setVisible(true);
}

void VxQuickWindow::setCutToDrawnPixels(bool on)
{
    if (on == m_cutToDrawnPixels)
        return;
    m_cutToDrawnPixels = on;
    updateShape();
}

void VxQuickWindow::setTranslucentShape(const QRegion &shape)
{
    m_translucentShape = shape;
    updateShape();
}

bool VxQuickWindow::isCutNow() const
{
    return m_cutToDrawnPixels && !VxPlatform::instance()->canShowTranslucentWindow(const_cast<VxQuickWindow *>(this));
}

void VxQuickWindow::updateShape()
{
    if (!isCutNow()) {
        applyShape(m_translucentShape);
        return;
    }
    // An empty mask means none, the whole window; and a window that shows no pixel at all is
    // never exposed, so it would never draw the frame that cuts it anew: one corner pixel stays.
    const QRegion drawn = drawnPixels();
    applyShape(drawn.isEmpty() ? QRegion(0, 0, 1, 1) : drawn);
}

void VxQuickWindow::applyShape(const QRegion &shape)
{
    // A window made anew (on another X screen) has no shape: an empty one is in force there.
    const WId shaped = handle() ? winId() : 0;
    if (shape == mask() && (shape.isEmpty() || shaped == m_shapedWindow))
        return;
    setMask(shape);
    m_shapedWindow = shaped;
}

QRegion VxQuickWindow::drawnPixels()
{
    // Before its first frame the window has nothing to read back: it shows next to nothing
    // until that frame, which cuts it anew.
    if (!isExposed())
        return {};
    return coveredRegion(grabWindow());
}

QRegion VxQuickWindow::coveredRegion(const QImage &frame)
{
    if (frame.isNull())
        return {};
    const QImage alpha = frame.convertToFormat(QImage::Format_Alpha8);
    const qreal ratio = frame.devicePixelRatio() > 0 ? frame.devicePixelRatio() : 1.0;
    const int width = int(std::ceil(alpha.width() / ratio));
    const int height = int(std::ceil(alpha.height() / ratio));
    // Which logical pixels a device pixel of theirs shows in. Without a compositing manager a
    // pixel reaches the screen as its colour times its alpha: the faint edge of a round shape
    // would show as a dark ring, so a pixel shows only from half covered on (which keeps the
    // half-transparent lines of print assist).
    constexpr uchar shownAlpha = 127;
    std::vector<uchar> covered(size_t(width) * size_t(height), 0);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *line = alpha.constScanLine(y);
        const int row = std::min(height - 1, int(y / ratio));
        for (int x = 0; x < alpha.width(); ++x) {
            if (line[x] >= shownAlpha)
                covered[size_t(row) * size_t(width) + size_t(std::min(width - 1, int(x / ratio)))] = 1;
        }
    }
    // Runs of covered pixels, row by row; rows alike make one band, so that the region is
    // built in the banded order it keeps, without a union per run.
    QList<QRect> rects;
    QList<QPair<int, int>> bandRuns;
    int bandTop = 0;
    const auto closeBand = [&](int bottom) {
        for (const auto &[start, end] : std::as_const(bandRuns))
            rects.append(QRect(start, bandTop, end - start, bottom - bandTop));
    };
    for (int y = 0; y < height; ++y) {
        QList<QPair<int, int>> runs;
        const uchar *row = covered.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x])
                ++x;
            runs.append({start, x});
        }
        if (runs != bandRuns) {
            closeBand(y);
            bandRuns = runs;
            bandTop = y;
        }
    }
    closeBand(height);
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void VxQuickWindow::onScreenGeometryChanged()
{
    if (!m_fullScreen)
        return;
    if (QScreen *s = screen())
        setGeometry(s->geometry());
}

#include "moc_VxQuickWindow.cpp"
