#pragma once

#include "VxSharedExport.h"

#include <QHash>
#include <QMutex>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <optional>

class NSRunningApplication;

/**
 * Installed applications: identifiers, display names and bundle locations, and
 * launching programs. Applications come from a table (registerApplication); launching
 * never goes through a shell: a program and its argument list.
 */
class VXSHARED_EXPORT VxPlatformProgram : public QObject
{
    Q_OBJECT

public:
    static VxPlatformProgram *instance();

    /** The identifier of a running application; "" for null. */
    QString appId(NSRunningApplication *application) const;
    /** The identifier of the application at `url`; the bundle's base name when it is not in the table. */
    QString appId(const QUrl &url) const;
    /** The name the user sees; the identifier when unknown. */
    QString appDisplayName(const QString &appId) const;
    /** The bundle location; empty when unknown. */
    QUrl appUrl(const QString &appId) const;

    /**
     * Starts `program` with `arguments`, without a shell. While launching is simulated
     * (the default) it is only recorded. Returns whether it started.
     */
    bool launch(const QString &program, const QStringList &arguments = {});

    /**
     * Opens the application at the local path `path` (a bundle folder or a program file).
     * Returns whether it started: while launching is simulated, the answer the test set
     * (true by default); with real launching, only an existing local file starts, without a
     * shell. Every request is recorded. Any thread.
     */
    bool openApplication(const QString &path);

    /**
     * True once the platform's list of installed applications is ready, so appUrl() answers;
     * VxPlatformNotifications::appListInitialized() follows when it becomes ready.
     */
    std::atomic<bool> applicationListReady{true};

    /**
     * Moves and resizes `application`'s front window to `geometry`, in global coordinates.
     * Belongs on the GUI thread (a call from elsewhere runs with a warning). A null application
     * is a warning and moves nothing.
     */
    void setApplicationGeometry(NSRunningApplication *application, const QRectF &geometry);

    // --- test hooks ---

    void registerApplication(const QString &appId, const QString &displayName, const QUrl &url);
    void clearApplications();
    /** Every launch request as "program arg1 arg2", oldest first. */
    QStringList launches() const;
    /** Every openApplication() path, oldest first. */
    QStringList openedApplications() const;
    /** What a simulated openApplication() answers from now on; empty: success. */
    void setOpenApplicationAnswer(std::optional<bool> answer);
    /** Starts real processes (false: record only). */
    void setRealLaunching(bool real);

    /** A window geometry an application was given, as setApplicationGeometry() recorded it. */
    struct ApplicationGeometry
    {
        QString appId;
        QRectF geometry;
    };
    /** Every setApplicationGeometry() so far, oldest first. */
    QList<ApplicationGeometry> applicationGeometries() const;
    void clearApplicationGeometries();
    /** Called on the calling thread for every setApplicationGeometry(): the host moves its sample window. */
    void setApplicationGeometryHook(std::function<void(NSRunningApplication *, const QRectF &)> hook);

private:
    explicit VxPlatformProgram(QObject *parent = nullptr);

    struct Application
    {
        QString displayName;
        QUrl url;
    };
    mutable QMutex m_mutex;
    QHash<QString, Application> m_applications;
    QStringList m_launches;
    QStringList m_openedApplications;
    std::optional<bool> m_openApplicationAnswer;
    bool m_realLaunching = false;
    QList<ApplicationGeometry> m_applicationGeometries;
    std::function<void(NSRunningApplication *, const QRectF &)> m_applicationGeometryHook;
};
