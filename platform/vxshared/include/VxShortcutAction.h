#pragma once

#include "VxActionInterface.h"
#include "VxSharedExport.h"

#include <QKeyCombination>

#include <functional>

class QKeyEvent;

/**
 * One keyboard shortcut action of a monitor model. The model creates one per
 * `ActionName`; a module registers the handler that runs it and the key combination
 * that triggers it. The host listens to the keyboard (VxPlatformNotifications::activeKeyEvent)
 * and, for the current monitor model, calls the handler of every enabled, active action
 * whose combination matches.
 */
class VXSHARED_EXPORT VxShortcutAction : public VxActionInterface
{
    Q_OBJECT
    Q_PROPERTY(ActionName name READ name CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool duplicated READ isDuplicated NOTIFY duplicatedChanged)

public:
    /** The numbered monitor actions; the enumerator keys appear in settings and default tables. */
    enum ActionName {
        Input_SwitchtoUSBC = 0,
        Input_SwitchtoDisplayport = 1,
        Input_SwitchtoHDMI = 2,
        Input_SwitchtoHDMI1 = 3,
        Input_SwitchtoHDMI2 = 4,
        ColorMode_LoopAllColorMode = 5,
        ColorMode_SwitchtoCodingLightTheme = 6,
        ColorMode_SwitchtoCodingDarkTheme = 7,
        ColorMode_SwitchtoStandard = 8,
        ColorMode_SwitchtoBrevan = 9,
        ColorMode_SwitchtoCinema = 10,
        ColorMode_SwitchtoePaper = 11,
        ColorMode_SwitchtoUser = 12,
        ColorMode_SwitchtosRGB = 13,
        ColorMode_SwitchtoGame = 14,
        Brightness_Decrease = 15,
        Brightness_Increase = 16,
        Volume_Decrease = 17,
        Volume_Increase = 18,
        Volume_Mute = 19,
        Volume_LoopAllSpeakerOutput = 20,
        NightProtection_Decrease = 21,
        NightProtection_Increase = 22,
        Sadrin_TurnOnOff = 23,
        ExtraCopyPaste_Copy = 24,
        ExtraCopyPaste_Paste = 25,
        ColorMode_NotSupported = 26,
        Input_SwitchtoHDMI3 = 27,
        ColorMode_SwitchtoCinemaVivanta = 28,
        ColorMode_SwitchtoGameVivanta = 29,
        ColorMode_SwitchtoHDR = 30,
        ColorMode_SwitchtoRec709 = 31,
        ColorMode_SwitchtoDisplayP3 = 32,
        ColorMode_SwitchtoDCIP3 = 33,
        ColorMode_SwitchtoUser1 = 34,
        ColorMode_SwitchtoUser2 = 35,
        Volume_LoopAllAudioMode = 36,
        ColorMode_SwitchtoCoding = 37,
        Input_SwitchtoThunderbolt3 = 38,
        ColorMode_SwitchtoCodingPaperColor = 39,
        Kvm_LoopAllKvmSwitch = 40,
        ColorMode_SwitchtoShadowCheck = 41,
        ColorMode_SwitchtoBlackAndWhite = 42,
        ColorMode_SwitchtoCalibration1 = 43,
        ColorMode_SwitchtoCalibration2 = 44,
        ColorMode_SwitchtoCalibration3 = 45,
        Input_SwitchtoThunderbolt4 = 46
    };
    Q_ENUM(ActionName)

    static constexpr int ActionNameCount = 47;

    /**
     * Runs the action for a key event; answers true exactly when it acted.
     * The event tells whether the key is auto-repeated.
     */
    using Handler = std::function<bool(QKeyEvent *event)>;

    explicit VxShortcutAction(ActionName name, QObject *parent = nullptr);
    ~VxShortcutAction() override;

    /** The title an action name belongs to (Input for the input switches, ...). */
    static ActionTitle titleOf(int name);

    ActionName name() const { return m_name; }
    /** The key of the combination; Qt::Key_unknown (0) while none is set. */
    Qt::Key key() const { return m_combination.key(); }
    Qt::KeyboardModifiers modifiers() const { return m_combination.keyboardModifiers(); }
    QKeyCombination combination() const { return m_combination; }
    bool hasCombination() const { return m_combination.key() != Qt::Key(0); }

    /** The user may switch single shortcuts off; a disabled action never runs. */
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /** True while another action of the same monitor has the same combination. */
    bool isDuplicated() const { return m_duplicated; }

    Handler handler() const { return m_handler; }

    // Set by the monitor model.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void setCombination(QKeyCombination combination);
    void setDuplicated(bool duplicated);

Q_SIGNALS:
    void enabledChanged();
    void duplicatedChanged();
    void combinationChanged();

private:
    const ActionName m_name;
    QKeyCombination m_combination{Qt::Key(0)};
    bool m_enabled = true;
    bool m_duplicated = false;
    Handler m_handler;
};
