#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class VxTelcora;

/**
 * The device-matched profile store of a Telcora module: for colour modes that allow it, the
 * monitor gets a profile tuned so that its colours match a chosen Apple device (this computer,
 * another Mac, an iPad or an iPhone) instead of the mode's own profile. Which file fits which
 * device on which monitor model comes from the profile database (VxColorSyncDatabase).
 *
 * Lives on the GUI thread with its Telcora module as parent; all database work happens there.
 */
class VxAppleColorSync : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(Device deviceCategory READ deviceCategory NOTIFY deviceCategoryChanged)
    Q_PROPERTY(QString deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)

public:
    /** The kinds of device a profile can be matched to. */
    enum Device {
        DeviceMacBook = 0, ///< Mac computers
        DeviceIPad = 1,    ///< iPads
        DeviceIPhone = 2,  ///< iPhones
        DeviceOther = 99,  ///< any other device: the model's general profile
    };
    Q_ENUM(Device)

    explicit VxAppleColorSync(VxTelcora *telcora);

    /** The id that stands for this computer. */
    static QString autoDeviceId();
    /** The id of the general device of category DeviceOther. */
    static QString unknownDeviceId();

    /** True while the store decides the monitor's profile (enabled, switched on, mode allows it). */
    bool active() const { return m_active; }
    /** The model offers device matching at all. */
    bool enabled() const { return m_enabled; }
    /** The user's switch. */
    bool state() const { return m_state; }
    void setState(bool state);
    /** The category of the chosen device. */
    Device deviceCategory() const { return m_deviceCategory; }
    /** The chosen device: a device id, autoDeviceId() or unknownDeviceId(). */
    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString &deviceId);

    /** The devices of `category` that have a profile for this monitor model: maps with "id" and "name". */
    Q_INVOKABLE QVariantList devices(VxAppleColorSync::Device category);
    /** A device of `category` that uses the same profile as `deviceId`; empty when there is none. */
    Q_INVOKABLE QString similarDevice(VxAppleColorSync::Device category, const QString &deviceId);
    /** Chooses a device of `category`: the one last chosen there, this computer, or a similar one. */
    Q_INVOKABLE void applyCategory(VxAppleColorSync::Device category);

    // --- driven by the Telcora module ---

    /** Reads the "AppleColorSync" switch and brings the local database up to date for this model. */
    void readSchemaExt(const QByteArray &xml);
    void loadSettings();
    /** Installs the chosen device's profile when active. GUI thread. */
    void applyValues();

    // --- lookups (public for tests) ---

    Device getDeviceCategory(const QString &deviceId);
    QString getDeviceName(const QString &deviceId);
    /** The profile file of `deviceId` for this monitor model, falling back to the general one. */
    QString mappedIccFile(const QString &deviceId);
    /** Whether this computer is a device of `category`; false when the database cannot tell. */
    bool isAutoSupported(Device category);
    QString firstDevice(Device category);
    /** The packaged database of this module's package. */
    QString packagedDatabasePath() const;
    QString packagedVersionPath() const;

Q_SIGNALS:
    void activeChanged();
    void stateChanged();
    void enabledChanged();
    void deviceCategoryChanged();
    void deviceIdChanged();

private:
    void updateActive();
    void applyIccProfile(const QString &deviceId);
    void setSystemIccProfile(const QUrl &url);
    void setDeviceCategory(Device category);
    QString resolvedId(const QString &deviceId) const;
    QString modelName() const;
    QString folderModelName() const;
    static QString deviceIdUnderCategoryKey(Device category);
    static QString categoryKeyName(Device category);
    QVariant setting(const QString &key, const QVariant &defaultValue) const;
    void setSetting(const QString &key, const QVariant &value);
    bool hasSetting(const QString &key) const;

    VxTelcora *const m_telcora;
    bool m_active = false;
    bool m_state = false;
    bool m_enabled = false;
    Device m_deviceCategory = DeviceOther;
    QString m_deviceId;
    QString m_computerModel; // this computer's model identifier, as the device table names Macs
    // While the stored choice is restored: a model shipped without a general profile is no fault then.
    bool m_restoring = false;
};
