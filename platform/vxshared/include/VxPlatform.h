#pragma once

#include "VxFrontApplication.h"
#include "VxDisplayState.h"
#include "VxSharedExport.h"

#include <MonitorInfo.h>

#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <optional>

class QScreen;
class QThread;
class QWindow;
class VxResolutionInfo;

/**
 * The operating system's display services, simulated: built-in display brightness,
 * ICC profiles, overlay window flags, layers and spaces, Full Disk Access, synthetic
 * copy and paste, HDR and the display settings.
 *
 * Every call is recorded (calls()) and the state is what tests set through the
 * "test hooks". Per-monitor calls take the monitor's MonitorInfo; a null one is a
 * warning and a failure. All calls are thread-safe.
 *
 * Display setters and window calls belong on the GUI thread: one made elsewhere still runs,
 * with a warning that says so (the test fixtures fail on it). Reads may come from any thread.
 * The display calls never touch a real display: each monitor's display state starts from its
 * screen and changes only through the setters and the test hooks.
 */
class VXSHARED_EXPORT VxPlatform : public QObject
{
    Q_OBJECT

public:
    /** The synthetic keystrokes the platform can send to the front application. */
    enum class Keystroke {
        Copy,
        Paste
    };

    /** Which density setResolution() may switch to for the requested size. */
    enum HidpiMatchMode {
        HidpiMatchCurrent = 0,       ///< only the density in force now
        HidpiMatchPreferCurrent = 1, ///< the density in force when the size has it, else the other one
        HidpiMatchStandard = 2,      ///< only a standard-density mode
        HidpiMatchHiDPI = 3,         ///< only a HiDPI mode
    };
    Q_ENUM(HidpiMatchMode)

    static VxPlatform *instance();

    // --- built-in display brightness (0..1) ---

    /** The display's brightness, 0 to 1; 0 for an unknown display. */
    double getMonitorBrightness(const QSharedPointer<MonitorInfo> &info);
    /** Sets the brightness, clamped to 0..1; false when refused. */
    bool setMonitorBrightness(const QSharedPointer<MonitorInfo> &info, double value);
    /** Asks for systemBrightnessChanged notifications about this display. */
    void registerBrightnessChangeNotifications(const QSharedPointer<MonitorInfo> &info);
    bool isBrightnessChangeRegistered(const QSharedPointer<MonitorInfo> &info) const;

    // --- display modes, scaling, HiDPI and rotation ---

    /**
     * The display modes the monitor offers, sizes as the desktop sees them (swapped while the
     * display is rotated by 90 or 270 degrees). New objects without a parent: the caller owns
     * them. Empty for an unknown monitor.
     */
    QList<VxResolutionInfo *> availableMonitorResolutionInfo(const QSharedPointer<MonitorInfo> &info);
    /** The desktop size now (swapped while rotated sideways); empty for an unknown monitor. */
    QSize getMonitorResolution(const QSharedPointer<MonitorInfo> &info);
    /**
     * Switches to the mode of desktop size `size` at `refreshRate` Hz. With `nearestRefreshRate`
     * true a mode of that size at the nearest rate stands in when none has exactly that rate;
     * false takes only an exact rate. `match` says which density may be taken (callers pass
     * HidpiMatchPreferCurrent). True when the display now runs that mode (also when it already
     * did); false with a warning, nothing changed, for an unknown monitor, an empty size, a size
     * without a matching mode or a failing display. `match` is a HidpiMatchMode value, taken as a
     * number so that an unknown one is refused rather than formed into an invalid enumeration.
     */
    bool setResolution(const QSharedPointer<MonitorInfo> &info, const QSize &size, int refreshRate,
                       bool nearestRefreshRate, int match);
    /** The scaling percentages offered, ascending; empty for an unknown monitor. */
    QList<int> availableMonitorDpiScalings(const QSharedPointer<MonitorInfo> &info);
    /** The scaling in force, percent; 100 for an unknown monitor. */
    int getMonitorDpiScaling(const QSharedPointer<MonitorInfo> &info);
    /** Sets the scaling; true when it is now `percent`; false (nothing changed) when not offered. */
    bool setMonitorDpiScaling(const QSharedPointer<MonitorInfo> &info, int percent);
    /** True while the mode in force is a HiDPI one. */
    bool getMonitorHiDPI(const QSharedPointer<MonitorInfo> &info);
    /**
     * Switches to the mode of the same desktop size in the other density; true when the display
     * now has the requested density; false (nothing changed) when the size has no such mode.
     */
    bool setMonitorHiDPI(const QSharedPointer<MonitorInfo> &info, bool on);
    /** The rotation in degrees (0, 90, 180 or 270); 0 for an unknown monitor. */
    int getMonitorPivot(const QSharedPointer<MonitorInfo> &info);
    /** Rotates the display; true when it now has `degrees`; false for anything but 0, 90, 180, 270. */
    bool setMonitorPivot(const QSharedPointer<MonitorInfo> &info, int degrees);
    /**
     * The monitor's rectangle in native screen coordinates: its screen's top-left corner and the
     * desktop size. `nativeDisplayId` is MonitorInfo::nativeDisplayId; an id of no monitor the
     * platform knows gives a null rectangle and a warning.
     */
    QRect getNativeScreenRect(uint nativeDisplayId);

    // --- ICC profiles ---

    /** The user's ICC folder as a local file URL (ends with a slash). */
    QUrl iccFolderUrl() const;
    /**
     * Makes the profile `identifier` (a path relative to the ICC folder) the monitor's system
     * profile. False for a path that leaves the folder or names no file.
     */
    bool setIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier);
    /** Removes an installed profile from the monitor; false when it was not installed. */
    bool uninstallIccProfile(const QSharedPointer<MonitorInfo> &info, const QString &identifier);
    /** The monitor's system profile; "" when none. */
    QString iccProfile(const QSharedPointer<MonitorInfo> &info) const;

    // --- windows ---

    /**
     * The base flags of overlay windows, to which each overlay adds its own: frameless and not
     * taking the focus unless a test set another word (setBaseWindowFlags).
     */
    Qt::WindowFlags windowFlags() const;
    void setWindowLayer(QWindow *window, int layer);
    int windowLayer(QWindow *window) const;
    /** Makes the window appear on every desktop space. */
    void setWindowJoinActiveSpaces(QWindow *window, bool join);
    bool windowJoinsActiveSpaces(QWindow *window) const;
    /**
     * Whether the window system shows what lies under `window` through its translucent parts.
     * X11 does so only while a compositing manager runs and only for a window whose format has
     * an alpha channel (known once the window is created); without them a translucent colour
     * shows opaque. Other window systems compose every window. Asks the window system each time,
     * so a compositing manager started or stopped meanwhile counts; one coming or going is
     * announced by VxPlatformNotifications::translucentWindowsChanged. GUI thread.
     */
    bool canShowTranslucentWindow(QWindow *window) const;
    /**
     * Whether a window with an alpha channel shows translucent on `screen` (the primary screen
     * when null): on X11, while a compositing manager runs there; each X screen has its own.
     * GUI thread.
     */
    bool canShowTranslucentWindowsOn(QScreen *screen) const;

    // --- privacy, keystrokes, settings ---

    bool isFullDiskAccessGranted() const;
    void openFullDiskAccessSettings();
    /**
     * Sends the system copy keystroke to the front application, which puts its selection on
     * the system clipboard. Any thread; returns once the front application handled it.
     */
    void simulateCopy();
    /**
     * Sends the system paste keystroke to the front application, which takes what the system
     * clipboard holds. Any thread; returns once the front application handled it.
     */
    void simulatePaste();
    /** Opens the system's display settings. */
    void openDisplaySettings();

    // --- the platform the host runs as ---

    /**
     * The operating system the host presents itself as: "osx" while it acts as macOS (vistrel-host
     * --act-as-macos), else the one it was built for ("linux", "windows", "osx"). Key names, the
     * QML's macOS branches and the like follow it. Any thread.
     */
    QString platformOs() const;
    /** Whether the host presents itself as macOS (see platformOs()). */
    bool actsAsMacos() const { return platformOs() == QLatin1String("osx"); }
    /** The host's --act-as-macos switch; reset() leaves it as it is (the host sets it once). */
    void setActAsMacos(bool actAsMacos);

    // --- HDR ---

    bool isHdrSupported(const QSharedPointer<MonitorInfo> &info) const;
    bool isHdrEnabled(const QSharedPointer<MonitorInfo> &info) const;
    /** Switches HDR; false when the display does not support it. */
    bool setHdrEnabled(const QSharedPointer<MonitorInfo> &info, bool enabled);

    // --- test hooks ---

    /** Every call so far, as "name(arguments)", oldest first. */
    QStringList calls() const;
    /** The thread each entry of calls() was made on, in the same order. */
    QList<QThread *> callThreads() const;
    void clearCalls();
    /** Forgets all state and recorded calls. */
    void reset();
    /** Changes a display's brightness as the user would with the keyboard, and notifies. */
    void changeBrightnessFromSystem(const QSharedPointer<MonitorInfo> &info, double value);
    /** Makes every setter fail (true) or work again. */
    void setFailing(bool failing);
    void setIccFolder(const QString &path);
    void setFullDiskAccessGranted(bool granted);
    void setHdrSupported(const QSharedPointer<MonitorInfo> &info, bool supported);
    /** Called (on the calling thread) for every synthetic keystroke. */
    void setKeystrokeHook(std::function<void(Keystroke)> hook);
    /** The simulated front application the keystrokes reach: its selection and what it pasted. */
    VxFrontApplication *frontApplication() { return &m_frontApplication; }

    /**
     * Makes the monitor known to the display calls (getNativeScreenRect among them); every
     * monitor model does it when it is made. Its display state starts from its screen.
     */
    void registerDisplay(const QSharedPointer<MonitorInfo> &info);
    /** The display's state as the setters left it (its default when nothing was set yet). */
    VxDisplayState displayState(const QSharedPointer<MonitorInfo> &info);
    /**
     * Scripts the display's state without notifying (a set-up before the model is built).
     * False with a warning, nothing changed, for an unknown monitor or a state that does not
     * hold together (VxDisplayState::isConsistent).
     */
    bool setDisplayState(const QSharedPointer<MonitorInfo> &info, const VxDisplayState &state);
    /** Like setDisplayState(), as the user would in the system's settings: notifies when it changed. */
    bool changeDisplayFromSystem(const QSharedPointer<MonitorInfo> &info, const VxDisplayState &state);
    /** Makes this display's setters fail (true) or work again; setFailing() covers every display. */
    void setDisplayFailing(const QSharedPointer<MonitorInfo> &info, bool failing);
    /** Replaces the word windowFlags() answers; reset() brings the default back. */
    void setBaseWindowFlags(Qt::WindowFlags flags);
    /**
     * Makes canShowTranslucentWindow() answer `can` whatever the window system says; an empty
     * value (and reset()) asks the window system again. A change is announced as a compositing
     * manager's would be (VxPlatformNotifications::translucentWindowsChanged).
     */
    void setTranslucentWindowsOverride(std::optional<bool> can);
    /** What setTranslucentWindowsOverride() set; empty while the window system answers. */
    std::optional<bool> translucentWindowsOverride() const;

    /** The key under which the platform knows a display (as in hdrChanged). */
    static QString idOf(const QSharedPointer<MonitorInfo> &info);

private:
    explicit VxPlatform(QObject *parent = nullptr);
    void record(const QString &call);
    void ensureDisplay(const QSharedPointer<MonitorInfo> &info);
    bool refuseDisplayChange(const char *call, const QSharedPointer<MonitorInfo> &info, const QString &why);
    QString displayRefusalLocked(const QSharedPointer<MonitorInfo> &info) const;
    bool applyDisplayState(const char *call, const QSharedPointer<MonitorInfo> &info, const VxDisplayState &state,
                           bool notify);
    template<typename Change>
    bool changeDisplay(const char *call, const QSharedPointer<MonitorInfo> &info, const QString &arguments,
                       Change change);

    mutable QMutex m_mutex;
    std::atomic<bool> m_actAsMacos{false};
    QStringList m_calls;
    QHash<QString, double> m_brightness;
    QSet<QString> m_brightnessRegistered;
    QHash<QString, QStringList> m_installedProfiles; // display -> installed identifiers, system profile last
    QString m_iccFolder;
    bool m_failing = false;
    bool m_fullDiskAccess = false;
    QHash<QString, bool> m_hdrSupported;
    QHash<QString, bool> m_hdrEnabled;
    std::function<void(Keystroke)> m_keystrokeHook;
    VxFrontApplication m_frontApplication;                  // thread-safe itself
    QList<QThread *> m_callThreads;                         // beside m_calls
    QHash<QString, VxDisplayState> m_displays;              // by idOf()
    QSet<QString> m_failingDisplays;                        // by idOf()
    QHash<uint, QWeakPointer<MonitorInfo>> m_knownDisplays; // by MonitorInfo::nativeDisplayId
    Qt::WindowFlags m_baseWindowFlags = Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    std::optional<bool> m_translucentWindows; // the tests' answer; empty: the window system's
};
