/*
 * Lets tests play the user's part with other applications: installing and activating them,
 * answering the chooser window, dragging their windows. The state lives in the process-wide
 * platform singletons, so it carries over between tests until reset() clears the applications and
 * their geometries. activate(), a successful answerChooser() and playDrag() end with drain(); the
 * other calls return straight after the platform call.
 */
#include "QmlTestApplications.h"

#include <NSRunningApplication.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>

#include <QGuiApplication>
#include <QPointF>
#include <QWindow>
#include <QtDebug>

#include <algorithm>

namespace {
// A window made from the host's chooser file (its QML type derives from the file's name).
bool isApplicationChooser(const QObject *window)
{
    // QML adds a suffix to the class name it generates, hence the prefix test. The walk up the
    // base classes also finds a chooser whose instance got a meta-object of its own.
    for (const QMetaObject *meta = window->metaObject(); meta; meta = meta->superClass()) {
        if (QByteArray(meta->className()).startsWith("VxPopupSelectApplication"))
            return true;
    }
    return false;
}
} // namespace

void QmlTestApplications::install(const QString &appId, const QString &displayName, const QUrl &url)
{
    VxPlatformProgram::instance()->registerApplication(appId, displayName, url);
}

void QmlTestApplications::activate(const QString &appId, const QString &name, const QUrl &url)
{
    VxPlatformNotifications::instance()->activateApplication(appId, name, url);
    drain();
}

void QmlTestApplications::setBrowserPermission(const QString &browserId, bool granted)
{
    VxPlatformProgram::instance()->setBrowserPermission(browserId, granted);
}

bool QmlTestApplications::answerChooser(const QUrl &fileUrl)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto chooser = std::find_if(windows.cbegin(), windows.cend(), [](const QWindow *window) {
        // Hidden windows stay in the list of top-level windows, so a chooser closed earlier must
        // not match.
        return window->isVisible() && isApplicationChooser(window);
    });
    if (chooser == windows.cend()) {
        qWarning() << "[QmlTestFixture] no application chooser is open";
        return false;
    }
    QWindow *window = *chooser;
    // Answered: its closing is no cancel.
    window->setProperty("_answered", true);
    // Both are called by name because the type is defined in QML. The choice is delivered before
    // the window closes.
    QMetaObject::invokeMethod(window, "fileSelected", Q_ARG(QUrl, fileUrl));
    QMetaObject::invokeMethod(window, "closeWindow");
    drain();
    return true;
}

QStringList QmlTestApplications::opened() const
{
    return VxPlatformProgram::instance()->openedApplications();
}

void QmlTestApplications::playDrag(const QString &appId, const QVariantList &points)
{
    QList<QPointF> path;
    // A value that does not convert to a point becomes (0, 0).
    for (const QVariant &point : points)
        path.append(point.toPointF());
    NSRunningApplication application(appId, appId, QUrl());
    VxPlatformNotifications::instance()->playDrag(&application, path);
    drain();
}

QVariantList QmlTestApplications::geometries() const
{
    QVariantList list;
    for (const VxPlatformProgram::ApplicationGeometry &entry : VxPlatformProgram::instance()->applicationGeometries())
        list.append(QVariantMap{{QStringLiteral("appId"), entry.appId}, {QStringLiteral("geometry"), entry.geometry}});
    return list;
}

void QmlTestApplications::reset()
{
    VxPlatformProgram::instance()->clearApplications();
    VxPlatformProgram::instance()->clearApplicationGeometries();
}

#include "moc_QmlTestApplications.cpp"
