// The measuring grid and the paper frame: the lines a frame builds, and how shifts wrap.

#include "VxGridView.h"
#include "VxPageView.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGVertexColorMaterial>
#include "TestProgram.h"
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

/** The grid view with its scene-graph step reachable, as the render thread would call it. */
class DrawnGridView : public VxGridView
{
public:
    using VxGridView::VxGridView;
    // updatePaintNode is protected in QQuickItem, so the subclass opens it up. The old node is
    // handed over with the call: the view either returns it refreshed, or deletes it and returns
    // null, so a caller goes on with the returned pointer only. The null second argument means the
    // view must build its lines without reading the paint data.
    QSGNode *frame(QSGNode *oldNode) { return updatePaintNode(oldNode, nullptr); }
};

/** A window with a grid view in it; nothing is shown. */
struct GridScene
{
    // The border is set to 2 pixels here, and the expected line middles in the tests below count
    // on that width unless a test sets its own border.
    GridScene()
    {
        grid->setParentItem(window->contentItem());
        grid->border()->setColor(Qt::red);
        grid->border()->setWidth(2);
    }
    // setParentItem makes the content item the visual parent, not the owner, so the grid has to be
    // deleted here. The body runs before the members are destroyed, which means the window still
    // exists when the grid leaves it.
    ~GridScene() { delete grid; }

    // Members are initialised in the order they are declared and before the constructor body, so
    // both pointers are set when the body links them.
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    DrawnGridView *grid = new DrawnGridView;
};

/** The rectangles the grid's single geometry draws, in drawing order (two triangles each). */
QList<QRectF> rectanglesOf(const QSGNode *root)
{
    // A null root or a node of another type gives an empty list, so a test that expects no lines
    // and one that lost its node must be told apart by a separate check of the root.
    QList<QRectF> rectangles;
    if (!root || root->type() != QSGNode::GeometryNodeType)
        return rectangles;
    const QSGGeometry *geometry = static_cast<const QSGGeometryNode *>(root)->geometry();
    const QSGGeometry::ColoredPoint2D *points = geometry->vertexDataAsColoredPoint2D();
    // Six vertices make one rectangle, and a remainder of fewer than six is left out. Only the
    // smallest and largest coordinates of the six are kept, so the order of the corners within the
    // two triangles does not matter to the tests.
    for (int first = 0; first + 6 <= geometry->vertexCount(); first += 6) {
        float left = points[first].x, right = left, top = points[first].y, bottom = top;
        for (int i = first; i < first + 6; ++i) {
            left = std::min(left, points[i].x);
            right = std::max(right, points[i].x);
            top = std::min(top, points[i].y);
            bottom = std::max(bottom, points[i].y);
        }
        rectangles << QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    return rectangles;
}

/** The middles of the vertical (taller than wide) or the horizontal lines under `root`. */
QList<double> linesAcross(const QSGNode *root, bool vertical)
{
    // A 2-pixel line at x = 30 covers 29 to 31 and yields 30, while one at the left edge covers 0
    // to 2 and yields 1. A square rectangle would count as horizontal, because the height has to
    // exceed the width for a vertical line.
    QList<double> middles;
    for (const QRectF &r : rectanglesOf(root)) {
        if ((r.height() > r.width()) == vertical)
            middles << (vertical ? r.center().x() : r.center().y());
    }
    return middles;
}

/** The colour of every vertex under `root` when they all share one (premultiplied), else an invalid colour. */
QColor sharedVertexColour(const QSGNode *root)
{
    // The root is cast without a check, so callers pass a geometry node they have already made
    // sure of.
    const QSGGeometry *geometry = static_cast<const QSGGeometryNode *>(root)->geometry();
    const QSGGeometry::ColoredPoint2D *points = geometry->vertexDataAsColoredPoint2D();
    // Without vertices there is no first colour to read, and the invalid colour returned then
    // equals none of the colours the tests expect.
    if (geometry->vertexCount() == 0)
        return {};
    const QColor first(points[0].r, points[0].g, points[0].b, points[0].a);
    for (int i = 1; i < geometry->vertexCount(); ++i) {
        if (QColor(points[i].r, points[i].g, points[i].b, points[i].a) != first)
            return {};
    }
    return first;
}

// Each position is worked out from the first one, not from its neighbour, so rounding errors do
// not add up. evenly(5, 10, 3) gives 5, 15 and 25; a count of zero or less gives an empty list.
QList<double> evenly(double first, double step, int count)
{
    QList<double> positions;
    for (int i = 0; i < count; ++i)
        positions << first + i * step;
    return positions;
}

/** Lines 2 pixels wide at 0, step, ..., length: those on the two edges lie inside the item. */
QList<double> edgeToEdge(double step, double length)
{
    // The length has to be a multiple of the step. For 100 and 10 there are 10 - 1 = 9 inner
    // lines, 10 to 90, and the two edge lines at 1 and 99 make 11. Rounding keeps a quotient such
    // as 9.9999 from losing a line.
    const int inner = int(std::round(length / step)) - 1;
    return QList<double>{1.0} + evenly(step, step, inner) + QList<double>{length - 1.0};
}

} // namespace

// QtTest runs the private slots in turn and calls the matching _data slot first to fill the table.
// Each test builds its own GridScene, VxGridNode or page view, so no state passes from one row to
// the next.
class TestGridView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void wrap_data();
    void wrap();
    void spacingsPutADraggedGridBack();
    void nonFiniteShiftKeepsItsAxis();
    void nothingDrawnWhenHiddenOrNegative_data();
    void nothingDrawnWhenHiddenOrNegative();
    void nodesAreReusedAcrossFrames();
    void wholeGridIsOneFlatGeometry_data();
    void wholeGridIsOneFlatGeometry();
    void linesCoverWholeDevicePixels_data();
    void linesCoverWholeDevicePixels();
    void lineColourAndWidthFollowTheBorder();
    void pageViewIsARectangleWithABorder();
    void hitTest_data();
    void hitTest();
};

void TestGridView::lines_data()
{
    // Lines 2 pixels wide: one at x covers the pixels x - 1 and x; one on an edge lies inside.
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("spacings");
    QTest::addColumn<QPointF>("shifts");
    QTest::addColumn<QList<double>>("vertical");
    QTest::addColumn<QList<double>>("horizontal");
    QTest::newRow("no shift: lines on both edges, inside the item")
        << QSizeF(100, 50) << QPointF(10, 25) << QPointF(0, 0) << edgeToEdge(10, 100) << edgeToEdge(25, 50);
    // Half of 25 puts the horizontal lines at 12.5 and 37.5. A 2-pixel line centred there would
    // run from 11.5 to 13.5, so the expected middles move up to 13 and 38, which gives whole-pixel
    // edges such as 12 and 14.
    QTest::newRow("shifted by half a spacing: half-pixel lines land on whole pixels")
        << QSizeF(100, 50) << QPointF(10, 25) << QPointF(5, 12.5) << evenly(5, 10, 10) << QList<double>{13, 38};
    // The line at 0 is the only one on each axis, since the next would come at 40 across a width
    // of 30 and at 50 down a height of 20.
    QTest::newRow("spacing wider than the item: one line")
        << QSizeF(30, 20) << QPointF(40, 50) << QPointF(0, 0) << QList<double>{1} << QList<double>{1};
    // A shift of 35 is less than the spacing of 40, so it is not wrapped, yet it lies past the
    // width of 30. The other axis has no shift and keeps its edge line.
    QTest::newRow("shift past a short item: its line would lie outside, none drawn")
        << QSizeF(30, 20) << QPointF(40, 40) << QPointF(35, 0) << QList<double>{} << QList<double>{1};
    // Each axis is judged by itself: the bad horizontal spacing removes the vertical lines, and
    // the 10-pixel vertical spacing still yields its six.
    QTest::newRow("zero spacing: no lines, no endless loop")
        << QSizeF(100, 50) << QPointF(0, 10) << QPointF(0, 0) << QList<double>{} << edgeToEdge(10, 50);
    QTest::newRow("negative spacing: no lines")
        << QSizeF(100, 50) << QPointF(-10, 10) << QPointF(0, 0) << QList<double>{} << edgeToEdge(10, 50);
    QTest::newRow("infinite spacing: no lines")
        << QSizeF(100, 50) << QPointF(10, qInf()) << QPointF(0, 0) << edgeToEdge(10, 100) << QList<double>{};
}

void TestGridView::lines()
{
    QFETCH(QSizeF, size);
    QFETCH(QPointF, spacings);
    QFETCH(QPointF, shifts);
    QFETCH(QList<double>, vertical);
    QFETCH(QList<double>, horizontal);
    GridScene scene;
    scene.grid->setSize(size);
    // An announced message that never arrives fails the test, so the condition has to match
    // exactly the rows that warn. Infinity passes the test for being positive, which is why it
    // needs its own check; the rows use it for y only.
    if (!(spacings.x() > 0 && spacings.y() > 0) || !std::isfinite(spacings.y()))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a grid spacing that is not a positive number"));
    // The spacings go first because changing them sets the shifts back to 0, and because a shift
    // is wrapped by the spacing in force when it is set.
    scene.grid->setSpacings(spacings.x(), spacings.y());
    scene.grid->setShifts(shifts.x(), shifts.y());
    QSGNode *root = scene.grid->frame(nullptr);
    QVERIFY(root);
    QCOMPARE(linesAcross(root, true), vertical);
    QCOMPARE(linesAcross(root, false), horizontal);
    // Every vertical line before the horizontal ones, each across the whole item.
    const QList<QRectF> rectangles = rectanglesOf(root);
    QCOMPARE(rectangles.size(), vertical.size() + horizontal.size());
    for (qsizetype i = 0; i < rectangles.size(); ++i) {
        const QRectF r = rectangles.at(i);
        // In the first row there are 11 vertical lines and 3 horizontal ones, so rectangles 0 to
        // 10 must be 50 high and 11 to 13 must be 100 wide.
        if (i < vertical.size())
            QCOMPARE(r.height(), size.height());
        else
            QCOMPARE(r.width(), size.width());
    }
    // No renderer takes this node over, so it belongs to the test.
    delete root;
}

void TestGridView::wrap_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("stored");
    // A stored shift lies from 0 to one spacing, both ends included: -3 + 10 = 7.
    QTest::newRow("negative wraps up") << 10.0 << -3.0 << 7.0;
    QTest::newRow("several spacings below") << 10.0 << -23.0 << 7.0;
    // Coming from below, a whole spacing ends at 0, whereas +10 is already in range and stays 10.
    // Both draw the same pattern inside the item, but the stored values differ.
    QTest::newRow("minus one spacing is the edge") << 10.0 << -10.0 << 0.0;
    QTest::newRow("beyond wraps down") << 10.0 << 23.0 << 3.0;
    QTest::newRow("one spacing stays") << 10.0 << 10.0 << 10.0;
    QTest::newRow("inside stays") << 10.0 << 4.5 << 4.5;
    // There is no period to wrap by, and a remainder by zero would not be a number, so 23 is kept
    // as given.
    QTest::newRow("zero spacing keeps the shift unwrapped") << 0.0 << 23.0 << 23.0;
}

void TestGridView::wrap()
{
    QFETCH(double, spacing);
    QFETCH(double, shift);
    QFETCH(double, stored);
    GridScene scene;
    if (spacing <= 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a grid spacing that is not a positive number"));
    scene.grid->setSpacings(spacing, spacing);
    // Both axes get the same values, so a row also shows that x and y wrap by the same rule.
    scene.grid->setShifts(shift, shift);
    QCOMPARE(scene.grid->shiftX(), stored);
    QCOMPARE(scene.grid->shiftY(), stored);
}

void TestGridView::spacingsPutADraggedGridBack()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(10, 20);
    scene.grid->setShifts(4, 13);
    QCOMPARE(scene.grid->shiftX(), 4.0);
    // Shifts of 4 and 13 would both be valid for a spacing of 30, so wrapping alone would leave
    // them as they are. Only a real reset brings them to 0.
    scene.grid->setSpacings(30, 30);
    QCOMPARE(scene.grid->shiftX(), 0.0);
    QCOMPARE(scene.grid->shiftY(), 0.0);
    QSGNode *root = scene.grid->frame(nullptr);
    // The width is no multiple of 30, so there is no line on the right edge. The one at 90 covers
    // 89 to 91 and needs no move inwards; only the line at 0 has its middle at 1.
    QCOMPARE(linesAcross(root, true), (QList<double>{1, 30, 60, 90}));
    delete root;
}

void TestGridView::nonFiniteShiftKeepsItsAxis()
{
    GridScene scene;
    scene.grid->setSpacings(10, 10);
    scene.grid->setShifts(3, 4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a grid shift that is not a finite number"));
    // The two axes are taken separately: the x that is not a number leaves the earlier 3 in place,
    // and the 6 beside it is still stored.
    scene.grid->setShifts(qQNaN(), 6);
    QCOMPARE(scene.grid->shiftX(), 3.0);
    QCOMPARE(scene.grid->shiftY(), 6.0);
}

void TestGridView::nothingDrawnWhenHiddenOrNegative_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QSizeF>("size");
    // The size stays as it was in this row, so hiding is the only change between the two frames.
    QTest::newRow("hidden") << false << QSizeF(100, 100);
    QTest::newRow("negative width") << true << QSizeF(-1, 100);
    QTest::newRow("negative height") << true << QSizeF(100, -1);
}

void TestGridView::nothingDrawnWhenHiddenOrNegative()
{
    QFETCH(bool, visible);
    QFETCH(QSizeF, size);
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(10, 10);
    // A first frame is drawn while the view is still visible and has a proper size, so that the
    // second call has a node to get rid of. After that call root points to deleted memory and must
    // not be used.
    QSGNode *root = scene.grid->frame(nullptr);
    QVERIFY(root);
    scene.grid->setVisible(visible);
    scene.grid->setSize(size);
    // The old node goes (the frame deletes it).
    QCOMPARE(scene.grid->frame(root), nullptr);
}

void TestGridView::nodesAreReusedAcrossFrames()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(10, 10);
    QSGNode *root = scene.grid->frame(nullptr);
    const QSGGeometry *geometry = static_cast<QSGGeometryNode *>(root)->geometry();
    // A drag moves the lines; the same node and geometry carry them.
    scene.grid->setShifts(-1, -1);
    // A shift of -1 wraps to 9, so the lines run from 9 to 99 and each axis has 10 of them, not
    // 11. The same geometry object therefore has to take a different number of vertices.
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(static_cast<QSGGeometryNode *>(root)->geometry(), geometry);
    QCOMPARE(linesAcross(root, true), evenly(9, 10, 10));
    scene.grid->setShifts(4, 6);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(linesAcross(root, true), evenly(4, 10, 10));
    QCOMPARE(linesAcross(root, false), evenly(6, 10, 10));
    delete root;
}

void TestGridView::wholeGridIsOneFlatGeometry_data()
{
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("premultiplied");
    QTest::addColumn<bool>("blends");
    QTest::newRow("opaque line: drawn without blending")
        << 1 << QColor(0, 255, 255) << QColor(0, 255, 255) << false;
    // The vertices carry colours multiplied by their alpha: 255 * 128 / 255 = 128 for green and
    // blue, and the alpha itself stays 128.
    QTest::newRow("half-transparent wide line: blended")
        << 2 << QColor(0, 255, 255, 128) << QColor(0, 128, 128, 128) << true;
}

void TestGridView::wholeGridIsOneFlatGeometry()
{
    // One node, one geometry, one material: the renderer draws the whole grid in one call, and
    // an opaque one in its opaque pass. The colour is in the vertices, not in a uniform that the
    // fragment shader would read: the software rasteriser's fast path takes only such shaders.
    QFETCH(int, lineWidth);
    QFETCH(QColor, colour);
    QFETCH(QColor, premultiplied);
    QFETCH(bool, blends);
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 50));
    scene.grid->border()->setColor(colour);
    scene.grid->border()->setWidth(lineWidth);
    scene.grid->setSpacings(10, 10);
    QSGNode *root = scene.grid->frame(nullptr);
    QVERIFY(root);
    // The type is checked before the cast below, which has no check of its own.
    QCOMPARE(root->type(), QSGNode::GeometryNodeType);
    QCOMPARE(root->childCount(), 0);
    const auto *node = static_cast<QSGGeometryNode *>(root);
    QCOMPARE(node->geometry()->drawingMode(), QSGGeometry::DrawTriangles);
    // With a spacing of 10, a 100 by 50 item has 11 vertical lines (0 to 100) and 6 horizontal
    // ones (0 to 50), at six vertices each: 102 in total.
    QCOMPARE(node->geometry()->vertexCount(), (11 + 6) * 6);
    QVERIFY(dynamic_cast<const QSGVertexColorMaterial *>(node->material()));
    QCOMPARE(sharedVertexColour(root), premultiplied);
    // This flag tells the renderer whether the node has to be blended, so it must follow the alpha
    // of the border colour.
    QCOMPARE(bool(node->material()->flags() & QSGMaterial::Blending), blends);
    delete root;
}

void TestGridView::linesCoverWholeDevicePixels_data()
{
    // A 200-wide item, lines 1 pixel wide at 0, 40 and 200: each covers whole device pixels, and
    // those on the edges lie inside the item. Spans in item pixels.
    QTest::addColumn<double>("pixelRatio");
    // A span is stored in a point: x is the left side of the line and y its right side.
    QTest::addColumn<QList<QPointF>>("spans");
    QTest::newRow("scale 1") << 1.0 << QList<QPointF>{{0, 1}, {40, 41}, {199, 200}};
    // A width of 1 becomes 1.5 device pixels and is rounded to 2. The line at 40 sits on device
    // pixel 60 and covers 59 to 61; the one at 200 sits on 300 and is pushed inside, to 298 to
    // 300. Dividing by 1.5 gives item pixels again.
    QTest::newRow("scale 1.5: two device pixels")
        << 1.5 << QList<QPointF>{{0, 2 / 1.5}, {59 / 1.5, 61 / 1.5}, {298 / 1.5, 200}};
    QTest::newRow("scale 2") << 2.0 << QList<QPointF>{{0, 1}, {39.5, 40.5}, {199, 200}};
}

void TestGridView::linesCoverWholeDevicePixels()
{
    QFETCH(double, pixelRatio);
    QFETCH(QList<QPointF>, spans);
    // The node is filled directly, without a view or a window, because this is where the pixel
    // ratio can be chosen freely.
    VxGridNode node;
    VxGridNode::Lines lines;
    lines.size = QSizeF(200, 200);
    lines.spacingX = 40;
    lines.spacingY = 40;
    // Lines at 0, 40, 80, 120, 160 and 200 make six. The horizontal count of 0 leaves just these
    // in the geometry, so an index in the list is the number of the line.
    lines.verticalCount = 6;
    lines.horizontalCount = 0;
    lines.colour = Qt::red;
    lines.width = 1;
    lines.pixelRatio = pixelRatio;
    node.setLines(lines);
    const QList<QRectF> drawn = rectanglesOf(&node);
    QCOMPARE(drawn.size(), 6);
    for (const auto &[index, span] :
         {std::pair{0, spans.at(0)}, std::pair{1, spans.at(1)}, std::pair{5, spans.at(2)}}) {
        // The vertices are floats.
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-4; };
        // Values such as 59 / 1.5 have no exact float form, hence the small tolerance; the ends at
        // 0 and 200 are exact and are compared as they are.
        QVERIFY2(near(drawn.at(index).left(), span.x()) && near(drawn.at(index).right(), span.y()),
                 qPrintable(QStringLiteral("line %1 spans %2 to %3")
                                .arg(index)
                                .arg(drawn.at(index).left())
                                .arg(drawn.at(index).right())));
        QCOMPARE(drawn.at(index).top(), 0.0);
        QCOMPARE(drawn.at(index).bottom(), 200.0);
    }
}

void TestGridView::lineColourAndWidthFollowTheBorder()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(50, 50);
    scene.grid->border()->setColor(QColor(0, 0, 255));
    scene.grid->border()->setWidth(4);
    QCOMPARE(scene.grid->strokeColor(), QColor(0, 0, 255));
    QCOMPARE(scene.grid->strokeWidth(), 4.0);
    QSGNode *root = scene.grid->frame(nullptr);
    // Index 1 is the vertical line at 50, clear of the edges, so its 4 pixels lie evenly around
    // it, from 48 to 52. value() gives an empty rectangle when the line is missing, which fails
    // the comparison without reading past the list.
    QCOMPARE(rectanglesOf(root).value(1), QRectF(48, 0, 4, 100));
    // A change of colour or width after the first frame draws again.
    scene.grid->border()->setColor(QColor(255, 0, 0));
    scene.grid->border()->setWidth(2);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(sharedVertexColour(root), QColor(255, 0, 0));
    QCOMPARE(rectanglesOf(root).value(1), QRectF(49, 0, 2, 100));
    delete root;
}

void TestGridView::pageViewIsARectangleWithABorder()
{
    VxPageView page;
    page.setColor(Qt::transparent);
    page.border()->setColor(Qt::green);
    page.border()->setWidth(3);
    QCOMPARE(page.color(), QColor(Qt::transparent));
    QCOMPARE(page.strokeColor(), QColor(Qt::green));
    QCOMPARE(page.strokeWidth(), 3.0);
    QVERIFY(qobject_cast<WrenRectShape *>(&page));
    // The counts include inherited members, so equal numbers mean that the page view declares no
    // property, signal, slot or invokable method beyond those of its base. Adding one breaks this
    // check.
    QCOMPARE(VxPageView::staticMetaObject.propertyCount(), WrenRectShape::staticMetaObject.propertyCount());
    QCOMPARE(VxPageView::staticMetaObject.methodCount(), WrenRectShape::staticMetaObject.methodCount());
}

void TestGridView::hitTest_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("middle") << QPointF(50, 20) << true;
    // The far corner still counts as inside, so the bounds include the right and bottom edges.
    QTest::newRow("edge") << QPointF(100, 40) << true;
    QTest::newRow("outside") << QPointF(101, 20) << false;
}

void TestGridView::hitTest()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    // No spacings are set, so the answer depends on the size of the item and not on where its
    // lines are.
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 40));
    QCOMPARE(scene.grid->contains(point), inside);
}

VISTREL_TEST_MAIN(TestGridView)
#include "tst_gridview.moc"
