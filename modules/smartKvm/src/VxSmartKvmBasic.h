#pragma once

#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxModelModuleInterface.h>

#include <QString>

#include <atomic>
#include <optional>

class VxAutoPivot;
class VxInputSource;
class VxMonitorModel;
class VxPipPbp;

/**
 * Smart KVM Basic: one keyboard and mouse for the two computers of a picture-by-picture layout.
 * The process-wide VxKvm service watches the cursor at the edge between the pictures; this
 * module tells it where this monitor is and where this computer's picture sits, and switches
 * the monitor's USB upstream port to the other computer each time the service says keyboard
 * and mouse are to move. It works only while the PiP/PbP module shows a picture-by-picture
 * layout, and turns itself off when that ends.
 *
 * The service has one owner at a time (VxKvm::claim). Turning smart KVM on, here or at the
 * monitor, claims it and takes it from a monitor whose session runs; that monitor stays on but
 * stops driving the service (rectangle, location, port switch at a crossing) until the user
 * turns it on again or the owner lets go. Turning off or unplugging releases the service only
 * when this monitor owns it, so another monitor's session goes on; when it owns it, the monitor
 * still on that was turned on last claims it with its own kind, location and screen (VxKvm::
 * offered). When several monitors start with smart KVM on, the first whose start-up reaches the
 * service owns it: a later start-up does not take a running session over, it waits like a
 * monitor whose session was taken (in start order).
 *
 * VxKvm and the platform's display services are called on the GUI thread only; the port
 * switch runs on the model's queue. A model whose schema selects no smart KVM never calls
 * VxKvm at all.
 */
class VxSmartKvmBasic : public VxModelModuleInterface
{
    Q_OBJECT
    /** The model offers smart KVM (either kind). */
    Q_PROPERTY(bool smartKvmBasicEnable READ smartKvmBasicEnable CONSTANT)
    /** Smart KVM Basic is on. */
    Q_PROPERTY(bool basicState READ basicState WRITE setBasicState NOTIFY basicStateChanged)
    /**
     * Where this computer's picture sits on the screen (a VxKvm::KvmDeviceLocation value). A
     * number, so that a QML write naming no location is refused instead of forming a bad value.
     */
    Q_PROPERTY(int deviceLocation READ deviceLocationValue WRITE setDeviceLocationFromUser NOTIFY deviceLocationChanged)

public:
    /** How a turned-on monitor gets the service. */
    enum class ServiceClaim {
        TakeOver, ///< the user turned it on: the service becomes this monitor's
        IfFree,   ///< a start-up restored "on": only a service no monitor owns
    };

    /** The modules belong to the same model and outlive this one; none of them is owned. */
    VxSmartKvmBasic(VxMonitorModel *model, VxPipPbp *pipPbp, VxInputSource *inputSource, VxKvmSwitch *kvmSwitch,
                    VxAutoPivot *autoPivot);
    /** Releases the service when this module owns it (ending its session). */
    ~VxSmartKvmBasic() override;

    /** Takes the smart-KVM kind and the default upstream port of the model. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Activates or deactivates the service as the restored state says. */
    void syncAtBeginning() override;
    /** None: nothing of the basic kind is polled. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the on state and this computer's location. */
    void loadSettings() override;
    /** Turns the loaded location with the screen as the start-up left it; starts the service when on. */
    void applyValues() override;

    // Virtual operations of both kinds, in this slot order.
    /** Moves this computer's picture to `location` (GUI thread). */
    virtual void setDeviceLocation(VxKvm::KvmDeviceLocation location);
    /**
     * Claims the service as `claim` says and starts a session when on; releases it when off
     * (GUI thread).
     */
    virtual void updateKvmActivation(ServiceClaim claim);
    /** Tells the service where this monitor is on the desktop (GUI thread). */
    virtual void updateScreenRect();
    /** The screen turned: the location follows (GUI thread). */
    virtual void onPivotChanged();

    bool smartKvmBasicEnable() const { return m_smartKvmBasicEnable; }
    bool basicState() const { return m_basicState.load(); }
    /** Turns Smart KVM Basic on or off at once (GUI thread); only where the model offers it. */
    void setBasicState(bool on);
    /**
     * Where this computer's picture sits: while this monitor drives the service, the location the
     * service holds; otherwise the one this monitor keeps for when it is turned on (LeftLocation
     * where the model has no smart KVM).
     */
    VxKvm::KvmDeviceLocation deviceLocation() const;
    int deviceLocationValue() const { return int(deviceLocation()); }
    /** The location follows a swap of the two pictures. */
    bool swappedLocationEnabled() const { return m_swappedLocationEnabled; }
    void setSwappedLocationEnabled(bool enabled) { m_swappedLocationEnabled = enabled; }
    /** The port the next KVM change switches to: the other computer's. */
    VxKvmSwitch::KvmSwitch targetKvmUsb() const { return VxKvmSwitch::KvmSwitch(m_targetKvmUsb.load()); }
    /** Works out the other computer's port from the layout, the inputs and the location (GUI thread). */
    void updateTargetKvmUsb();

    /** Whether `value` is one of the four locations. */
    static bool isLocationValue(int value);
    /** The location turned to the orientation `pivot` (degrees); unchanged when it already fits. */
    static VxKvm::KvmDeviceLocation remappedForPivot(VxKvm::KvmDeviceLocation location, int pivot);
    /** The location across the screen's split: left and right, top and bottom exchange. */
    static VxKvm::KvmDeviceLocation mirrored(VxKvm::KvmDeviceLocation location);
    static QString locationText(int location);

Q_SIGNALS:
    void basicStateChanged();
    void deviceLocationChanged();

protected:
    VxPipPbp *pipPbp() const { return m_pipPbp; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxKvmSwitch *kvmSwitch() const { return m_kvmSwitch; }
    VxAutoPivot *autoPivot() const { return m_autoPivot; }
    VxKvm *kvm() const { return m_kvm; }
    /**
     * Whether this monitor's smart KVM is on and it owns the shared service, so that it drives
     * it. The service is one per process: a monitor that is off, or whose session another
     * monitor took, configures nothing of it, so the owner's session keeps its kind, rectangle
     * and location.
     */
    virtual bool drivesService() const;
    /** Whether this module owns the service (GUI thread). */
    bool ownsService() const;
    /**
     * Makes this monitor the service's owner as `claim` allows, then the service this kind's
     * (and loads the full kind's native part) before a session starts. False when another
     * monitor keeps it.
     */
    bool claimService(ServiceClaim claim);
    /** Gives the service up, ending this monitor's session; nothing when another monitor owns it. */
    void releaseService();
    /** The location this monitor keeps for its own session. */
    VxKvm::KvmDeviceLocation ownLocation() const { return m_ownLocation; }
    void setOwnLocation(VxKvm::KvmDeviceLocation location) { m_ownLocation = location; }
    /**
     * The place this monitor keeps for its session becomes `location` (start-up: loading, and the
     * apply step once the stored rotation went to the screen or was refused); a view hears of it
     * while this monitor does not drive the service.
     */
    void keepOwnLocation(VxKvm::KvmDeviceLocation location);
    /** Hands `location` to the service; this module's own change needs no second target computation. */
    void setServiceLocation(VxKvm::KvmDeviceLocation location);
    /** The PiP/PbP module shows a picture-by-picture layout now. */
    bool inPbpMode() const;
    /** The full kind selects the function too (both kinds then talk to the service). */
    void setSmartKvmBasicEnable(bool enable) { m_smartKvmBasicEnable = enable; }
    /** Starts the service and remembers that this module did; only while it owns the service. */
    void activateSession();
    /** Stops the service for a moment (a crossing), but only a session this module started and still owns. */
    void deactivateOwnSession();
    /** The platform's rectangle of this monitor's display. */
    QRect nativeScreenRect() const;
    /** The stored location `key` when it is one of `allowed`; else `fallback` with a warning. */
    VxKvm::KvmDeviceLocation storedLocation(const QString &key, std::initializer_list<int> allowed,
                                            VxKvm::KvmDeviceLocation fallback) const;

private:
    void connectModules();
    void readDefaultPort(const QByteArray &xml);
    void onPipPbpStateChanged();
    void onPipPbpModeChanged();
    void onSwapped();
    void onKvmChanged();
    void onServiceLocationChanged();
    void onServiceOwnerChanged();
    void onServiceOffered();
    void runKvmChangeTask();
    void setDeviceLocationFromUser(int location);
    QString subWindowInput() const;
    QString thisComputersInput(const QString &mainInput, const QString &subInput) const;
    bool servedByDefaultPort(const QString &input) const;
    VxKvmSwitch::KvmSwitch otherPortThanDefault() const;

    VxPipPbp *const m_pipPbp;           // not owned
    VxInputSource *const m_inputSource; // not owned
    VxKvmSwitch *const m_kvmSwitch;     // not owned
    VxAutoPivot *const m_autoPivot;     // not owned; may be null
    VxKvm *const m_kvm;
    bool m_smartKvmBasicEnable = false;
    bool m_basicKind = false; // the schema chose this kind, not the full one
    std::atomic<bool> m_basicState{false};
    bool m_swappedLocationEnabled = false;
    VxKvmSwitch::KvmSwitch m_defaultKvmPort = VxKvmSwitch::TypeC;
    QString m_defaultKvmPortName = QStringLiteral("USB-C");
    std::atomic<int> m_targetKvmUsb{VxKvmSwitch::TypeC}; // read by the port task on the queue
    bool m_sessionActive = false;                        // this module activated the service and has not ended it
    bool m_ownedService = false;                         // as last seen: this module owned the service
    // This computer's location for this monitor's session; the service holds it while this
    // monitor drives it. GUI thread.
    VxKvm::KvmDeviceLocation m_ownLocation = VxKvm::LeftLocation;
    // The location as loaded, before it was turned with the screen; empty once one was set since.
    std::optional<VxKvm::KvmDeviceLocation> m_loadedLocation;
    bool m_settingServiceLocation = false; // inside this module's own setKvmDeviceLocation
};
