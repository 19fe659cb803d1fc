/*
 * Translates action numbers into several kinds of text and, for some of them, back again. Usage
 * strings and color mode names come from two hand-written tables, and the reverse color mode table
 * is derived from the second of these. Enumerator names come from Qt's meta-object data instead,
 * so they follow the enum without a table to maintain. Lookups that produce text take a plain int
 * and answer an empty string when there is nothing to give, while lookups that produce an action
 * fall back to ColorMode_NotSupported. settingsKey() combines an enumerator name with the title's
 * key.
 */
#include "VxShortcutNames.h"

#include <QDebug>
#include <QMetaEnum>

using Name = VxShortcutAction::ActionName;

// The tables are function-local statics: each package that links this module keeps its own,
// built on first use by whichever thread asks first.

const QHash<Name, QString> &VxShortcutNames::_actionNameHash()
{
    // Rows are found by enumerator, so their order carries no meaning. An action without a row
    // gets an empty usage string and no warning, so a new enumerator that needs one must be added
    // here by hand.
    static const QHash<Name, QString> table = {
        {VxShortcutAction::Input_SwitchtoUSBC, QStringLiteral("input_usbc")},
        {VxShortcutAction::Input_SwitchtoDisplayport, QStringLiteral("input_dp")},
        {VxShortcutAction::Input_SwitchtoHDMI, QStringLiteral("input_hdmi")},
        {VxShortcutAction::Input_SwitchtoHDMI1, QStringLiteral("input_hdmi1")},
        {VxShortcutAction::Input_SwitchtoHDMI2, QStringLiteral("input_hdmi2")},
        {VxShortcutAction::ColorMode_LoopAllColorMode, QStringLiteral("colorMode_loop")},
        {VxShortcutAction::ColorMode_SwitchtoCodingLightTheme, QStringLiteral("colorMode_codingLight")},
        {VxShortcutAction::ColorMode_SwitchtoCodingDarkTheme, QStringLiteral("colorMode_codingDark")},
        {VxShortcutAction::ColorMode_SwitchtoStandard, QStringLiteral("colorMode_standard")},
        {VxShortcutAction::ColorMode_SwitchtoBrevan, QStringLiteral("colorMode_brevan")},
        {VxShortcutAction::ColorMode_SwitchtoCinema, QStringLiteral("colorMode_cinema")},
        {VxShortcutAction::ColorMode_SwitchtoePaper, QStringLiteral("colorMode_ePaper")},
        {VxShortcutAction::ColorMode_SwitchtoUser, QStringLiteral("colorMode_user")},
        {VxShortcutAction::ColorMode_SwitchtosRGB, QStringLiteral("colorMode_sRGB")},
        {VxShortcutAction::ColorMode_SwitchtoGame, QStringLiteral("colorMode_game")},
        {VxShortcutAction::Brightness_Decrease, QStringLiteral("brightness_decrease")},
        {VxShortcutAction::Brightness_Increase, QStringLiteral("brightness_increase")},
        {VxShortcutAction::Volume_Decrease, QStringLiteral("volume_decrease")},
        {VxShortcutAction::Volume_Increase, QStringLiteral("volume_increase")},
        {VxShortcutAction::Volume_Mute, QStringLiteral("volume_mute")},
        {VxShortcutAction::Volume_LoopAllSpeakerOutput, QStringLiteral("volume_loop")},
        {VxShortcutAction::NightProtection_Decrease, QStringLiteral("nhp_decrease")},
        {VxShortcutAction::NightProtection_Increase, QStringLiteral("nhp_increase")},
        {VxShortcutAction::Sadrin_TurnOnOff, QStringLiteral("sadrin_switch")},
        {VxShortcutAction::ExtraCopyPaste_Copy, QStringLiteral("extra_copy")},
        {VxShortcutAction::ExtraCopyPaste_Paste, QStringLiteral("extra_paste")},
        {VxShortcutAction::Input_SwitchtoHDMI3, QStringLiteral("input_hdmi3")},
        {VxShortcutAction::ColorMode_SwitchtoCinemaVivanta, QStringLiteral("colorMode_cinemaVivanta")},
        {VxShortcutAction::ColorMode_SwitchtoGameVivanta, QStringLiteral("colorMode_gameVivanta")},
        {VxShortcutAction::ColorMode_SwitchtoHDR, QStringLiteral("colorMode_hdr")},
        {VxShortcutAction::ColorMode_SwitchtoRec709, QStringLiteral("colorMode_rec709")},
        {VxShortcutAction::ColorMode_SwitchtoDisplayP3, QStringLiteral("colorMode_displayP3")},
        {VxShortcutAction::ColorMode_SwitchtoDCIP3, QStringLiteral("colorMode_dcip3")},
        {VxShortcutAction::ColorMode_SwitchtoUser1, QStringLiteral("colorMode_user1")},
        {VxShortcutAction::ColorMode_SwitchtoUser2, QStringLiteral("colorMode_user2")},
        {VxShortcutAction::ColorMode_SwitchtoCoding, QStringLiteral("colorMode_coding")},
        {VxShortcutAction::Input_SwitchtoThunderbolt3, QStringLiteral("input_thunderbolt3")},
        {VxShortcutAction::ColorMode_SwitchtoCodingPaperColor, QStringLiteral("colorMode_codingPaperColor")},
        {VxShortcutAction::ColorMode_SwitchtoShadowCheck, QStringLiteral("colorMode_shadowCheck")},
        {VxShortcutAction::ColorMode_SwitchtoBlackAndWhite, QStringLiteral("colorMode_blackWhite")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration1, QStringLiteral("colorMode_calibration1")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration2, QStringLiteral("colorMode_calibration2")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration3, QStringLiteral("colorMode_calibration3")},
        {VxShortcutAction::Input_SwitchtoThunderbolt4, QStringLiteral("input_thunderbolt4")},
    };
    // The reference stays valid until static destruction, and the const table is only read once it
    // is built, so callers need neither a copy nor a lock.
    return table;
}

const QHash<Name, QString> &VxShortcutNames::_colorModeToStringHash()
{
    // Holds single color modes only: ColorMode_LoopAllColorMode has a usage string but no row
    // here. Each text must stay unique, because colorModeActions() turns the texts into keys and
    // two actions sharing one would collapse into a single entry.
    static const QHash<Name, QString> table = {
        {VxShortcutAction::ColorMode_SwitchtoCodingLightTheme, QStringLiteral("Coding - Light Theme")},
        {VxShortcutAction::ColorMode_SwitchtoCodingDarkTheme, QStringLiteral("Coding - Dark Theme")},
        {VxShortcutAction::ColorMode_SwitchtoStandard, QStringLiteral("Standard")},
        {VxShortcutAction::ColorMode_SwitchtoBrevan, QStringLiteral("Brevan")},
        {VxShortcutAction::ColorMode_SwitchtoCinema, QStringLiteral("Cinema")},
        {VxShortcutAction::ColorMode_SwitchtoePaper, QStringLiteral("ePaper")},
        {VxShortcutAction::ColorMode_SwitchtoUser, QStringLiteral("User")},
        {VxShortcutAction::ColorMode_SwitchtosRGB, QStringLiteral("sRGB")},
        {VxShortcutAction::ColorMode_SwitchtoGame, QStringLiteral("Game")},
        {VxShortcutAction::ColorMode_SwitchtoCinemaVivanta, QStringLiteral("Cinema Vivanta")},
        {VxShortcutAction::ColorMode_SwitchtoGameVivanta, QStringLiteral("Game Vivanta")},
        {VxShortcutAction::ColorMode_SwitchtoHDR, QStringLiteral("HDR")},
        {VxShortcutAction::ColorMode_SwitchtoRec709, QStringLiteral("Rec.709")},
        {VxShortcutAction::ColorMode_SwitchtoDisplayP3, QStringLiteral("Display-P3")},
        {VxShortcutAction::ColorMode_SwitchtoDCIP3, QStringLiteral("DCI-P3")},
        {VxShortcutAction::ColorMode_SwitchtoUser1, QStringLiteral("User1")},
        {VxShortcutAction::ColorMode_SwitchtoUser2, QStringLiteral("User2")},
        {VxShortcutAction::ColorMode_SwitchtoCoding, QStringLiteral("Coding")},
        {VxShortcutAction::ColorMode_SwitchtoCodingPaperColor, QStringLiteral("Coding - Paper Color")},
        {VxShortcutAction::ColorMode_SwitchtoShadowCheck, QStringLiteral("Shadow Check")},
        {VxShortcutAction::ColorMode_SwitchtoBlackAndWhite, QStringLiteral("B+W")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration1, QStringLiteral("Calibration1")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration2, QStringLiteral("Calibration2")},
        {VxShortcutAction::ColorMode_SwitchtoCalibration3, QStringLiteral("Calibration3")},
    };
    return table;
}

const QHash<QString, Name> &VxShortcutNames::colorModeActions()
{
    // The lambda is called on the spot, so the reverse table is filled once and can still be
    // const. Deriving it from the forward table means that a row added there can be looked up in
    // both directions.
    static const QHash<QString, Name> table = [] {
        QHash<QString, Name> reverse;
        const auto &forward = _colorModeToStringHash();
        // A hash is walked in no defined order, so if a text occurred twice, which action survived
        // the insert would be arbitrary.
        for (auto it = forward.cbegin(); it != forward.cend(); ++it)
            reverse.insert(it.value(), it.key());
        return reverse;
    }();
    return table;
}

namespace {

/** Whether `value` is an action name at all; only those may become an ActionName. */
bool isActionName(int value)
{
    // The upper bound is exclusive: 0 passes, while -1 and ActionNameCount itself do not. Passing
    // says nothing about whether a table has a row for the action.
    return value >= 0 && value < VxShortcutAction::ActionNameCount;
}

} // namespace

QString VxShortcutNames::usageString(int name)
{
    // Empty has two causes here: a number outside the range, or an action in range without a row,
    // for which value() returns a default QString and inserts nothing.
    return isActionName(name) ? _actionNameHash().value(Name(name)) : QString();
}

QString VxShortcutNames::colorModeName(int name)
{
    // An action that is no color mode, such as Volume_Mute, passes the range check but has no row,
    // so the result is empty as well.
    return isActionName(name) ? _colorModeToStringHash().value(Name(name)) : QString();
}

VxShortcutAction::ActionName VxShortcutNames::stringToColorMode(const QString &name)
{
    // The match is exact and case-sensitive: "sRGB" gives ColorMode_SwitchtosRGB, while "srgb"
    // gives ColorMode_NotSupported.
    return colorModeActions().value(name, VxShortcutAction::ColorMode_NotSupported);
}

QString VxShortcutNames::nameKey(int name)
{
    // No isActionName() check is needed, since the number is not cast to the enum and valueToKey()
    // returns null when no enumerator has that value.
    const char *key = QMetaEnum::fromType<Name>().valueToKey(name);
    return key ? QString::fromLatin1(key) : QString();
}

VxShortcutAction::ActionName VxShortcutNames::actionNamed(const QString &key, bool *ok)
{
    bool found = false;
    // For an unknown key keyToValue() leaves found false, and the check below then skips
    // nameKey(). Characters outside Latin-1 are lost in the conversion, but the comparison uses
    // the original key, so such a key cannot pass as a real one.
    const int value = QMetaEnum::fromType<Name>().keyToValue(key.toLatin1().constData(), &found);
    // keyToValue also takes scoped and or-ed forms ("VxShortcutAction::X"): only a bare key counts.
    found = found && nameKey(value) == key;
    // The flag is optional, yet it is the only way to tell an unknown key from the key
    // "ColorMode_NotSupported", as both return the same value. VxDefaultShortcutTable::parse()
    // relies on it to skip entries.
    if (ok)
        *ok = found;
    return found ? Name(value) : VxShortcutAction::ColorMode_NotSupported;
}

// The result is built from enumerator names, so renaming an enumerator changes the key and values
// stored under the old one are no longer found.
QString VxShortcutNames::settingsKey(int title, int name)
{
    const QString titleKey = VxActionInterface::titleKey(title);
    const QString actionKey = nameKey(name);
    // Both parts are required; going on with one missing would give a key with nothing before or
    // after the slash, and different actions could end up sharing it.
    if (titleKey.isEmpty() || actionKey.isEmpty()) {
        qWarning() << "[VxShortcutNames] no settings key for title" << title << "and name" << name;
        return QString();
    }
    QString shortKey = actionKey;
    // Drops the title from the action's name so that it is not repeated: with the title key
    // "Volume", "Volume_Mute" becomes "Mute" and the result is "Volume/Mute". An action name that
    // does not contain the title and underscore stays whole, so "Input" with "Volume_Mute" gives
    // "Input/Volume_Mute".
    shortKey.remove(titleKey + QLatin1Char('_'), Qt::CaseSensitive);
    return titleKey + QLatin1Char('/') + shortKey;
}
