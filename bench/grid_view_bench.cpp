// The print-assist grid view against Qt Quick Shapes: the 1 cm grid on a 2560 x 1440 window,
// shifted a pixel per frame as a drag does, drawn once by VxGridView and once by a synchronous
// Shape with one ShapePath of the same lines, width and colour. Frames go through
// QQuickRenderControl on this thread; the figure is this thread's CPU time per frame (polish,
// sync, render), so the GL driver's rasteriser threads do not count. Needs a GL context:
// run under xvfb with QT_QPA_PLATFORM=xcb.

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

#include <ctime>
#include <memory>

namespace {

constexpr int WindowWidth = 2560;
constexpr int WindowHeight = 1440;
// One centimetre at 96 dots per inch, as the overlay spaces the grid on such a screen.
constexpr double GridStep = 96.0 / 2.54;
const QColor LineColour(0, 120, 215, 160);

qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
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
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, WindowWidth, WindowHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        m_ready = m_control.initialize();
        m_window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(m_texture, QSize(WindowWidth, WindowHeight)));
    }
    ~RenderedWindow() { m_context->functions()->glDeleteTextures(1, &m_texture); }

    bool ready() const { return m_ready; }
    QQuickItem *contentItem() { return m_window.contentItem(); }

    struct Times
    {
        qint64 total = 0;
        qint64 sync = 0;
    };

    /** One frame; the driver finishes it outside the measured time. */
    Times frame()
    {
        Times times;
        const qint64 start = threadCpuNanoseconds();
        m_control.polishItems();
        m_control.beginFrame();
        const qint64 syncStart = threadCpuNanoseconds();
        m_control.sync();
        times.sync = threadCpuNanoseconds() - syncStart;
        m_control.render();
        m_control.endFrame();
        times.total = threadCpuNanoseconds() - start;
        m_context->functions()->glFinish();
        return times;
    }

private:
    QOpenGLContext *m_context;
    QQuickRenderControl m_control;
    QQuickWindow m_window{&m_control};
    GLuint m_texture = 0;
    bool m_ready = false;
};

void BM_GridAgainstShapes(benchmark::State &state)
{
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
    grid->border()->setColor(LineColour);
    grid->border()->setWidth(1);
    grid->setSpacings(GridStep, GridStep);

    RenderedWindow shapesWindow(&context);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Shapes\n"
                                        "Shape { asynchronous: false\n"
                                        "  ShapePath { strokeWidth: 1; fillColor: 'transparent';"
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
    path->setProperty("strokeColor", LineColour);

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
    qint64 gridTotal = 0;
    qint64 gridSync = 0;
    qint64 shapesTotal = 0;
    qint64 emptyTotal = 0;
    for (auto _ : state) {
        ++frames;
        const int shift = int(frames % shifts);
        grid->setShifts(shift, shift);
        const RenderedWindow::Times gridTimes = gridWindow.frame();
        lines->setProperty("path", paths.at(shift));
        const RenderedWindow::Times shapesTimes = shapesWindow.frame();
        gridTotal += gridTimes.total;
        gridSync += gridTimes.sync;
        shapesTotal += shapesTimes.total;
        emptyTotal += emptyWindow.frame().total;
    }
    const double gridUs = double(gridTotal) / 1000.0 / double(frames);
    const double shapesUs = double(shapesTotal) / 1000.0 / double(frames);
    state.counters["grid_cpu_us"] = benchmark::Counter(gridUs);
    state.counters["grid_sync_us"] = benchmark::Counter(double(gridSync) / 1000.0 / double(frames));
    state.counters["shapes_cpu_us"] = benchmark::Counter(shapesUs);
    const double emptyUs = double(emptyTotal) / 1000.0 / double(frames);
    state.counters["ratio"] = benchmark::Counter(shapesUs > 0 ? gridUs / shapesUs : 0.0);
    // The share of each frame that drawing the lines adds to an empty frame.
    state.counters["empty_cpu_us"] = benchmark::Counter(emptyUs);
    state.counters["ratio_over_empty"] =
        benchmark::Counter(shapesUs > emptyUs ? (gridUs - emptyUs) / (shapesUs - emptyUs) : 0.0);
}
BENCHMARK(BM_GridAgainstShapes)->Unit(benchmark::kMicrosecond);

} // namespace
