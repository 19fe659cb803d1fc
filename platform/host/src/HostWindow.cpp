#include "HostWindow.h"

#include "HostSession.h"

#include <VxContext.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtDebug>

HostWindow::HostWindow(HostSession *session, const HostOptions &options, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_options(options)
    , m_engine(new QQmlApplicationEngine(this))
{
}

HostWindow::~HostWindow()
{
    delete m_engine; // the widgets go before the monitor models they bind to
}

bool HostWindow::load(QString *error)
{
    m_engine->addImportPath(QStringLiteral(VISTREL_QML_IMPORT_DIR));
    m_engine->addImportPath(QStringLiteral("qrc:/VistrelHost/qml"));
    if (m_options.actAsMacos)
        actAsMacos();
    m_session->prepareEngine(m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("host"), m_session);
    m_engine->load(QUrl(QStringLiteral("qrc:/VistrelHost/qml/VistrelHost/Main.qml")));
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        *error = QStringLiteral("the main window did not load");
        return false;
    }
    VxContext::instance()->setWindow(m_window);
    return true;
}

void HostWindow::actAsMacos()
{
    // "+osx" file variants load in place of the plain files. Qt.platform.os is fixed when Qt
    // is built, so package QML asks VxContext.platformOs, which answers "osx" from now on.
    m_engine->setExtraFileSelectors({QStringLiteral("osx")});
}

bool HostWindow::screenshotAndQuit(const QString &path)
{
    m_session->waitForFirstSync();
    // Let bindings settle on what the first sync delivered and render a few frames.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage image = m_window->grabWindow();
    if (image.isNull() || !image.save(path, "PNG")) {
        qWarning() << "[HostWindow] no image for" << path;
        return false;
    }
    return true;
}
