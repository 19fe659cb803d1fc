// The measuring grid and the paper frame: the lines a frame builds, and how shifts wrap.

#include "VxGridView.h"
#include "VxPageView.h"

#include <NanoMaterial.h>

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGTransformNode>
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
    QSGNode *frame(QSGNode *oldNode) { return updatePaintNode(oldNode, nullptr); }
};

/** A window with a grid view in it; nothing is shown. */
struct GridScene
{
    GridScene()
    {
        grid->setParentItem(window->contentItem());
        grid->border()->setColor(Qt::red);
        grid->border()->setWidth(2);
    }
    ~GridScene() { delete grid; }

    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    DrawnGridView *grid = new DrawnGridView;
};

struct Line
{
    QString name;
    double position = 0.0; // x of a vertical line, y of a horizontal one
};

/** The lines' geometry nodes in drawing order, each with the shift its ancestor transforms add. */
QList<std::pair<const QSGGeometryNode *, QPointF>> lineNodesOf(QSGNode *node, QPointF shift = {})
{
    QList<std::pair<const QSGGeometryNode *, QPointF>> nodes;
    for (QSGNode *child = node ? node->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (child->type() == QSGNode::GeometryNodeType) {
            nodes.append({static_cast<const QSGGeometryNode *>(child), shift});
        } else if (child->type() == QSGNode::TransformNodeType) {
            const QMatrix4x4 matrix = static_cast<QSGTransformNode *>(child)->matrix();
            nodes << lineNodesOf(child, shift + matrix.map(QPointF(0, 0)));
        } else {
            nodes << lineNodesOf(child, shift);
        }
    }
    return nodes;
}

/** Each line under `root` as a named line at the middle of its vertices, as it reaches the screen. */
QList<Line> linesOf(QSGNode *root)
{
    QList<Line> lines;
    for (const auto &[node, shift] : lineNodesOf(root)) {
        const auto *material = static_cast<const NanoMaterial *>(node->material());
        const bool vertical = material->name().startsWith(QLatin1String("verticalLine"));
        const auto *points = node->geometry()->vertexDataAsTexturedPoint2D();
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (int i = 0; i < node->geometry()->vertexCount(); ++i) {
            const float value = vertical ? points[i].x : points[i].y;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        lines.append({material->name(), (double(low) + double(high)) / 2 + (vertical ? shift.x() : shift.y())});
    }
    return lines;
}

/** The first line's node under `root`. */
const QSGGeometryNode *firstLineOf(QSGNode *root)
{
    const auto nodes = lineNodesOf(root);
    return nodes.isEmpty() ? nullptr : nodes.first().first;
}

QList<double> positionsNamed(const QList<Line> &lines, const QString &name)
{
    QList<double> positions;
    for (const Line &line : lines) {
        if (line.name == name)
            positions << line.position;
    }
    return positions;
}

QList<double> evenly(double first, double step, int count)
{
    QList<double> positions;
    for (int i = 0; i < count; ++i)
        positions << first + i * step;
    return positions;
}

} // namespace

class TestGridView : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void wrap_data();
    void wrap();
    void spacingsPutADraggedGridBack();
    void nonFiniteShiftKeepsItsAxis();
    void nothingDrawnWhenHiddenOrNegative_data();
    void nothingDrawnWhenHiddenOrNegative();
    void nodesAreReusedAcrossFrames();
    void dragMovesTheLinesWithoutDrawingThemAgain();
    void everyLineMovesUnderTheTransformThatMovesTheHorizontalLines();
    void aLineLessOnOneAxisLeavesTheOtherAxisAsDrawn_data();
    void aLineLessOnOneAxisLeavesTheOtherAxisAsDrawn();
    void linesOfADirectionShareOneMaterial();
    void lineColourAndWidthFollowTheBorder();
    void pageViewIsARectangleWithABorder();
    void hitTest_data();
    void hitTest();
};

void TestGridView::lines_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("spacings");
    QTest::addColumn<QPointF>("shifts");
    QTest::addColumn<QList<double>>("vertical");
    QTest::addColumn<QList<double>>("horizontal");
    QTest::newRow("no shift: the last line on the far edge")
        << QSizeF(100, 50) << QPointF(10, 25) << QPointF(0, 0) << evenly(0, 10, 11) << evenly(0, 25, 3);
    QTest::newRow("shifted by half a spacing")
        << QSizeF(100, 50) << QPointF(10, 25) << QPointF(5, 12.5) << evenly(5, 10, 10) << evenly(12.5, 25, 2);
    QTest::newRow("spacing wider than the item: one line")
        << QSizeF(30, 20) << QPointF(40, 50) << QPointF(0, 0) << evenly(0, 40, 1) << evenly(0, 50, 1);
    QTest::newRow("shift past a short item: the count truncates toward zero, one line")
        << QSizeF(30, 20) << QPointF(40, 40) << QPointF(35, 0) << evenly(35, 40, 1) << evenly(0, 40, 1);
    QTest::newRow("zero spacing: no lines, no endless loop")
        << QSizeF(100, 50) << QPointF(0, 10) << QPointF(0, 0) << QList<double>{} << evenly(0, 10, 6);
    QTest::newRow("negative spacing: no lines")
        << QSizeF(100, 50) << QPointF(-10, 10) << QPointF(0, 0) << QList<double>{} << evenly(0, 10, 6);
    QTest::newRow("infinite spacing: no lines")
        << QSizeF(100, 50) << QPointF(10, qInf()) << QPointF(0, 0) << evenly(0, 10, 11) << QList<double>{};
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
    if (!(spacings.x() > 0 && spacings.y() > 0) || !std::isfinite(spacings.y()))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a grid spacing that is not a positive number"));
    scene.grid->setSpacings(spacings.x(), spacings.y());
    scene.grid->setShifts(shifts.x(), shifts.y());
    QSGNode *root = scene.grid->frame(nullptr);
    QVERIFY(root);
    const QList<Line> lines = linesOf(root);
    QCOMPARE(lines.size(), vertical.size() + horizontal.size());
    // One node per line, every vertical line before the horizontal ones.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const char *name = i < vertical.size() ? "verticalLine_stroke" : "horizontalLine_stroke";
        QCOMPARE(lines.at(i).name, QString::fromLatin1(name));
    }
    QCOMPARE(positionsNamed(lines, "verticalLine_stroke"), vertical);
    QCOMPARE(positionsNamed(lines, "horizontalLine_stroke"), horizontal);
    delete root;
}

void TestGridView::wrap_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("stored");
    QTest::newRow("negative wraps up") << 10.0 << -3.0 << 7.0;
    QTest::newRow("several spacings below") << 10.0 << -23.0 << 7.0;
    QTest::newRow("minus one spacing is the edge") << 10.0 << -10.0 << 0.0;
    QTest::newRow("beyond wraps down") << 10.0 << 23.0 << 3.0;
    QTest::newRow("one spacing stays") << 10.0 << 10.0 << 10.0;
    QTest::newRow("inside stays") << 10.0 << 4.5 << 4.5;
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
    scene.grid->setSpacings(30, 30);
    QCOMPARE(scene.grid->shiftX(), 0.0);
    QCOMPARE(scene.grid->shiftY(), 0.0);
    QSGNode *root = scene.grid->frame(nullptr);
    QCOMPARE(positionsNamed(linesOf(root), "verticalLine_stroke"), evenly(0, 30, 4));
    delete root;
}

void TestGridView::nonFiniteShiftKeepsItsAxis()
{
    GridScene scene;
    scene.grid->setSpacings(10, 10);
    scene.grid->setShifts(3, 4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a grid shift that is not a finite number"));
    scene.grid->setShifts(qQNaN(), 6);
    QCOMPARE(scene.grid->shiftX(), 3.0);
    QCOMPARE(scene.grid->shiftY(), 6.0);
}

void TestGridView::nothingDrawnWhenHiddenOrNegative_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QSizeF>("size");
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
    QSGNode *root = scene.grid->frame(nullptr);
    QVERIFY(root);
    scene.grid->setVisible(visible);
    scene.grid->setSize(size);
    QVERIFY(NanoMaterial::liveCount() > 0);
    // The old node goes, children, materials and all.
    QCOMPARE(scene.grid->frame(root), nullptr);
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

void TestGridView::nodesAreReusedAcrossFrames()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(10, 10);
    QSGNode *root = scene.grid->frame(nullptr);
    const QSGGeometryNode *firstLine = firstLineOf(root);
    // A drag moves the lines; the same nodes carry them.
    scene.grid->setShifts(-1, -1);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(firstLineOf(root), firstLine);
    QCOMPARE(positionsNamed(linesOf(root), "verticalLine_stroke"), evenly(9, 10, 10));
    // One line fewer after a shift: still the same first node.
    scene.grid->setShifts(1, 1);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(firstLineOf(root), firstLine);
    QCOMPARE(positionsNamed(linesOf(root), "verticalLine_stroke"), evenly(1, 10, 10));
    delete root;
}

void TestGridView::dragMovesTheLinesWithoutDrawingThemAgain()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 100));
    scene.grid->setSpacings(10, 10);
    scene.grid->setShifts(1, 1);
    QSGNode *root = scene.grid->frame(nullptr);
    // A mark in the drawn geometry that drawing the line again would wipe out.
    auto *line = const_cast<QSGGeometryNode *>(firstLineOf(root));
    line->geometry()->vertexDataAsTexturedPoint2D()[0].tx = 0.25f;
    scene.grid->setShifts(4, 6);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(positionsNamed(linesOf(root), "verticalLine_stroke"), evenly(4, 10, 10));
    QCOMPARE(positionsNamed(linesOf(root), "horizontalLine_stroke"), evenly(6, 10, 10));
    QCOMPARE(firstLineOf(root)->geometry()->vertexDataAsTexturedPoint2D()[0].tx, 0.25f);
    // A new colour draws the lines again.
    scene.grid->border()->setColor(Qt::blue);
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(firstLineOf(root)->geometry()->vertexDataAsTexturedPoint2D()[0].tx, 0.0f);
    QCOMPARE(static_cast<const NanoMaterial *>(firstLineOf(root)->material())->info().innerColor[2], 1.0f);
    delete root;
}

void TestGridView::everyLineMovesUnderTheTransformThatMovesTheHorizontalLines()
{
    // Qt's renderer moves a transform's lines by a matrix alone only when many lines lie under
    // it; the horizontal lines alone are too few, so they must share their transform with the
    // vertical ones.
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 50));
    scene.grid->setSpacings(10, 10);
    scene.grid->setShifts(3, 4);
    QSGNode *root = scene.grid->frame(nullptr);
    const auto nodes = lineNodesOf(root);
    QCOMPARE(nodes.size(), 10 + 5);
    const QSGGeometryNode *horizontal = nodes.last().first;
    const QString lastName = static_cast<const NanoMaterial *>(horizontal->material())->name();
    QCOMPARE(lastName, QStringLiteral("horizontalLine_stroke"));
    QSGNode *mover = horizontal->parent();
    while (mover && mover->type() != QSGNode::TransformNodeType)
        mover = mover->parent();
    QVERIFY(mover);
    QCOMPARE(static_cast<QSGTransformNode *>(mover)->matrix().map(QPointF(0, 0)), QPointF(0, 4));
    QCOMPARE(lineNodesOf(mover).size(), nodes.size());
    delete root;
}

void TestGridView::aLineLessOnOneAxisLeavesTheOtherAxisAsDrawn_data()
{
    // On 105 x 55 with a spacing of 10, unshifted lines at 0 ... 100 and 0 ... 50; a shift
    // above 5 pushes the last line of its axis past the far edge.
    QTest::addColumn<QPointF>("shifts");
    QTest::addColumn<int>("verticalCount");
    QTest::addColumn<int>("horizontalCount");
    QTest::addColumn<bool>("verticalDrawnAgain");
    QTest::addColumn<bool>("horizontalDrawnAgain");
    QTest::newRow("a vertical line leaves on the right") << QPointF(6, 0) << 10 << 6 << true << false;
    QTest::newRow("a horizontal line leaves at the bottom") << QPointF(0, 6) << 11 << 5 << false << true;
    QTest::newRow("both axes lose a line") << QPointF(6, 6) << 10 << 5 << true << true;
    QTest::newRow("a drag that keeps both counts") << QPointF(3, 4) << 11 << 6 << false << false;
}

void TestGridView::aLineLessOnOneAxisLeavesTheOtherAxisAsDrawn()
{
    QFETCH(QPointF, shifts);
    QFETCH(int, verticalCount);
    QFETCH(int, horizontalCount);
    QFETCH(bool, verticalDrawnAgain);
    QFETCH(bool, horizontalDrawnAgain);
    GridScene scene;
    scene.grid->setSize(QSizeF(105, 55));
    scene.grid->setSpacings(10, 10);
    QSGNode *root = scene.grid->frame(nullptr);
    // A mark in each axis's drawn geometry that drawing that axis's lines again would wipe out.
    const auto nodes = lineNodesOf(root);
    QCOMPARE(nodes.size(), 11 + 6);
    auto *firstVertical = const_cast<QSGGeometryNode *>(nodes.first().first);
    auto *firstHorizontal = const_cast<QSGGeometryNode *>(nodes.at(11).first);
    firstVertical->geometry()->vertexDataAsTexturedPoint2D()[0].tx = 0.25f;
    firstHorizontal->geometry()->vertexDataAsTexturedPoint2D()[0].tx = 0.25f;
    scene.grid->setShifts(shifts.x(), shifts.y());
    QCOMPARE(scene.grid->frame(root), root);
    QCOMPARE(positionsNamed(linesOf(root), "verticalLine_stroke"), evenly(shifts.x(), 10, verticalCount));
    QCOMPARE(positionsNamed(linesOf(root), "horizontalLine_stroke"), evenly(shifts.y(), 10, horizontalCount));
    QCOMPARE(firstVertical->geometry()->vertexDataAsTexturedPoint2D()[0].tx, verticalDrawnAgain ? 0.0f : 0.25f);
    QCOMPARE(firstHorizontal->geometry()->vertexDataAsTexturedPoint2D()[0].tx, horizontalDrawnAgain ? 0.0f : 0.25f);
    delete root;
}

void TestGridView::linesOfADirectionShareOneMaterial()
{
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 50));
    scene.grid->setSpacings(10, 10);
    QSGNode *root = scene.grid->frame(nullptr);
    QHash<QString, const QSGMaterial *> materialByName;
    int owners = 0;
    const auto nodes = lineNodesOf(root);
    QCOMPARE(nodes.size(), 11 + 6);
    for (const auto &[node, shift] : nodes) {
        const QString name = static_cast<const NanoMaterial *>(node->material())->name();
        // The renderer draws nodes with one material in one call.
        QCOMPARE(materialByName.value(name, node->material()), node->material());
        materialByName.insert(name, node->material());
        owners += (node->flags() & QSGNode::OwnsMaterial) ? 1 : 0;
    }
    QCOMPARE(materialByName.size(), 2);
    QCOMPARE(owners, 2);
    QCOMPARE(NanoMaterial::liveCount(), 2);
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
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
    const QSGGeometryNode *node = firstLineOf(root);
    QVERIFY(node);
    const auto *material = static_cast<const NanoMaterial *>(node->material());
    QCOMPARE(material->info().innerColor[2], 1.0f);
    QCOMPARE(material->info().innerColor[0], 0.0f);
    const auto *points = node->geometry()->vertexDataAsTexturedPoint2D();
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (int i = 0; i < node->geometry()->vertexCount(); ++i) {
        low = std::min(low, points[i].x);
        high = std::max(high, points[i].x);
    }
    QCOMPARE(high - low, 4.0f);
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
    QCOMPARE(VxPageView::staticMetaObject.propertyCount(), WrenRectShape::staticMetaObject.propertyCount());
    QCOMPARE(VxPageView::staticMetaObject.methodCount(), WrenRectShape::staticMetaObject.methodCount());
}

void TestGridView::hitTest_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("middle") << QPointF(50, 20) << true;
    QTest::newRow("edge") << QPointF(100, 40) << true;
    QTest::newRow("outside") << QPointF(101, 20) << false;
}

void TestGridView::hitTest()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    GridScene scene;
    scene.grid->setSize(QSizeF(100, 40));
    QCOMPARE(scene.grid->contains(point), inside);
}

QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
