// The shape items as a GL scene graph draws them: through the vector painter, read back under
// xvfb with xcb (the software scene graph paints them with QPainter instead; tst_wrenshapes).

#include <NanoBrush.h>
#include <NanoPainter.h>
#include <WrenLineShape.h>
#include <WrenRectShape.h>

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGGeometryNode>
#include <QtTest/QtTest>

#include <limits>
#include <memory>

namespace {

// One pixel to look at, in window coordinates before scaling by the device pixel ratio.
struct Probe
{
    QPoint at;
    QColor expected;
};

// Compares channel by channel and ignores alpha, so a transparent colour cannot be told from an
// opaque one with the same channels.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

/** A rectangle whose scene-graph step the test calls, as the render loop would. */
class DrawnRect : public WrenRectShape
{
public:
    using WrenRectShape::WrenRectShape;
    // Makes the protected paint step callable. With no old node the item builds a new tree, which
    // the caller then owns.
    QSGNode *frame(QSGNode *oldNode) { return updatePaintNode(oldNode, nullptr); }
};

/** A rectangle that draws a dot of its own through the paint hook. */
class DottedRect : public WrenRectShape
{
public:
    using WrenRectShape::WrenRectShape;
    int paints = 0;

protected:
    // Counts the calls and draws the dot after the base class, so it lies on top of the fill. In a
    // 60 by 60 item its centre is (30, 30), which is (50, 50) in the window when the item stands
    // at (20, 20).
    void onPaint(NanoPainter *painter) override
    {
        ++paints;
        WrenRectShape::onPaint(painter);
        painter->beginPath(QStringLiteral("dot"));
        painter->setFillBrush(NanoBrush(Qt::yellow));
        painter->addCircle(QPointF(width() / 2, height() / 2), 5);
        painter->fill();
    }
};

/** Left, top, right and bottom of all vertices of `node`. */
QRectF boundsOf(const QSGGeometryNode *node)
{
    // Reads the vertices as textured 2D points, so the node's geometry must have that layout.
    const auto *points = node->geometry()->vertexDataAsTexturedPoint2D();
    // The limits start inside out so that the first vertex replaces all four. `lowest()` is needed
    // for the maxima, because `min()` of a float is the smallest positive value and would hide
    // negative coordinates.
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    for (int i = 0; i < node->geometry()->vertexCount(); ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QList<QRectF> geometryBounds(QSGNode *root)
{
    QList<QRectF> bounds;
    // Looks at direct children only and keeps their order, which is also the order of drawing:
    // fill first, border after it. A null root gives an empty list.
    for (QSGNode *child = root ? root->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (child->type() == QSGNode::GeometryNodeType)
            bounds << boundsOf(static_cast<QSGGeometryNode *>(child));
    }
    return bounds;
}

bool showOnOpenGL(QQuickWindow &window)
{
    window.show();
    // Asking for OpenGL does not guarantee it, so the API in use is checked once the window is
    // exposed. On false the callers skip, as other scene graphs do not build these nodes.
    return QTest::qWaitForWindowExposed(&window)
           && window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

enum class Scene {
    Rectangle,
    OutlineOnly,
    RecolouredBorder,
    Line,
    Hook
};

} // namespace

// Lets the list serve as a test data column; the scene travels as a plain int instead.
Q_DECLARE_METATYPE(QList<Probe>)

class TestWrenShapePixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rectangleNodes_data();
    void rectangleNodes();
    void pixels_data();
    void pixels();
    void hookRunsOncePerFrame();
};

void TestWrenShapePixels::initTestCase()
{
    // Has to happen before the first window is created; later calls do not change the graphics
    // API.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void TestWrenShapePixels::rectangleNodes_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QList<QRectF>>("bounds");
    // In item coordinates. A border of width 4 is centred on the edge and reaches 2 outwards, so
    // its bounds run from (-2, -2) to (62, 42).
    const QRectF item(0, 0, 60, 40);
    QTest::newRow("fill, then the border centred on the edge")
        << QColor(Qt::green) << 4.0 << QList<QRectF>{item, item.adjusted(-2, -2, 2, 2)};
    QTest::newRow("transparent fill: the border alone")
        << QColor(Qt::transparent) << 4.0 << QList<QRectF>{item.adjusted(-2, -2, 2, 2)};
    QTest::newRow("no border width: the fill alone") << QColor(Qt::green) << 0.0 << QList<QRectF>{item};
    // Nothing to draw must mean no nodes at all, not nodes with empty geometry.
    QTest::newRow("nothing visible: no geometry") << QColor(Qt::transparent) << 0.0 << QList<QRectF>{};
}

void TestWrenShapePixels::rectangleNodes()
{
    QFETCH(QColor, fill);
    QFETCH(double, borderWidth);
    QFETCH(QList<QRectF>, bounds);
    QQuickWindow window;
    window.resize(100, 100);
    auto *shape = new DrawnRect(window.contentItem());
    shape->setSize(QSizeF(60, 40));
    shape->setJoinStyle(Qt::MiterJoin);
    shape->setColor(fill);
    shape->border()->setWidth(borderWidth);
    if (!showOnOpenGL(window))
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    // Calls the paint step by hand instead of waiting for a frame. The pointer owns the root, and
    // deleting it also deletes its child nodes.
    std::unique_ptr<QSGNode> root(shape->frame(nullptr));
    QCOMPARE(geometryBounds(root.get()), bounds);
}

void TestWrenShapePixels::pixels_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QList<Probe>>("probes");
    const QColor none = Qt::white;
    // The item covers 20 to 80 and the border of width 4 covers 18 to 22 and 78 to 82. So (50, 19)
    // is red, (50, 23) is already fill and (50, 16) is background. The corners (19, 19) and (81,
    // 81) are red only because the mitre join fills them.
    QTest::newRow("rectangle: fill and a mitred border reaching outside")
        << int(Scene::Rectangle)
        << QList<Probe>{{{50, 50}, Qt::green}, {{50, 19}, Qt::red}, {{19, 19}, Qt::red}, {{81, 81}, Qt::red},
                        {{50, 23}, Qt::green}, {{10, 10}, none},    {{50, 16}, none}};
    QTest::newRow("transparent fill: the outline alone")
        << int(Scene::OutlineOnly) << QList<Probe>{{{50, 20}, Qt::red}, {{80, 50}, Qt::red}, {{50, 50}, none}};
    // The new width 8 covers 16 to 24. The probe at 17 lies outside the old border, so it turns
    // blue only if the geometry was rebuilt, not just recoloured.
    QTest::newRow("a border change after the first frame repaints")
        << int(Scene::RecolouredBorder)
        << QList<Probe>{{{50, 17}, Qt::blue}, {{50, 22}, Qt::blue}, {{50, 50}, Qt::green}};
    // A vertical line at x = 50 with stroke 6 covers 47 to 53, although its item has no width. The
    // probe at 48 is off the centre and shows the stroke's thickness.
    QTest::newRow("line without width shows its stroke")
        << int(Scene::Line) << QList<Probe>{{{50, 50}, Qt::blue}, {{48, 50}, Qt::blue}, {{60, 50}, none}};
    // The green and red probes show that the inherited painting still took place beneath the dot.
    QTest::newRow("a subclass draws through the hook")
        << int(Scene::Hook) << QList<Probe>{{{50, 50}, Qt::yellow}, {{30, 30}, Qt::green}, {{50, 19}, Qt::red}};
}

void TestWrenShapePixels::pixels()
{
    QFETCH(int, scene);
    QFETCH(QList<Probe>, probes);
    QQuickWindow window;
    window.resize(100, 100);
    window.setColor(Qt::white);
    // Stays null for the line scene; it is used after the window is shown only for the recoloured
    // border, which always has a rectangle.
    WrenRectShape *shape = nullptr;
    if (Scene(scene) == Scene::Line) {
        auto *line = new WrenLineShape(window.contentItem());
        line->setStartPoint(QPointF(50, 10));
        line->setEndPoint(QPointF(50, 90));
        line->setStrokeColor(Qt::blue);
        line->setStrokeWidth(6);
    } else {
        shape = Scene(scene) == Scene::Hook ? new DottedRect(window.contentItem())
                                            : new WrenRectShape(window.contentItem());
        shape->setPosition(QPointF(20, 20));
        shape->setSize(QSizeF(60, 60));
        shape->setJoinStyle(Qt::MiterJoin);
        shape->setColor(Scene(scene) == Scene::OutlineOnly ? QColor(Qt::transparent) : QColor(Qt::green));
        shape->border()->setColor(Qt::red);
        shape->border()->setWidth(4);
    }
    if (!showOnOpenGL(window))
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    // The first grab draws a full frame, so the change meets nodes that already exist and has to
    // update them.
    if (Scene(scene) == Scene::RecolouredBorder) {
        window.grabWindow();
        shape->border()->setColor(Qt::blue);
        shape->border()->setWidth(8);
    }
    const QImage frame = window.grabWindow();
    for (const Probe &probe : probes) {
        // The grabbed image is in device pixels: at a ratio of 2 the probe (50, 19) is read at
        // (100, 38).
        const QColor got = frame.pixelColor(probe.at * frame.devicePixelRatio());
        QVERIFY2(near(got, probe.expected, 12), qPrintable(QStringLiteral("at %1,%2: got %3, expected %4")
                                                               .arg(probe.at.x())
                                                               .arg(probe.at.y())
                                                               .arg(got.name(), probe.expected.name())));
    }
}

void TestWrenShapePixels::hookRunsOncePerFrame()
{
    QQuickWindow window;
    window.resize(100, 100);
    auto *shape = new DottedRect(window.contentItem());
    shape->setSize(QSizeF(60, 60));
    if (!showOnOpenGL(window))
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    window.grabWindow();
    // Showing the window may already have drawn frames, so the count is only taken as a base and
    // not expected to be exactly 1.
    const int before = shape->paints;
    QVERIFY(before >= 1);
    // Nothing changed: the old nodes stay, the hook is not asked again.
    window.grabWindow();
    QCOMPARE(shape->paints, before);
    // A single property change must lead to one more paint, no matter how many nodes it touches.
    shape->setColor(Qt::blue);
    window.grabWindow();
    QCOMPARE(shape->paints, before + 1);
}

QTEST_MAIN(TestWrenShapePixels)
#include "tst_wrenshapepixels.moc"
