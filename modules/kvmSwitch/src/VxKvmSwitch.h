#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QList>
#include <QVariantList>

#include <atomic>

class VxMonitorModel;

/**
 * The monitor's built-in KVM switch: which USB upstream port, and so which connected
 * computer, owns the monitor's keyboard and mouse (VCP 0xE4). Models without "Kvm" entries
 * in their extended schema have none; the module then stays silent.
 */
class VxKvmSwitch : public VxModelModuleInterface
{
    Q_OBJECT
    /** Whether the monitor has a KVM switch (it lists upstream ports). */
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    /** The upstream ports the monitor offers (KvmSwitch values), in schema order. */
    Q_PROPERTY(QVariantList kvmSwitchList READ kvmSwitchValues CONSTANT)
    /**
     * The port the monitor uses now, as a `KvmSwitch` value; `NotRead` until the monitor has told
     * it (read, or taken a port written to it), so that a view chooses nothing meanwhile. A QML
     * write must name a listed port. QML sees it as a number, so that a number that is no port is
     * refused by the setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int kvmSwitch READ kvmSwitchValue WRITE setKvmSwitchFromUser NOTIFY kvmSwitchChanged)

public:
    /** The values of VCP 0xE4. */
    enum KvmSwitch {
        NotRead = 0, ///< no port known yet: the monitor has not told it (no port value of VCP 0xE4)
        TBT = 1,   ///< Thunderbolt upstream
        TypeB = 2, ///< USB-B upstream
        TypeC = 3, ///< USB-C upstream
        Auto = 4,  ///< the monitor switches by itself
    };
    Q_ENUM(KvmSwitch)

    explicit VxKvmSwitch(VxMonitorModel *model);
    ~VxKvmSwitch() override;

    /** Lists the upstream ports the extended schema switches "on", in schema order. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Nothing: the first periodic sync reads the port. */
    void syncAtBeginning() override;
    /** One task, syncKvmSwitch(); none without a KVM switch. */
    VxSyncTasks *syncPeriodically() override;
    /** Takes the stored port to restore when it is a port value; it shows once the monitor took it. */
    void loadSettings() override;
    /** Writes the restored port back (nothing when none was restored); the port shows once taken. */
    void applyValues() override;
    /** The port loop action. */
    void registerShortcutActions() override;

    bool enabled() const { return m_enabled; }
    QList<KvmSwitch> kvmSwitchList() const { return m_kvmSwitchList; }
    KvmSwitch kvmSwitch() const { return KvmSwitch(m_kvmSwitch.load()); }
    int kvmSwitchValue() const { return m_kvmSwitch.load(); }

    /**
     * Switches to `value` (1 to 4; a port outside the list is allowed, the smart-KVM modules
     * send Auto). Queued, a newer choice replaces a pending one; unqueued, it runs at once when
     * called on the model's queue and is posted otherwise. Stored, persisted and signalled once
     * the monitor took it.
     */
    void setKvmSwitch(KvmSwitch value, bool queued = true);
    /** One read of VCP 0xE4 that adopts a changed port. Call on the model's queue. */
    void syncKvmSwitch();
    /** Writes VCP 0xE4 with `value` and nothing else; true when the monitor took it. Call on the model's queue. */
    bool setKvmSwitchCommand(KvmSwitch value);
    /** Whether `value` is one of the four port values. */
    static bool isPortValue(int value);

Q_SIGNALS:
    void kvmSwitchChanged();

private:
    QVariantList kvmSwitchValues() const;
    void setKvmSwitchFromUser(int value);
    void runSetBody(int value);
    bool loopToNextPort();

    bool m_enabled = false;
    QList<KvmSwitch> m_kvmSwitchList;
    // Written on the GUI thread only; read by the smart-KVM modules' calls on the queue too.
    std::atomic<int> m_kvmSwitch{NotRead};
    VxPendingRequests m_pendingRequests;
};
