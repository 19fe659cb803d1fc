// Print assist's "other screen" button operated on a virtual X server with two X screens, which
// the window system does not join into one desktop (a window moved there is made anew): the
// Ludra widget in the main window, its monitor and a second one on the first X screen, a third
// monitor on the second. Each click takes the overlay to the other X screen, where it shows and
// the screen it left shows it no more, with a compositing manager on both screens and without
// one. Read from the screens themselves; run under xvfb with xcb.

#include <CompositorProcess.h>
#include <QmlTestFixture.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int printAssistPerInch = 9;
constexpr int printAssistA4Horizontal = 2;

bool isLine(QRgb pixel)
{
    // The default line colour, opaque cyan.
    return qRed(pixel) < 48 && qGreen(pixel) > 180 && qBlue(pixel) > 180;
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

/** How many pixels of `screen` show a line, and how many show black. */
QPair<int, int> linesAndBlack(QScreen *screen)
{
    const QImage image = screen->grabWindow(0).toImage();
    int lines = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            lines += isLine(pixel) ? 1 : 0;
            black += isBlack(pixel) ? 1 : 0;
        }
    }
    return {lines, black};
}

} // namespace

class TestPrintAssistXScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void otherScreenButtonMovesTheOverlay_data();
    void otherScreenButtonMovesTheOverlay();

private:
    /** "" when the overlay shows on `screen` (and the other screen shows none of it); else what the screens show. */
    QString shownOn(QScreen *screen, QObject *printAssist) const;
    /** Clicks the overlay's "other screen" button, as the user does. */
    void clickOtherScreen(QQuickWindow *overlay);

    QTemporaryDir m_settings;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QmlTestFixture> m_fixture;
    // One white window over each screen, so that what the overlay leaves alone reads white.
    QList<std::shared_ptr<QQuickWindow>> m_backdrops;
    CompositorProcess m_compositors[2];
};

void TestPrintAssistXScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::screens().size() != 2)
        QSKIP("needs a virtual X server with two X screens (xvfb with QT_QPA_PLATFORM=xcb)");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // As the host does: every window has an alpha channel, which a compositing manager honours.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QVERIFY(m_settings.isValid());
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture = QmlTestFixture::startWithPackages(m_settings.path(), m_engine.get());
    QVERIFY2(m_fixture, qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    for (QScreen *screen : QGuiApplication::screens()) {
        auto backdrop = std::make_shared<QQuickWindow>();
        backdrop->setScreen(screen);
        backdrop->setFlags(Qt::FramelessWindowHint);
        backdrop->setColor(Qt::white);
        backdrop->setGeometry(screen->geometry());
        backdrop->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop.get()));
        m_backdrops.append(backdrop);
    }
}

void TestPrintAssistXScreens::cleanup()
{
    m_fixture->reset();
    for (CompositorProcess &compositor : m_compositors)
        QVERIFY(compositor.stop());
}

void TestPrintAssistXScreens::cleanupTestCase()
{
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
    m_backdrops.clear();
}

QString TestPrintAssistXScreens::shownOn(QScreen *screen, QObject *printAssist) const
{
    const auto *overlay = qvariant_cast<QQuickWindow *>(printAssist->property("view"));
    if (printAssist->property("targetScreen").value<QScreen *>() != screen || overlay->screen() != screen)
        return QStringLiteral("the overlay is not on that screen");
    if (!overlay->isExposed())
        return QStringLiteral("the overlay does not show");
    QStringList seen;
    for (QScreen *each : QGuiApplication::screens()) {
        const auto [lines, black] = linesAndBlack(each);
        // The main window's texts and the dark size badge are black; a screen blacked out is.
        if ((each == screen) != (lines > 100) || black > each->size().width() * each->size().height() / 100)
            seen << QStringLiteral("screen %1 shows %2 line and %3 black pixels")
                        .arg(QGuiApplication::screens().indexOf(each))
                        .arg(lines)
                        .arg(black);
    }
    return seen.join(QStringLiteral("; "));
}

void TestPrintAssistXScreens::clickOtherScreen(QQuickWindow *overlay)
{
    QQuickWindow *controls = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->transientParent() == overlay)
            controls = qobject_cast<QQuickWindow *>(window);
    }
    QVERIFY(controls);
    QQuickItem *button = nullptr;
    for (QQuickItem *item : controls->contentItem()->childItems()) {
        if (item->objectName() == QLatin1String("switchButton"))
            button = item;
    }
    QVERIFY(button);
    QVERIFY(button->isVisible() && button->isEnabled());
    QTRY_VERIFY(controls->isExposed());
    QTest::mouseClick(controls, Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
}

void TestPrintAssistXScreens::otherScreenButtonMovesTheOverlay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("compositing");
    QTest::newRow("grid, with compositing managers") << printAssistPerInch << true;
    QTest::newRow("grid, without") << printAssistPerInch << false;
    QTest::newRow("A4 on its side, with compositing managers") << printAssistA4Horizontal << true;
    QTest::newRow("A4 on its side, without") << printAssistA4Horizontal << false;
}

void TestPrintAssistXScreens::otherScreenButtonMovesTheOverlay()
{
    QFETCH(int, type);
    QFETCH(bool, compositing);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (compositing) {
        if (CompositorProcess::program().isEmpty())
            QSKIP("needs xcompmgr (tools/install-deps.sh installs it)");
        for (int i = 0; i < screens.size(); ++i)
            QVERIFY(m_compositors[i].start(screens.at(i)));
    }
    QObject *own = m_fixture->attachMonitorOnScreen(QStringLiteral("LudraPackage"), QStringLiteral("LD27Q1"), 0);
    QVERIFY(own);
    QVERIFY(m_fixture->attachMonitorOnScreen(QStringLiteral("LudraPackage"), QStringLiteral("LD25Q1"), 0));
    QVERIFY(m_fixture->attachMonitorOnScreen(QStringLiteral("LudraPackage"), QStringLiteral("LD25Q1"), 1));
    auto *printAssist = own->property("printAssist").value<QObject *>();
    QVERIFY(printAssist);
    QVERIFY(printAssist->setProperty("type", type));
    QVERIFY(printAssist->setProperty("state", true));
    m_fixture->drain();
    QVERIFY(m_fixture->create(m_fixture->packageUrl(QStringLiteral("LudraPackage"),
                                                    QStringLiteral("Widgets/VxPrintAssistWidget.qml")),
                              own));
    m_fixture->drain();
    auto *overlay = qvariant_cast<QQuickWindow *>(printAssist->property("view"));
    QVERIFY(overlay);
    if (overlay->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("needs the OpenGL scene graph (xvfb with QT_QPA_PLATFORM=xcb)");

    QString seen;
    QTRY_VERIFY2_WITH_TIMEOUT((seen = shownOn(screens.at(0), printAssist)).isEmpty(), qPrintable(seen), 10000);
    // To the second screen, past the second monitor of the first, and back.
    for (QScreen *next : {screens.at(1), screens.at(0)}) {
        clickOtherScreen(overlay);
        if (QTest::currentTestFailed())
            return;
        m_fixture->drain();
        QTRY_VERIFY2_WITH_TIMEOUT((seen = shownOn(next, printAssist)).isEmpty(), qPrintable(seen), 10000);
    }
}

QTEST_MAIN(TestPrintAssistXScreens)
#include "tst_printassistxscreens.moc"
