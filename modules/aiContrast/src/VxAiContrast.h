#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

class VxMonitorModel;

/**
 * The monitor's local contrast enhancement (VCP 0xF3), which some models call "AI Contrast" and
 * others "Local Contrast", and which works only in the picture modes that allow it.
 *
 * QML writes `state`; the write is queued (a newer request replaces one still waiting) and the
 * property changes once the monitor took it. The user's choice is remembered per monitor and
 * written back at start-up. The periodic sync follows changes made on the monitor while the
 * current picture mode allows the function, and a picture-mode change re-reads it at once.
 * Models without the function keep the module idle.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue.
 */
class VxAiContrast : public VxModelModuleInterface
{
    Q_OBJECT
    /** How the model names the function (AiContrastDisplayNameType). */
    Q_PROPERTY(int displayNameType READ displayNameTypeValue CONSTANT)
    /** The model has the function; the widget is shown only then. */
    Q_PROPERTY(bool aiContrastEnable READ aiContrastEnable CONSTANT)
    /** The function is on, as the monitor last confirmed it. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)

public:
    /** The name the widget gives the function. */
    enum AiContrastDisplayNameType {
        NameAiContrast = 1,   ///< "AI Contrast"
        NameLocalContrast = 2 ///< "Local Contrast"
    };
    Q_ENUM(AiContrastDisplayNameType)

    /** The local-contrast module of `model`, which owns it; a picture-mode change re-syncs it. */
    explicit VxAiContrast(VxMonitorModel *model);
    ~VxAiContrast() override;

    /** Reads whether the model has the function ("AiContrast") and its name ("AiContrast Type"). */
    void readSchemaExt(const QByteArray &xml) override;
    /** Nothing: the first periodic sync reads the function. */
    void syncAtBeginning() override;
    /** One read of VCP 0xF3; none without the function or while the picture mode does not allow it. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the stored on/off state of a model with the function. */
    void loadSettings() override;
    /** Writes a restored state back to the monitor, whatever the picture mode. */
    void applyValues() override;

    AiContrastDisplayNameType displayNameType() const { return m_displayNameType; }
    int displayNameTypeValue() const { return int(m_displayNameType); }
    bool aiContrastEnable() const { return m_aiContrastEnable; }
    bool state() const { return m_state; }
    /**
     * Switches the function on or off. Nothing happens when `on` equals the newest request (or the
     * state, when none waits), and on a model without the function (a warning).
     */
    void setState(bool on);

Q_SIGNALS:
    void stateChanged();

private:
    bool colorModeAllows() const;
    void runSetTask(bool on);
    void syncState(VxSyncTasks *tasks);
    void store(bool on);

    AiContrastDisplayNameType m_displayNameType = NameAiContrast;
    bool m_aiContrastEnable = false;
    bool m_state = false;
    VxPendingRequests m_pendingRequests;
};
