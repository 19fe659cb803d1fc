#pragma once

#include <VxModelModuleInterface.h>

#include <QString>
#include <QUrl>

class VxAppleColorSync;
class VxMonitorModel;
class VxVCPNode;

/**
 * Keeps the operating system's colour profile of a monitor in step with its colour mode:
 * every mode names a profile (the user may pick another per mode), and whenever the mode
 * changes while the feature is on, that profile becomes the monitor's system profile. At
 * start-up the model's packaged profiles are copied into the user's ICC folder. While the
 * device-matched store is active it decides instead; while the calibration application holds
 * its lock file, nothing is installed (paused).
 *
 * Lives on the GUI thread; file and profile work happens there, the lock probe of the
 * periodic sync on the model's queue.
 */
class VxTelcora : public VxModelModuleInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("VxAppleColorSync.h")
    Q_PROPERTY(QUrl defaultIccFolderUrl READ defaultIccFolderUrl CONSTANT)
    Q_PROPERTY(QUrl customIccFolderUrl READ customIccFolderUrl CONSTANT)
    Q_PROPERTY(bool telcoraEnable READ telcoraEnable CONSTANT)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(VxAppleColorSync *appleColorSync READ appleColorSync CONSTANT)

public:
    /** Usage-event actions of the module. */
    enum Action {
        ActionUpdateFile = 33,
        ActionOnOff = 34
    };

    explicit VxTelcora(VxMonitorModel *model);

    /** The folder that receives this model's packaged profiles (ends with a slash). */
    QUrl defaultIccFolderUrl() const { return m_defaultIccFolderUrl; }
    /** The folder that receives profiles the user adds (ends with a slash). */
    QUrl customIccFolderUrl() const { return m_customIccFolderUrl; }
    /** The model offers the feature at all. */
    bool telcoraEnable() const { return m_telcoraEnable; }
    /** The user's switch: colour-mode changes install the mode's profile while on. */
    bool state() const { return m_state; }
    void setState(bool state);
    /** True while the calibration application is in control; nothing is installed then. */
    bool paused() const { return m_paused; }
    /** The device-matched profile store; never null. */
    VxAppleColorSync *appleColorSync() const { return m_appleColorSync; }
    /** The model folder's name inside the ICC folder (the model name reduced to safe characters). */
    QString modelFolderName() const;

    /** Makes the profile file at `fileUrl` (model or user folder) the current mode's profile, at once. */
    Q_INVOKABLE void setSystemIccProfile(const QUrl &fileUrl);
    /** Returns the current colour mode to its own profile. */
    Q_INVOKABLE void resetToDefaultIccProfile();

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;

    /** Installs the current colour mode's profile when on, not paused and the store stands back. */
    void updateIccProfile();
    /** Copies the packaged profiles of this model into the user's ICC folder. */
    void migrateIccProfiles();
    /** Probes the calibration application's lock file and sets paused. */
    void checkWhiteListApps();
    void setPaused(bool paused);

    /**
     * Installs `identifier` as the monitor's profile; false (with a warning) when it does not
     * resolve inside the model folder or the user folder, or when the platform refuses it.
     */
    bool installProfile(const QString &identifier);

Q_SIGNALS:
    void stateChanged();
    void pausedChanged();

private:
    void applyValuesHere();
    bool isProbePaused();
    QString checkedIdentifier(const QString &identifier) const;
    bool recordProfile(VxVCPNode *mode, const QString &identifier);
    void copyProfile(const QString &source, const QString &destination);
    void replaceProfile(const QString &source, const QString &destination);
    static bool makeFolder(const QString &path, const char *what);

    QUrl m_defaultIccFolderUrl;
    QUrl m_customIccFolderUrl;
    bool m_telcoraEnable = false;
    bool m_state = true;
    bool m_paused = false;
    // The colour mode is read before the stored switch: until then the switch is only a default.
    bool m_settingsLoaded = false;
    VxAppleColorSync *m_appleColorSync = nullptr;
};
