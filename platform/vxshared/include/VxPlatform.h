#pragma once

#include "VxFrontApplication.h"
#include "VxSharedExport.h"

#include <MonitorInfo.h>

#include <QHash>
#include <QSet>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWindow;

/**
 * The operating system's display services, simulated: built-in display brightness,
 * ICC profiles, overlay window flags, layers and spaces, Full Disk Access, synthetic
 * copy and paste, HDR and the display settings.
 *
 * Every call is recorded (calls()) and the state is what tests set through the
 * "test hooks". Per-monitor calls take the monitor's MonitorInfo; a null one is a
 * warning and a failure. All calls are thread-safe.
 */
class VXSHARED_EXPORT VxPlatform : public QObject
{
    Q_OBJECT

public:
    /** The synthetic keystrokes the platform can send to the front application. */
    enum class Keystroke { Copy, Paste };

    static VxPlatform *instance();

    // --- built-in display brightness (0..1) ---

    /** The display's brightness, 0 to 1; 0 for an unknown display. */
    double getMonitorBrightness(const QSharedPointer<MonitorInfo> &info);
    /** Sets the brightness, clamped to 0..1; false when refused. */
    bool setMonitorBrightness(const QSharedPointer<MonitorInfo> &info, double value);
    /** Asks for systemBrightnessChanged notifications about this display. */
    void registerBrightnessChangeNotifications(const QSharedPointer<MonitorInfo> &info);
    bool isBrightnessChangeRegistered(const QSharedPointer<MonitorInfo> &info) const;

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

    /** The base flags of overlay windows. */
    Qt::WindowFlags windowFlags() const;
    void setWindowLayer(QWindow *window, int layer);
    int windowLayer(QWindow *window) const;
    /** Makes the window appear on every desktop space. */
    void setWindowJoinActiveSpaces(QWindow *window, bool join);
    bool windowJoinsActiveSpaces(QWindow *window) const;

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

    // --- HDR ---

    bool isHdrSupported(const QSharedPointer<MonitorInfo> &info) const;
    bool isHdrEnabled(const QSharedPointer<MonitorInfo> &info) const;
    /** Switches HDR; false when the display does not support it. */
    bool setHdrEnabled(const QSharedPointer<MonitorInfo> &info, bool enabled);

    // --- test hooks ---

    /** Every call so far, as "name(arguments)", oldest first. */
    QStringList calls() const;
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

    /** The key under which the platform knows a display (as in hdrChanged). */
    static QString idOf(const QSharedPointer<MonitorInfo> &info);

private:
    explicit VxPlatform(QObject *parent = nullptr);
    void record(const QString &call);

    mutable QMutex m_mutex;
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
    VxFrontApplication m_frontApplication; // thread-safe itself
};
