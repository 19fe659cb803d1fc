// The grid and the paper frame as they reach the screen, read back from a real GL scene graph
// (run under xvfb with xcb: the software scene graph never draws the painter's material).

#include "VxGridView.h"
#include "VxPageView.h"

#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

namespace {

// Shows a grid or a page outline in a black 200 by 200 window, grabs the frame and compares chosen
// pixels with expected colours. The data-driven test takes a view kind and a list of probes in
// window coordinates from each row, while the edge test builds its own grid and computes its
// probes in device pixels. The graphics API is requested before the first window exists, and both
// tests skip when their window does not end up on OpenGL.
struct Probe
{
    QPoint at;
    QColor expected;
};

// Compares channel by channel with an inclusive limit and ignores alpha: at tolerance 12, a red of
// 243 still matches 255 and 242 does not.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

enum class View {
    Grid,
    ShiftedGrid,
    RecolouredGrid,
    Page
};

} // namespace

// Lets a probe list be a test data column. It stands outside the unnamed namespace because the
// macro specialises a template of the global one.
Q_DECLARE_METATYPE(QList<Probe>)

class TestGridPixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsOnTheExpectedPixels_data();
    void drawsOnTheExpectedPixels();
    void linesOnTheEdgesShow();
};

void TestGridPixels::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void TestGridPixels::drawsOnTheExpectedPixels_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<Probe>>("probes");
    const QColor none = Qt::black;
    // Lines 2 pixels wide centred on 40, 80, ...: pixel columns 39 and 40 carry the line at 40.
    QTest::newRow("grid columns and rows")
        << int(View::Grid)
        << QList<Probe>{{{39, 15}, Qt::red},  {{40, 15}, Qt::red},  {{80, 115}, Qt::red}, {{15, 39}, Qt::red},
                        {{115, 80}, Qt::red}, {{60, 60}, none},     {{42, 15}, none},     {{37, 15}, none},
                        {{15, 42}, none},     {{160, 15}, Qt::red}, {{15, 160}, Qt::red}};
    // The shifts -30 and 30 at spacing 40 put columns at 10, 50, 90 and rows at 30, 70. Column 50
    // therefore fills pixels 49 and 50, and the unshifted place at 40 must be black.
    QTest::newRow("dragged grid moves its lines")
        << int(View::ShiftedGrid)
        << QList<Probe>{
               {{49, 15}, Qt::red}, {{50, 15}, Qt::red}, {{40, 15}, none}, {{15, 30}, Qt::red}, {{15, 40}, none}};
    // These probes tell the widths apart: 4 pixels centred on 40 fill columns 38 to 41, while the
    // first frame's 2 pixels fill only 39 and 40.
    QTest::newRow("a border change after the first frame repaints the lines")
        << int(View::RecolouredGrid)
        << QList<Probe>{{{38, 15}, Qt::blue}, {{41, 15}, Qt::blue}, {{15, 81}, Qt::blue}, {{60, 60}, none}};
    // The item covers pixels 20 to 179, so the probes at 180 pass only if the outline also reaches
    // outside the item's right and bottom edges.
    QTest::newRow("page outline, clear inside")
        << int(View::Page) << QList<Probe>{{{50, 20}, Qt::green},  {{20, 50}, Qt::green}, {{180, 50}, Qt::green},
                                           {{50, 180}, Qt::green}, {{100, 100}, none},    {{10, 10}, none}};
}

void TestGridPixels::drawsOnTheExpectedPixels()
{
    QFETCH(int, view);
    QFETCH(QList<Probe>, probes);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(200, 200);
    if (View(view) == View::Page) {
        auto *page = new VxPageView(window.contentItem());
        page->setPosition(QPointF(20, 20));
        page->setSize(QSizeF(160, 160));
        // Lets the window's black show inside the outline, which the probe at 100,100 relies on.
        page->setColor(Qt::transparent);
        page->border()->setColor(Qt::green);
        page->border()->setWidth(4);
    }
    // Stays null for the page row; the later recolouring uses it only for a grid kind.
    VxGridView *grid = nullptr;
    if (View(view) != View::Page) {
        grid = new VxGridView(window.contentItem());
        grid->setSize(QSizeF(200, 200));
        grid->border()->setColor(Qt::red);
        grid->border()->setWidth(2);
        grid->setSpacings(40, 40);
        if (View(view) == View::ShiftedGrid)
            grid->setShifts(-30, 30); // wraps to 10 across, stays 30 down
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    if (View(view) == View::RecolouredGrid) {
        // Renders the red, 2-pixel grid first, so that blue in the next grab proves the border
        // change reached lines already drawn.
        window.grabWindow();
        grid->border()->setColor(Qt::blue);
        grid->border()->setWidth(4);
    }
    const QImage frame = window.grabWindow();
    for (const Probe &probe : probes) {
        // Probes are in window coordinates but the frame is in device pixels: at ratio 2, the
        // point 40,15 is read at 80,30.
        const QColor got = frame.pixelColor(probe.at * frame.devicePixelRatio());
        QVERIFY2(near(got, probe.expected, 12), qPrintable(QStringLiteral("at %1,%2: got %3, expected %4")
                                                               .arg(probe.at.x())
                                                               .arg(probe.at.y())
                                                               .arg(got.name(), probe.expected.name())));
    }
}

void TestGridPixels::linesOnTheEdgesShow()
{
    // At every scale factor (the test runs at 1, 1.5 and 2) a one-pixel line on the left or top
    // edge shows in the first column or row, and one on the right or bottom edge in the last.
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(200, 200);
    auto *grid = new VxGridView(window.contentItem());
    grid->setSize(QSizeF(200, 200));
    grid->border()->setColor(Qt::red);
    grid->border()->setWidth(1);
    grid->setSpacings(40, 40); // lines at 0, 40, ..., 200 on both axes
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    const QImage frame = window.grabWindow();
    const int last = frame.width() - 1;
    // Halfway between the lines at 0 and 40, so a probe here meets only the line on its other
    // axis. At scale 1.5 the frame is 300 wide, giving last 299, between 30 and a line width of 2.
    const int between = qRound(20 * frame.devicePixelRatio());
    const int lineWidth = qMax(1, qRound(frame.devicePixelRatio()));
    // The last four probes check thickness as well as presence: at scale 1.5, column 1 is still
    // red, while columns 2 and 297 are already black.
    const QList<Probe> probes{{{0, between}, Qt::red},
                              {{between, 0}, Qt::red},
                              {{last, between}, Qt::red},
                              {{between, last}, Qt::red},
                              {{lineWidth - 1, between}, Qt::red},
                              {{lineWidth, between}, Qt::black},
                              {{last - lineWidth, between}, Qt::black},
                              {{between, between}, Qt::black}};
    for (const Probe &probe : probes) {
        const QColor got = frame.pixelColor(probe.at);
        QVERIFY2(near(got, probe.expected, 12),
                 qPrintable(QStringLiteral("device pixel %1,%2 at scale %3: got %4, expected %5")
                                .arg(probe.at.x())
                                .arg(probe.at.y())
                                .arg(frame.devicePixelRatio())
                                .arg(got.name(), probe.expected.name())));
    }
}

QTEST_MAIN(TestGridPixels)
#include "tst_gridpixels.moc"
