/*
 * Ties an action's name to the title it is grouped under and keeps its enabled flag, key
 * combination and duplicate mark. The constructor derives the title while the base class is still
 * being built, so titleOf() must not read members. The three setters store first and signal only
 * on a real change, so a slot that writes the same value back ends there.
 */
#include "VxShortcutAction.h"

VxShortcutAction::VxShortcutAction(ActionName name, QObject *parent)
    : VxActionInterface(titleOf(name), parent)
    , m_name(name)
{
}

VxShortcutAction::~VxShortcutAction() = default;

VxActionInterface::ActionTitle VxShortcutAction::titleOf(int name)
{
    switch (name) {
    case Input_SwitchtoUSBC:
    case Input_SwitchtoDisplayport:
    case Input_SwitchtoHDMI:
    case Input_SwitchtoHDMI1:
    case Input_SwitchtoHDMI2:
    case Input_SwitchtoHDMI3:
    case Input_SwitchtoThunderbolt3:
    case Input_SwitchtoThunderbolt4:
        return Input;
    case Brightness_Decrease:
    case Brightness_Increase:
        return Brightness;
    case Volume_Decrease:
    case Volume_Increase:
    case Volume_Mute:
    case Volume_LoopAllSpeakerOutput:
    case Volume_LoopAllAudioMode:
        return Volume;
    case NightProtection_Decrease:
    case NightProtection_Increase:
        return NightProtection;
    case Sadrin_TurnOnOff:
        return Sadrin;
    case ExtraCopyPaste_Copy:
    case ExtraCopyPaste_Paste:
        return ExtraCopyPaste;
    case Kvm_LoopAllKvmSwitch:
        return KvmSwitch;
    default:
        // Every other name in range counts as a colour mode, so a new name of another kind needs
        // its own case above; -1 and ActionNameCount give NoTitle.
        return (name >= 0 && name < ActionNameCount) ? ColorMode : NoTitle;
    }
}

void VxShortcutAction::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void VxShortcutAction::setCombination(QKeyCombination combination)
{
    if (m_combination == combination)
        return;
    m_combination = combination;
    Q_EMIT combinationChanged();
}

void VxShortcutAction::setDuplicated(bool duplicated)
{
    if (m_duplicated == duplicated)
        return;
    m_duplicated = duplicated;
    Q_EMIT duplicatedChanged();
}

#include "moc_VxShortcutAction.cpp"
