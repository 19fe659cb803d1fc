// The print-assist grid view against Qt Quick Shapes: the 1 cm grid on a 2560 x 1440 window,
// shifted a pixel per frame as a drag does, drawn once by VxGridView and once by a synchronous
// Shape with one ShapePath of the same lines, width and colour, in the overlay's two looks (an
// opaque line 1 pixel wide, a half-transparent one 2 pixels wide). Frames go through
// QQuickRenderControl on this thread and are counted whole, up to glFinish: the CPU time of
// every thread of the process, so a software rasteriser's threads count (they do most of the
// work), and beside it the wall-clock time. Needs a GL context: run under xvfb with
// QT_QPA_PLATFORM=xcb.
//
// What is judged is the cost of drawing the lines: a window's whole frame less the frame of the
// same window with nothing in it. Every frame clears and finishes its whole 2560 x 1440 target
// whatever it draws; on a software rasteriser that alone is about half of the Shape's frame, so
// a whole-frame ratio could not reach the goal even for a grid that cost nothing. The empty
// window's frame is measured in the same loop, right after the two others, so all three see the
// same machine; each figure is the median over the frames, so a frame that the scheduler
// stretched does not move it. The whole-frame figures are printed beside it.

#include "VxGridView.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickGraphicsDevice>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickRenderControl>
#include <QtQuick/QQuickRenderTarget>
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

/** A window rendered into a texture of its own, on the shared GL context. */
class RenderedWindow
{
public:
    explicit RenderedWindow(QOpenGLContext *context)
        : m_context(context)
    {
        m_window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context));
        m_window.resize(WindowWidth, WindowHeight);
        m_window.contentItem()->setSize(QSizeF(WindowWidth, WindowHeight));
        QOpenGLFunctions *gl = context->functions();
        gl->glGenTextures(1, &m_texture);
        gl->glBindTexture(GL_TEXTURE_2D, m_texture);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, WindowWidth, WindowHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_ready = m_control.initialize();
        m_window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(m_texture, QSize(WindowWidth, WindowHeight)));
    }
    ~RenderedWindow() { m_context->functions()->glDeleteTextures(1, &m_texture); }

    bool ready() const { return m_ready; }
    QQuickItem *contentItem() { return m_window.contentItem(); }

    struct Times
    {
        qint64 cpu = 0;
        qint64 wall = 0;
    };

    /** One whole frame: until the driver has finished drawing it. */
    Times frame()
    {
        const qint64 cpuStart = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
        const qint64 wallStart = nanosecondsOf(CLOCK_MONOTONIC);
        m_control.polishItems();
        m_control.beginFrame();
        m_control.sync();
        m_control.render();
        m_control.endFrame();
        m_context->functions()->glFinish();
        return {nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID) - cpuStart, nanosecondsOf(CLOCK_MONOTONIC) - wallStart};
    }

private:
    QOpenGLContext *m_context;
    QQuickRenderControl m_control;
    QQuickWindow m_window{&m_control};
    GLuint m_texture = 0;
    bool m_ready = false;
};

/** The frames of one window: CPU and wall-clock time of each. */
struct FrameSeries
{
    std::vector<qint64> cpu;
    qint64 wallTotal = 0;

    void add(const RenderedWindow::Times &times)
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

// state.range(0): the line width, 1 (opaque, as the overlay draws it) or 2 (half transparent).
void BM_GridAgainstShapes(benchmark::State &state)
{
    const int lineWidth = int(state.range(0));
    QColor lineColour(0x00, 0xFF, 0xFF);
    if (lineWidth >= 2)
        lineColour.setAlphaF(0.5);

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create()) {
        state.SkipWithError("no OpenGL context: run under xvfb with QT_QPA_PLATFORM=xcb");
        return;
    }
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) {
        state.SkipWithError("the OpenGL context cannot be made current");
        return;
    }

    RenderedWindow gridWindow(&context);
    auto *grid = new VxGridView(gridWindow.contentItem());
    grid->setSize(QSizeF(WindowWidth, WindowHeight));
    grid->border()->setColor(lineColour);
    grid->border()->setWidth(lineWidth);
    grid->setSpacings(GridStep, GridStep);

    RenderedWindow shapesWindow(&context);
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
    if (!gridWindow.ready() || !shapesWindow.ready() || !shape) {
        state.SkipWithError(qPrintable(QStringLiteral("the scenes did not start: ") + component.errorString()));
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
    RenderedWindow emptyWindow(&context);

    // The first frame of each makes every node; a drag reuses them.
    lines->setProperty("path", paths.at(0));
    gridWindow.frame();
    shapesWindow.frame();
    emptyWindow.frame();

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
    // A Shape that drew for less than the noise leaves nothing to compare with: not met.
    const double ratio = shapesDrawingUs > 0 ? gridDrawingUs / shapesDrawingUs : 0.0;
    state.counters["grid_frame_us"] = benchmark::Counter(gridUs);
    state.counters["shapes_frame_us"] = benchmark::Counter(shapesUs);
    state.counters["empty_frame_us"] = benchmark::Counter(emptyUs);
    state.counters["grid_drawing_us"] = benchmark::Counter(gridDrawingUs);
    state.counters["shapes_drawing_us"] = benchmark::Counter(shapesDrawingUs);
    state.counters["ratio"] = benchmark::Counter(ratio);
    state.counters["ratio_whole_frame"] = benchmark::Counter(ratioOf(gridUs, shapesUs));
    state.counters["ratio_wall"] =
        benchmark::Counter(ratioOf(double(gridFrames.wallTotal), double(shapesFrames.wallTotal)));
    state.counters["ratio_goal"] = benchmark::Counter(RatioGoal);
    const bool met = frames > 0 && shapesDrawingUs > 0 && ratio <= RatioGoal;
    state.SetLabel(QStringLiteral("line width %1; goal: drawing CPU of the grid <= %2 x the Shape's: %3")
                       .arg(lineWidth)
                       .arg(RatioGoal)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}
BENCHMARK(BM_GridAgainstShapes)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
