#include "HostWindow.h"

#include "HostIncubationController.h"
#include "HostKeyForwarder.h"
#include "HostSession.h"

#include <VxContext.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

HostWindow::HostWindow(HostSession *session, const HostOptions &options, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_options(options)
{
}

HostWindow::~HostWindow()
{
    if (!m_engine)
        return;
    // Compiles still under way when the host quits are dropped quietly: left to the engine's
    // shutdown, each would end as an error ("Interrupted by shutdown") and be reported as a fault.
    m_compiling.clear();
    qDeleteAll(m_engine->findChildren<QQmlComponent *>(QString(), Qt::FindDirectChildrenOnly));
    delete m_engine; // the widgets go before the monitor models they bind to
}

namespace {
const QUrl mainQml(QStringLiteral("qrc:/VistrelHost/qml/VistrelHost/Main.qml"));
const QUrl windowContentQml(QStringLiteral("qrc:/VistrelHost/qml/VistrelHost/WindowContent.qml"));
const QUrl sharedModulesQml(QStringLiteral("qrc:/VistrelHost/qml/VistrelHost/SharedModules.qml"));
} // namespace

void HostWindow::setUpEngine()
{
    if (m_engine)
        return;
    m_engine = new QQmlApplicationEngine(this);
    m_engine->setIncubationController(new HostIncubationController(m_engine));
    m_engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    m_engine->addImportPath(QStringLiteral("qrc:/VistrelHost/qml"));
    if (m_options.actAsMacos)
        actAsMacos();
}

QList<QQmlComponent *> HostWindow::compileInBackground(const QList<QUrl> &urls)
{
    // Resolving the imports, loading their plug-ins and reading the compiled QML overlap the
    // first frame and the monitors' attaching; the engine keeps each compiled type, so the
    // window and its tiles later find them ready.
    QList<QQmlComponent *> started;
    for (const QUrl &url : urls)
        started.append(new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, m_engine));
    m_compiling += started;
    return started;
}

void HostWindow::waitWhileLoading(const QList<QQmlComponent *> &components)
{
    const auto loading = [&components] {
        return std::any_of(components.cbegin(), components.cend(),
                           [](const QQmlComponent *component) { return component->isLoading(); });
    };
    QEventLoop loop;
    for (QQmlComponent *component : components)
        connect(component, &QQmlComponent::statusChanged, &loop, &QEventLoop::quit);
    while (loading())
        loop.exec();
}

void HostWindow::waitForSharedModules()
{
    // The loader thread has this thread initialise every QML plug-in it loads and waits
    // meanwhile: here this thread answers at once, where loading the packages or attaching a
    // monitor would keep it waiting. What is left to compile afterwards loads no more plug-ins.
    waitWhileLoading(m_sharedModules);
    m_sharedModules.clear();
}

void HostWindow::compileOtherMonitorsQml()
{
    // Each is let go once compiled: the engine keeps the compiled type for the tiles that use it.
    for (const QUrl &url : m_session->qmlOfOtherMonitors()) {
        auto *component = new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, m_engine);
        const auto releaseWhenCompiled = [component] {
            if (component->isLoading())
                return;
            if (component->isError())
                qWarning() << "[HostWindow]" << component->url() << "does not compile:" << component->errorString();
            component->deleteLater();
        };
        connect(component, &QQmlComponent::statusChanged, component, releaseWhenCompiled);
        releaseWhenCompiled();
    }
}

void HostWindow::releaseCompiledComponents()
{
    for (QQmlComponent *component : std::as_const(m_compiling)) {
        if (component->isError())
            qWarning() << "[HostWindow]" << component->url() << "does not compile:" << component->errorString();
    }
    qDeleteAll(m_compiling); // the window and its tiles hold what they use
    m_compiling.clear();
}

bool HostWindow::load(QString *error)
{
    // The host's own texts must be translated from their first evaluation: installed later, a
    // translation would re-evaluate every binding. Before the engine exists, so that the
    // language change reaches no QML thread yet.
    m_session->installHostTranslator();
    setUpEngine();
    m_engine->rootContext()->setContextProperty(QStringLiteral("host"), m_session);
    // The tiles load between frames (the QML tests load them in one go).
    m_engine->rootContext()->setContextProperty(QStringLiteral("loadsInBackground"), true);
    m_engine->load(mainQml);
    if (!m_options.actAsMacos)
        dropFileSelector();
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        *error = QStringLiteral("the main window did not load");
        return false;
    }
    VxContext::instance()->setWindow(m_window);
    new HostKeyForwarder(m_window, this);
    // The controls and the QML modules the packages' widgets are made of load on the loader
    // thread while the first frame renders and the packages load.
    m_sharedModules = compileInBackground({windowContentQml, sharedModulesQml});
    QQmlProperty(m_window, QStringLiteral("tilesLoaded")).connectNotifySignal(this, SLOT(onTilesLoadedChanged()));
    // The window shows itself before the packages load and the monitors attach, as a desktop
    // application shows its frame at once and fills it as the monitors report. A window that is
    // not exposed (started minimised, on another workspace) draws nothing until it is: only the
    // runs that measure the start or take a picture wait for the frame; the others go on, and
    // the frame comes when the event loop next turns.
    if (!m_options.firstFrame && m_options.screenshotPath.isEmpty()) {
        m_window->update();
        return true;
    }
    if (!waitForFrame(frameTimeoutMs)) {
        *error = QStringLiteral("the window rendered no frame within %1 ms").arg(frameTimeoutMs);
        return false;
    }
    if (m_options.firstFrame)
        QTextStream(stdout) << "first frame" << Qt::endl;
    // Nothing has changed the window since that frame: the grab renders the same scene.
    const QString &imagePath = m_options.firstFrameImagePath;
    if (!imagePath.isEmpty() && !m_window->grabWindow().save(imagePath, "PNG")) {
        *error = QStringLiteral("could not write ") + imagePath;
        return false;
    }
    return true;
}

void HostWindow::loadControls()
{
    m_session->addImportPaths(m_engine);
    // Before any text of the controls or the widgets exists: installed later, a translation
    // would re-evaluate every binding.
    m_session->installTranslators();
    QMetaObject::invokeMethod(m_window, "loadControls");
    // Only the tiles of the monitor the window shows first: the loader thread works through its
    // queue in order, and the other monitors' tiles would come before them.
    compileInBackground(m_session->qmlOfFirstMonitor());
}

void HostWindow::showMonitors()
{
    m_session->addImportPaths(m_engine); // a package loaded as its monitor attached
    m_session->prepareEngine(m_engine);
    m_session->setCurrentIndex(0);
}

void HostWindow::dropFileSelector()
{
    // The application engine sets up its file selector with the first file it loads. Only the
    // macOS variants ("+osx") are chosen by selector; without them every URL the engine resolves,
    // each import, component and image, would still be looked up for selector folders.
    const QList<QQmlAbstractUrlInterceptor *> interceptors = m_engine->urlInterceptors();
    for (QQmlAbstractUrlInterceptor *interceptor : interceptors)
        m_engine->removeUrlInterceptor(interceptor);
}

void HostWindow::actAsMacos()
{
    // "+osx" file variants load in place of the plain files. Qt.platform.os is fixed when Qt
    // is built, so package QML asks VxContext.platformOs, which answers "osx" from now on.
    m_engine->setExtraFileSelectors({QStringLiteral("osx")});
}

bool HostWindow::screenshotAndQuit(const QString &path, QString *error)
{
    m_session->waitForFirstSync();
    if (!waitForTiles(frameTimeoutMs)) {
        *error = QStringLiteral("the tiles did not load within %1 ms").arg(frameTimeoutMs);
        return false;
    }
    if (!waitForSettledFrame()) {
        *error = QStringLiteral("no frame was rendered within %1 ms after the first sync").arg(frameTimeoutMs);
        return false;
    }
    const QImage image = m_window->grabWindow();
    if (image.isNull() || !image.save(path, "PNG")) {
        *error = QStringLiteral("could not write ") + path;
        return false;
    }
    return true;
}

bool HostWindow::openPageOfTile(const QString &widgetFileName, QString *error)
{
    // The page shows the values of the first sync, as it does for a user who clicks a filled tile.
    m_session->waitForFirstSync();
    if (!waitForTiles(frameTimeoutMs)) {
        *error = QStringLiteral("the tiles did not load within %1 ms").arg(frameTimeoutMs);
        return false;
    }
    QObject *widget = widgetOfTile(widgetFileName);
    if (!widget) {
        *error = QStringLiteral("the current monitor shows no tile %1").arg(widgetFileName);
        return false;
    }
    if (!widget->property("page").value<QObject *>()) {
        *error = QStringLiteral("the tile %1 has no page").arg(widgetFileName);
        return false;
    }
    // openPage(component) with no component opens the tile's own page, as the tile's click does.
    if (!QMetaObject::invokeMethod(widget, "openPage", Q_ARG(QVariant, QVariant()))) {
        *error = QStringLiteral("the tile %1 cannot open its page").arg(widgetFileName);
        return false;
    }
    return true;
}

QObject *HostWindow::widgetOfTile(const QString &widgetFileName) const
{
    const QString tileName = QStringLiteral("tile:") + widgetFileName;
    QList<QQuickItem *> items{m_window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (item->objectName() == tileName)
            return item->property("item").value<QObject *>();
        items += item->childItems();
    }
    return nullptr;
}

bool HostWindow::reportTilesShown(QString *error)
{
    if (!waitForTiles(frameTimeoutMs)) {
        *error = QStringLiteral("the tiles did not load within %1 ms").arg(frameTimeoutMs);
        return false;
    }
    m_session->waitForFirstSync();
    if (!waitForFrame(frameTimeoutMs)) {
        *error = QStringLiteral("no frame was rendered within %1 ms after the first sync").arg(frameTimeoutMs);
        return false;
    }
    QTextStream(stdout) << "all tiles shown" << Qt::endl;
    return true;
}

void HostWindow::showOtherMonitors()
{
    // The window shows the first monitor's tiles before the others attach: their tiles are seen
    // only after a switch, and attaching them first would hold back the frame the user waits
    // for. A window that builds or renders nothing for too long (hidden, or far too slow) does
    // not keep them waiting.
    if (waitForTiles(otherMonitorsWaitMs) && m_window->isExposed())
        waitForFrame(otherMonitorsWaitMs);
    m_session->attachOtherMonitors();
    m_session->addImportPaths(m_engine); // their packages loaded as they attached
    // A switch to another monitor then finds its tiles compiled; its PackageStrings, made next,
    // come first on the loader thread.
    compileOtherMonitorsQml();
    m_session->prepareEngine(m_engine);
}

bool HostWindow::tilesLoaded() const
{
    return m_window && m_window->property("tilesLoaded").toBool();
}

void HostWindow::onTilesLoadedChanged()
{
    if (tilesLoaded())
        releaseCompiledComponents();
}

bool HostWindow::waitForTiles(int timeoutMs)
{
    if (tilesLoaded())
        return true;
    // The window builds its tiles between frames; the event loop sleeps in between.
    QEventLoop loop;
    QTimer notLoaded;
    notLoaded.setSingleShot(true);
    connect(&notLoaded, &QTimer::timeout, &loop, &QEventLoop::quit);
    QQmlProperty(m_window, QStringLiteral("tilesLoaded")).connectNotifySignal(&loop, SLOT(quit()));
    notLoaded.start(timeoutMs);
    while (!tilesLoaded() && notLoaded.isActive())
        loop.exec();
    return tilesLoaded();
}

bool HostWindow::waitForFrame(int timeoutMs)
{
    QEventLoop loop;
    bool rendered = false;
    QTimer noFrame;
    noFrame.setSingleShot(true);
    connect(&noFrame, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
        rendered = true;
        loop.quit();
    });
    noFrame.start(timeoutMs);
    m_window->update();
    loop.exec();
    return rendered;
}

bool HostWindow::waitForSettledFrame()
{
    // The first frame after the sync has the values the sync delivered, but widgets glide to
    // them (slider handles, switches): the window renders frame after frame while they move and
    // stops once they are done. The event loop sleeps in between; no fixed delay.
    QEventLoop loop;
    bool rendered = false;
    QTimer quiet;    // no frame for this long: nothing moves any more
    QTimer settling; // an endless animation: take what is there
    QTimer noFrame;  // a window that never renders
    for (QTimer *timer : {&quiet, &settling, &noFrame}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    }
    connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!rendered) {
            rendered = true;
            noFrame.stop();
            settling.start(settleLimitMs);
        }
        quiet.start(quietMs);
    });
    noFrame.start(frameTimeoutMs);
    m_window->update();
    loop.exec();
    return rendered;
}

#include "moc_HostWindow.cpp"
