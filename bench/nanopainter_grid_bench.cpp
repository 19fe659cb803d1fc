// The print-assist grid through the vector painter: 1 cm lines over a 2560 x 1440
// overlay, stroked through the drawing core and the node back end onto a reused
// root, shifted one pixel per frame as a drag does. After the first frame no node
// and no material should be made.

#include "NanoMaterial.h"
#include "NanoPainter.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr double OverlayWidth = 2560;
constexpr double OverlayHeight = 1440;
// One centimetre at 96 dots per inch.
constexpr double GridStep = 96.0 / 2.54;

// Each line is a path of its own, verticals first, in the same order and number at every shift, so
// only the positions differ from frame to frame.
void strokeGrid(NanoPainter &painter, double shift)
{
    painter.setStrokeBrush(QColor(0, 120, 215, 160));
    painter.setStrokeWidth(1);
    // Rounded up and independent of the shift: 2560 / 37.8 gives 68 columns and 1440 / 37.8 gives
    // 39 rows, 107 strokes a frame. At shift 36 the last column lies at about 2568, past the right
    // edge, and is stroked all the same.
    const int columns = int(std::ceil(OverlayWidth / GridStep));
    const int rows = int(std::ceil(OverlayHeight / GridStep));
    for (int i = 0; i < columns; ++i) {
        const float x = float(shift + i * GridStep);
        painter.beginPath(QStringLiteral("vertical"));
        painter.moveTo(x, 0);
        painter.lineTo(x, float(OverlayHeight));
        painter.stroke();
    }
    for (int i = 0; i < rows; ++i) {
        const float y = float(shift + i * GridStep);
        painter.beginPath(QStringLiteral("horizontal"));
        painter.moveTo(0, y);
        painter.lineTo(float(OverlayWidth), y);
        painter.stroke();
    }
}

// Held by address, to tell whether the same objects come back in the next frame. A material shared
// by several nodes is held once.
struct FrameParts
{
    QSet<QSGNode *> nodes;
    QSet<QSGMaterial *> materials;
};

// Walks the direct children of the root only; the unchecked cast requires each of them to be a
// geometry node.
FrameParts partsOf(QSGNode *root)
{
    FrameParts parts;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
        parts.nodes.insert(child);
        parts.materials.insert(static_cast<QSGGeometryNode *>(child)->material());
    }
    return parts;
}

void BM_GridDrag(benchmark::State &state)
{
    QQuickWindow window;
    auto *overlay = new QQuickItem(window.contentItem());
    overlay->setSize(QSizeF(OverlayWidth, OverlayHeight));
    overlay->setAntialiasing(state.range(0) != 0);

    std::unique_ptr<QSGNode> root(new QSGNode);
    {
        // An untimed frame at shift 0 fills the root, so that what it makes is the baseline and is
        // not counted as new.
        NanoPainter first(overlay, root.get(), 1.0f);
        strokeGrid(first, 0);
        first.updatePaintNode(nullptr);
    }
    FrameParts previous = partsOf(root.get());
    qint64 newNodes = 0;
    qint64 newMaterials = 0;
    qint64 frames = 0;
    qint64 cpuNanoseconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        NanoPainter painter(overlay, root.get(), 1.0f);
        // The count goes up before the remainder is taken: the first timed frame is at shift 1,
        // one pixel on from the untimed one, and frame 37 wraps to 0.
        strokeGrid(painter, double(++frames % int(GridStep)));
        benchmark::DoNotOptimize(painter.updatePaintNode(nullptr));
        cpuNanoseconds += timer.nsecsElapsed();
        // Collecting and comparing the sets is bookkeeping, kept out of the library's time; the
        // frame's own timer was read just before.
        state.PauseTiming();
        const FrameParts current = partsOf(root.get());
        // The difference holds what the frame before did not have; nodes that disappeared do not
        // show up in it.
        newNodes += (current.nodes - previous.nodes).size();
        newMaterials += (current.materials - previous.materials).size();
        previous = current;
        state.ResumeTiming();
    }
    state.counters["cpu_us_per_frame"] = benchmark::Counter(double(cpuNanoseconds) / 1000.0 / double(frames));
    state.counters["new_nodes"] = benchmark::Counter(double(newNodes));
    state.counters["new_materials"] = benchmark::Counter(double(newMaterials));
    // Children of the root after the last frame, to set the new ones against.
    state.counters["nodes"] = benchmark::Counter(double(previous.nodes.size()));
}
BENCHMARK(BM_GridDrag)->ArgName("antialiased")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
