// The vector drawing core through a back end that records what it receives.

#include "NanoVg.h"

#include "TestProgram.h"
#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One sub-path as the back end was handed it, with its vertices copied into vectors. The copies
// outlive the callback, whose pointers lead into memory the recorder does not own, so a test can
// look at them after later drawing calls.
struct RecordedPath
{
    bool closed = false;
    bool convex = false;
    int winding = 0;
    std::vector<NVGvertex> fill;
    std::vector<NVGvertex> stroke;
};

// One renderFill or renderStroke call. strokeWidth stays 0 for a fill, since that callback has no
// width to pass, and isStroke tells the two kinds apart.
struct RecordedDraw
{
    bool isStroke = false;
    float fringe = 0.0f;
    float strokeWidth = 0.0f;
    NVGpaint paint{};
    std::vector<RecordedPath> paths;
};

// Keeps the draws in the order the context issued them and counts flushes separately. A draw is
// recorded as soon as nvgFill or nvgStroke reaches the back end, so most tests need no
// nvgEndFrame.
struct Recorder
{
    std::vector<RecordedDraw> draws;
    int flushes = 0;

    // Copies by pointer and count. A count of 0 gives an empty vector, which is how the tests
    // recognise a path without a fringe.
    static std::vector<RecordedPath> copyPaths(const NVGpath *paths, int count)
    {
        std::vector<RecordedPath> copies;
        for (int i = 0; i < count; ++i) {
            RecordedPath copy;
            copy.closed = paths[i].closed;
            copy.convex = paths[i].convex;
            copy.winding = paths[i].winding;
            copy.fill.assign(paths[i].fill, paths[i].fill + paths[i].nfill);
            copy.stroke.assign(paths[i].stroke, paths[i].stroke + paths[i].nstroke);
            copies.push_back(copy);
        }
        return copies;
    }
};

// The cast holds because recordingParams puts a Recorder pointer in userPtr, and the context
// passes that same pointer to its callbacks. Storing anything else there would break it silently.
Recorder *recorderOf(void *uptr)
{
    return static_cast<Recorder *>(uptr);
}

// Builds the callback table of the recording back end. The lambdas capture nothing, as they must
// to convert to plain function pointers, so they reach their recorder through the user pointer
// instead.
NVGparams recordingParams(Recorder *recorder, bool antiAliased)
{
    // The value initialisation leaves the callbacks not assigned below null. A test that makes the
    // context call another one has to add it here first.
    NVGparams params{};
    params.userPtr = recorder;
    params.edgeAntiAlias = antiAliased ? 1 : 0;
    // The non-zero result reports success; the context would otherwise treat its back end as
    // failed.
    params.renderCreate = [](void *) { return 1; };
    params.renderFlush = [](void *uptr) { ++recorderOf(uptr)->flushes; };
    params.renderFill = [](void *uptr, NVGpaint *paint, NVGcompositeOperationState, NVGscissor *, float fringe,
                           const float *, const NVGpath *paths, int npaths) {
        RecordedDraw draw;
        draw.fringe = fringe;
        draw.paint = *paint;
        draw.paths = Recorder::copyPaths(paths, npaths);
        recorderOf(uptr)->draws.push_back(draw);
    };
    params.renderStroke = [](void *uptr, NVGpaint *paint, NVGcompositeOperationState, NVGscissor *, float fringe,
                             float strokeWidth, const NVGpath *paths, int npaths) {
        RecordedDraw draw;
        draw.isStroke = true;
        draw.fringe = fringe;
        draw.strokeWidth = strokeWidth;
        draw.paint = *paint;
        draw.paths = Recorder::copyPaths(paths, npaths);
        recorderOf(uptr)->draws.push_back(draw);
    };
    return params;
}

/** A context over a recorder, deleted with it. */
struct Canvas
{
    // Creates the context and opens a frame, so a test can draw at once. The context holds the
    // address of this object's recorder, and the destructor deletes the context, so a Canvas must
    // not be copied: the copy would record into the first one and delete the same context again.
    explicit Canvas(bool antiAliased = false, float ratio = 1.0f)
    {
        NVGparams params = recordingParams(&recorder, antiAliased);
        ctx = nvgCreateInternal(&params);
        nvgBeginFrame(ctx, 400.0f, 300.0f, ratio);
    }
    // The destructor body runs before the members are destroyed, so the recorder still exists
    // while the context is being deleted.
    ~Canvas() { nvgDeleteInternal(ctx); }
    // Needs at least one recorded draw, as back() on an empty vector is undefined. The reference
    // points into the draws vector and may dangle after another fill or stroke, so tests finish
    // drawing before they take it.
    const RecordedDraw &last() const { return recorder.draws.back(); }

    Recorder recorder;
    NVGcontext *ctx = nullptr;
};

// The smallest rectangle around the vertices. The start values are inverted on purpose, so the
// first vertex replaces all four. An empty list therefore gives a rectangle from 1e9 back to -1e9,
// which matches no expected bounds.
QRectF boundsOf(const std::vector<NVGvertex> &vertices)
{
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const NVGvertex &v : vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Gives 0 for an empty list, so a caller that has filtered its vertices checks for emptiness
// first.
float farthestFrom(const std::vector<NVGvertex> &vertices, float x, float y)
{
    float farthest = 0.0f;
    for (const NVGvertex &v : vertices)
        farthest = std::max(farthest, std::hypot(v.x - x, v.y - y));
    return farthest;
}

// Looks at positions alone, in fills and strokes alike. With no draws recorded it returns false,
// so it does not show by itself that something was drawn.
bool anyNonFinite(const Recorder &recorder)
{
    for (const RecordedDraw &draw : recorder.draws) {
        for (const RecordedPath &path : draw.paths) {
            for (const auto *list : {&path.fill, &path.stroke}) {
                for (const NVGvertex &v : *list) {
                    if (!std::isfinite(v.x) || !std::isfinite(v.y))
                        return true;
                }
            }
        }
    }
    return false;
}

// Passed through the data tables as an int, which spares registering the type with Qt's meta-type
// system, and cast back in the test.
enum class Shape {
    Rectangle,
    LShape,
    RectangleWithHole,
    TwoRectangles
};

// Starts a new path, so whatever the context had collected before is dropped. The caller chooses
// whether to fill or stroke it.
void addShape(NVGcontext *ctx, Shape shape)
{
    nvgBeginPath(ctx);
    switch (shape) {
    case Shape::Rectangle:
        nvgRect(ctx, 10, 10, 100, 50);
        break;
    case Shape::LShape:
        // Two arms 20 thick. The corner at (20, 20) turns the other way from the other five, and
        // that makes the shape concave.
        nvgMoveTo(ctx, 0, 0);
        nvgLineTo(ctx, 100, 0);
        nvgLineTo(ctx, 100, 20);
        nvgLineTo(ctx, 20, 20);
        nvgLineTo(ctx, 20, 100);
        nvgLineTo(ctx, 0, 100);
        nvgClosePath(ctx);
        break;
    case Shape::RectangleWithHole:
        nvgRect(ctx, 0, 0, 100, 100);
        nvgRect(ctx, 25, 25, 50, 50);
        // The winding applies to the sub-path added last, so this call has to follow the inner
        // rectangle. Placed before it, the call would mark the outer one as the hole.
        nvgPathWinding(ctx, NVG_HOLE);
        break;
    case Shape::TwoRectangles:
        nvgRect(ctx, 0, 0, 10, 10);
        nvgRect(ctx, 20, 0, 10, 10);
        break;
    }
}

} // namespace

// The tests that draw make their own Canvas, so no drawing state passes from one to the next. Qt
// Test runs a slot once for each row that the function of the same name with _data provides.
class TestNanoVg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillConvexityAndWinding_data();
    void fillConvexityAndWinding();
    void fringeOnlyWithAntiAliasing_data();
    void fringeOnlyWithAntiAliasing();
    void strokeCaps_data();
    void strokeCaps();
    void strokeJoins_data();
    void strokeJoins();
    void maskCoordinatesAcrossAStroke();
    void flatteningFollowsThePixelRatio_data();
    void flatteningFollowsThePixelRatio();
    void commandsAreStoredTransformed();
    void dashes_data();
    void dashes();
    void dashesRunOnAcrossCorners();
    void badInputDrawsNothing_data();
    void badInputDrawsNothing();
    void frameStartsFromDefaults();
    void spyRecordsCalls();
    void gradientsNeedNoContext();
    void inverseTransform();
};

// The two lists hold one entry per sub-path, in the order addShape adds them. The hole is expected
// as not convex although it is a plain rectangle, so the flag cannot be read as a statement about
// the outline alone.
void TestNanoVg::fillConvexityAndWinding_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QList<int>>("convex");
    QTest::addColumn<QList<int>>("winding");
    QTest::newRow("rectangle is convex") << int(Shape::Rectangle) << QList<int>{1} << QList<int>{NVG_SOLID};
    QTest::newRow("L shape is concave") << int(Shape::LShape) << QList<int>{0} << QList<int>{NVG_SOLID};
    QTest::newRow("hole is marked") << int(Shape::RectangleWithHole) << QList<int>{1, 0}
                                    << QList<int>{NVG_SOLID, NVG_HOLE};
    QTest::newRow("two sub-paths") << int(Shape::TwoRectangles) << QList<int>{1, 1} << QList<int>{NVG_SOLID, NVG_SOLID};
}

void TestNanoVg::fillConvexityAndWinding()
{
    QFETCH(int, shape);
    QFETCH(QList<int>, convex);
    QFETCH(QList<int>, winding);
    Canvas canvas;
    addShape(canvas.ctx, Shape(shape));
    nvgFill(canvas.ctx);
    QCOMPARE(canvas.recorder.draws.size(), size_t(1));
    const RecordedDraw &draw = canvas.last();
    // A failing QCOMPARE returns from the test, so the loop below cannot index past the recorded
    // paths.
    QCOMPARE(int(draw.paths.size()), convex.size());
    for (int i = 0; i < convex.size(); ++i) {
        QCOMPARE(int(draw.paths[i].convex), convex[i]);
        QCOMPARE(draw.paths[i].winding, winding[i]);
        // Three vertices are the least that can cover an area; fewer would mean the sub-path was
        // kept but not filled.
        QVERIFY(draw.paths[i].fill.size() >= 3);
    }
}

void TestNanoVg::fringeOnlyWithAntiAliasing_data()
{
    QTest::addColumn<bool>("antiAliased");
    QTest::addColumn<float>("ratio");
    QTest::newRow("aliased") << false << 1.0f;
    QTest::newRow("anti-aliased at 1") << true << 1.0f;
    QTest::newRow("anti-aliased at 2") << true << 2.0f;
}

// Without anti-aliasing the fill must lie exactly on the rectangle with no stroke vertices. With
// it, the fill shrinks by half a fringe and a strip around it takes up the soft edge.
void TestNanoVg::fringeOnlyWithAntiAliasing()
{
    QFETCH(bool, antiAliased);
    QFETCH(float, ratio);
    Canvas canvas(antiAliased, ratio);
    addShape(canvas.ctx, Shape::Rectangle);
    nvgFill(canvas.ctx);
    const RecordedPath &path = canvas.last().paths.at(0);
    if (!antiAliased) {
        QVERIFY(path.stroke.empty());
        QCOMPARE(boundsOf(path.fill), QRectF(10, 10, 100, 50));
        return;
    }
    // The fringe straddles the edge, 1/ratio wide, from full (u 0.5) to none (u 1).
    const float fringe = 1.0f / ratio;
    // Two vertices for each of the four corners, plus the first pair again to close the strip: 10.
    // At ratio 2 the fringe is 0.5, so the strip spans 9.75 to 110.25 in x and the fill 10.25 to
    // 109.75.
    QCOMPARE(path.stroke.size(), size_t(2 * 4 + 2));
    QCOMPARE(boundsOf(path.stroke), QRectF(10 - fringe / 2, 10 - fringe / 2, 100 + fringe, 50 + fringe));
    QCOMPARE(boundsOf(path.fill), QRectF(10 + fringe / 2, 10 + fringe / 2, 100 - fringe, 50 - fringe));
    // The strip alternates between its sides: even indices carry the opaque inner edge, odd ones
    // the transparent outer edge.
    for (size_t i = 0; i + 1 < path.stroke.size(); i += 2) {
        QCOMPARE(path.stroke[i].u, 0.5f);
        QCOMPARE(path.stroke[i + 1].u, 1.0f);
    }
}

// The line lies at y 10 with half its width, 2, on each side, so all rows span y 8 to 12. Butt
// caps keep x at 10 to 30; the other two add 2 at each end, giving 8 to 32.
void TestNanoVg::strokeCaps_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QRectF>("bounds");
    // A line from (10, 10) to (30, 10), 4 wide, without anti-aliasing.
    QTest::newRow("butt ends at the points") << int(NVG_BUTT) << QRectF(10, 8, 20, 4);
    QTest::newRow("square reaches half the width further") << int(NVG_SQUARE) << QRectF(8, 8, 24, 4);
    QTest::newRow("round reaches half the width further") << int(NVG_ROUND) << QRectF(8, 8, 24, 4);
}

void TestNanoVg::strokeCaps()
{
    QFETCH(int, cap);
    QFETCH(QRectF, bounds);
    Canvas canvas;
    nvgStrokeWidth(canvas.ctx, 4);
    nvgLineCap(canvas.ctx, cap);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 10, 10);
    nvgLineTo(canvas.ctx, 30, 10);
    nvgStroke(canvas.ctx);
    const RecordedPath &path = canvas.last().paths.at(0);
    const QRectF got = boundsOf(path.stroke);
    // A round cap is flattened to the curve tolerance (0.25 pixels at ratio 1).
    const double tolerance = cap == NVG_ROUND ? 0.25 : 1e-3;
    // The looser tolerance applies to left and right, where the curve of a round cap decides the
    // extent. Top and bottom come from the straight sides and stay tight for all caps.
    QVERIFY2(
        std::fabs(got.left() - bounds.left()) <= tolerance && std::fabs(got.right() - bounds.right()) <= tolerance
            && std::fabs(got.top() - bounds.top()) < 1e-3 && std::fabs(got.bottom() - bounds.bottom()) < 1e-3,
        qPrintable(QStringLiteral("bounds %1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    // Square and round caps share the same expected bounds, so the vertex count is what tells them
    // apart: a curved end needs more vertices than a straight one.
    if (cap == NVG_ROUND)
        QVERIFY(path.stroke.size() > 8);
}

// With half the width 2, the miter tip is 2 to the right and 2 up from the corner, at a distance
// of √8, about 2.828. A right angle has a miter ratio of about 1.414, so limit 10 keeps the tip
// and limit 1.2 cuts it to a bevel, whose ends (50, 8) and (52, 10) lie 2 away.
void TestNanoVg::strokeJoins_data()
{
    QTest::addColumn<int>("join");
    QTest::addColumn<float>("miterLimit");
    QTest::addColumn<float>("reach");
    // A right-angled corner at (50, 10), 4 wide: how far the stroke reaches from the corner.
    const float miterReach = 2.0f * std::sqrt(2.0f);
    QTest::newRow("miter reaches the corner point") << int(NVG_MITER) << 10.0f << miterReach;
    QTest::newRow("miter over its limit bevels") << int(NVG_MITER) << 1.2f << 2.0f;
    QTest::newRow("bevel") << int(NVG_BEVEL) << 10.0f << 2.0f;
    QTest::newRow("round") << int(NVG_ROUND) << 10.0f << 2.0f;
}

void TestNanoVg::strokeJoins()
{
    QFETCH(int, join);
    QFETCH(float, miterLimit);
    QFETCH(float, reach);
    Canvas canvas;
    nvgStrokeWidth(canvas.ctx, 4);
    nvgLineJoin(canvas.ctx, join);
    nvgMiterLimit(canvas.ctx, miterLimit);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 10, 10);
    nvgLineTo(canvas.ctx, 50, 10);
    nvgLineTo(canvas.ctx, 50, 50);
    nvgStroke(canvas.ctx);
    const std::vector<NVGvertex> &stroke = canvas.last().paths.at(0).stroke;
    // The corner's outer vertices: near it, on the outside of both edges.
    std::vector<NVGvertex> outer;
    for (const NVGvertex &v : stroke) {
        // The path runs right and then down, so its outer side is the quadrant above and to the
        // right of (50, 10). The distance check leaves out the line ends, 40 away; the quadrant
        // check leaves out the inner side of the corner. The thousandths allow for float rounding.
        if (std::hypot(v.x - 50, v.y - 10) < 5 && v.x >= 49.999f && v.y <= 10.001f)
            outer.push_back(v);
    }
    QVERIFY(!outer.empty());
    // Compared in whole thousandths, so 2.828 passes whatever the last digits of the float
    // arithmetic are.
    QCOMPARE(qRound(farthestFrom(outer, 50, 10) * 1000), qRound(reach * 1000));
    if (join == NVG_ROUND)
        QVERIFY(outer.size() > 2); // a bevel has two
}

void TestNanoVg::maskCoordinatesAcrossAStroke()
{
    Canvas canvas(true);
    nvgStrokeWidth(canvas.ctx, 3);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 10, 10);
    nvgLineTo(canvas.ctx, 60, 10);
    nvgStroke(canvas.ctx);
    const std::vector<NVGvertex> &stroke = canvas.last().paths.at(0).stroke;
    // Butt caps with a fringe: the outer pair has v 0, every other pair v 1; u is 0 and 1 across.
    QCOMPARE(stroke.size(), size_t(8));
    QCOMPARE(stroke.front().v, 0.0f);
    QCOMPARE(stroke.back().v, 0.0f);
    // Eight vertices are four pairs; indices 2 to 5 are the two middle pairs, between the faded
    // ends.
    for (size_t i = 2; i < 6; ++i)
        QCOMPARE(stroke[i].v, 1.0f);
    for (size_t i = 0; i < stroke.size(); i += 2) {
        QCOMPARE(stroke[i].u, 0.0f);
        QCOMPARE(stroke[i + 1].u, 1.0f);
    }
    // Half the width plus half the fringe on each side.
    QCOMPARE(boundsOf(stroke).height(), 4.0);
    // The back end is told the width that was asked for, 3, while the geometry above is 4 high
    // because it includes the fringe.
    QCOMPARE(canvas.last().strokeWidth, 3.0f);
}

void TestNanoVg::flatteningFollowsThePixelRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::newRow("ratio 1") << 1.0f;
    QTest::newRow("ratio 4") << 4.0f;
}

// Measures how far the flattened circle cuts inside the true one. The fill is not anti-aliased, so
// its vertices lie on the path itself and neighbours in the list are neighbours on the circle.
void TestNanoVg::flatteningFollowsThePixelRatio()
{
    QFETCH(float, ratio);
    Canvas canvas(false, ratio);
    nvgBeginPath(canvas.ctx);
    nvgCircle(canvas.ctx, 200, 150, 100);
    nvgFill(canvas.ctx);
    const std::vector<NVGvertex> &fill = canvas.last().paths.at(0).fill;
    // A quarter of a device pixel in user units: 0.25 at ratio 1 and 0.0625 at ratio 4.
    const float tolerance = 0.25f / ratio;
    // Every chord's midpoint stays within the tolerance of the circle, and no tighter than needed.
    float worst = 0.0f;
    for (size_t i = 0; i < fill.size(); ++i) {
        const NVGvertex &a = fill[i];
        // The modulo pairs the last vertex with the first, so the closing chord is measured too.
        const NVGvertex &b = fill[(i + 1) % fill.size()];
        // The vertices themselves must sit on the circle; otherwise the distance at the chord
        // midpoints would say nothing about the subdivision.
        QVERIFY(std::fabs(std::hypot(a.x - 200, a.y - 150) - 100) < 0.05f);
        worst = std::max(worst, 100 - float(std::hypot((a.x + b.x) / 2 - 200, (a.y + b.y) / 2 - 150)));
    }
    QVERIFY2(worst <= tolerance * 1.1f, qPrintable(QString::number(worst)));
    // The lower bound catches needless subdivision. At ratio 1 the worst gap must lie between
    // 0.03125 and 0.275, at ratio 4 between about 0.0078 and 0.069, so a flattening that ignored
    // the ratio could not stay hidden behind ever finer steps.
    QVERIFY2(worst >= tolerance / 8, qPrintable(QString::number(worst)));
}

// Points are transformed when they are added, not when the path is drawn, so a later change of
// transform leaves them where they are.
void TestNanoVg::commandsAreStoredTransformed()
{
    Canvas canvas;
    nvgSetTransform(canvas.ctx, 2, 0, 0, 2, 10, 20);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 1, 1);
    nvgLineTo(canvas.ctx, 3, 1);
    nvgBezierTo(canvas.ctx, 3, 2, 2, 3, 1, 3);
    nvgClosePath(canvas.ctx);
    nvgPathWinding(canvas.ctx, NVG_HOLE);
    const float *commands = nullptr;
    const int count = nvgInternalCommands(canvas.ctx, &commands);
    const std::vector<float> got(commands, commands + count);
    // Each command is its number followed by its arguments: 0 move, 1 line, 2 Bézier, 3 close, 4
    // winding. The transform maps x to 2x + 10 and y to 2y + 20, so the move to (1, 1) is stored
    // as 12, 22 and the line to (3, 1) as 16, 22. The winding value is not a coordinate and stays
    // 2.
    const std::vector<float> expected{0, 12, 22, 1, 16, 22, 2, 16, 24, 14, 26, 12, 26, 3, 4, 2};
    QCOMPARE(got, expected);
}

// Pattern 10, 5 repeats every 15. Offset 5 starts halfway through a dash, so that dash ends at 5
// and the next begins at 10. Offset -5 starts in the gap with 5 left to go, so the first dash
// begins at 5. One length that is not positive makes the whole line solid, seen as a single start
// at 0.
void TestNanoVg::dashes_data()
{
    QTest::addColumn<QList<float>>("pattern");
    QTest::addColumn<float>("offset");
    QTest::addColumn<QList<float>>("dashStarts");
    // A line from x 0 to x 100, butt caps, no anti-aliasing: where each dash begins.
    QTest::newRow("gaps") << QList<float>{10, 5} << 0.0f << QList<float>{0, 15, 30, 45, 60, 75, 90};
    QTest::newRow("offset shifts the pattern")
        << QList<float>{10, 5} << 5.0f << QList<float>{0, 10, 25, 40, 55, 70, 85};
    QTest::newRow("negative offset") << QList<float>{10, 5} << -5.0f << QList<float>{5, 20, 35, 50, 65, 80, 95};
    QTest::newRow("count 0 is solid") << QList<float>{} << 0.0f << QList<float>{0};
    QTest::newRow("zero length is solid") << QList<float>{10, 0} << 0.0f << QList<float>{0};
    QTest::newRow("negative length is solid") << QList<float>{10, -2} << 0.0f << QList<float>{0};
}

void TestNanoVg::dashes()
{
    QFETCH(QList<float>, pattern);
    QFETCH(float, offset);
    QFETCH(QList<float>, dashStarts);
    Canvas canvas;
    nvgStrokeWidth(canvas.ctx, 2);
    nvgDashArray(canvas.ctx, pattern.constData(), int(pattern.size()));
    nvgDashOffset(canvas.ctx, offset);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 0, 10);
    nvgLineTo(canvas.ctx, 100, 10);
    nvgStroke(canvas.ctx);
    QList<float> starts;
    // Each dash arrives as a sub-path of its own, in order along the line. With butt caps its left
    // bound is where the dash begins, and rounding removes the float error.
    for (const RecordedPath &path : canvas.last().paths)
        starts << float(qRound(boundsOf(path.stroke).left()));
    QCOMPARE(starts, dashStarts);
}

// The distance along the pattern carries on through a corner but starts again at a new sub-path.
// The L is 30 long: a dash from 0 to 15, a gap to 25, then a dash for the last 5. The second line
// is 40 long and gives dashes at 50 to 65 and 75 to 90.
void TestNanoVg::dashesRunOnAcrossCorners()
{
    Canvas canvas;
    nvgStrokeWidth(canvas.ctx, 2);
    const float pattern[] = {15, 10};
    nvgDashArray(canvas.ctx, pattern, 2);
    nvgBeginPath(canvas.ctx);
    // An L of 10 then 20: the first dash turns the corner.
    nvgMoveTo(canvas.ctx, 0, 0);
    nvgLineTo(canvas.ctx, 10, 0);
    nvgLineTo(canvas.ctx, 10, 20);
    // A second sub-path starts the pattern again.
    nvgMoveTo(canvas.ctx, 50, 0);
    nvgLineTo(canvas.ctx, 90, 0);
    nvgStroke(canvas.ctx);
    const std::vector<RecordedPath> &paths = canvas.last().paths;
    QCOMPARE(paths.size(), size_t(2 + 2));
    QCOMPARE(boundsOf(paths[0].stroke), QRectF(0, -1, 11, 6)); // 10 along, 5 down, with its miter
    QCOMPARE(boundsOf(paths[1].stroke), QRectF(9, 15, 2, 5));
    QCOMPARE(boundsOf(paths[2].stroke), QRectF(50, -1, 15, 2));
    QCOMPARE(boundsOf(paths[3].stroke), QRectF(75, -1, 15, 2));
}

// kind selects the bad value in the test: 0 and 1 spoil a coordinate, 2 to 4 index the bad stroke
// widths.
void TestNanoVg::badInputDrawsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("non-finite move") << 0 << "[nanovg] nvgMoveTo ignored: a coordinate is not a finite number";
    QTest::newRow("infinite line") << 1 << "[nanovg] nvgLineTo ignored: a coordinate is not a finite number";
    QTest::newRow("zero width") << 2 << "[nanovg] nvgStroke draws nothing: the stroke width 0 is not positive";
    QTest::newRow("negative width") << 3 << "[nanovg] nvgStroke draws nothing: the stroke width -2 is not positive";
    QTest::newRow("NaN width") << 4 << "[nanovg] nvgStroke draws nothing: the stroke width nan is not positive";
}

void TestNanoVg::badInputDrawsNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, warning);
    Canvas canvas(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float widths[] = {1, 1, 0, -2, nan};
    nvgStrokeWidth(canvas.ctx, widths[kind]);
    // Has to come before the calls that warn. Qt Test also fails the test if the announced message
    // does not arrive, so this checks the wording as well.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, kind == 0 ? nan : 10, 10);
    nvgLineTo(canvas.ctx, kind == 1 ? std::numeric_limits<float>::infinity() : 50, 10);
    nvgStroke(canvas.ctx);
    QVERIFY(!anyNonFinite(canvas.recorder));
    // A bad width stops the stroke before the back end. A bad coordinate drops that one command,
    // so the stroke may still be handed over, but with a lone point that has no length to draw.
    if (kind >= 2)
        QVERIFY(canvas.recorder.draws.empty());
    else
        QVERIFY(canvas.last().paths.empty() || canvas.last().paths.at(0).stroke.size() <= 1);
}

// The Canvas has already begun a frame, so the settings below belong to that one. Beginning
// another must discard them all.
void TestNanoVg::frameStartsFromDefaults()
{
    Canvas canvas;
    nvgStrokeWidth(canvas.ctx, 7);
    nvgLineCap(canvas.ctx, NVG_SQUARE);
    const float pattern[] = {2, 2};
    nvgDashArray(canvas.ctx, pattern, 2);
    nvgSetTransform(canvas.ctx, 3, 0, 0, 3, 0, 0);
    nvgBeginFrame(canvas.ctx, 400, 300, 1);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 0, 0);
    nvgLineTo(canvas.ctx, 10, 0);
    nvgStroke(canvas.ctx);
    const RecordedDraw &draw = canvas.last();
    QCOMPARE(draw.strokeWidth, 1.0f);
    QCOMPARE(draw.paths.size(), size_t(1));
    QCOMPARE(boundsOf(draw.paths.at(0).stroke), QRectF(0, -0.5, 10, 1));
    QCOMPARE(draw.paint.innerColor.a, 1.0f);
    QCOMPARE(draw.paint.innerColor.r, 0.0f);
    nvgEndFrame(canvas.ctx);
    // One flush for two begun frames: beginning a frame over an unfinished one does not flush,
    // ending it does.
    QCOMPARE(canvas.recorder.flushes, 1);
}

// Calls are noted from the moment the spy is switched on, so the nvgBeginFrame of the Canvas
// constructor is not in the list. Arrays are written out with their count, a null array with count
// 0 as empty brackets, and constants as numbers.
void TestNanoVg::spyRecordsCalls()
{
    Canvas canvas;
    nvgSpySetEnabled(canvas.ctx, true);
    nvgBeginPath(canvas.ctx);
    nvgMoveTo(canvas.ctx, 1.5f, 2);
    const float pattern[] = {12, 6};
    nvgDashArray(canvas.ctx, pattern, 2);
    nvgDashArray(canvas.ctx, nullptr, 0);
    nvgLineCap(canvas.ctx, NVG_ROUND);
    const QStringList expected{"nvgBeginPath()", "nvgMoveTo(1.5, 2)", "nvgDashArray([12, 6], 2)", "nvgDashArray([], 0)",
                               "nvgLineCap(1)"};
    QCOMPARE(nvgSpyCalls(canvas.ctx), expected);
    // A second context starts with an empty list, so the record belongs to the context and is not
    // shared.
    Canvas other;
    nvgSpySetEnabled(other.ctx, true);
    QVERIFY(nvgSpyCalls(other.ctx).isEmpty());
}

void TestNanoVg::gradientsNeedNoContext()
{
    const NVGcolor black = nvgRGBAf(0, 0, 0, 1);
    const NVGcolor white = nvgRGBAf(1, 1, 1, 1);
    const NVGpaint radial = nvgRadialGradient(nullptr, 50, 40, 10, 30, black, white);
    QCOMPARE(radial.xform[4], 50.0f);
    QCOMPARE(radial.extent[0], 20.0f);
    QCOMPARE(radial.feather, 20.0f);
    const NVGpaint box = nvgBoxGradient(nullptr, 0, 0, 40, 20, 4, 0.2f, black, white);
    QCOMPARE(box.feather, 1.0f);
    QCOMPARE(box.extent[1], 10.0f);
    const NVGpaint pattern = nvgImagePattern(nullptr, 5, 6, 64, 32, 0, 1, 0.5f);
    QCOMPARE(pattern.image, 1);
    QCOMPARE(pattern.innerColor.a, 0.5f);
    // A linear gradient's band: the start maps to the band's near edge, the end to its far edge.
    const NVGpaint linear = nvgLinearGradient(nullptr, 0, 0, 100, 0, black, white);
    float inverse[6];
    QVERIFY(nvgTransformInverse(inverse, linear.xform));
    float x = 0, y = 0;
    nvgTransformPoint(&x, &y, inverse, 100, 0);
    // Turns the local y into a position within the band, 0 at the near edge and 1 at the far one.
    // Rounding absorbs the float error of the mapping.
    QCOMPARE(qRound((y - linear.extent[1] + linear.feather / 2) / linear.feather), 1);
    nvgTransformPoint(&x, &y, inverse, 0, 0);
    QCOMPARE(qRound((y - linear.extent[1] + linear.feather / 2) / linear.feather), 0);
}

// A transform multiplied by its inverse must give the identity, within float error. The
// determinant here is 2 * 3 - 0.5 * -1 = 6.5, so an inverse exists.
void TestNanoVg::inverseTransform()
{
    const float t[6] = {2, 0.5f, -1, 3, 10, -4};
    float inverse[6];
    QCOMPARE(nvgTransformInverse(inverse, t), 1);
    float product[6];
    std::copy(t, t + 6, product);
    nvgTransformMultiply(product, inverse);
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i)
        QVERIFY(std::fabs(product[i] - identity[i]) < 1e-5f);
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse and the result 0 says so.
    // Callers must check it before using the output.
    const float singular[6] = {1, 2, 2, 4, 0, 0};
    QCOMPARE(nvgTransformInverse(inverse, singular), 0);
}

VISTREL_TEST_GUILESS_MAIN(TestNanoVg)
#include "tst_nanovg.moc"
