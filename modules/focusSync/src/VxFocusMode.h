#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>

#include <FocusModeInfo.h>
class VxPlatformFocusMode;

/**
 * The package's mirror of the operating system's Focus state: which Focus modes exist, whether
 * a Focus is on and which mode is current, and whether the application may read Focus at all.
 * One per package (instance()), shared by every monitor's focus-sync module and the Mirovel
 * widget and section.
 *
 * The mirror lives on the GUI thread whichever thread creates it; its state changes and its
 * signals are emitted only there. sync() may be called from any thread: from elsewhere it is
 * handed to the GUI thread without waiting, and the calls of one round count as one.
 */
class VxFocusMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString currentMode READ currentMode NOTIFY currentModeChanged)
    Q_PROPERTY(QList<FocusModeInfo *> modeList READ modeList NOTIFY modeListChanged)
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged)

public:
    /** The package's mirror, created on first use (any thread); it lives until the application ends. */
    static VxFocusMode *instance();
    /** The current mode of a mirror that has not synchronised yet: "MODE_UNKNOWN". */
    static const QString &unknownModeId();

    /** Reads the platform's modes and grant; the package uses instance() instead. */
    explicit VxFocusMode(QObject *parent = nullptr);
    ~VxFocusMode() override;

    /** True while a Focus is on. */
    bool state() const { return m_state; }
    /** The id of the current Focus mode; "" while no Focus is on, unknownModeId() before the first sync. */
    QString currentMode() const { return m_currentMode; }
    /** Every Focus mode, in ascending id order. The objects are replaced whenever modeListChanged fires. */
    QList<FocusModeInfo *> modeList() const { return m_modes.values(); }
    /** True when the application may read Focus (always when the platform needs no grant). */
    bool granted() const { return m_granted; }

    /** The name the user gave the mode `id`; "" for an id that is not a mode. */
    Q_INVOKABLE QString modeName(const QString &id) const;
    /** Opens the system settings where the user grants Full Disk Access. */
    Q_INVOKABLE void grant() const;

    /**
     * Polls the platform: the grant, whether a Focus is on and which mode. Runs at once on the
     * GUI thread; from any other thread it is queued there and returns without waiting.
     */
    void sync();

Q_SIGNALS:
    void stateChanged();
    /** Always fires before stateChanged when both change. */
    void currentModeChanged();
    void modeListChanged();
    void grantedChanged();

private:
    void syncNow();
    void onConfigChanged();
    void refreshCurrentMode(bool on);
    void setCurrentMode(const QString &id);
    void updateModeConfig();

    VxPlatformFocusMode *const m_platform;
    bool m_state = false;
    QString m_currentMode = unknownModeId();
    QMap<QString, FocusModeInfo *> m_modes;
    bool m_grantRequired = false;
    bool m_granted = false;
    std::atomic<bool> m_syncQueued{false}; // a sync from another thread waits for the GUI thread
};
