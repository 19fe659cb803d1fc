// The whole overlay as it reaches the screen: the true-size paper outline and the measuring grid
// on a screen whose panel size is known, read back from a real GL scene graph (run under xvfb
// with xcb, whose screen is 640 × 480; the software scene graph never draws the painter's
// material).

#include "VxPageView.h"
#include "VxPrintAssistView.h"
#include "VxGridView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtGui/QPageSize>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// A panel of 640 × 480 mm behind a 640 × 480 screen: one pixel per millimetre on both axes, so
// every expected column and row is a length in millimetres.
const QSizeF kPanelMm(640, 480);

bool isLine(const QColor &c)
{
    // The default line is opaque cyan; anti-aliasing may halve a one-pixel line.
    return c.red() < 48 && c.green() >= 60 && c.blue() >= 60;
}

bool isClear(const QColor &c)
{
    return c.red() < 16 && c.green() < 16 && c.blue() < 16;
}

/** Whether a line crosses the pixel row (vertical line) or column near `at`, within 2 pixels along `vertical ? x : y`. */
bool lineNear(const QImage &frame, QPointF at, bool verticalLine)
{
    for (int d = -2; d <= 2; ++d) {
        const QPoint p =
            verticalLine ? QPoint(qRound(at.x()) + d, qRound(at.y())) : QPoint(qRound(at.x()), qRound(at.y()) + d);
        if (frame.rect().contains(p) && isLine(frame.pixelColor(p)))
            return true;
    }
    return false;
}

QString describe(const QImage &frame, QPointF at)
{
    const QPoint p = at.toPoint();
    return QStringLiteral("%1,%2 is %3").arg(p.x()).arg(p.y()).arg(frame.pixelColor(p).name());
}

/** What the X server shows: the root window's pixels, whichever windows made them. */
QImage screenPixels()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool isPure(const QColor &c, const QColor &expected)
{
    return std::abs(c.red() - expected.red()) < 16 && std::abs(c.green() - expected.green()) < 16
           && std::abs(c.blue() - expected.blue()) < 16;
}

} // namespace

class TestOverlayPixels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageOutlineSitsOnItsComputedColumnsAndRows_data();
    void pageOutlineSitsOnItsComputedColumnsAndRows();
    void gridLinesFollowTheirSpacing_data();
    void gridLinesFollowTheirSpacing();
    void gridColoursAreExact_data();
    void gridColoursAreExact();
    void overlayAndControlsReachTheScreen_data();
    void overlayAndControlsReachTheScreen();
    void overlayDrawsWithoutDepthOrStencil();
    void drawnRegionIsWhatTheOverlayDraws_data();
    void drawnRegionIsWhatTheOverlayDraws();

private:
    /**
     * The overlay on the primary screen with `type`, shown and drawn once; null when GL is
     * missing. By default on a black backdrop instead of the see-through one, so an empty pixel
     * reads the same everywhere.
     */
    std::unique_ptr<VxPrintAssistView> showOverlay(VxPrintAssistView::PrintAssistType type,
                                                   const QColor &backdrop = Qt::black);
};

void TestOverlayPixels::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // As the host does: under the basic render loop the overlay shares the main window's GL
    // context, so both windows need the same format, with an alpha channel.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    if (screen->size() != QSize(640, 480))
        QSKIP("needs the 640 x 480 screen of the xvfb run");
}

std::unique_ptr<VxPrintAssistView> TestOverlayPixels::showOverlay(VxPrintAssistView::PrintAssistType type,
                                                                 const QColor &backdrop)
{
    auto overlay = std::make_unique<VxPrintAssistView>();
    overlay->initialize(QGuiApplication::primaryScreen(), kPanelMm);
    overlay->setType(type);
    overlay->setColor(backdrop);
    overlay->setVisible(true);
    if (!QTest::qWaitForWindowExposed(overlay.get()))
        return nullptr;
    if (overlay->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return nullptr;
    return overlay;
}

void TestOverlayPixels::pageOutlineSitsOnItsComputedColumnsAndRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pageSizeId");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 upright") << int(VxPrintAssistView::PrintAssistType_A4Vertical) << int(QPageSize::A4) << false;
    QTest::newRow("A4 on its side") << int(VxPrintAssistView::PrintAssistType_A4Horizontal) << int(QPageSize::A4)
                                    << true;
    QTest::newRow("B5 upright") << int(VxPrintAssistView::PrintAssistType_B5Vertical) << int(QPageSize::B5) << false;
}

void TestOverlayPixels::pageOutlineSitsOnItsComputedColumnsAndRows()
{
    QFETCH(int, type);
    QFETCH(int, pageSizeId);
    QFETCH(bool, landscape);
    auto overlay = showOverlay(VxPrintAssistView::PrintAssistType(type));
    if (!overlay)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    QSizeF inches = QPageSize::size(QPageSize::PageSizeId(pageSizeId), QPageSize::Inch);
    if (landscape)
        inches.transpose();
    // One pixel per millimetre: the frame is the paper's size in millimetres, centred.
    const QSizeF frame(inches.width() * 25.4, inches.height() * 25.4);
    const QPointF topLeft((640 - frame.width()) / 2, (480 - frame.height()) / 2);
    const double left = topLeft.x(), right = topLeft.x() + frame.width();
    const double top = topLeft.y(), bottom = topLeft.y() + frame.height();
    const double midX = left + frame.width() / 2, midY = top + frame.height() / 2;

    const QImage image = overlay->grabWindow();
    QCOMPARE(image.size(), QSize(640, 480) * image.devicePixelRatio());
    QVERIFY2(lineNear(image, {left, midY}, true), qPrintable(describe(image, {left, midY})));
    QVERIFY2(lineNear(image, {right, midY}, true), qPrintable(describe(image, {right, midY})));
    QVERIFY2(lineNear(image, {midX, top}, false), qPrintable(describe(image, {midX, top})));
    QVERIFY2(lineNear(image, {midX, bottom}, false), qPrintable(describe(image, {midX, bottom})));
    // Nothing inside the sheet or beside it: the outline alone is drawn.
    for (const QPointF clear : {QPointF(midX, midY), QPointF(left + 6, midY), QPointF(right - 6, midY),
                                QPointF(left - 6, midY), QPointF(midX, top - 6), QPointF(midX, bottom + 6)}) {
        if (image.rect().contains(clear.toPoint()))
            QVERIFY2(isClear(image.pixelColor(clear.toPoint())), qPrintable(describe(image, clear)));
    }
}

void TestOverlayPixels::gridLinesFollowTheirSpacing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("spacing"); // pixels: millimetres at one pixel per millimetre
    QTest::newRow("1 cm") << int(VxPrintAssistView::PrintAssistType_perCm) << 10.0;
    QTest::newRow("half inch") << int(VxPrintAssistView::PrintAssistType_perHalfInch) << 12.7;
    QTest::newRow("1 inch") << int(VxPrintAssistView::PrintAssistType_perInch) << 25.4;
}

void TestOverlayPixels::gridLinesFollowTheirSpacing()
{
    QFETCH(int, type);
    QFETCH(double, spacing);
    auto overlay = showOverlay(VxPrintAssistView::PrintAssistType(type));
    if (!overlay)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    const QImage image = overlay->grabWindow();
    // Probe between two rows of lines, so only the vertical lines can be hit.
    const double row = spacing * 7.5;
    for (const int index : {3, 8, 20}) {
        const QPointF onLine(spacing * index, row);
        QVERIFY2(lineNear(image, onLine, true), qPrintable(describe(image, onLine)));
        const QPointF between(spacing * (index + 0.5), row);
        QVERIFY2(isClear(image.pixelColor(between.toPoint())), qPrintable(describe(image, between)));
    }
    const double column = spacing * 5.5;
    for (const int index : {4, 15}) {
        const QPointF onLine(column, spacing * index);
        QVERIFY2(lineNear(image, onLine, false), qPrintable(describe(image, onLine)));
    }
}

void TestOverlayPixels::gridColoursAreExact_data()
{
    // On the black backdrop: a line, and a crossing where a half-transparent line lies over another.
    QTest::addColumn<QColor>("lineColour");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QColor>("onLine");
    QTest::addColumn<QColor>("onCrossing");
    QTest::newRow("opaque, 1 pixel") << QColor(0, 255, 255) << 1 << QColor(0, 255, 255) << QColor(0, 255, 255);
    QTest::newRow("half transparent, 2 pixels")
        << QColor(0, 255, 255) << 2 << QColor(0, 128, 128) << QColor(0, 192, 192);
    QTest::newRow("half transparent, 3 pixels, mixed colour")
        << QColor(0x3a, 0x7f, 0xc0) << 3 << QColor(0x1d, 0x40, 0x60) << QColor(0x2b, 0x60, 0x90);
}

void TestOverlayPixels::gridColoursAreExact()
{
    // Whichever way the GL driver fills the lines, they get the colours of plain source-over
    // blending of the premultiplied line colour, to the last bit.
    QFETCH(QColor, lineColour);
    QFETCH(int, lineWidth);
    QFETCH(QColor, onLine);
    QFETCH(QColor, onCrossing);
    auto overlay = showOverlay(VxPrintAssistView::PrintAssistType_perCm);
    if (!overlay)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    overlay->setLineColor(lineColour);
    overlay->setLineWidth(lineWidth);
    // The 1 cm grid at one pixel per millimetre: lines centred on every tenth column and row.
    const QImage image = overlay->grabWindow();
    QCOMPARE(image.pixelColor(10, 5).rgb(), onLine.rgb());
    QCOMPARE(image.pixelColor(5, 10).rgb(), onLine.rgb());
    QCOMPARE(image.pixelColor(10, 10).rgb(), onCrossing.rgb());
    QCOMPARE(image.pixelColor(15, 5).rgb(), QColor(Qt::black).rgb());
}

void TestOverlayPixels::overlayAndControlsReachTheScreen_data()
{
    // The 1 cm grid at one pixel per millimetre has lines every 10 pixels, none at 75 or 105;
    // the upright A4 sheet's outline runs down column 215 and along row 91 or 92.
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("onVerticalLine");
    QTest::addColumn<QPoint>("onHorizontalLine");
    QTest::addColumn<QList<QPoint>>("undrawn");
    // The controls' window lies over the grid or the frame, and the control in its top right corner.
    QTest::addColumn<QPoint>("control");
    QTest::addColumn<QPoint>("onControl");
    QTest::newRow("grid") << int(VxPrintAssistView::PrintAssistType_perCm) << QPoint(100, 75) << QPoint(105, 200)
                          << QList<QPoint>{{105, 75}, {555, 445}} << QPoint(576, 16) << QPoint(600, 40);
    QTest::newRow("page") << int(VxPrintAssistView::PrintAssistType_A4Vertical) << QPoint(215, 240) << QPoint(320, 91)
                          << QList<QPoint>{{320, 240}, {100, 240}, {320, 40}, {222, 240}} << QPoint(146, 16)
                          << QPoint(385, 132);
}

void TestOverlayPixels::overlayAndControlsReachTheScreen()
{
    // What the user sees, read from the screen itself rather than from a window's own frame:
    // without a compositor the X server stacks the windows as they were mapped and raised, and
    // a window that never presents a frame keeps showing whatever lay under it. Nor does it blend
    // a see-through window: the overlay must leave every pixel it does not draw to the window
    // under it, never black it out.
    QFETCH(int, type);
    QFETCH(QPoint, onVerticalLine);
    QFETCH(QPoint, onHorizontalLine);
    QFETCH(QList<QPoint>, undrawn);
    QFETCH(QPoint, control);
    QFETCH(QPoint, onControl);
    // The platform's windows take no focus: the overlay must not ask for it on every frame.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("requestActivate")));
    QScreen *screen = QGuiApplication::primaryScreen();
    QQuickWindow mainWindow;
    mainWindow.setFlags(Qt::FramelessWindowHint);
    mainWindow.setColor(Qt::white);
    mainWindow.setGeometry(screen->geometry());
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    if (mainWindow.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    QTRY_VERIFY(isPure(screenPixels().pixelColor(320, 240), Qt::white));

    VxPrintAssistView overlay;
    overlay.setTransientParent(&mainWindow);
    overlay.initialize(screen, kPanelMm);
    overlay.setType(VxPrintAssistView::PrintAssistType(type));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A control in the top right corner, where the widget puts its close button.
    component.setData(QStringLiteral("import QtQuick\nRectangle { color: 'red'; x: %1; y: %2; width: 48; height: 48 }")
                          .arg(control.x())
                          .arg(control.y())
                          .toUtf8(),
                      QUrl());
    auto *controlItem = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(controlItem, qPrintable(component.errorString()));
    overlay.initDelegate({controlItem});
    overlay.setVisible(true);

    const auto screenShowsOverlay = [&] {
        const QImage shown = screenPixels();
        if (!lineNear(shown, onVerticalLine, true) || !lineNear(shown, onHorizontalLine, false)
            || !isPure(shown.pixelColor(onControl), Qt::red))
            return false;
        return std::all_of(undrawn.cbegin(), undrawn.cend(),
                           [&](QPoint p) { return isPure(shown.pixelColor(p), Qt::white); });
    };
    const auto shownPixels = [&] {
        const QImage shown = screenPixels();
        QStringList seen;
        for (const QPoint p : QList<QPoint>{onVerticalLine, onHorizontalLine, onControl} + undrawn)
            seen << describe(shown, p);
        return QStringLiteral("on the screen: ") + seen.join(QStringLiteral("; "));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(screenShowsOverlay(), qPrintable(shownPixels()), 5000);
    if (type != VxPrintAssistView::PrintAssistType_perCm)
        return;
    const QImage shown = screenPixels();
    // The grid's lines beside the control still show: the controls' window covers only them.
    QVERIFY2(lineNear(shown, QPoint(550, 75), true), qPrintable(describe(shown, QPoint(550, 75))));
    // The lines on the screen's left and top edge lie in its first column and row.
    QVERIFY2(isLine(shown.pixelColor(0, 75)), qPrintable(describe(shown, QPoint(0, 75))));
    QVERIFY2(isLine(shown.pixelColor(105, 0)), qPrintable(describe(shown, QPoint(105, 0))));
}

void TestOverlayPixels::overlayDrawsWithoutDepthOrStencil()
{
    auto overlay = std::make_unique<VxPrintAssistView>();
    overlay->initialize(QGuiApplication::primaryScreen(), kPanelMm);
    overlay->setType(VxPrintAssistView::PrintAssistType_perCm);
    overlay->setColor(Qt::black);
    // What the framebuffer that the overlay draws into holds, read where its frame is drawn.
    std::atomic<int> depthBits{-1};
    std::atomic<int> stencilBits{-1};
    std::atomic<bool> contextHasDepth{false};
    connect(
        overlay.get(), &QQuickWindow::afterRendering, overlay.get(),
        [&] {
            QOpenGLContext *context = QOpenGLContext::currentContext();
            contextHasDepth = context->format().depthBufferSize() > 0;
            QOpenGLFunctions *gl = context->functions();
            GLint bits = -1;
            gl->glGetIntegerv(GL_STENCIL_BITS, &bits);
            stencilBits = bits;
            gl->glGetIntegerv(GL_DEPTH_BITS, &bits);
            depthBits = bits;
        },
        Qt::DirectConnection);
    overlay->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(overlay.get()));
    if (overlay->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    QTRY_VERIFY(depthBits >= 0);
    // The grid is drawn as before: on the lines' columns only.
    const QImage image = overlay->grabWindow();
    QVERIFY2(isLine(image.pixelColor(100, 75)), qPrintable(describe(image, {100, 75})));
    QVERIFY2(isClear(image.pixelColor(105, 75)), qPrintable(describe(image, {105, 75})));
    if (overlay->requestedFormat().depthBufferSize() == 0 && contextHasDepth)
        QSKIP("the basic render loop draws every window with one context made with depth and stencil, whose "
              "buffers the X server's GL hands to the overlay too");
    QCOMPARE(depthBits.load(), 0);
    QCOMPARE(stencilBits.load(), 0);
}

// Without a compositing manager the overlay keeps drawnRegion() and nothing else: a pixel drawn
// outside it would be lost, and a clear pixel inside it would show black. It is worked out, not
// read back from the frames (a frame of the whole screen each time), so it must be exactly what
// a frame draws: every paper and grid, every line width, wherever the page or grid has moved,
// pixel edges and ties included.
void TestOverlayPixels::drawnRegionIsWhatTheOverlayDraws_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QPointF>("shift");
    const QList<QPair<const char *, VxPrintAssistView::PrintAssistType>> types{
        {"A4", VxPrintAssistView::PrintAssistType_A4Vertical},
        {"B5 on its side", VxPrintAssistView::PrintAssistType_B5Horizontal},
        {"1 cm grid", VxPrintAssistView::PrintAssistType_perCm},
        {"half-inch grid", VxPrintAssistView::PrintAssistType_perHalfInch}};
    const QList<QPair<const char *, QPointF>> shifts{{"in place", {0, 0}},
                                                     {"moved by whole pixels", {-17, 9}},
                                                     {"moved by half pixels", {0.5, -0.5}},
                                                     {"moved between pixels", {3.3, 0.7}}};
    for (const auto &[typeName, type] : types) {
        for (const int width : {1, 2, 3}) {
            for (const auto &[shiftName, shift] : shifts)
                QTest::addRow("%s, %d px, %s", typeName, width, shiftName) << int(type) << width << shift;
        }
    }
}

void TestOverlayPixels::drawnRegionIsWhatTheOverlayDraws()
{
    QFETCH(int, type);
    QFETCH(int, lineWidth);
    QFETCH(QPointF, shift);
    auto overlay = showOverlay(VxPrintAssistView::PrintAssistType(type), Qt::transparent);
    if (!overlay)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    overlay->setLineWidth(lineWidth);
    if (overlay->gridView()->isVisible())
        overlay->moveGrid(shift);
    else
        overlay->movePage(shift);
    const QImage frame = overlay->grabWindow();
    if (frame.devicePixelRatio() != 1)
        QSKIP("needs a screen of one device pixel per pixel");
    const QRegion drawn = VxQuickWindow::coveredRegion(frame);
    const QRegion worked = overlay->drawnRegion();
    QVERIFY(!drawn.isEmpty());
    const auto first = [](const QRegion &region) {
        return region.isEmpty() ? QStringLiteral("none")
                                : QStringLiteral("%1,%2").arg(region.begin()->x()).arg(region.begin()->y());
    };
    QVERIFY2(drawn.subtracted(worked).isEmpty(), qPrintable("drawn but cut away: " + first(drawn.subtracted(worked))));
    QVERIFY2(worked.subtracted(drawn).isEmpty(), qPrintable("kept but clear: " + first(worked.subtracted(drawn))));
}

QTEST_MAIN(TestOverlayPixels)
#include "tst_overlaypixels.moc"
