// What the painter draws, read back from a real GL scene graph (run under xvfb with xcb:
// the software scene graph never draws custom materials).

#include "NanoBrush.h"
#include "NanoPainter.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace {

/** An item that draws with the painter in direct mode on its old node, as the grid view does. */
class PaintedItem : public QQuickItem
{
public:
    explicit PaintedItem(std::function<void(NanoPainter &)> draw)
        : m_draw(std::move(draw))
    {
        // Without this flag Qt Quick never calls updatePaintNode(), and the item would stay blank.
        setFlag(ItemHasContents, true);
    }

protected:
    // Builds a new painter for each update, so no style carries over from one frame to the next.
    // The old node, null on the first frame, is handed over in the constructor, which is why the
    // final call gets null.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        NanoPainter painter(this, oldNode);
        m_draw(painter);
        return painter.updatePaintNode(nullptr);
    }

private:
    // Runs again at each update, possibly on the render thread, so whatever it captures must live
    // as long as the item.
    std::function<void(NanoPainter &)> m_draw;
};

// The position is in window coordinates; the test scales it to the pixels of the grabbed frame.
struct Probe
{
    QPoint at;
    QColor expected;
};

// Each colour channel may differ by the tolerance, inclusive. Alpha is not compared.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Columns 0 to 9 are red and 10 to 19 are blue, so a probe on either side shows whether the
// pattern is placed and stretched correctly.
QImage twoColourImage()
{
    QImage image(20, 20, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

enum class Scene {
    Stroke,
    DashedStroke,
    Hole,
    Gradient,
    ImagePattern,
    Lighter,
    RoundCapAndJoin
};

// Each case sets just the styles it needs and relies on a new painter's defaults for the rest.
// Changing a coordinate here means moving the matching probes in drawsOnTheExpectedPixels_data().
void drawScene(NanoPainter &painter, Scene scene)
{
    switch (scene) {
    case Scene::Stroke:
        painter.setStrokeBrush(Qt::red);
        // The stroke is centred on y = 50, so width 4 covers 48 to 52.
        painter.setStrokeWidth(4);
        painter.beginPath(QStringLiteral("line"));
        painter.moveTo(20, 50);
        painter.lineTo(180, 50);
        painter.stroke();
        break;
    case Scene::DashedStroke:
        painter.setStrokeBrush(Qt::red);
        painter.setStrokeWidth(4);
        // In units of the width this is 4 * 4 = 16 pixels on and 16 off: dashes at 20 to 36 and 52
        // to 68, gaps at 36 to 52 and 68 to 84.
        painter.setDashPattern({4, 4});
        painter.beginPath(QStringLiteral("dashes"));
        painter.moveTo(20, 50);
        painter.lineTo(180, 50);
        painter.stroke();
        break;
    case Scene::Hole:
        painter.setFillBrush(Qt::blue);
        painter.beginPath(QStringLiteral("frame"));
        painter.addRect(20, 20, 160, 160);
        painter.addRect(60, 60, 80, 80);
        // Applies to the subpath added last, so it must follow the inner rectangle and come before
        // the fill. Called after the outer one, it would turn the wrong rectangle into the hole.
        painter.asInverted();
        painter.fill();
        break;
    case Scene::Gradient:
        // The rectangle reaches 20 pixels beyond the ramp at both ends, where the end colours
        // simply continue.
        painter.setFillBrush(NanoBrush::linearGradient(Qt::black, Qt::white, QPointF(20, 0), QPointF(180, 0)));
        painter.beginPath(QStringLiteral("ramp"));
        painter.addRect(0, 20, 200, 40);
        painter.fill();
        break;
    case Scene::ImagePattern:
        // The 20 pixel image is stretched over 40, so its change from red to blue falls at x = 40.
        painter.setFillBrush(NanoBrush::imagePattern(twoColourImage(), QRectF(20, 20, 40, 40), 0, 1));
        painter.beginPath(QStringLiteral("picture"));
        painter.addRect(20, 20, 40, 40);
        painter.fill();
        break;
    case Scene::Lighter:
        painter.setFillBrush(Qt::blue);
        painter.beginPath(QStringLiteral("under"));
        painter.addRect(20, 20, 100, 100);
        painter.fill();
        // Set between the two fills, so that only the second adds to what is already there. In the
        // overlap, 80 to 120 both ways, blue plus red gives magenta.
        painter.setCompositeOperation(NanoPainter::Lighter);
        painter.setFillBrush(Qt::red);
        painter.beginPath(QStringLiteral("over"));
        painter.addRect(80, 80, 100, 100);
        painter.fill();
        break;
    case Scene::RoundCapAndJoin:
        painter.setStrokeBrush(Qt::green);
        // Half the width, 10 pixels, is the radius of the round caps and of the round join.
        painter.setStrokeWidth(20);
        painter.setCapStyle(Qt::RoundCap);
        painter.setJoinStyle(Qt::RoundJoin);
        painter.beginPath(QStringLiteral("elbow"));
        painter.moveTo(50, 50);
        painter.lineTo(150, 50);
        painter.lineTo(150, 150);
        painter.stroke();
        break;
    }
}

} // namespace

// Needed for the probes column, and kept outside the namespace because the macro must stand at
// global scope.
Q_DECLARE_METATYPE(QList<Probe>)

class TestNanoPixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsOnTheExpectedPixels_data();
    void drawsOnTheExpectedPixels();
};

void TestNanoPixels::initTestCase()
{
    // Qt Quick takes this choice only before the first window is created, so it belongs here and
    // not in the test itself.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void TestNanoPixels::drawsOnTheExpectedPixels_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("antialiasing");
    QTest::addColumn<QList<Probe>>("probes");
    // The window is cleared to black, so a pixel that nothing has drawn on reads as black.
    const QColor none = Qt::black;
    // The probes at y = 48 and 44 lie on either side of the upper edge, and those at x = 15 and
    // 185 lie beyond the flat ends at 20 and 180.
    QTest::newRow("stroke") << int(Scene::Stroke) << false
                            << QList<Probe>{{{100, 50}, Qt::red}, {{100, 48}, Qt::red}, {{100, 44}, none},
                                            {{100, 55}, none},    {{15, 50}, none},     {{185, 50}, none}};
    // Smoothing blends the edge rows with the background, so the red probe sits at 49, inside the
    // stroke, instead of at 48.
    QTest::newRow("anti-aliased stroke keeps its core")
        << int(Scene::Stroke) << true << QList<Probe>{{{100, 49}, Qt::red}, {{100, 44}, none}};
    // Each probe is the middle of a dash or a gap, 8 pixels from the nearest change.
    QTest::newRow("dashes and gaps") << int(Scene::DashedStroke) << false
                                     << QList<Probe>{{{28, 50}, Qt::red},
                                                     {{44, 50}, none},
                                                     {{60, 50}, Qt::red},
                                                     {{76, 50}, none}};
    QTest::newRow("hole left clear") << int(Scene::Hole) << true
                                     << QList<Probe>{{{100, 100}, none},
                                                     {{40, 100}, Qt::blue},
                                                     {{100, 30}, Qt::blue},
                                                     {{10, 10}, none}};
    // Halfway along the ramp, (100 - 20) / 160 = 0.5, which gives the grey 128.
    QTest::newRow("gradient ends") << int(Scene::Gradient) << false
                                   << QList<Probe>{{{5, 40}, Qt::black},
                                                   {{195, 40}, Qt::white},
                                                   {{100, 40}, QColor(128, 128, 128)}};
    QTest::newRow("image pattern") << int(Scene::ImagePattern) << false
                                   << QList<Probe>{{{25, 40}, Qt::red}, {{55, 40}, Qt::blue}, {{70, 40}, none}};
    QTest::newRow("lighter adds colours")
        << int(Scene::Lighter) << false
        << QList<Probe>{{{50, 50}, Qt::blue}, {{100, 100}, Qt::magenta}, {{150, 150}, Qt::red}};
    // A flat cap would leave (42, 50) black, and a square one would colour (40, 42), which is
    // about 12.8 from the line's end and so outside the radius of 10. At the corner, (156, 44) is
    // about 8.5 away: a round join covers it, a bevel does not.
    QTest::newRow("round cap and join") << int(Scene::RoundCapAndJoin) << false
                                        << QList<Probe>{{{42, 50}, Qt::green},
                                                        {{40, 42}, none},
                                                        {{156, 44}, Qt::green},
                                                        {{150, 158}, Qt::green}};
}

void TestNanoPixels::drawsOnTheExpectedPixels()
{
    QFETCH(int, scene);
    QFETCH(bool, antialiasing);
    QFETCH(QList<Probe>, probes);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(200, 200);
    // The scene number is captured by value, because the item draws later, when the window
    // renders.
    auto *item = new PaintedItem([scene](NanoPainter &painter) { drawScene(painter, Scene(scene)); });
    item->setAntialiasing(antialiasing);
    item->setSize(QSizeF(200, 200));
    item->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The requested API is not guaranteed to be the one in use, and the software renderer would
    // leave these custom materials undrawn.
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    const QImage frame = window.grabWindow();
    // The grabbed frame is in device pixels: 400 by 400 at a ratio of 2, which divides back to 200
    // by 200.
    QCOMPARE(frame.size() / frame.devicePixelRatio(), QSize(200, 200));
    for (const Probe &probe : probes) {
        // Scales the probe the same way, so (100, 50) reads pixel (200, 100) at a ratio of 2.
        const QColor got = frame.pixelColor(probe.at * frame.devicePixelRatio());
        // A tolerance of 12 absorbs rounding in blending and interpolation; for the grey 128 it
        // accepts 116 to 140.
        QVERIFY2(near(got, probe.expected, 12), qPrintable(QStringLiteral("at %1,%2: got %3, expected %4")
                                                               .arg(probe.at.x())
                                                               .arg(probe.at.y())
                                                               .arg(got.name(), probe.expected.name())));
    }
}

QTEST_MAIN(TestNanoPixels)
#include "tst_nanopixels.moc"
