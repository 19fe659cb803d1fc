// The print-assist grid view against Qt Quick Shapes: the 1 cm grid on a 2560 x 1440 window,
// shifted a pixel per frame as a drag does, drawn once by VxGridView and once by a synchronous
// Shape with one ShapePath of the same lines, width and colour, in the overlay's two looks (an
// opaque line 1 pixel wide, a half-transparent one 2 pixels wide). Needs a GL context and an X
// server of that size: run under xvfb with QT_QPA_PLATFORM=xcb.
//
// Each case draws into a real window made as the print-assist overlay makes its own: a
// transparent surface with an alpha channel and no depth or stencil buffer, and a scene graph
// that uses neither. The overlay is that kind of window, so its frames are timed there: a
// window with depth and stencil would clear and keep two more full-screen buffers every frame,
// which on a software rasteriser costs more than the lines, and the Shape would draw by
// another road (stencil-based filling), so the comparison would time frames the overlay never
// draws. Each window draws with a render thread and GL context of its own, as the
// overlay does under the threaded render loop that Qt picks on xcb (the basic loop would draw
// every window with one context made with depth and stencil, and moving it from window to window
// costs the software rasteriser new buffers each time); every window checks that it drew without
// them. Frames are asked for one at a time. A frame is counted from the update request, through
// polishing, synchronising and drawing, to glFinish at the end of its render pass, before it is
// presented: the CPU time of every thread of the process, so a software rasteriser's threads
// count (they do most of the work), and beside it the wall-clock time.
//
// Two things are judged. The cost of drawing the lines: a window's whole frame less the frame of
// the same kind of window with nothing in it, at most half the Shape's. Every frame clears and
// finishes its whole 2560 x 1440 target whatever it draws; on a software rasteriser that alone
// is a large share of the Shape's frame, so a whole-frame ratio could not reach that goal even
// for a grid that cost nothing. And the whole frame, which is what a drag waits for: the grid's
// no dearer than the Shape's. The empty window's frame is measured in the same loop, right after
// the two others, so all three see the same machine; each figure is the median over the frames,
// so a frame that the scheduler stretched does not move it. A window whose frame comes out
// cheaper than the empty one's leaves no drawing to judge: the run fails then.

#include "VxGridView.h"
#include "VxPrintAssistView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEvent>
#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int WindowWidth = 2560;
constexpr int WindowHeight = 1440;
// One centimetre at 96 dots per inch, as the overlay spaces the grid on such a screen.
constexpr double GridStep = 96.0 / 2.54;
// Drawing the grid may cost at most this share of drawing the Shape (frames less an empty frame).
constexpr double RatioGoal = 0.5;
// The grid's whole frame may cost at most this share of the Shape's whole frame.
constexpr double WholeFrameRatioGoal = 1.0;

qint64 nanosecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/** The grid's lines at `shift` as an SVG path, the way a Shape takes a whole grid in one ShapePath. */
QString gridPath(double shift)
{
    QString path;
    for (double x = shift; x <= WindowWidth; x += GridStep)
        path += QStringLiteral("M %1 0 L %1 %2 ").arg(x).arg(WindowHeight);
    for (double y = shift; y <= WindowHeight; y += GridStep)
        path += QStringLiteral("M 0 %1 L %2 %1 ").arg(y).arg(WindowWidth);
    return path;
}

/**
 * A frameless window over the whole screen with the print-assist overlay's surface, drawn by a
 * render thread and GL context of its own (threaded render loop), one frame at a time, each timed
 * to glFinish.
 */
class OverlayLikeWindow
{
public:
    OverlayLikeWindow()
    {
        VxPrintAssistView::requestNoDepthOrStencil(&m_window);
        m_window.setColor(Qt::transparent);
        m_window.setFlags(Qt::FramelessWindowHint);
        m_window.setGeometry(0, 0, WindowWidth, WindowHeight);
        m_window.contentItem()->setSize(QSizeF(WindowWidth, WindowHeight));
        QObject::connect(&m_window, &QQuickWindow::afterRendering, &m_window, [this] { finishFrame(); },
                         Qt::DirectConnection);
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] { m_swapped.release(); },
                         Qt::DirectConnection);
    }

    /** Shows the window and waits for its first frame; false when it did not come within a few seconds. */
    bool show()
    {
        m_window.show();
        const QDeadlineTimer deadline(FrameTimeoutMs);
        while (!m_swapped.tryAcquire() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !deadline.hasExpired();
    }

    QQuickItem *contentItem() { return m_window.contentItem(); }
    /** Whether the frames went to a framebuffer without depth and stencil, as the overlay's do. */
    bool drewWithoutDepthOrStencil() const { return m_depthBits == 0 && m_stencilBits == 0; }

    struct Times
    {
        qint64 cpu = 0;
        qint64 wall = 0;
    };

    /**
     * One whole frame: polish and sync on this thread, then render until the driver has finished
     * drawing it. Returns once the frame was presented, so presenting it (not counted, the same
     * for every window) does not overlap the next window's frame. Zero times when no frame came.
     */
    Times frame()
    {
        while (m_swapped.tryAcquire()) {
        }
        m_finished = false;
        // A frame is drawn even when nothing in the window changed, so the empty window draws too.
        m_window.update();
        const qint64 cpuStart = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        const qint64 wallStart = nanosecondsOf(CLOCK_MONOTONIC);
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &request);
        if (!m_swapped.tryAcquire(1, FrameTimeoutMs) || !m_finished)
            return {};
        return {m_finishedCpu - cpuStart, m_finishedWall - wallStart};
    }

private:
    static constexpr int FrameTimeoutMs = 5000;

    /** On the render thread, at the end of the frame's render pass. */
    void finishFrame()
    {
        m_window.beginExternalCommands();
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        gl->glFinish();
        m_finishedCpu = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        m_finishedWall = nanosecondsOf(CLOCK_MONOTONIC);
        if (m_depthBits < 0) {
            gl->glGetIntegerv(GL_DEPTH_BITS, &m_depthBits);
            gl->glGetIntegerv(GL_STENCIL_BITS, &m_stencilBits);
        }
        m_window.endExternalCommands();
        m_finished = true;
    }

    QQuickWindow m_window;
    /** Released on the render thread when a frame was presented; what it wrote is then visible here. */
    QSemaphore m_swapped;
    bool m_finished = false;
    qint64 m_finishedCpu = 0;
    qint64 m_finishedWall = 0;
    GLint m_depthBits = -1;
    GLint m_stencilBits = -1;
};

/** The frames of one window: CPU and wall-clock time of each. */
struct FrameSeries
{
    std::vector<qint64> cpu;
    qint64 wallTotal = 0;

    void add(const OverlayLikeWindow::Times &times)
    {
        cpu.push_back(times.cpu);
        wallTotal += times.wall;
    }
    /** The median frame's CPU time in microseconds; 0 without frames. */
    double medianCpuUs() const
    {
        if (cpu.empty())
            return 0.0;
        std::vector<qint64> sorted = cpu;
        const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        return double(*middle) / 1000.0;
    }
};

double ratioOf(double part, double whole)
{
    return whole > 0 ? part / whole : 0.0;
}

/** Qt Quick windows drawn as the overlay is drawn on xcb; false without OpenGL. */
bool prepareOverlayLikeRendering()
{
    // Read when the first Qt Quick window is made: each window draws with a context of its own.
    qputenv("QSG_RENDER_LOOP", "threaded");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // As the host asks for it: every window with an alpha channel.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QOpenGLContext probe;
    return probe.create();
}

// state.range(0): the line width, 1 (opaque, as the overlay draws it) or 2 (half transparent).
void BM_GridAgainstShapes(benchmark::State &state)
{
    const int lineWidth = int(state.range(0));
    QColor lineColour(0x00, 0xFF, 0xFF);
    if (lineWidth >= 2)
        lineColour.setAlphaF(0.5);

    if (!prepareOverlayLikeRendering()) {
        state.SkipWithError("no OpenGL context: run under xvfb with QT_QPA_PLATFORM=xcb");
        return;
    }

    OverlayLikeWindow gridWindow;
    auto *grid = new VxGridView(gridWindow.contentItem());
    grid->setSize(QSizeF(WindowWidth, WindowHeight));
    grid->border()->setColor(lineColour);
    grid->border()->setWidth(lineWidth);
    grid->setSpacings(GridStep, GridStep);

    OverlayLikeWindow shapesWindow;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Shapes\n"
                                        "Shape { asynchronous: false\n"
                                        "  ShapePath { fillColor: 'transparent';"
                                        " capStyle: ShapePath.FlatCap\n"
                                        "    PathSvg { objectName: 'lines' } } }"),
                      QUrl());
    std::unique_ptr<QObject> shapeObject(component.create());
    auto *shape = qobject_cast<QQuickItem *>(shapeObject.get());
    if (!shape) {
        state.SkipWithError(qPrintable(QStringLiteral("the Shape did not load: ") + component.errorString()));
        return;
    }
    auto parentGuard = qScopeGuard([&] { shape->setParentItem(nullptr); });
    shape->setParentItem(shapesWindow.contentItem());
    shape->setSize(QSizeF(WindowWidth, WindowHeight));
    QObject *lines = shape->findChild<QObject *>(QStringLiteral("lines"));
    QObject *path = lines ? lines->parent() : nullptr;
    if (!lines || !path) {
        state.SkipWithError("the Shape's path was not found");
        return;
    }
    path->setProperty("strokeColor", lineColour);
    path->setProperty("strokeWidth", lineWidth);

    const int shifts = int(GridStep);
    QStringList paths;
    for (int shift = 0; shift < shifts; ++shift)
        paths << gridPath(shift);

    // A window with nothing in it: what every frame costs the driver whatever it draws.
    OverlayLikeWindow emptyWindow;

    lines->setProperty("path", paths.at(0));
    if (!gridWindow.show() || !shapesWindow.show() || !emptyWindow.show()) {
        state.SkipWithError("the windows were not shown: run under xvfb with QT_QPA_PLATFORM=xcb");
        return;
    }
    // The first frame of each makes every node; a drag reuses them.
    const OverlayLikeWindow::Times first[] = {gridWindow.frame(), shapesWindow.frame(), emptyWindow.frame()};
    if (std::any_of(std::begin(first), std::end(first), [](const auto &t) { return t.cpu <= 0; })) {
        state.SkipWithError("a window drew no frame when asked for one");
        return;
    }
    if (!gridWindow.drewWithoutDepthOrStencil() || !shapesWindow.drewWithoutDepthOrStencil()
        || !emptyWindow.drewWithoutDepthOrStencil()) {
        state.SkipWithError("the windows drew with a depth or stencil buffer, unlike the overlay");
        return;
    }

    qint64 frames = 0;
    FrameSeries gridFrames;
    FrameSeries shapesFrames;
    FrameSeries emptyFrames;
    for (auto _ : state) {
        ++frames;
        const int shift = int(frames % shifts);
        grid->setShifts(shift, shift);
        gridFrames.add(gridWindow.frame());
        lines->setProperty("path", paths.at(shift));
        shapesFrames.add(shapesWindow.frame());
        emptyFrames.add(emptyWindow.frame());
    }
    const double gridUs = gridFrames.medianCpuUs();
    const double shapesUs = shapesFrames.medianCpuUs();
    const double emptyUs = emptyFrames.medianCpuUs();
    const double gridDrawingUs = gridUs - emptyUs;
    const double shapesDrawingUs = shapesUs - emptyUs;
    state.counters["grid_frame_us"] = benchmark::Counter(gridUs);
    state.counters["shapes_frame_us"] = benchmark::Counter(shapesUs);
    state.counters["empty_frame_us"] = benchmark::Counter(emptyUs);
    state.counters["grid_drawing_us"] = benchmark::Counter(gridDrawingUs);
    state.counters["shapes_drawing_us"] = benchmark::Counter(shapesDrawingUs);
    // A window that drew for less than the empty one measured nothing but noise: no figure to judge.
    if (frames == 0 || gridDrawingUs < 0 || shapesDrawingUs <= 0) {
        const QString error =
            QStringLiteral("a frame came out no dearer than the empty window's (grid %1 us, Shape %2 us,"
                           " empty %3 us): the machine's noise hides the drawing")
                .arg(gridUs)
                .arg(shapesUs)
                .arg(emptyUs);
        state.SkipWithError(qPrintable(error));
        return;
    }
    const double ratio = gridDrawingUs / shapesDrawingUs;
    const double wholeFrameRatio = ratioOf(gridUs, shapesUs);
    state.counters["ratio"] = benchmark::Counter(ratio);
    state.counters["ratio_goal"] = benchmark::Counter(RatioGoal);
    state.counters["ratio_whole_frame"] = benchmark::Counter(wholeFrameRatio);
    state.counters["ratio_whole_frame_goal"] = benchmark::Counter(WholeFrameRatioGoal);
    state.counters["ratio_wall"] =
        benchmark::Counter(ratioOf(double(gridFrames.wallTotal), double(shapesFrames.wallTotal)));
    const auto verdict = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("NOT MET"); };
    state.SetLabel(QStringLiteral("line width %1; goals: drawing CPU of the grid <= %2 x the Shape's: %3;"
                                  " whole frame <= %4 x the Shape's: %5")
                       .arg(lineWidth)
                       .arg(RatioGoal)
                       .arg(verdict(ratio <= RatioGoal))
                       .arg(WholeFrameRatioGoal)
                       .arg(verdict(wholeFrameRatio <= WholeFrameRatioGoal))
                       .toStdString());
}
// A fixed number of frames: the benchmark library would size the run by this thread's CPU time,
// a small part of a frame here, and start every case several times over, windows and all.
BENCHMARK(BM_GridAgainstShapes)->Arg(1)->Arg(2)->Iterations(80)->Unit(benchmark::kMicrosecond);

} // namespace
