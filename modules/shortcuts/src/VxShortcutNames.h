#pragma once

#include <VxActionInterface.h>
#include <VxShortcutAction.h>

#include <QHash>
#include <QString>

/**
 * The texts that belong to each monitor action: the usage string a usage event reports for it,
 * the colour mode a colour-mode action switches to, and the key under which the user's
 * combination for it is stored. The tables are built once per package, on first use.
 */
class VxShortcutNames
{
public:
    /**
     * The word usage events report for the action `name` ("input_usbc", "colorMode_user2");
     * "" for the actions that have none (`ColorMode_NotSupported`, `Volume_LoopAllAudioMode`,
     * `Kvm_LoopAllKvmSwitch`) and for a value that names no action.
     */
    static QString usageString(int name);
    /**
     * The colour mode (its schema name, "Coding - Light Theme") that the action `name` switches
     * to; "" for an action that switches to no particular colour mode.
     */
    static QString colorModeName(int name);
    /**
     * The action that switches to the colour mode called exactly `name` (case matters:
     * "standard" is not "Standard"); `ColorMode_NotSupported` for a name no action switches to.
     */
    static VxShortcutAction::ActionName stringToColorMode(const QString &name);

    /** The enumerator key of an action name ("Input_SwitchtoUSBC"); "" for a value without one. */
    static QString nameKey(int name);
    /**
     * The action whose enumerator key is exactly `key`; false in `ok` (and `ColorMode_NotSupported`
     * returned) when no action has that key.
     */
    static VxShortcutAction::ActionName actionNamed(const QString &key, bool *ok);

    /**
     * The application-wide settings key of the user's combination for an action: the title's
     * key, a slash, and the name's key without the title's key and underscore
     * ("ColorMode/SwitchtoBrevan", "KvmSwitch/Kvm_LoopAllKvmSwitch"). "" (with a warning) when
     * the title or the name is unknown.
     */
    static QString settingsKey(int title, int name);

private:
    /** Usage strings by action name. */
    static const QHash<VxShortcutAction::ActionName, QString> &_actionNameHash();
    /** Colour-mode schema names by action name. */
    static const QHash<VxShortcutAction::ActionName, QString> &_colorModeToStringHash();
    /** The reverse of _colorModeToStringHash(). */
    static const QHash<QString, VxShortcutAction::ActionName> &colorModeActions();
};
