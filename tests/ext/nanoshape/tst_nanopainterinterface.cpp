// What the painter's interface hands to the drawing core, seen through the core's spy.

#include "NanoPainter.h"
#include "NanoVg.h"
#include "PainterTestScene.h"

#include <QtQuick/QSGGeometryNode>
#include "TestProgram.h"
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using Steps = std::function<void(NanoPainter &)>;
// Lets a row's steps travel through QTest::addColumn and QFETCH as a column value. The macro has
// to stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(Steps)

namespace {

// Filled by spyOnNewContext() whenever a context is created, so it points at the newest one. It is
// null from init() until a painter's construction creates a context, and the tests do not own what
// it points at.
NVGcontext *g_lastContext = nullptr;

// Recording starts while the context is being created, so the calls a painter makes in its own
// constructor land in the spy too. spiedPainter() clears them for that reason.
void spyOnNewContext(NVGcontext *ctx)
{
    g_lastContext = ctx;
    nvgSpySetEnabled(ctx, true);
}

/** The spied calls whose names start with one of `prefixes`. */
QStringList callsNamed(const QStringList &prefixes)
{
    // The calls keep the order in which they were recorded, whichever prefix they matched, so a
    // caller can check how two kinds of call interleave.
    QStringList calls;
    for (const QString &call : nvgSpyCalls(g_lastContext)) {
        for (const QString &prefix : prefixes) {
            // The opening parenthesis makes the prefix a whole function name: "nvgArc" would match
            // "nvgArc(5, ..." but not "nvgArcTo(10, ...".
            if (call.startsWith(prefix + QLatin1Char('(')))
                calls << call;
        }
    }
    return calls;
}

// Compares all nine elements with an absolute tolerance, because rotations and skews go through
// trigonometric functions and their last digits depend on the order of the operations.
bool closeTo(const QTransform &a, const QTransform &b)
{
    const double differences[] = {a.m11() - b.m11(), a.m12() - b.m12(), a.m13() - b.m13(),
                                  a.m21() - b.m21(), a.m22() - b.m22(), a.m23() - b.m23(),
                                  a.m31() - b.m31(), a.m32() - b.m32(), a.m33() - b.m33()};
    // A NaN difference fails the comparison as well, since NaN is not less than anything.
    return std::all_of(std::begin(differences), std::end(differences),
                       [](double difference) { return std::abs(difference) < 1e-9; });
}

// Builds the text that the spy should hold for a matrix. Only the six affine values appear, in the
// order m11, m12, m21, m22, dx, dy; the projective column is left out.
QString transformCall(const QTransform &t)
{
    QStringList values;
    // The detour through float rounds each value as the core's float arguments do, so the text is
    // formatted from the number that the core received.
    for (double value : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        values << QString::number(double(float(value)));
    return QStringLiteral("nvgSetTransform(%1)").arg(values.join(QStringLiteral(", ")));
}

// The dash settings reach the core only when something is stroked, so the dash rows call this to
// make them visible. It sets no style itself and leaves the painter's width, pattern and offset as
// the row put them.
void strokeLine(NanoPainter &painter)
{
    painter.beginPath(QStringLiteral("line"));
    painter.moveTo(10, 10);
    painter.lineTo(200, 10);
    painter.stroke();
}

// Only the constant start of the message. dashes() escapes it before using it as a regular
// expression, because the square brackets would otherwise be read as a character class.
const char *const kBadPatternWarning =
    "[nanoshape] a dash pattern with a length that is not a positive number is drawn solid:";

} // namespace

// Most tests are tables: each row runs its steps on a new painter and compares the recorded calls,
// as text, with the expected list. The creation hook gives access to the core's context, so init()
// must have installed it before a painter is constructed.
class TestNanoPainterInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dashes_data();
    void dashes();
    void styleSetters_data();
    void styleSetters();
    void pathConversions_data();
    void pathConversions();
    void transforms_data();
    void transforms();
    void pixelRatioIsKeptOnceTheItemHasAWindow();
    void recolouringRefusesARootWithAForeignChildAfterTheMatch();

private:
    /** A painter on the scene's item whose construction calls are already cleared from the spy. */
    std::unique_ptr<NanoPainter> spiedPainter(PainterTestScene &scene);
};

// QTest runs this before every data row, not just once per test function, so no row can read the
// context of the row before it.
void TestNanoPainterInterface::init()
{
    g_lastContext = nullptr;
    nvgSpySetCreationHook(spyOnNewContext);
}

// Removes the hook only. The pointer in g_lastContext stays as it is until the next init() resets
// it.
void TestNanoPainterInterface::cleanup()
{
    nvgSpySetCreationHook(nullptr);
}

// The painter draws for the scene's item, so the scene has to outlive it. The callers declare the
// scene first, which makes the painter go first when they return.
std::unique_ptr<NanoPainter> TestNanoPainterInterface::spiedPainter(PainterTestScene &scene)
{
    auto painter = std::make_unique<NanoPainter>(scene.item, 1.0f);
    // Without this, the constructor's own calls would head every expected list. The check covers a
    // construction that created no context.
    if (g_lastContext)
        nvgSpyClear(g_lastContext);
    return painter;
}

// Pattern lengths and offset are given in multiples of the stroke width, while the core receives
// them multiplied out. The second column tells dashes() whether to expect the warning about an
// unusable pattern.
void TestNanoPainterInterface::dashes_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("badPattern");
    QTest::addColumn<QStringList>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Width 3 turns the pattern {4, 2} into 4 * 3 = 12 and 2 * 3 = 6. The last argument of
    // nvgDashArray is the number of lengths.
    QTest::newRow("pattern in stroke widths") << Steps([](NanoPainter &p) {
        p.setStrokeWidth(3);
        p.setDashPattern({4, 2});
        strokeLine(p);
    }) << false << QStringList{"nvgDashArray([12, 6], 2)", "nvgDashOffset(0)"};
    // The pattern is set once, but its lengths depend on the width: at width 3 they are 12 and 6,
    // at width 2 they are 8 and 4. A painter that compared only the pattern would keep the old
    // lengths in the core.
    QTest::newRow("a new width re-sends the lengths")
        << Steps([](NanoPainter &p) {
               p.setStrokeWidth(3);
               p.setDashPattern({4, 2});
               strokeLine(p);
               p.setStrokeWidth(2);
               strokeLine(p);
           })
        << false
        << QStringList{"nvgDashArray([12, 6], 2)", "nvgDashOffset(0)", "nvgDashArray([8, 4], 2)", "nvgDashOffset(0)"};
    // No width is set, and {1, 1} arrives unscaled, so the starting width is 1. The second stroke
    // finds the same lengths already sent and repeats only the offset.
    QTest::newRow("unchanged dashes send the offset only") << Steps([](NanoPainter &p) {
        p.setDashPattern({1, 1});
        strokeLine(p);
        strokeLine(p);
    }) << false << QStringList{"nvgDashArray([1, 1], 2)", "nvgDashOffset(0)", "nvgDashOffset(0)"};
    // The offset scales like the lengths, 1.5 * 2 = 3. Even with no pattern set, the first stroke
    // sends an empty array, and the second sends just the offset.
    QTest::newRow("offset in stroke widths at every stroke") << Steps([](NanoPainter &p) {
        p.setStrokeWidth(2);
        p.setDashOffset(1.5);
        strokeLine(p);
        strokeLine(p);
    }) << false << QStringList{"nvgDashArray([], 0)", "nvgDashOffset(3)", "nvgDashOffset(3)"};
    // Going back to solid has to be sent explicitly, or the core would go on dashing with the
    // lengths 2 and 2.
    QTest::newRow("empty pattern is solid")
        << Steps([](NanoPainter &p) {
               p.setDashPattern({2, 2});
               strokeLine(p);
               p.setDashPattern({});
               strokeLine(p);
           })
        << false
        << QStringList{"nvgDashArray([2, 2], 2)", "nvgDashOffset(0)", "nvgDashArray([], 0)", "nvgDashOffset(0)"};
    // One unusable length discards the whole pattern; the valid 2 is not sent on its own.
    QTest::newRow("zero length is solid") << Steps([](NanoPainter &p) {
        p.setDashPattern({2, 0});
        strokeLine(p);
    }) << true << QStringList{"nvgDashArray([], 0)", "nvgDashOffset(0)"};
    QTest::newRow("negative length is solid") << Steps([](NanoPainter &p) {
        p.setDashPattern({2, -1});
        strokeLine(p);
    }) << true << QStringList{"nvgDashArray([], 0)", "nvgDashOffset(0)"};
    // NaN needs its own row because a check such as "length <= 0" is false for it. The value is
    // captured by copy, since the steps run after this function has returned.
    QTest::newRow("NaN length is solid") << Steps([nan](NanoPainter &p) {
        p.setDashPattern({nan, 2});
        strokeLine(p);
    }) << true << QStringList{"nvgDashArray([], 0)", "nvgDashOffset(0)"};
    // reset() puts the width back to 1 but leaves the pattern and the offset alone. The second
    // stroke therefore sends 4 * 1, 2 * 1 and the offset 1 * 1, where the first sent 12, 6 and 3.
    QTest::newRow("a reset keeps the pattern and sends it at the reset width")
        << Steps([](NanoPainter &p) {
               p.setStrokeWidth(3);
               p.setDashPattern({4, 2});
               p.setDashOffset(1);
               strokeLine(p);
               p.reset();
               strokeLine(p);
           })
        << false
        << QStringList{"nvgDashArray([12, 6], 2)", "nvgDashOffset(3)", "nvgDashArray([4, 2], 2)", "nvgDashOffset(1)"};
    // Width 5 is never stroked, so the lengths before and after the reset are both 4 and 2. The
    // array is still expected twice: after a reset the painter may not rely on what it sent
    // earlier.
    QTest::newRow("a reset after an unstroked width change")
        << Steps([](NanoPainter &p) {
               p.setDashPattern({4, 2});
               strokeLine(p);
               p.setStrokeWidth(5);
               p.reset(nullptr);
               strokeLine(p);
           })
        << false
        << QStringList{"nvgDashArray([4, 2], 2)", "nvgDashOffset(0)", "nvgDashArray([4, 2], 2)", "nvgDashOffset(0)"};
}

void TestNanoPainterInterface::dashes()
{
    QFETCH(Steps, steps);
    QFETCH(bool, badPattern);
    QFETCH(QStringList, expected);
    PainterTestScene scene;
    auto painter = spiedPainter(scene);
    // The message has to be announced before the steps run. QTest also fails the row if an
    // announced message never arrives, so this checks that the warning is given.
    if (badPattern)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(kBadPatternWarning)));
    steps(*painter);
    // The filter drops the path and stroke calls that strokeLine() causes, leaving only the dash
    // calls in their order.
    QCOMPARE(callsNamed({"nvgDashArray", "nvgDashOffset"}), expected);
    // No scene graph takes the returned node here, so the test owns it and deletes it.
    delete painter->updatePaintNode(nullptr);
}

// The expected texts are only the beginnings of the calls, which lets the brush rows stop after
// the first colour and ignore the remaining paint arguments.
void TestNanoPainterInterface::styleSetters_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("expected");
    // Unlike cap and join, the composite operation is not compared with the current one, so
    // setting it twice sends it twice.
    QTest::newRow("composite sends every time") << Steps([](NanoPainter &p) {
        p.setCompositeOperation(NanoPainter::Copy);
        p.setCompositeOperation(NanoPainter::Copy);
    }) << QStringList{"nvgGlobalCompositeOperation(9)", "nvgGlobalCompositeOperation(9)"};
    QTest::newRow("miter limit") << Steps([](NanoPainter &p) { p.setMiterLimit(4.5); })
                                 << QStringList{"nvgMiterLimit(4.5)"};
    // Flat is the cap that a new painter starts with, so setting it changes nothing and no call is
    // made.
    QTest::newRow("current cap sends nothing")
        << Steps([](NanoPainter &p) { p.setCapStyle(Qt::FlatCap); }) << QStringList{};
    // Four setter calls give three core calls, because the repeated round cap is dropped. Flat is
    // sent this time, since the cap before it was square.
    QTest::newRow("caps") << Steps([](NanoPainter &p) {
        p.setCapStyle(Qt::RoundCap);
        p.setCapStyle(Qt::RoundCap);
        p.setCapStyle(Qt::SquareCap);
        p.setCapStyle(Qt::FlatCap);
    }) << QStringList{"nvgLineCap(1)", "nvgLineCap(2)", "nvgLineCap(0)"};
    QTest::newRow("current join sends nothing")
        << Steps([](NanoPainter &p) { p.setJoinStyle(Qt::MiterJoin); }) << QStringList{};
    QTest::newRow("joins") << Steps([](NanoPainter &p) {
        p.setJoinStyle(Qt::RoundJoin);
        p.setJoinStyle(Qt::BevelJoin);
        p.setJoinStyle(Qt::SvgMiterJoin);
    }) << QStringList{"nvgLineJoin(1)", "nvgLineJoin(3)", "nvgLineJoin(4)"};
    QTest::newRow("stroke width") << Steps([](NanoPainter &p) { p.setStrokeWidth(2.5); })
                                  << QStringList{"nvgStrokeWidth(2.5)"};
    // These setters only store their values. Sending waits for a stroke, when the width that
    // scales them is settled.
    QTest::newRow("dashes wait for the stroke") << Steps([](NanoPainter &p) {
        p.setDashPattern({1, 2});
        p.setDashOffset(3);
    }) << QStringList{};
    QTest::newRow("stroke brush") << Steps([](NanoPainter &p) { p.setStrokeBrush(NanoBrush(Qt::red)); })
                                  << QStringList{"nvgStrokePaint(1, 0, 0, 1"};
    QTest::newRow("fill brush") << Steps([](NanoPainter &p) { p.setFillBrush(NanoBrush(Qt::blue)); })
                                << QStringList{"nvgFillPaint(0, 0, 1, 1"};
}

void TestNanoPainterInterface::styleSetters()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);
    PainterTestScene scene;
    auto painter = spiedPainter(scene);
    steps(*painter);
    const QStringList calls = nvgSpyCalls(g_lastContext);
    // Comparing the sizes first catches surplus calls and keeps expected.at(i) within range in the
    // loop below.
    QCOMPARE(calls.size(), expected.size());
    for (qsizetype i = 0; i < calls.size(); ++i)
        QVERIFY2(calls.at(i).startsWith(expected.at(i)), qPrintable(calls.at(i)));
}

// These rows are compared as complete texts, so every argument counts, and so does any additional
// call.
void TestNanoPainterInterface::pathConversions_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("begin path") << Steps([](NanoPainter &p) { p.beginPath(QStringLiteral("a")); })
                                << QStringList{"nvgBeginPath()"};
    QTest::newRow("points") << Steps([](NanoPainter &p) {
        p.moveTo(QPointF(1, 2));
        p.lineTo(QPointF(3, 4));
        p.bezierTo(QPointF(5, 6), QPointF(7, 8), QPointF(9, 10));
        p.quadTo(QPointF(11, 12), QPointF(13, 14));
        p.closeSubpath();
    })
                            << QStringList{"nvgMoveTo(1, 2)", "nvgLineTo(3, 4)", "nvgBezierTo(5, 6, 7, 8, 9, 10)",
                                           "nvgQuadTo(11, 12, 13, 14)", "nvgClosePath()"};
    // The core turns the corner into an arc of its own, which the spy sees too.
    QTest::newRow("arc to") << Steps([](NanoPainter &p) {
        p.moveTo(0, 0);
        // The corner at (10, 0) is a right angle, so with radius 2 the curve touches the lines at
        // (8, 0) and (10, 2). That puts the centre at (8, 2) and the angles at -1.5708 and 0.
        p.arcTo(QPointF(10, 0), QPointF(10, 10), 2);
    }) << QStringList{"nvgMoveTo(0, 0)", "nvgArcTo(10, 0, 10, 10, 2)", "nvgArc(8, 2, 2, -1.5708, 0, 2)"};
    // The single radius is repeated for all four corners.
    QTest::newRow("rectangles") << Steps([](NanoPainter &p) {
        p.addRect(QRectF(1, 2, 3, 4));
        p.addRoundedRect(0, 0, 10, 20, 2);
    }) << QStringList{"nvgRect(1, 2, 3, 4)", "nvgRoundedRectVarying(0, 0, 10, 20, 2, 2, 2, 2)"};
    // In this overload the third radius is the bottom left and the fourth the bottom right. The
    // core goes round clockwise from the top left, so 3 and 4 change places.
    QTest::newRow("float radii list the bottom left to right")
        << Steps([](NanoPainter &p) { p.addRoundedRect(0, 0, 10, 20, 1, 2, 3, 4); })
        << QStringList{"nvgRoundedRectVarying(0, 0, 10, 20, 1, 2, 4, 3)"};
    // The QRectF overload already takes its radii in the core's order and passes them straight on.
    // Replacing one overload with the other silently swaps the two bottom corners.
    QTest::newRow("rectangle radii go clockwise")
        << Steps([](NanoPainter &p) { p.addRoundedRect(QRectF(0, 0, 10, 20), 1, 2, 3, 4); })
        << QStringList{"nvgRoundedRectVarying(0, 0, 10, 20, 1, 2, 3, 4)"};
    // The core wants centre and radii: 10 + 30 / 2 = 25, 20 + 10 / 2 = 25, then 30 / 2 = 15 and 10
    // / 2 = 5.
    QTest::newRow("ellipse in a rectangle") << Steps([](NanoPainter &p) { p.addEllipse(QRectF(10, 20, 30, 10)); })
                                            << QStringList{"nvgEllipse(25, 25, 15, 5)"};
    // Angles come in as degrees, so 180 is sent as 3.14159. The clockwise flag becomes the last
    // argument, 2 when true and 1 when false.
    QTest::newRow("clockwise arc in radians") << Steps([](NanoPainter &p) { p.addArc(QPointF(5, 6), 2, 0, 180, true); })
                                              << QStringList{"nvgArc(5, 6, 2, 0, 3.14159, 2)"};
    QTest::newRow("counter-clockwise arc") << Steps([](NanoPainter &p) { p.addArc(5, 6, 2, 180, 0, false); })
                                           << QStringList{"nvgArc(5, 6, 2, 3.14159, 0, 1)"};
    // The repeated start point is not sent as a line. It becomes a close, so the outline gets a
    // join there instead of two caps.
    QTest::newRow("polygon ending at its start closes") << Steps([](NanoPainter &p) {
        p.addPolygon(QPolygonF({{0, 0}, {10, 0}, {0, 0}}));
    }) << QStringList{"nvgMoveTo(0, 0)", "nvgLineTo(10, 0)", "nvgClosePath()"};
    QTest::newRow("open polygon ends with a line") << Steps([](NanoPainter &p) {
        p.addPolygon(QPolygonF({{0, 0}, {10, 0}, {10, 5}}));
    }) << QStringList{"nvgMoveTo(0, 0)", "nvgLineTo(10, 0)", "nvgLineTo(10, 5)"};
    QTest::newRow("two points") << Steps([](NanoPainter &p) {
        p.addPolygon(QPolygonF({{0, 0}, {10, 0}}));
    }) << QStringList{"nvgMoveTo(0, 0)", "nvgLineTo(10, 0)"};
    // A single point leaves the path untouched, without even a move.
    QTest::newRow("one point adds nothing") << Steps([](NanoPainter &p) {
        p.addPolygon(QPolygonF({{1, 1}}));
    }) << QStringList{};
    // QPainterPath stores a cubic as three elements, which must come out as one bezier call. The
    // second moveTo starts a new subpath without closing the first.
    QTest::newRow("painter path") << Steps([](NanoPainter &p) {
        QPainterPath path(QPointF(1, 1));
        path.lineTo(5, 1);
        path.cubicTo(6, 2, 7, 3, 8, 4);
        path.moveTo(20, 20);
        path.lineTo(30, 30);
        p.addPath(path);
    })
                                  << QStringList{"nvgMoveTo(1, 1)", "nvgLineTo(5, 1)", "nvgBezierTo(6, 2, 7, 3, 8, 4)",
                                                 "nvgMoveTo(20, 20)", "nvgLineTo(30, 30)"};
    QTest::newRow("hole") << Steps([](NanoPainter &p) { p.asInverted(); }) << QStringList{"nvgPathWinding(2)"};
}

void TestNanoPainterInterface::pathConversions()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);
    PainterTestScene scene;
    auto painter = spiedPainter(scene);
    steps(*painter);
    QCOMPARE(nvgSpyCalls(g_lastContext), expected);
}

// QTransform multiplies row vectors, so in a * b the left matrix acts on a point first. The
// expected values are built with Qt's own operations in that convention.
void TestNanoPainterInterface::transforms_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QTransform>("expected");
    // The operation added last acts first. The point (1, 1) is rotated to (-1, 1), scaled to (-2,
    // 3) and moved to (8, 23).
    QTest::newRow("pre chain acts in local coordinates") << Steps([](NanoPainter &p) {
        p.preTranslate(10, 20);
        p.preScale(2, 3);
        p.preRotate(90);
    }) << QTransform().translate(10, 20).scale(2, 3).rotate(90);
    // The same three operations now act in the order they are written: (1, 1) moves to (11, 21),
    // scales to (22, 63) and rotates to (-63, 22).
    QTest::newRow("post chain acts after") << Steps([](NanoPainter &p) {
        p.postTranslate(10, 20);
        p.postScale(2, 3);
        p.postRotate(90);
    }) << QTransform::fromTranslate(10, 20) * QTransform::fromScale(2, 3) * QTransform().rotate(90);
    // The translation is added second but acts first, so the scale doubles it: (1, 1) goes to (6,
    // 1) and then to (12, 2).
    QTest::newRow("pre after post") << Steps([](NanoPainter &p) {
        p.postScale(2, 2);
        p.preTranslate(5, 0);
    }) << QTransform::fromScale(2, 2).translate(5, 0);
    // Skews take degrees and shears take factors: tan(45) is 1 and tan(-45) is -1. The translation
    // stays at (3, 4), because the skews act before it.
    QTest::newRow("pre skews") << Steps([](NanoPainter &p) {
        p.preTranslate(3, 4);
        p.preSkewX(45);
        p.preSKewY(-45);
    }) << QTransform().translate(3, 4).shear(1, 0).shear(0, -1);
    // Here the skews act on the translation as well: the origin goes to (3, 4), then (7, 4), then
    // (7, -3).
    QTest::newRow("post skews") << Steps([](NanoPainter &p) {
        p.preTranslate(3, 4);
        p.postSkewX(45);
        p.postSKewY(-45);
    }) << QTransform::fromTranslate(3, 4) * QTransform().shear(1, 0) * QTransform().shear(0, -1);
    QTest::newRow("shears") << Steps([](NanoPainter &p) {
        p.preShear(0.5, 0.25);
        p.postShear(0.1, 0.2);
    }) << QTransform().shear(0.5, 0.25) * QTransform().shear(0.1, 0.2);
    QTest::newRow("set replaces") << Steps([](NanoPainter &p) {
        p.preScale(7, 7);
        p.setTransform(QTransform(1, 2, 3, 4, 5, 6));
    }) << QTransform(1, 2, 3, 4, 5, 6);
}

void TestNanoPainterInterface::transforms()
{
    QFETCH(Steps, steps);
    QFETCH(QTransform, expected);
    PainterTestScene scene;
    auto painter = spiedPainter(scene);
    steps(*painter);
    QVERIFY(closeTo(painter->transform(), expected));
    const QStringList calls = nvgSpyCalls(g_lastContext);
    // An empty list would let the loop below pass without checking anything, and calls.last()
    // needs at least one entry.
    QVERIFY(!calls.isEmpty());
    for (const QString &call : calls)
        QVERIFY2(call.startsWith(QLatin1String("nvgSetTransform(")), qPrintable(call));
    // Each step may send an intermediate matrix, so only the last call has to match the painter's
    // final transform.
    QCOMPARE(calls.last(), transformCall(painter->transform()));

    // The core draws where the transform puts the path.
    painter->beginPath(QStringLiteral("dot"));
    painter->moveTo(1, 1);
    painter->lineTo(2, 1);
    const float *commands = nullptr;
    // The test reads entries 1 and 2, so at least three must exist. Entry 0 belongs to the move
    // command, and its coordinates follow.
    QVERIFY(nvgInternalCommands(g_lastContext, &commands) >= 3);
    const QPointF mapped = expected.map(QPointF(1, 1));
    QCOMPARE(commands[1], float(mapped.x()));
    QCOMPARE(commands[2], float(mapped.y()));

    // Drops the transform and path calls made so far, so that the reset is the only call left to
    // compare.
    nvgSpyClear(g_lastContext);
    painter->resetTransform();
    QVERIFY(painter->transform().isIdentity());
    QCOMPARE(nvgSpyCalls(g_lastContext), QStringList{"nvgResetTransform()"});
}

void TestNanoPainterInterface::pixelRatioIsKeptOnceTheItemHasAWindow()
{
    PainterTestScene scene;
    QQuickItem parent;
    parent.setScale(3);
    // The item hangs under a scaled parent that is in no window yet, so there is no ratio to work
    // out.
    scene.item->setParentItem(&parent);
    NanoPainter painter(scene.item.data());
    QCOMPARE(painter.itemPixelRatio(), 1.0f); // no window yet, and nothing kept

    parent.setParentItem(scene.window->contentItem());
    // The ratio combines the parent's scale with the window's device pixel ratio: 3 on an ordinary
    // screen, 6 where the window reports 2.
    const float ratio = 3.0f * float(scene.window->effectiveDevicePixelRatio());
    QCOMPARE(painter.itemPixelRatio(), ratio);
    // From here on the ratio would come out differently if it were computed again. Both this
    // change and the reset below must leave the kept value in place.
    parent.setScale(1);
    QCOMPARE(painter.itemPixelRatio(), ratio);
    painter.reset();
    QCOMPARE(painter.itemPixelRatio(), ratio);
    // A ratio given to the constructor is used as it is, whatever the item's scale and window say.
    QCOMPARE(NanoPainter(scene.item.data(), 2.0f).itemPixelRatio(), 2.0f);
    // The local parent is destroyed before the scene, so the item is moved away from it first.
    scene.item->setParentItem(scene.window->contentItem());
}

void TestNanoPainterInterface::recolouringRefusesARootWithAForeignChildAfterTheMatch()
{
    PainterTestScene scene;
    NanoPainter painter(scene.item, nullptr, 1.0f);
    painter.beginPath(QStringLiteral("b"));
    painter.moveTo(0, 0);
    painter.lineTo(10, 10);
    painter.stroke();
    QSGNode *root = painter.updatePaintNode(nullptr);
    // Succeeding here proves that "b" is found in this tree, so the refusal below can only come
    // from the added child.
    QVERIFY(NanoPainter::updatePaintNodeStrokeBrush(scene.item, root, QStringLiteral("b"), NanoBrush(Qt::blue)));
    // Appended last, the plain node comes after the matching one. The painter therefore has to
    // look at all children before it recolours any.
    root->appendChildNode(new QSGNode);
    QTest::ignoreMessage(QtWarningMsg,
                         "[NanoPainter] a child that the painter did not make was found; nothing recoloured");
    QVERIFY(!NanoPainter::updatePaintNodeStrokeBrush(scene.item, root, QStringLiteral("b"), NanoBrush(Qt::red)));
    // Deletes the added node too, since a QSGNode is owned by its parent by default.
    delete root;
}

VISTREL_TEST_MAIN(TestNanoPainterInterface)
#include "tst_nanopainterinterface.moc"
