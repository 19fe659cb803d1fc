#pragma once

#include <VxModelModuleInterface.h>

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class NSRunningApplication;
class VxMonitorModel;
class VxVCPNode;

/**
 * Colour mode per application: the user maps applications to colour modes of the monitor,
 * and while the feature is on, bringing a mapped application to the front switches the
 * monitor to its colour mode. Bringing an unmapped application to the front changes
 * nothing. HDR modes are never mapped, and while the monitor shows an HDR mode (or its
 * mode is unknown) the feature rests.
 *
 * The feature exists only when the host switches it on ("using.application-mode"); without
 * that the module is inert. It works with the main window hidden, its usual case: while its
 * switch is on it keeps the model's periodic sync reading the colour mode.
 *
 * Lives on the GUI thread; it never talks to the monitor itself but asks the monitor model
 * to change the colour mode.
 */
class VxApplicationMode : public VxModelModuleInterface
{
    Q_OBJECT
    /** The host offers the feature on this computer; fixed for the module's life. */
    Q_PROPERTY(bool appModeEnabled READ appModeEnabled CONSTANT)
    /** Front applications switch the colour mode now: enabled and switched on. */
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    /** False while the monitor's colour mode is an HDR mode or unknown. */
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    /** The user's switch. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    /** Application identifier to the VxVCPNode* of its colour mode, in identifier order. */
    Q_PROPERTY(QVariantMap modeMap READ modeMap NOTIFY modeMapChanged)

public:
    /** Usage action of every event of this module. */
    static constexpr int UsageAction = 27;
    /** The host's feature switch of the whole function. */
    static constexpr const char *FeatureSwitch = "using.application-mode";
    /** Longest application file name a usage event carries. */
    static constexpr int MaxFileNameLength = 45;

    explicit VxApplicationMode(VxMonitorModel *model);
    ~VxApplicationMode() override;

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void fireExitEvent() override;

    bool appModeEnabled() const { return m_appModeEnabled; }
    bool active() const { return m_enabled && m_state; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool state() const { return m_state; }
    /** Switches the feature on or off, remembered per monitor. Turning it on sets no colour mode yet. */
    void setState(bool state);
    QVariantMap modeMap() const { return m_modeMap; }

    /**
     * Maps the application at `appUrl` (as the application picker gives it) to `colorMode`,
     * replacing its earlier mapping. Refused with a warning for no or an HDR colour mode, a
     * mode of another monitor, or a URL that names no application.
     */
    Q_INVOKABLE void registerMode(const QUrl &appUrl, VxVCPNode *colorMode);
    /** Removes the mapping of `appId`; an identifier that has none is refused with a warning. */
    Q_INVOKABLE void removeMode(const QString &appId);
    /** Gives the mapped application `appId` another colour mode; refused as registerMode() is. */
    Q_INVOKABLE void replaceMode(const QString &appId, VxVCPNode *colorMode);

    /** Follows the monitor's colour mode: enabled unless it is HDR or unknown. */
    void checkHdr();
    /**
     * The two texts that name an application in usage events: its display name, and its
     * file name (the identifier when it has no local bundle or file), cut to 45 characters.
     */
    static QStringList appToParameters(const QString &appId);
    /** Persists the mappings as the "record" setting. */
    void updateSettings();

Q_SIGNALS:
    void activeChanged();
    void enabledChanged();
    void stateChanged();
    void modeMapChanged();

private:
    enum class Edit {
        Register,
        Replace
    };

    void onFrontApplication(const QString &appId);
    void storeMode(const QString &appId, VxVCPNode *colorMode, Edit edit);
    /** Why `colorMode` cannot be mapped; empty when it can. */
    QString refusalOf(const VxVCPNode *colorMode) const;
    void setEnabledAndState(bool enabled, bool state);
    void reportMappings(int source);
    QVariantMap modesFromRecord(const QVariant &stored) const;

    bool m_appModeEnabled = false;
    bool m_enabled = true;
    bool m_state = false;
    QVariantMap m_modeMap;
    bool m_stateBeforeLoading = false; // the switch as it was when loadSettings() last began
};
