#pragma once

#include "VxSmartKvmBasic.h"

#include <VxPendingRequests.h>

#include <atomic>

/**
 * Smart KVM with the monitor taking part: VCP 0x6F switches the monitor's own smart-KVM function,
 * the service's driver and connection are shown, and this computer's location is remembered
 * apart for landscape and portrait use. The monitor switches the USB port itself, so a KVM
 * change writes nothing here.
 *
 * The function needs a picture-by-picture layout: when the PiP/PbP module is about to leave one,
 * this module's off command reaches the monitor before the PiP/PbP command does.
 *
 * The service's owner is decided as for the basic kind: turning the function on (here or at the
 * monitor) takes the service over, a restored "on" at start-up only claims a service no monitor
 * owns, and a monitor whose session was taken keeps its "on" without driving the service until
 * the owner lets go and offers it the service.
 */
class VxSmartKvm : public VxSmartKvmBasic
{
    Q_OBJECT
    /** The model offers the full smart KVM. */
    Q_PROPERTY(bool smartKvmEnable READ smartKvmEnable CONSTANT)
    /** Smart KVM is on (the monitor's own function); a QML write is queued. */
    Q_PROPERTY(bool state READ state WRITE setStateFromUser NOTIFY stateChanged)
    /** The other computer's side is reachable. */
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    /** The input driver the function needs is installed. */
    Q_PROPERTY(bool isDriverInstalled READ isDriverInstalled NOTIFY isDriverInstalledChanged)
    /** Whether the user must install the driver first; no model requires it. */
    Q_PROPERTY(bool isDriverRequired READ isDriverRequired CONSTANT)

public:
    /** The same modules as the basic kind, in the same order. */
    VxSmartKvm(VxMonitorModel *model, VxPipPbp *pipPbp, VxInputSource *inputSource, VxKvmSwitch *kvmSwitch,
               VxAutoPivot *autoPivot);
    ~VxSmartKvm() override;

    /** Takes the kind; then the default port entries as the basic kind does. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Puts this computer's remembered location for the screen's orientation in force and (de)activates. */
    void syncAtBeginning() override;
    /** One task that follows the monitor's smart-KVM state; none without the function. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the on state and the landscape and portrait locations. */
    void loadSettings() override;
    /**
     * Keeps the location for the screen as the start-up left it, then puts the restored state on
     * the monitor (nothing when none was stored).
     */
    void applyValues() override;

    void setDeviceLocation(VxKvm::KvmDeviceLocation location) override;
    void updateKvmActivation(ServiceClaim claim) override;
    void updateScreenRect() override;
    void onPivotChanged() override;

    bool smartKvmEnable() const { return m_smartKvmEnable; }
    bool state() const { return m_state.load(); }
    /**
     * Turns the function on or off. Queued, the newest request replaces a waiting one; unqueued,
     * it runs at once (call it so only on the model's queue). Stored once the monitor took it.
     */
    void setState(bool on, bool queued);
    bool isConnected() const;
    bool isDriverInstalled() const;
    bool isDriverRequired() const { return false; }
    /** Switches the function on at the monitor, then installs the service's driver. */
    Q_INVOKABLE void installDriver();

    /** The landscape and portrait locations remembered for this monitor. */
    VxKvm::KvmDeviceLocation kvmLocationLandscape() const { return m_kvmLocationLandscape; }
    VxKvm::KvmDeviceLocation kvmLocationPortrait() const { return m_kvmLocationPortrait; }

Q_SIGNALS:
    void stateChanged();
    void isConnectedChanged();
    void isDriverInstalledChanged();

protected:
    /** Smart KVM is on at this monitor and the service is this monitor's. */
    bool drivesService() const override;

private:
    void setStateFromUser(bool on);
    void runOffForLeavingPbp();
    void runStateBody(bool on, bool queued, bool forced);
    void adoptState(bool on, ServiceClaim claim);
    void onDriverInstalledChanged();
    void runPowerOffTask();
    void syncState();
    /** The remembered location for the screen's orientation now. */
    VxKvm::KvmDeviceLocation locationForScreen() const;

    bool m_smartKvmEnable = false;
    // Stored on the GUI thread; read on the queue too (the AboutToBe handlers, the tasks).
    std::atomic<bool> m_state{false};
    bool m_stateRead = false;     // the monitor's state was read once; the model's queue only
    VxKvm::KvmDeviceLocation m_kvmLocationLandscape = VxKvm::LeftLocation;
    VxKvm::KvmDeviceLocation m_kvmLocationPortrait = VxKvm::TopLocation;
    VxPendingRequests m_pendingRequests;
};
