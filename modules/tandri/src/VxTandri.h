#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>
#include <VxVCPNode.h>

#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>

class VxMonitorModel;

/**
 * Tandri: the monitor shows its picture in two halves, the left in the monitor's current colour
 * mode, the right in a second, Tandri-capable colour mode (VCP 0xF4). Tandri Plus is the variant
 * that works with picture-in-picture and picture-by-picture (main and sub window).
 *
 * Writes are queued on the monitor model's queue; what the monitor took is stored, persisted
 * and signalled on the GUI thread. The periodic sync mirrors changes made on the monitor.
 */
class VxTandri : public VxModelModuleInterface
{
    Q_OBJECT
    /** The model offers Tandri (usage events under the Tandri action, with the mode names). */
    Q_PROPERTY(bool dualModeEnable READ dualModeEnable CONSTANT FINAL)
    /** The model offers Tandri Plus. */
    Q_PROPERTY(bool dualModePlusEnable READ dualModePlusEnable CONSTANT FINAL)
    /** The split picture is on. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged FINAL)
    /** The right-hand colour mode (a node of the model's colour-mode list); null while none is known. */
    Q_PROPERTY(
        VxVCPNode *currentDualMode READ currentDualMode WRITE setCurrentDualMode NOTIFY currentDualModeChanged FINAL)

public:
    explicit VxTandri(VxMonitorModel *model);
    ~VxTandri() override;

    /** Reads whether the model offers Tandri and Tandri Plus. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Nothing: the first periodic sync reads the monitor. */
    void syncAtBeginning() override;
    /** One task reading VCP 0xF4; none when neither variant is offered. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the stored state and right-hand mode (a Tandri-capable mode of this model). */
    void loadSettings() override;
    /** Puts the stored state and mode on the monitor (only what was stored, never without a mode). */
    void applyValues() override;
    /** Reports Tandri off at exit while it is on. */
    void fireExitEvent() override;
    /** The monitor's current colour mode name and the right-hand mode name. */
    QStringList parametersStrings() const override;

    bool dualModeEnable() const { return m_dualModeEnable; }
    bool dualModePlusEnable() const { return m_dualModePlusEnable; }
    /** Readable from any thread. */
    bool state() const { return m_state.load(); }
    VxVCPNode *currentDualMode() const { return m_currentDualMode.data(); }

    /** Turns Tandri on (needs a right-hand mode) or off; queued, the newest request wins. */
    void setState(bool on);
    /**
     * Chooses the right-hand mode: a Tandri-capable mode of this model's list. Queued; written to
     * the monitor only while Tandri is on (a write while off would turn it on), stored either way.
     */
    void setCurrentDualMode(VxVCPNode *node);

    /** The VCP 0xF4 value that turns Tandri on with `node` on the right: its code in the high byte, 1 in the low. */
    static int onCode(const VxVCPNode *node);
    /** Whether `node` may be the right-hand mode: in this model's list and Tandri-capable. */
    bool isDualModeCandidate(const VxVCPNode *node) const;

Q_SIGNALS:
    void stateChanged();
    void currentDualModeChanged();

private:
    struct ModeEntry;

    QList<VxVCPNode *> colorModes() const;
    QList<ModeEntry> modeEntries() const;
    VxVCPNode *firstCandidate() const;
    int usageAction() const;
    void fireState(bool on, int source);
    void onColorModeChanged();
    void runStateTask(bool on, int code, const QString &modeName);
    void runModeTask(VxVCPNode *node, int code, const QString &name);
    void runSyncTask(const QList<ModeEntry> &modes, bool heldState, const QString &heldMode);
    void adoptSyncReading(bool on, VxVCPNode *node, bool firstConnection);

    bool m_dualModeEnable = false;
    bool m_dualModePlusEnable = false;
    std::atomic<bool> m_state{false};
    QPointer<VxVCPNode> m_currentDualMode; // owned by the model
    VxPendingRequests m_pendingRequests;
};
