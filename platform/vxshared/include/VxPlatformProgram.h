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
    /**
     * The identifier of the application at `url`; for one not in the table, the base name of an
     * existing application file (an executable or a desktop entry; on macOS a bundle). Empty for
     * anything else: a document, a folder, a path to nothing, an address that is no local file.
     */
    QString appId(const QUrl &url) const;
    /** The name the user sees; the identifier when unknown. */
    QString appDisplayName(const QString &appId) const;
    /** The bundle location; empty when unknown. */
    QUrl appUrl(const QString &appId) const;

    /** The installed applications (the application table), sorted by the name the user sees. */
    QStringList installedApplications() const;
    /** Whether the application `appId` is installed (in the application table). */
    bool isAppInstalled(const QString &appId) const;
    /** Whether the list of installed applications is complete; before that, isAppInstalled() may say no wrongly. */
    bool isAppListReady() const;

    /**
     * Asks the user to let the system follow the tabs of browser `browserId`; true when granted.
     * Simulated: granted unless setBrowserPermission() said otherwise.
     */
    bool grantBrowserPermission(const QString &browserId);
    /** Starts following the focused tab of browser `browserId`: its page changes arrive as activeBrowserPageChanged. */
    void listenActiveBrowserFocusTab(const QString &browserId);
    /** A browser tab: what the user sees in its title and its address. */
    struct BrowserTab
    {
        QString title;
        QUrl url;
    };
    /** The focused tab of the browser `application`; empty for null or a browser without tabs. */
    BrowserTab browserFocusTabInfo(NSRunningApplication *application) const;
    /** Whether browser `browserId`'s focused tab is followed. */
    bool isListeningBrowser(const QString &browserId) const;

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
     * Moves and resizes `application`'s front window to `geometry`, in global coordinates.
     * Belongs on the GUI thread (a call from elsewhere runs with a warning). A null application
     * is a warning and moves nothing.
     */
    void setApplicationGeometry(NSRunningApplication *application, const QRectF &geometry);

    // --- test hooks ---

    void registerApplication(const QString &appId, const QString &displayName, const QUrl &url);
    /** Forgets the applications and launches, and the browsers' tabs, answers and listening; the list is ready. */
    void clearApplications();
    /** Marks the installed-application list ready or not (VxPlatformNotifications::initializeAppList announces it). */
    void setAppListReady(bool ready);
    /** The answer grantBrowserPermission() gives for `browserId`. */
    void setBrowserPermission(const QString &browserId, bool granted);
    /** Sets the focused tab of browser `browserId` without announcing it. */
    void setBrowserFocusTab(const QString &browserId, const QUrl &url, const QString &title);
    /** Every listenActiveBrowserFocusTab() so far, oldest first. */
    QStringList listenedBrowsers() const;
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
    bool m_appListReady = true;
    QHash<QString, bool> m_browserPermissions;
    QHash<QString, BrowserTab> m_browserTabs;
    QStringList m_listenedBrowsers;
    bool m_realLaunching = false;
    QList<ApplicationGeometry> m_applicationGeometries;
    std::function<void(NSRunningApplication *, const QRectF &)> m_applicationGeometryHook;
};
