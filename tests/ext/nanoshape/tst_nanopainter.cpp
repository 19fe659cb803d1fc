// The painter's render back end: the node tree a test item would return, offscreen.

#include "NanoMaterial.h"
#include "NanoPainter.h"
#include "PainterTestScene.h"

#include <QtQuick/QSGGeometryNode>
#include "TestProgram.h"
#include <QtTest/QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

void strokeLines(NanoPainter &painter, int count)
{
    painter.setStrokeWidth(2);
    for (int i = 0; i < count; ++i) {
        painter.beginPath(QStringLiteral("line%1").arg(i));
        painter.moveTo(10, 10 + i * 10);
        painter.lineTo(200, 10 + i * 10);
        painter.stroke();
    }
}

/** A frame drawn in direct mode on `root`; returns the root the painter hands back. */
QSGNode *directFrame(QQuickItem *item, QSGNode *root, const std::function<void(NanoPainter &)> &draw)
{
    // Direct mode needs the root before any drawing, so it goes to the constructor and the final
    // call gets null. Pass the root of the frame before to have its nodes reused.
    NanoPainter painter(item, root, 1.0f);
    draw(painter);
    return painter.updatePaintNode(nullptr);
}

// The recorded counterpart of `directFrame`: the painter is built without a root and learns it in
// the final call, when drawing is already over.
QSGNode *recordedFrame(QQuickItem *item, QSGNode *root, const std::function<void(NanoPainter &)> &draw)
{
    NanoPainter painter(item, 1.0f);
    draw(painter);
    return painter.updatePaintNode(root);
}

QByteArray vertexBytes(const QSGGeometry *geometry)
{
    return QByteArray(static_cast<const char *>(geometry->vertexData()),
                      geometry->vertexCount() * geometry->sizeOfVertex());
}

// Geometry without indices gives an empty array, so strips can go through the same comparison as
// triangle sets.
QByteArray indexBytes(const QSGGeometry *geometry)
{
    return QByteArray(static_cast<const char *>(geometry->indexData()),
                      geometry->indexCount() * geometry->sizeOfIndex());
}

// The data tables carry these values as int, and the tests cast them back before calling
// `drawScene`.
enum class Scene {
    ConvexFill,
    HoledFill,
    TwoConvexSubPaths,
    Strokes,
    Mixed
};

void drawScene(NanoPainter &painter, Scene scene)
{
    switch (scene) {
    case Scene::ConvexFill:
        painter.beginPath(QStringLiteral("box"));
        painter.addRect(10, 10, 100, 50);
        painter.fill();
        break;
    case Scene::HoledFill:
        painter.beginPath(QStringLiteral("frame"));
        painter.addRect(0, 0, 100, 100);
        painter.addRect(25, 25, 50, 50);
        // This turns the rectangle added last into a hole, so it must follow the inner one. What
        // remains is a ring 25 wide.
        painter.asInverted();
        painter.fill();
        break;
    case Scene::TwoConvexSubPaths:
        // Two separate rectangles in one path, with a gap from 10 to 20 that the fill must not
        // bridge.
        painter.beginPath(QStringLiteral("pair"));
        painter.addRect(0, 0, 10, 10);
        painter.addRect(20, 0, 10, 10);
        painter.fill();
        break;
    case Scene::Strokes:
        // The pattern stays set on the painter after this case, so anything stroked later in the
        // same frame is dashed too.
        painter.setDashPattern({3, 1});
        strokeLines(painter, 3);
        break;
    case Scene::Mixed:
        // Brush and blending persist from one call to the next, so the order matters: the frame is
        // filled with the default brush, the pair with the gradient, and Xor applies to the
        // strokes alone.
        drawScene(painter, Scene::HoledFill);
        painter.setFillBrush(NanoBrush::linearGradient(Qt::red, Qt::blue, QPointF(0, 0), QPointF(100, 0)));
        drawScene(painter, Scene::TwoConvexSubPaths);
        painter.setCompositeOperation(NanoPainter::Xor);
        drawScene(painter, Scene::Strokes);
        break;
    }
}

} // namespace

// `NanoMaterial::liveCount()` is compared with absolute numbers, so a test has to delete the tree
// it made. A root left behind would upset the counts in the tests that run after it.
class TestNanoPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nodesAndMaterialsAreReused_data();
    void nodesAndMaterialsAreReused();
    void equalStrokesShareAMaterial_data();
    void equalStrokesShareAMaterial();
    void fillNodes_data();
    void fillNodes();
    void reusedNodeTakesTheIndexTypeOfItsNewGeometry();
    void recordingEqualsDirect_data();
    void recordingEqualsDirect();
    void emptyFillMakesNothing();
    void nullRootGetsAPlainRoot();
    void noWindowOrphansNoMaterial();
    void dashesSurviveAReset();
    void strokeMaterialCarriesNameAndWidth();
    void recolourByName_data();
    void recolourByName();
    void pixelRatio_data();
    void pixelRatio();
    void badInputLeavesNoNaNVertex_data();
    void badInputLeavesNoNaNVertex();
};

void TestNanoPainter::nodesAndMaterialsAreReused_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("ten then eight") << 10 << 8;
    QTest::newRow("eight then ten") << 8 << 10;
    QTest::newRow("same again") << 5 << 5;
    QTest::newRow("some then none") << 3 << 0;
}

void TestNanoPainter::nodesAndMaterialsAreReused()
{
    QFETCH(int, first);
    QFETCH(int, second);
    PainterTestScene scene;
    QSGNode *root = directFrame(scene.item, new QSGNode, [&](NanoPainter &p) { strokeLines(p, first); });
    const QList<QSGGeometryNode *> before = geometryChildren(root);
    QList<QSGMaterial *> materialsBefore;
    // The materials are noted now because the second frame may delete some of the nodes, after
    // which they could not be asked any more.
    for (QSGGeometryNode *node : before)
        materialsBefore << node->material();
    QCOMPARE(before.size(), first);
    QCOMPARE(NanoMaterial::liveCount(), first);

    // The painter must hand back the root it was given and not build another tree beside it.
    QCOMPARE(directFrame(scene.item, root, [&](NanoPainter &p) { strokeLines(p, second); }), root);
    const QList<QSGGeometryNode *> after = geometryChildren(root);
    QCOMPARE(after.size(), second);
    // Surplus nodes go together with their materials: ten lines and then eight leave eight of
    // each. With eight and then ten, eight are reused and two are new.
    QCOMPARE(NanoMaterial::liveCount(), second);
    // Reused in order: nothing rebuilt that the last frame had.
    for (int i = 0; i < std::min(first, second); ++i) {
        // Comparing pointers shows reuse, where comparing contents would also accept a rebuilt
        // node. The loop stops at the smaller count, since entries of `before` past it may point
        // to deleted nodes.
        QCOMPARE(after[i], before[i]);
        QCOMPARE(after[i]->material(), materialsBefore[i]);
        QVERIFY(after[i]->flags() & QSGNode::OwnsMaterial);
        QCOMPARE(static_cast<NanoMaterial *>(after[i]->material())->name(), QStringLiteral("line%1_stroke").arg(i));
    }
    // Deleting the root takes the child nodes and the materials they own with it, which the count
    // of zero confirms.
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

/** What differs between the strokes of equalStrokesShareAMaterial. */
enum class StrokeChange {
    Nothing,
    Colour,
    Width,
    Name,
    Composite,
    EveryOther
};

void TestNanoPainter::equalStrokesShareAMaterial_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QList<int>>("owners"); // per node: the index of the node whose material it draws with
    // All four nodes draw with the material of node 0.
    const QList<int> allFirst{0, 0, 0, 0};
    const QList<int> own{0, 1, 2, 3};
    QTest::newRow("same name and paint: one material") << int(StrokeChange::Nothing) << false << allFirst;
    QTest::newRow("same, recorded") << int(StrokeChange::Nothing) << true << allFirst;
    QTest::newRow("each its colour") << int(StrokeChange::Colour) << false << own;
    QTest::newRow("each its width") << int(StrokeChange::Width) << false << own;
    QTest::newRow("each its name") << int(StrokeChange::Name) << false << own;
    QTest::newRow("each its blending") << int(StrokeChange::Composite) << false << own;
    // The colours run black, red, black, red. Strokes 0 and 2 are equal but not next to each
    // other, so nothing is shared and four materials remain.
    QTest::newRow("a different one between: only neighbours share") << int(StrokeChange::EveryOther) << false << own;
}

void TestNanoPainter::equalStrokesShareAMaterial()
{
    QFETCH(int, change);
    QFETCH(bool, recording);
    QFETCH(QList<int>, owners);
    PainterTestScene scene;
    const auto draw = [&](NanoPainter &p) {
        for (int i = 0; i < 4; ++i) {
            // Stroke 0 is the reference. In the alternating case the odd strokes differ from it,
            // in the other cases all the later ones do.
            const bool differs = StrokeChange(change) == StrokeChange::EveryOther ? i % 2 == 1 : i > 0;
            // The step is the stroke's own number, which makes each stroke unlike the others: as a
            // colour it gives red 0, 40, 80 and 120, as a width 1, 2, 3 and 4. In the alternating
            // case it is 0, 1, 0, 1, and when nothing changes it is not read.
            const int step = differs && StrokeChange(change) != StrokeChange::EveryOther ? i : int(differs);
            p.beginPath(StrokeChange(change) == StrokeChange::Name ? QStringLiteral("line%1").arg(step)
                                                                   : QStringLiteral("line"));
            p.setStrokeBrush(
                NanoBrush(StrokeChange(change) == StrokeChange::Colour ? QColor(step * 40, 0, 0) : QColor(Qt::black)));
            p.setStrokeWidth(StrokeChange(change) == StrokeChange::Width ? 1 + step : 1);
            p.setCompositeOperation(StrokeChange(change) == StrokeChange::Composite ? NanoPainter::Composite(step)
                                                                                    : NanoPainter::SourceOver);
            // This replaces the brush set above, so it has to come after it and before the stroke.
            if (StrokeChange(change) == StrokeChange::EveryOther)
                p.setStrokeBrush(NanoBrush(differs ? QColor(Qt::red) : QColor(Qt::black)));
            p.moveTo(10, 10 + i * 10);
            p.lineTo(200, 10 + i * 10);
            p.stroke();
        }
    };
    QSGNode *root = nullptr;
    for (int frame = 0; frame < 2; ++frame) {
        // The second frame reuses the first one's nodes and must come to the same sharing.
        root = recording ? recordedFrame(scene.item, frame == 0 ? new QSGNode : root, draw)
                         : directFrame(scene.item, frame == 0 ? nullptr : root, draw);
        const QList<QSGGeometryNode *> nodes = geometryChildren(root);
        QCOMPARE(nodes.size(), owners.size());
        for (int i = 0; i < nodes.size(); ++i) {
            QCOMPARE(nodes[i]->material(), nodes[owners[i]]->material());
            // A shared material has exactly one owner, the first node that draws with it. With two
            // owners it would be deleted twice, with none it would leak.
            QCOMPARE(bool(nodes[i]->flags() & QSGNode::OwnsMaterial), owners[i] == i);
        }
        // The number of distinct owners is the number of materials that may exist: {0, 0, 0, 0}
        // gives 1 and {0, 1, 2, 3} gives 4. The second frame must not add to it.
        QCOMPARE(NanoMaterial::liveCount(), int(QSet<int>(owners.begin(), owners.end()).size()));
    }
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

void TestNanoPainter::fillNodes_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("antialiasing");
    QTest::addColumn<QList<int>>("modes");
    // One count per node, in the order of the modes; -1 leaves the count unchecked.
    QTest::addColumn<QList<int>>("vertexCounts");
    QTest::addColumn<bool>("indexed");
    const int strip = QSGGeometry::DrawTriangleStrip;
    const int triangles = QSGGeometry::DrawTriangles;
    // The fill is a strip of the four corners. The fringe has a pair of vertices at each corner
    // and repeats the first pair to close the ring: (4 + 1) * 2 = 10.
    QTest::newRow("rectangle, anti-aliased: fill and fringe")
        << int(Scene::ConvexFill) << true << QList<int>{strip, strip} << QList<int>{4, 10} << false;
    QTest::newRow("rectangle, aliased: fill only")
        << int(Scene::ConvexFill) << false << QList<int>{strip} << QList<int>{4} << false;
    // The count of the triangle set is left open. The fringe joins the rings of the outer and
    // inner outline, 10 vertices each, through 2 extra ones: 22 in all.
    QTest::newRow("hole: triangles and fringe")
        << int(Scene::HoledFill) << true << QList<int>{triangles, strip} << QList<int>{-1, 10 + 2 + 10} << true;
    // The 2 vertices between the strips repeat the end of one and the start of the next. The
    // triangles they form have no area, so both rectangles fit into one node without a visible
    // bridge.
    QTest::newRow("two convex sub-paths: one joined strip")
        << int(Scene::TwoConvexSubPaths) << false << QList<int>{strip} << QList<int>{4 + 2 + 4} << false;
}

void TestNanoPainter::fillNodes()
{
    QFETCH(int, scene);
    QFETCH(bool, antialiasing);
    QFETCH(QList<int>, modes);
    QFETCH(QList<int>, vertexCounts);
    QFETCH(bool, indexed);
    PainterTestScene test;
    // This must be set before the frame is drawn, as it decides whether the fill gets a fringe
    // node.
    test.item->setAntialiasing(antialiasing);
    QSGNode *root = directFrame(test.item, nullptr, [&](NanoPainter &p) { drawScene(p, Scene(scene)); });
    const QList<QSGGeometryNode *> nodes = geometryChildren(root);
    QCOMPARE(nodes.size(), modes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        QSGGeometry *geometry = nodes[i]->geometry();
        QCOMPARE(int(geometry->drawingMode()), modes[i]);
        if (vertexCounts[i] >= 0)
            QCOMPARE(geometry->vertexCount(), vertexCounts[i]);
        // Only triangle sets carry indices; the rest is labelled 16-bit, which Qt's renderer merges.
        QCOMPARE(geometry->indexType(), int(modes[i] == QSGGeometry::DrawTriangles ? QSGGeometry::UnsignedIntType
                                                                                   : QSGGeometry::UnsignedShortType));
        // Four floats make up the 16 bytes: a position x, y and a texture coordinate tx, ty.
        QCOMPARE(geometry->sizeOfVertex(), 16);
        // Shared material, owned by the first node of the fill.
        QCOMPARE(nodes[i]->material(), nodes[0]->material());
        QCOMPARE(bool(nodes[i]->flags() & QSGNode::OwnsMaterial), i == 0);
        // These two flags let the tests clean up by deleting the root alone: it deletes its nodes,
        // and they delete their geometry.
        QVERIFY(nodes[i]->flags() & QSGNode::OwnedByParent);
        QVERIFY(nodes[i]->flags() & QSGNode::OwnsGeometry);
    }
    if (indexed) {
        QSGGeometry *geometry = nodes[0]->geometry();
        QVERIFY(geometry->indexCount() >= 3 * 8); // a square ring needs at least eight triangles
        QCOMPARE(geometry->indexCount() % 3, 0);
        // Reading the indices as 32-bit values is valid because the loop above has checked the
        // index type of this node.
        const quint32 *indices = geometry->indexDataAsUInt();
        for (int i = 0; i < geometry->indexCount(); ++i)
            QVERIFY(int(indices[i]) < geometry->vertexCount());
        // The hole is left out: no triangle's centre lies inside it.
        const auto *points = geometry->vertexDataAsTexturedPoint2D();
        // Three indices form one triangle, and its centre is the mean of the corners. The corners
        // (0, 0), (100, 0) and (25, 25) give about (41.7, 8.3), which lies in the ring. Corners on
        // the rim of the hole are allowed, so testing the corners themselves would tell less.
        for (int t = 0; t < geometry->indexCount(); t += 3) {
            const float cx = (points[indices[t]].x + points[indices[t + 1]].x + points[indices[t + 2]].x) / 3;
            const float cy = (points[indices[t]].y + points[indices[t + 1]].y + points[indices[t + 2]].y) / 3;
            QVERIFY2(!(cx > 25 && cx < 75 && cy > 25 && cy < 75), qPrintable(QStringLiteral("%1,%2").arg(cx).arg(cy)));
            QCOMPARE(points[indices[t]].tx, 0.5f);
        }
    }
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

void TestNanoPainter::reusedNodeTakesTheIndexTypeOfItsNewGeometry()
{
    PainterTestScene test;
    test.item->setAntialiasing(true);
    QSGNode *root = directFrame(test.item, nullptr, [](NanoPainter &p) { drawScene(p, Scene::HoledFill); });
    QSGGeometryNode *first = geometryChildren(root).at(0);
    QCOMPARE(first->geometry()->indexType(), int(QSGGeometry::UnsignedIntType));
    // The same node now carries a strip, then a triangle set again.
    QCOMPARE(directFrame(test.item, root, [](NanoPainter &p) { drawScene(p, Scene::ConvexFill); }), root);
    QCOMPARE(geometryChildren(root).at(0), first);
    QCOMPARE(first->geometry()->indexType(), int(QSGGeometry::UnsignedShortType));
    // The indices of the triangle set must be gone. If they stayed, the strip would be drawn
    // through indices meant for other vertices.
    QCOMPARE(first->geometry()->indexCount(), 0);
    QCOMPARE(first->geometry()->drawingMode(), QSGGeometry::DrawTriangleStrip);
    // The returned root is not needed: `first` is still a child of `root`, and the checks below
    // read the node in place.
    directFrame(test.item, root, [](NanoPainter &p) { drawScene(p, Scene::HoledFill); });
    QCOMPARE(first->geometry()->indexType(), int(QSGGeometry::UnsignedIntType));
    QVERIFY(first->geometry()->indexCount() >= 3 * 8);
    delete root;
}

void TestNanoPainter::recordingEqualsDirect_data()
{
    QTest::addColumn<int>("scene");
    QTest::newRow("convex fill") << int(Scene::ConvexFill);
    QTest::newRow("holed fill") << int(Scene::HoledFill);
    QTest::newRow("two sub-paths") << int(Scene::TwoConvexSubPaths);
    QTest::newRow("dashed strokes") << int(Scene::Strokes);
    QTest::newRow("mixed") << int(Scene::Mixed);
}

void TestNanoPainter::recordingEqualsDirect()
{
    QFETCH(int, scene);
    PainterTestScene test;
    test.item->setAntialiasing(true);
    const auto draw = [&](NanoPainter &p) { drawScene(p, Scene(scene)); };
    // Both trees start without nodes to reuse, so a difference can only come from the mode in
    // which they were drawn.
    QSGNode *direct = directFrame(test.item, nullptr, draw);
    QSGNode *recorded = recordedFrame(test.item, new QSGNode, draw);
    const QList<QSGGeometryNode *> a = geometryChildren(direct);
    const QList<QSGGeometryNode *> b = geometryChildren(recorded);
    QCOMPARE(a.size(), b.size());
    // Two empty trees would pass the comparisons below without testing anything.
    QVERIFY(!a.isEmpty());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i]->geometry()->drawingMode(), b[i]->geometry()->drawingMode());
        QCOMPARE(vertexBytes(a[i]->geometry()), vertexBytes(b[i]->geometry()));
        QCOMPARE(indexBytes(a[i]->geometry()), indexBytes(b[i]->geometry()));
        const auto *ma = static_cast<NanoMaterial *>(a[i]->material());
        const auto *mb = static_cast<NanoMaterial *>(b[i]->material());
        QCOMPARE(ma->name(), mb->name());
        QCOMPARE(ma->compositeOperation(), mb->compositeOperation());
        QVERIFY(ma->info() == mb->info());
        // Recording must also pick the same owner for a shared material, or one of the trees would
        // free it wrongly.
        QCOMPARE(bool(a[i]->flags() & QSGNode::OwnsMaterial), bool(b[i]->flags() & QSGNode::OwnsMaterial));
    }
    delete direct;
    delete recorded;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

void TestNanoPainter::emptyFillMakesNothing()
{
    PainterTestScene test;
    NanoPainter painter(test.item, nullptr, 1.0f);
    painter.beginPath(QStringLiteral("nothing"));
    painter.fill();
    // Checked before the frame is finished: the fill itself must not have made a material for an
    // empty path.
    QCOMPARE(NanoMaterial::liveCount(), 0);
    // With neither a root nor anything drawn the answer is null, not an empty root.
    QCOMPARE(painter.updatePaintNode(nullptr), nullptr);
    // This root lives on the stack, so the painter must neither delete nor replace it when the
    // recording turns out empty.
    QSGNode root;
    QCOMPARE(recordedFrame(test.item, &root,
                           [](NanoPainter &p) {
                               p.beginPath();
                               p.fill();
                           }),
             &root);
    QCOMPARE(root.childCount(), 0);
}

void TestNanoPainter::nullRootGetsAPlainRoot()
{
    PainterTestScene test;
    QSGNode *root = directFrame(test.item, nullptr, [](NanoPainter &p) { strokeLines(p, 2); });
    QVERIFY(root);
    QCOMPARE(root->type(), QSGNode::BasicNodeType);
    // All children are counted here, not just those with geometry, so an extra helper node between
    // root and strokes would show.
    QCOMPARE(root->childCount(), 2);
    delete root;
}

void TestNanoPainter::noWindowOrphansNoMaterial()
{
    PainterTestScene test;
    QSGNode *root = directFrame(test.item, nullptr, [](NanoPainter &p) { strokeLines(p, 4); });
    QCOMPARE(NanoMaterial::liveCount(), 4);
    // The item leaves the tree of the window but stays alive; the scene's destructor still deletes
    // it.
    test.item->setParentItem(nullptr);
    QVERIFY(!test.item->window());
    // Without a window nothing is drawn and the given node comes back with its materials owned.
    for (bool recording : {false, true}) {
        // Direct mode gets the root here and recording gets it in the final call, so both ways of
        // handing over an old tree are covered.
        NanoPainter painter = recording ? NanoPainter(test.item, 1.0f) : NanoPainter(test.item, root, 1.0f);
        strokeLines(painter, 2);
        QCOMPARE(painter.updatePaintNode(root), root);
    }
    const QList<QSGGeometryNode *> nodes = geometryChildren(root);
    // Two lines were asked for each time. Had they been drawn, the tree would have shrunk from
    // four nodes to two.
    QCOMPARE(nodes.size(), 4);
    for (QSGGeometryNode *node : nodes)
        QVERIFY(node->flags() & QSGNode::OwnsMaterial);
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

void TestNanoPainter::dashesSurviveAReset()
{
    PainterTestScene test;
    // One painter serves both frames here, unlike in the frame helpers, because the pattern has to
    // survive inside it.
    NanoPainter painter(test.item, 1.0f);
    painter.setDashPattern({2, 2});
    painter.reset(nullptr);
    strokeLines(painter, 1);
    QSGNode *root = painter.updatePaintNode(nullptr);
    const int dashedCount = geometryChildren(root).at(0)->geometry()->vertexCount();
    // A solid line of two points needs no more than a handful of vertices, so a count above 100
    // shows that the stroke was dashed.
    QVERIFY(dashedCount > 100);
    // The next frame keeps the pattern without setting anything again, though each
    // frame starts the drawing core without dashes.
    painter.reset(root);
    painter.beginPath(QStringLiteral("line0"));
    painter.moveTo(10, 10);
    painter.lineTo(200, 10);
    painter.stroke();
    // The root given to `reset` is in use, so the null passed here does not make the painter start
    // a new tree.
    QCOMPARE(painter.updatePaintNode(nullptr), root);
    // 2 on, 2 off at width 1 over 190 pixels: about 48 dashes of four or more vertices.
    QVERIFY(geometryChildren(root).at(0)->geometry()->vertexCount() > 150);
    delete root;
}

void TestNanoPainter::strokeMaterialCarriesNameAndWidth()
{
    PainterTestScene test;
    test.item->setAntialiasing(true);
    QSGNode *root = directFrame(test.item, nullptr, [](NanoPainter &p) {
        p.setStrokeWidth(3);
        // The colour is converted to a solid brush on the way in.
        p.setStrokeBrush(QColor(255, 0, 0, 128));
        p.beginPath(QStringLiteral("edge"));
        p.moveTo(0, 0);
        p.lineTo(50, 0);
        p.stroke();
    });
    const auto *material = static_cast<NanoMaterial *>(geometryChildren(root).at(0)->material());
    QCOMPARE(material->name(), QStringLiteral("edge_stroke"));
    QCOMPARE(material->strokeWidth(), 3.0f);
    QCOMPARE(material->info().strokeMultiply, 2.0f); // (1.5 + 0.5) / 1
    QCOMPARE(material->info().strokeThreshold, -1.0f);
    QCOMPARE(material->info().edgeAA, 1);
    // Red 255 at alpha 128 is premultiplied to 1 * 128 / 255, which scales back to 128.
    QCOMPARE(qRound(material->info().innerColor[0] * 255), 128);
    delete root;
}

void TestNanoPainter::recolourByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stroke");
    QTest::addColumn<bool>("foreignChild");
    QTest::addColumn<bool>("found");
    QTest::newRow("stroke by name") << "b" << true << false << true;
    QTest::newRow("fill by name") << "a" << false << false << true;
    QTest::newRow("unknown name") << "c" << true << false << false;
    // The suffix is part of the lookup: the path exists as a_fill, so a search for a_stroke finds
    // nothing.
    QTest::newRow("fill asked as stroke") << "a" << true << false << false;
    QTest::newRow("empty name") << "" << true << false << false;
    // The stroke does exist in this row, yet the call must refuse the whole tree and leave it
    // unchanged.
    QTest::newRow("child the painter did not make") << "b" << true << true << false;
}

void TestNanoPainter::recolourByName()
{
    QFETCH(QString, name);
    QFETCH(bool, stroke);
    QFETCH(bool, foreignChild);
    QFETCH(bool, found);
    PainterTestScene test;
    test.item->setAntialiasing(true);
    // The box comes first under another name, so a lookup that simply took the first node would
    // recolour the wrong shape.
    QSGNode *root = directFrame(test.item, nullptr, [](NanoPainter &p) {
        drawScene(p, Scene::ConvexFill);
        p.beginPath(QStringLiteral("a"));
        p.addRect(0, 0, 5, 5);
        p.fill();
        p.beginPath(QStringLiteral("b"));
        p.moveTo(0, 0);
        p.lineTo(10, 10);
        p.stroke();
    });
    // The plain node goes in front, so it is met before any node of the painter.
    if (foreignChild)
        root->prependChildNode(new QSGNode);
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the row if the warning never comes.
    if (foreignChild)
        QTest::ignoreMessage(QtWarningMsg,
                             "[NanoPainter] a child that the painter did not make was found; nothing recoloured");
    const NanoBrush blue(Qt::blue);
    const bool result = stroke ? NanoPainter::updatePaintNodeStrokeBrush(test.item, root, name, blue)
                               : NanoPainter::updatePaintNodeFillBrush(test.item, root, name, blue);
    QCOMPARE(result, found);
    if (found) {
        // The painter adds these suffixes to the path name, so the test has to build the same
        // string to find the material again.
        const QString materialName = name + (stroke ? "_stroke" : "_fill");
        for (QSGGeometryNode *node : geometryChildren(root)) {
            const auto *material = static_cast<NanoMaterial *>(node->material());
            if (material->name() == materialName) {
                QCOMPARE(material->info().innerColor[2], 1.0f);
                QCOMPARE(material->info().innerColor[0], 0.0f);
                QCOMPARE(material->info().edgeAA, 1); // the mask settings stay
            }
        }
    }
    // A missing item or a missing root yields false, even for a name that is in the tree.
    QVERIFY(!NanoPainter::updatePaintNodeStrokeBrush(nullptr, root, QStringLiteral("b"), blue));
    QVERIFY(!NanoPainter::updatePaintNodeStrokeBrush(test.item, nullptr, QStringLiteral("b"), blue));
    delete root;
}

void TestNanoPainter::pixelRatio_data()
{
    QTest::addColumn<double>("parentScale");
    QTest::addColumn<float>("expected");
    QTest::newRow("unscaled") << 1.0 << 1.0f;
    QTest::newRow("scaled up") << 3.0 << 3.0f;
    // A scale of 0.2 is raised to 0.5, so a strongly shrunk item is still drawn with a usable
    // resolution.
    QTest::newRow("scaled down to the floor") << 0.2 << 0.5f;
}

void TestNanoPainter::pixelRatio()
{
    QFETCH(double, parentScale);
    QFETCH(float, expected);
    PainterTestScene test;
    auto *child = new QQuickItem(test.item); // a QObject child of the item, deleted with it
    // The scale is set on the parent and measured on the child, so the ratio has to take the
    // ancestors into account.
    test.item->setScale(parentScale);
    // The floor applies to the scale and the ratio of the window is multiplied in afterwards. On a
    // display with ratio 2, a scale of 3 gives 6 and a scale of 0.2 gives 0.5 * 2 = 1.
    QCOMPARE(NanoPainter::itemPixelRatio(child), expected * float(test.window->effectiveDevicePixelRatio()));
    // A painter built without a ratio works it out from the item, with the same result as the
    // static call.
    QCOMPARE(NanoPainter(child).itemPixelRatio(), NanoPainter::itemPixelRatio(child));
    QCOMPARE(NanoPainter::itemPixelRatio(nullptr), 1.0f);
    // Without a window there is no display ratio to ask for, and the result is 1, the same as for
    // a null item.
    QQuickItem windowless;
    QCOMPARE(NanoPainter(&windowless).itemPixelRatio(), 1.0f);
}

void TestNanoPainter::badInputLeavesNoNaNVertex_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("nodes");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The text must match the printed warning in full, so a change of the wording has to be made
    // here as well.
    QTest::newRow("NaN point") << nan << 2.0 << "[nanovg] nvgLineTo ignored: a coordinate is not a finite number" << 0;
    QTest::newRow("infinite point") << std::numeric_limits<float>::infinity() << 2.0
                                    << "[nanovg] nvgLineTo ignored: a coordinate is not a finite number" << 0;
    // The point is valid here, so the width alone makes the stroke draw nothing.
    QTest::newRow("zero width") << 50.0f << 0.0
                                << "[nanovg] nvgStroke draws nothing: the stroke width 0 is not positive" << 0;
}

void TestNanoPainter::badInputLeavesNoNaNVertex()
{
    QFETCH(float, x);
    QFETCH(double, width);
    QFETCH(QString, warning);
    QFETCH(int, nodes);
    PainterTestScene test;
    test.item->setAntialiasing(true);
    // Announced before drawing, since the warning appears while the path is built or stroked. A
    // bad value swallowed in silence fails the row.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QSGNode *root = directFrame(test.item, nullptr, [&](NanoPainter &p) {
        p.setStrokeWidth(width);
        p.beginPath(QStringLiteral("bad"));
        p.moveTo(10, 10);
        p.lineTo(x, 10);
        p.stroke();
    });
    // An ignored `lineTo` leaves the path with its starting point alone, which gives no line to
    // stroke and so no node.
    QCOMPARE(geometryChildren(root).size(), nodes);
    for (QSGGeometryNode *node : geometryChildren(root)) {
        const auto *points = node->geometry()->vertexDataAsTexturedPoint2D();
        for (int i = 0; i < node->geometry()->vertexCount(); ++i)
            QVERIFY(std::isfinite(points[i].x) && std::isfinite(points[i].y));
    }
    delete root;
    QCOMPARE(NanoMaterial::liveCount(), 0);
}

VISTREL_TEST_MAIN(TestNanoPainter)
#include "tst_nanopainter.moc"
