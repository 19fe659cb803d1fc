#include "HostWindow.h"

#include "HostKeyForwarder.h"
#include "HostSession.h"

#include <VxContext.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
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
    delete m_engine; // the widgets go before the monitor models they bind to
}

namespace {
const QUrl mainQml(QStringLiteral("qrc:/VistrelHost/qml/VistrelHost/Main.qml"));
}

void HostWindow::setUpEngine()
{
    if (m_engine)
        return;
    m_engine = new QQmlApplicationEngine(this);
    m_engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    m_engine->addImportPath(QStringLiteral("qrc:/VistrelHost/qml"));
    m_session->addImportPaths(m_engine);
    if (m_options.actAsMacos)
        actAsMacos();
}

void HostWindow::startLoading()
{
#ifndef VISTREL_HOST_LOADS_QML_IN_ONE_GO
    if (m_engine)
        return;
    setUpEngine();
    // Resolving the imports, loading their plug-ins and reading the compiled QML take longer
    // than building the monitor models; the engine keeps each compiled type, so the window's
    // own loading later finds them ready.
    QList<QUrl> urls{mainQml};
    urls += m_session->shownWidgets();
    for (const QUrl &url : std::as_const(urls))
        m_compiling.append(new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, m_engine));
#endif
}

void HostWindow::waitForCompiledComponents()
{
    const auto compiling = [this] {
        return std::any_of(m_compiling.cbegin(), m_compiling.cend(),
                           [](const QQmlComponent *component) { return component->isLoading(); });
    };
    // The type loader reports each finished component by an event to this thread.
    while (compiling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (QQmlComponent *component : std::as_const(m_compiling)) {
        if (component->isError())
            qWarning() << "[HostWindow]" << component->url() << "does not compile:" << component->errorString();
    }
}

bool HostWindow::load(QString *error)
{
    setUpEngine();
    waitForCompiledComponents();
    m_session->prepareEngine(m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("host"), m_session);
    m_engine->load(mainQml);
    qDeleteAll(m_compiling); // the window's loaders hold what they use
    m_compiling.clear();
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        *error = QStringLiteral("the main window did not load");
        return false;
    }
    VxContext::instance()->setWindow(m_window);
    new HostKeyForwarder(m_window, this);
    return true;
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

bool HostWindow::reportFirstFrameAndQuit(QString *error)
{
    m_session->waitForFirstSync();
    if (!waitForFrame()) {
        *error = QStringLiteral("no frame was rendered within %1 ms after the first sync").arg(frameTimeoutMs);
        return false;
    }
    QTextStream(stdout) << "first frame" << Qt::endl;
    return true;
}

bool HostWindow::waitForFrame()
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
    noFrame.start(frameTimeoutMs);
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
    QTimer quiet;      // no frame for this long: nothing moves any more
    QTimer settling;   // an endless animation: take what is there
    QTimer noFrame;    // a window that never renders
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
