#pragma once

#include "NSRunningApplication.h"
#include "VxSharedExport.h"

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointF>

#include <memory>

/**
 * System-wide notifications: the front application, key presses (with the key as it is
 * without Shift, so Shift+1 arrives as Qt::Key_1), the built-in display brightness and
 * screen geometry. One object per process; signals are emitted on the thread of the
 * call that caused them (the GUI thread in the host).
 */
class QGuiApplication;
class QScreen;
class VxCompositorWatch;

class VXSHARED_EXPORT VxPlatformNotifications : public QObject
{
    Q_OBJECT

public:
    /** The system settings panels the platform can be asked to open. */
    enum class SettingsPanel {
        Display,        ///< displays: resolution, scaling, HDR
        Sound,          ///< sound outputs
        FullDiskAccess, ///< privacy: Full Disk Access
    };
    Q_ENUM(SettingsPanel)

    static VxPlatformNotifications *instance();
    ~VxPlatformNotifications() override;

    /** The application that is in front now; null before the first change. */
    NSRunningApplication *activeApplication() const { return m_activeApplication.get(); }

    // --- test hooks ---

    /** Brings an application to the front and emits activeAppChanged. */
    void activateApplication(const QString &bundleIdentifier, const QString &name = {}, const QUrl &url = {});
    /**
     * Shows `url` titled `title` in the focused tab of browser `browserId`. When that browser is
     * in front and its tab is followed (VxPlatformProgram::listenActiveBrowserFocusTab),
     * activeBrowserPageChanged follows.
     */
    void showBrowserPage(const QString &browserId, const QUrl &url, const QString &title);
    /** The installed-application list became complete: marks it ready and emits appListInitialized. */
    void initializeAppList();
    /** Reports a key press; a shifted symbol is turned into its unshifted key first. */
    void pressKey(QKeyCombination combination, bool autoRepeat = false);
    /** The key on a US layout that gives `key` with Shift ("!" gives "1"); `key` itself for other keys. */
    static Qt::Key unshiftedKey(Qt::Key key);
    /**
     * Plays the user dragging `application`'s window by its title bar: activeAppDragged at each
     * point of `path` (global coordinates), then activeAppReleased at the last one. Nothing for
     * an empty path or a null application.
     */
    void playDrag(NSRunningApplication *application, const QList<QPointF> &path);
    /**
     * Reports that the screens changed (a display's mode, scaling, HiDPI or rotation, or a screen
     * came, went, moved or resized): screenGeometryChanged follows once on the GUI queue, however
     * many reports a burst brings, and never inside the call that reported it. Any thread.
     */
    void reportScreenGeometryChange();
    /**
     * Reports that the desktop may show translucent windows differently now (a compositing
     * manager started or stopped): translucentWindowsChanged follows once on the GUI queue, as
     * screenGeometryChanged does. The X11 platform reports it by itself. Any thread.
     */
    void reportTranslucentWindowsChange();

Q_SIGNALS:
    /** Another application came to the front; the pointer is valid until the next change. */
    void activeAppChanged(NSRunningApplication *application);
    /** The followed browser `application`, in front, shows `url` titled `title` in its focused tab. */
    void activeBrowserPageChanged(NSRunningApplication *application, const QUrl &url, const QString &title);
    /** The list of installed applications is complete (VxPlatformProgram::isAppListReady). */
    void appListInitialized();
    /** A key was pressed anywhere in the system. */
    void activeKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat);
    /** A built-in display's brightness changed. */
    void systemBrightnessChanged();
    /**
     * A screen was added, removed, moved or resized, or a display's mode, scaling, HiDPI or
     * rotation changed: once per burst, on the GUI thread, after the call that caused it returned.
     */
    void screenGeometryChanged();
    /**
     * A compositing manager may have started or stopped: VxPlatform::canShowTranslucentWindow
     * may answer otherwise now. Once per burst, on the GUI thread.
     */
    void translucentWindowsChanged();
    /**
     * The user drags `application`'s window; `globalPosition` is the pointer in global
     * coordinates. The application is the platform's handle, valid while the drag lasts.
     */
    void activeAppDragged(NSRunningApplication *application, const QPointF &globalPosition);
    /** The user let go of the window dragged before, at `globalPosition` (global coordinates). */
    void activeAppReleased(NSRunningApplication *application, const QPointF &globalPosition);
    /** HDR was switched on or off for the display `displayId` (VxPlatform::idOf), by anyone. */
    void hdrChanged(const QString &displayId);
    /**
     * The system was asked to open one of its settings panels. The simulated system opens
     * nothing, so the host says what would have opened.
     */
    void systemSettingsOpened(VxPlatformNotifications::SettingsPanel panel);

private:
    explicit VxPlatformNotifications(QObject *parent = nullptr);
    void followScreens();
    /** Follows the screens and the compositing manager; GUI thread. */
    void followScreensHere(QGuiApplication *app);
    void followScreen(QScreen *screen);
    std::unique_ptr<NSRunningApplication> m_activeApplication;
    // Follows the X11 compositing manager; null on other window systems.
    std::unique_ptr<VxCompositorWatch> m_compositorWatch;
};
