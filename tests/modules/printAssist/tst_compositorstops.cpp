// The windows laid over a screen (print assist's sheet and grid, software dimming's mask, the
// partition editor) while a real compositing manager (xcompmgr) starts and stops on that screen
// of a virtual X server, read from the screen itself: where the desktop can no longer show them
// translucent, nothing but what they draw may cover the window beneath, and they show whole
// again once a compositing manager is back. Run under xvfb with xcb, with one X screen or two.

#include "VxBrightness.h"
#include "VxPartitionView.h"
#include "VxPrintAssistView.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingScreens.h"

#include <ModuleTestFixture.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>
#include <thread>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// The overlay kinds, one row each.
enum class Overlay {
    Sheet,
    Grid,
    Dimming,
    PartitionEditor
};

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

bool isGrey(QRgb pixel)
{
    // The editor's areas without a compositor: 60 % white, premultiplied, reach the screen as is.
    return qAbs(qRed(pixel) - 153) < 24 && qAbs(qGreen(pixel) - 153) < 24 && qAbs(qBlue(pixel) - 153) < 24;
}

/** The dimming mask on one screen only, under the monitor's display id. */
class OneScreen : public VxSoftwareDimmingScreens
{
public:
    OneScreen(QScreen *screen, const QString &displayId)
        : m_screen(screen)
        , m_displayId(displayId)
    {
    }
    QList<QScreen *> screens() const override { return {m_screen}; }
    QString displayIdOf(QScreen *screen) const override { return screen == m_screen ? m_displayId : QString(); }

private:
    QScreen *m_screen;
    QString m_displayId;
};

} // namespace

class TestCompositorStops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void overlayFollowsTheCompositor_data();
    void overlayFollowsTheCompositor();

private:
    /** Starts a compositing manager on `screen` and waits until the application sees it. */
    void startCompositor(QScreen *screen);
    /** Stops it (the X server hands the compositing selection back when it goes) and waits until the application sees it. */
    void stopCompositor();
    /** What screen `screen` shows now. */
    static QImage shown(QScreen *screen) { return screen->grabWindow(0).toImage(); }
    /** "" when every pixel of `image` outside `drawn` (grown by two pixels) is white; else the first that is not. */
    static QString uncoveredOutside(const QImage &image, const QRegion &drawn);

    QString m_xcompmgr;
    QProcess m_compositor;
    QScreen *m_compositorScreen = nullptr;
};

void TestCompositorStops::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (xvfb with QT_QPA_PLATFORM=xcb)");
    m_xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (m_xcompmgr.isEmpty())
        QSKIP("needs xcompmgr (tools/install-deps.sh installs it)");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // As the host does: every window has an alpha channel, which a compositing manager honours.
    QQuickWindow::setDefaultAlphaBuffer(true);
    // A module may ask for the platform's notifications first from a worker: they follow the
    // window system all the same.
    if (qEnvironmentVariableIsSet("VISTREL_TEST_NOTIFICATIONS_FROM_A_WORKER"))
        std::thread([] { VxPlatformNotifications::instance(); }).join();
}

void TestCompositorStops::cleanup()
{
    stopCompositor();
}

void TestCompositorStops::startCompositor(QScreen *screen)
{
    // Each X screen has its own compositing manager: ":1.1" is the second screen of ":1".
    QString display = qEnvironmentVariable("DISPLAY");
    const qsizetype dot = display.indexOf(QLatin1Char('.'), display.lastIndexOf(QLatin1Char(':')));
    if (dot >= 0)
        display.truncate(dot);
    const QString target = display + QLatin1Char('.') + QString::number(QGuiApplication::screens().indexOf(screen));
    m_compositor.start(m_xcompmgr, {QStringLiteral("-d"), target});
    QVERIFY(m_compositor.waitForStarted());
    m_compositorScreen = screen;
    QTRY_VERIFY_WITH_TIMEOUT(VxPlatform::instance()->canShowTranslucentWindowsOn(screen), 10000);
}

void TestCompositorStops::stopCompositor()
{
    if (m_compositor.state() == QProcess::NotRunning)
        return;
    m_compositor.terminate();
    m_compositor.waitForFinished(10000);
    QTRY_VERIFY_WITH_TIMEOUT(!VxPlatform::instance()->canShowTranslucentWindowsOn(m_compositorScreen), 10000);
}

QString TestCompositorStops::uncoveredOutside(const QImage &image, const QRegion &drawn)
{
    QImage mark(image.size(), QImage::Format_Grayscale8);
    mark.fill(0);
    {
        QPainter painter(&mark);
        for (const QRect &rect : drawn)
            painter.fillRect(rect.adjusted(-2, -2, 2, 2), Qt::white);
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar *marked = mark.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!marked[x] && !isWhite(pixel))
                return QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(QColor(pixel).name());
        }
    }
    return {};
}

void TestCompositorStops::overlayFollowsTheCompositor_data()
{
    QTest::addColumn<int>("overlay");
    QTest::addColumn<int>("screenIndex");
    const QList<QPair<const char *, Overlay>> kinds{{"print assist's sheet", Overlay::Sheet},
                                                    {"print assist's grid", Overlay::Grid},
                                                    {"software dimming", Overlay::Dimming},
                                                    {"the partition editor", Overlay::PartitionEditor}};
    for (int screen = 0; screen < QGuiApplication::screens().size(); ++screen) {
        for (const auto &[name, kind] : kinds)
            QTest::addRow("%s, screen %d", name, screen) << int(kind) << screen;
    }
}

// Shown while a compositing manager runs, the overlay lies over a white window; the compositing
// manager stops, and starts again.
void TestCompositorStops::overlayFollowsTheCompositor()
{
    QFETCH(int, overlay);
    QFETCH(int, screenIndex);
    const auto kind = Overlay(overlay);
    QScreen *screen = QGuiApplication::screens().at(screenIndex);
    startCompositor(screen);
    if (QTest::currentTestFailed())
        return;

    QQuickWindow backdrop;
    backdrop.setScreen(screen);
    backdrop.setFlags(Qt::FramelessWindowHint);
    backdrop.setColor(Qt::white);
    backdrop.setGeometry(screen->geometry());
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    if (backdrop.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");
    QTRY_VERIFY(isWhite(shown(screen).pixel(screen->size().width() / 2, screen->size().height() / 2)));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    QQuickItem *control = nullptr; // the delegate window's
    std::unique_ptr<VxPrintAssistView> printAssist;
    std::unique_ptr<ModuleTestFixture> monitor;
    std::unique_ptr<VxPartitionView> partition;
    VxSoftwareDimming *dimming = nullptr;
    const QPoint middle(screen->size().width() / 2, screen->size().height() / 2);
    switch (kind) {
    case Overlay::Sheet:
    case Overlay::Grid:
        printAssist = std::make_unique<VxPrintAssistView>();
        // A panel of one millimetre per pixel.
        printAssist->initialize(screen, QSizeF(screen->size()));
        printAssist->setType(kind == Overlay::Sheet ? VxPrintAssistView::PrintAssistType_A4Vertical
                                                    : VxPrintAssistView::PrintAssistType_perInch);
        // The widget's round close button, in the top right corner of the sheet or grid.
        component.setData("import QtQuick\nRectangle { color: 'red'; width: 48; height: 48; radius: 24 }", QUrl());
        control = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(control, qPrintable(component.errorString()));
        printAssist->initDelegate({control});
        control->setX(printAssist->delegateWindow()->width() - control->width());
        printAssist->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(printAssist.get()));
        break;
    case Overlay::Dimming:
        monitor = std::make_unique<ModuleTestFixture>(QStringLiteral("compositorstops"));
        monitor->setMonitor(QStringLiteral("VXPATEST"), QStringLiteral("DIM0001"));
        monitor->storeConnectedVersion(monitor->packageVersion());
        monitor->addModule<VxBrightness>();
        monitor->start();
        dimming = monitor->module<VxBrightness>()->softwareDimming();
        dimming->setScreens(std::make_unique<OneScreen>(screen, VxPlatform::idOf(monitor->model()->info())));
        monitor->module<VxBrightness>()->setDisplayBrightness(20);
        monitor->settle();
        QTRY_VERIFY(dimming->maskShown());
        break;
    case Overlay::PartitionEditor:
        partition = std::make_unique<VxPartitionView>();
        partition->setTargetScreen(screen);
        partition->setType(VxPartitionView::PartitionTypeHorizontal_1_1);
        partition->adjustCustomPartitions();
        QVERIFY(QTest::qWaitForWindowExposed(partition.get()));
        break;
    }

    // What print assist draws: its outline or lines, and its round controls.
    const auto drawnByPrintAssist = [&] {
        const QRect controlRect(printAssist->delegateWindow()->position() - screen->geometry().topLeft()
                                    + control->position().toPoint(),
                                control->size().toSize());
        return printAssist->drawnRegion().united(QRegion(controlRect, QRegion::Ellipse));
    };

    // What the screen shows without a compositing manager: the overlay's own pixels over the
    // window beneath, never a screen blacked out.
    const auto followsWithout = [&]() -> QString {
        const QImage image = shown(screen);
        switch (kind) {
        case Overlay::Sheet:
        case Overlay::Grid:
            if (printAssist->mask() != printAssist->drawnRegion())
                return QStringLiteral("the overlay is not cut to what it draws");
            return uncoveredOutside(image, drawnByPrintAssist());
        case Overlay::Dimming:
            monitor->settle();
            if (dimming->supported() || dimming->maskShown())
                return QStringLiteral("dimming still shows its mask");
            return uncoveredOutside(image, {});
        case Overlay::PartitionEditor:
            // It covers its screen on purpose, in grey, with its lines.
            return isGrey(image.pixel(screen->size().width() / 4, middle.y()))
                       ? QString()
                       : QStringLiteral("the editor shows %1").arg(QColor(image.pixel(middle)).name());
        }
        return {};
    };
    // With one: the window beneath shows through (dimming darkens it, and only it).
    const auto followsWith = [&]() -> QString {
        const QImage image = shown(screen);
        switch (kind) {
        case Overlay::Sheet:
        case Overlay::Grid:
            if (!printAssist->mask().isEmpty())
                return QStringLiteral("the overlay is still cut");
            return uncoveredOutside(image, drawnByPrintAssist());
        case Overlay::Dimming: {
            monitor->settle();
            if (!dimming->supported() || !dimming->maskShown())
                return QStringLiteral("dimming stays off");
            const QRgb pixel = image.pixel(middle);
            return qGray(pixel) > 60 && qGray(pixel) < 250 ? QString()
                                                           : QStringLiteral("dimmed to %1").arg(QColor(pixel).name());
        }
        case Overlay::PartitionEditor:
            return isWhite(image.pixel(screen->size().width() / 4, middle.y()))
                       ? QString()
                       : QStringLiteral("the editor shows %1").arg(QColor(image.pixel(middle)).name());
        }
        return {};
    };

    QString seen;
    QTRY_VERIFY2_WITH_TIMEOUT((seen = followsWith()).isEmpty(), qPrintable(seen), 10000);
    stopCompositor();
    QTRY_VERIFY2_WITH_TIMEOUT((seen = followsWithout()).isEmpty(), qPrintable(seen), 10000);
    startCompositor(screen);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY2_WITH_TIMEOUT((seen = followsWith()).isEmpty(), qPrintable(seen), 10000);
}

QTEST_MAIN(TestCompositorStops)
#include "tst_compositorstops.moc"
