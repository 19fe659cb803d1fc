// The windows laid over a screen (print assist's sheet and grid with their round controls,
// software dimming's mask, the partition strip with its drop indicator, the partition editor)
// while a real compositing manager (xcompmgr) starts and stops on that screen of a virtual X
// server, read from the screen itself: where the desktop can no longer show them translucent,
// nothing but what they draw may cover the window beneath, whatever shape it has, and they show
// whole again once a compositing manager is back. Run under xvfb with xcb, with one X screen or two.

#include "VxBrightness.h"
#include "VxPartitionView.h"
#include "VxPrintAssistView.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingScreens.h"

#include <CompositorProcess.h>
#include <ModuleTestFixture.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <WrenRectShape.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <QTemporaryDir>

#include <memory>
#include <thread>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// The overlay kinds, one row each.
enum class Overlay {
    Sheet,
    Grid,
    Dimming,
    PartitionStrip,
    PartitionEditor
};

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

bool isLine(QRgb pixel)
{
    // Print assist's default cyan, over white or (without a compositing manager) over nothing.
    return qGreen(pixel) > 100 && qAbs(qGreen(pixel) - qBlue(pixel)) < 24 && qRed(pixel) < qGreen(pixel) - 20;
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
    /** What screen `screen` shows now. */
    static QImage shown(QScreen *screen) { return screen->grabWindow(0).toImage(); }
    /**
     * "" when every pixel of `image` outside `drawn` (grown by two pixels) is white, or with
     * `lines` of print assist's line colour; else the first that is not.
     */
    static QString uncoveredOutside(const QImage &image, const QRegion &drawn, bool lines = false);

    QTemporaryDir m_pictures;
    CompositorProcess m_compositor;
};

void TestCompositorStops::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (xvfb with QT_QPA_PLATFORM=xcb)");
    if (CompositorProcess::program().isEmpty())
        QSKIP("needs xcompmgr (tools/install-deps.sh installs it)");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // As the host does: every window has an alpha channel, which a compositing manager honours.
    QQuickWindow::setDefaultAlphaBuffer(true);
    // A module may ask for the platform's notifications first from a worker: they follow the
    // window system all the same.
    if (qEnvironmentVariableIsSet("VISTREL_TEST_NOTIFICATIONS_FROM_A_WORKER"))
        std::thread([] { VxPlatformNotifications::instance(); }).join();
    // Print assist's size badge is a picture: a dark disc with a light ring, clear around it.
    QImage badge(96, 96, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    {
        QPainter painter(&badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(0x23, 0x26, 0x2a, 0xcc));
        painter.drawEllipse(QRectF(1, 1, 94, 94));
    }
    QVERIFY(m_pictures.isValid());
    QVERIFY(badge.save(m_pictures.filePath(QStringLiteral("badge.png"))));
}

void TestCompositorStops::cleanup()
{
    QVERIFY(m_compositor.stop());
}

QString TestCompositorStops::uncoveredOutside(const QImage &image, const QRegion &drawn, bool lines)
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
            if (!marked[x] && !isWhite(pixel) && !(lines && isLine(pixel)))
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
                                                    {"the partition strip", Overlay::PartitionStrip},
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
    QVERIFY(m_compositor.start(screen));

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
    const auto createItem = [&engine](const QString &qml) {
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\n" + qml).toUtf8(), QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning().noquote() << component.errorString();
        return item;
    };
    QList<QQuickItem *> roundControls; // print assist's, in its delegate window
    QQuickItem *stripPanel = nullptr;
    std::unique_ptr<VxPrintAssistView> printAssist;
    std::unique_ptr<ModuleTestFixture> monitor;
    std::unique_ptr<VxPartitionView> partition;
    VxSoftwareDimming *dimming = nullptr;
    const QPoint middle(screen->size().width() / 2, screen->size().height() / 2);
    // Where the partition strip's drop area (the screen's left half) shows, away from the strip.
    const QPoint inDropArea(screen->size().width() / 4, screen->size().height() * 3 / 4);
    switch (kind) {
    case Overlay::Sheet:
    case Overlay::Grid: {
        printAssist = std::make_unique<VxPrintAssistView>();
        // A panel of one millimetre per pixel.
        printAssist->initialize(screen, QSizeF(screen->size()));
        printAssist->setType(kind == Overlay::Sheet ? VxPrintAssistView::PrintAssistType_A4Vertical
                                                    : VxPrintAssistView::PrintAssistType_perInch);
        // As the widget's: a round button in the top right corner of the sheet or grid, and the
        // size badge, a round picture, in the bottom right one.
        QQuickItem *button = createItem(QStringLiteral("Rectangle { color: 'red'; width: 48; height: 48; radius: 24 }"));
        QQuickItem *badge = createItem(QStringLiteral("Image { width: 48; height: 48; source: '%1' }")
                                           .arg(QUrl::fromLocalFile(m_pictures.filePath(QStringLiteral("badge.png")))
                                                    .toString()));
        QVERIFY(button && badge);
        roundControls = {button, badge};
        printAssist->initDelegate(roundControls);
        const QSize controls = printAssist->delegateWindow()->size();
        button->setX(controls.width() - button->width());
        badge->setPosition({controls.width() - badge->width(), controls.height() - badge->height()});
        printAssist->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(printAssist.get()));
        break;
    }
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
    case Overlay::PartitionStrip: {
        partition = std::make_unique<VxPartitionView>();
        partition->setTargetScreen(screen);
        partition->setType(VxPartitionView::PartitionTypeHorizontal_1_1);
        partition->setActive(true);
        // As the widget's: a panel with rounded corners behind the thumbnails.
        stripPanel = createItem(QStringLiteral("Rectangle { color: 'red'; radius: 10; z: -1 }"));
        QVERIFY(stripPanel);
        stripPanel->setSize(partition->size());
        partition->initView({stripPanel});
        // A window dragged by its title bar in the screen's right half: the strip shows below
        // the pointer, which then goes over the thumbnail of the screen's left half.
        VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
        Q_EMIT notifications->activeAppDragged(
            nullptr, screen->geometry().topLeft() + QPoint(screen->size().width() * 3 / 4, screen->size().height() / 4));
        QVERIFY(QTest::qWaitForWindowExposed(partition.get()));
        const auto *leftHalf = partition->areaItems().at(screenIndex);
        Q_EMIT notifications->activeAppDragged(nullptr, leftHalf->mapToGlobal(leftHalf->boundingRect().center()));
        break;
    }
    case Overlay::PartitionEditor:
        partition = std::make_unique<VxPartitionView>();
        partition->setTargetScreen(screen);
        partition->setType(VxPartitionView::PartitionTypeHorizontal_1_1);
        partition->adjustCustomPartitions();
        QVERIFY(QTest::qWaitForWindowExposed(partition.get()));
        break;
    }

    // Print assist's round controls; its outline or lines show in their colour.
    const auto printAssistControls = [&] {
        QRegion drawn;
        const QPoint controls = printAssist->delegateWindow()->position() - screen->geometry().topLeft();
        for (const QQuickItem *control : std::as_const(roundControls))
            drawn += QRegion(QRect(controls + control->position().toPoint(), control->size().toSize()), QRegion::Ellipse);
        return drawn;
    };
    // Every piece of an outline or line shows in its colour (but where a control lies over it).
    const auto linesShow = [&](const QImage &image) {
        const QRegion drawn = printAssist->drawnRegion().subtracted(printAssistControls().boundingRect());
        const auto shows = [&](const QRect &rect) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    if (image.rect().contains(x, y) && isLine(image.pixel(x, y)))
                        return true;
                }
            }
            return false;
        };
        // Grown by the pixel drawnRegion() spares on each side.
        for (const QRect &rect : drawn) {
            if (!shows(rect.adjusted(-1, -1, 1, 1)))
                return QStringLiteral("no line shows at %1,%2 %3x%4")
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height());
        }
        return QString();
    };
    // The strip's rounded panel, and whether it shows.
    const auto stripArea = [&] {
        QPainterPath panel;
        panel.addRoundedRect(QRectF(partition->geometry().translated(-screen->geometry().topLeft())), 10, 10);
        return QRegion(panel.toFillPolygon().toPolygon());
    };
    const auto stripShown = [&](const QImage &image) {
        const QRect strip = partition->geometry().translated(-screen->geometry().topLeft());
        const QColor panel = image.pixelColor(strip.left() + 12, strip.center().y());
        return panel.red() > 200 && panel.green() < 60 ? QString()
                                                       : QStringLiteral("the strip shows %1").arg(panel.name());
    };

    // What the screen shows without a compositing manager: the overlay's own pixels over the
    // window beneath, never a screen blacked out.
    const auto followsWithout = [&]() -> QString {
        const QImage image = shown(screen);
        switch (kind) {
        case Overlay::Sheet:
        case Overlay::Grid:
            if (printAssist->mask().isEmpty() || !printAssist->mask().subtracted(printAssist->drawnRegion()).isEmpty())
                return QStringLiteral("the overlay is not cut to what it draws");
            if (const QString lines = linesShow(image); !lines.isEmpty())
                return lines;
            return uncoveredOutside(image, printAssistControls(), true);
        case Overlay::Dimming:
            monitor->settle();
            if (dimming->supported() || dimming->maskShown())
                return QStringLiteral("dimming still shows its mask");
            return uncoveredOutside(image, {});
        case Overlay::PartitionStrip:
            // No drop indicator: it would be opaque black.
            if (const QString strip = stripShown(image); !strip.isEmpty())
                return strip;
            return uncoveredOutside(image, stripArea());
        case Overlay::PartitionEditor:
            // It covers its screen on purpose, in grey, with its lines.
            return isGrey(image.pixel(screen->size().width() / 4, middle.y()))
                       ? QString()
                       : QStringLiteral("the editor shows %1").arg(QColor(image.pixel(middle)).name());
        }
        return {};
    };
    // With one: the window beneath shows through (dimming and the drop indicator darken it, and only it).
    const auto followsWith = [&]() -> QString {
        const QImage image = shown(screen);
        const auto dimmedAt = [&image](QPoint at) {
            const QRgb pixel = image.pixel(at);
            return qGray(pixel) > 60 && qGray(pixel) < 250 ? QString()
                                                           : QStringLiteral("dimmed to %1").arg(QColor(pixel).name());
        };
        switch (kind) {
        case Overlay::Sheet:
        case Overlay::Grid:
            if (!printAssist->mask().isEmpty())
                return QStringLiteral("the overlay is still cut");
            if (const QString lines = linesShow(image); !lines.isEmpty())
                return lines;
            return uncoveredOutside(image, printAssistControls(), true);
        case Overlay::Dimming:
            monitor->settle();
            if (!dimming->supported() || !dimming->maskShown())
                return QStringLiteral("dimming stays off");
            return dimmedAt(middle);
        case Overlay::PartitionStrip: {
            if (const QString strip = stripShown(image); !strip.isEmpty())
                return strip;
            const QRect dropArea = partition->getGlobalGeometry(screenIndex).toRect().translated(
                -screen->geometry().topLeft());
            if (const QString outside = uncoveredOutside(image, stripArea() + dropArea); !outside.isEmpty())
                return outside;
            return dimmedAt(inDropArea);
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
    QVERIFY(m_compositor.stop());
    QTRY_VERIFY2_WITH_TIMEOUT((seen = followsWithout()).isEmpty(), qPrintable(seen), 10000);
    QVERIFY(m_compositor.start(screen));
    QTRY_VERIFY2_WITH_TIMEOUT((seen = followsWith()).isEmpty(), qPrintable(seen), 10000);
}

QTEST_MAIN(TestCompositorStops)
#include "tst_compositorstops.moc"
