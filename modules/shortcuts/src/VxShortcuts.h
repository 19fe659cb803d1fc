#pragma once

#include <VxModelModuleInterface.h>
#include <VxShortcutAction.h>

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class VxMonitorModel;

/**
 * System-wide key combinations for monitor actions.
 *
 * A combination is kept and shipped as text: the modifier words "Meta", "Alt", "Shift", "Ctrl"
 * in that order, then the key's portable text, joined by "+" ("Meta+Shift+1"). Reading also
 * takes "Cmd" for Meta and "Opt" for Alt, in any letter case. The key-cap labels the shortcuts
 * widget shows follow the macOS keyboard: the Meta modifier is labelled "Ctrl", Control "Cmd",
 * Alt "Opt", arrows as arrows.
 *
 * Each series ships default combinations (see VxDefaultShortcutTable); the ones of this module's
 * package and monitor series are answered by defaultShortcuts().
 */
class VxShortcuts : public VxModelModuleInterface
{
    Q_OBJECT

public:
    explicit VxShortcuts(VxMonitorModel *model);
    ~VxShortcuts() override;

    // --- combinations as text ---

    /**
     * The combination text of `modifiers` with `key`: only Meta, Alt, Shift and Control count,
     * always in that order whatever order they were pressed in. Without a key (`Qt::Key_unknown`
     * or 0) the text holds the modifiers alone ("Shift+Ctrl").
     */
    static QString convertKeyString(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key);
    /** The modifiers a combination text names; words that name no modifier add none. */
    static Qt::KeyboardModifiers convertStringModifiers(const QString &text);
    /**
     * The key a combination text names: its first word that is no modifier word.
     * `Qt::Key_unknown` when the text names only modifiers or a word that is no key; 0 when
     * that word is empty (an empty text, or one ending in "+"). 0 counts as no key everywhere.
     */
    static Qt::Key convertStringKey(const QString &text);
    /** The key-cap label of one word of a combination text ("Ctrl" shows as "Cmd", "Left" as "←"). */
    static QString convertDisplayKeyName(const QString &word);
    /** The key-cap labels of a combination text, in the text's order; other words pass unchanged. */
    Q_INVOKABLE static QStringList displayKeyList(QString keyName);

    // --- which combinations a user may assign ---

    /**
     * Whether the user may give an action this combination: at least one of Shift, Control, Alt
     * or Meta, and a letter, digit, F1 to F12, an arrow or Space. When it is, `out` receives it
     * as a key sequence; when not, `out` is left as it was.
     */
    static bool checkShortcutsRule(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key, QKeySequence &out);
    /** The combinations the system keeps for itself (Ctrl+C, Ctrl+Space, ...), which the user cannot capture. */
    static const QList<QKeySequence> &blockedKeyList();
    /** Whether `sequence` is exactly one of blockedKeyList(). */
    static bool isBlockedShortcuts(const QKeySequence &sequence);

    // --- defaults and names ---

    /**
     * The combination text this monitor's series ships for `name`; "" when it ships none or
     * the package carries no readable table for the series.
     */
    QString defaultShortcuts(VxShortcutAction::ActionName name) const;
    /**
     * The action that switches to the colour mode called exactly `name`;
     * `ColorMode_NotSupported` when none does.
     */
    Q_INVOKABLE static VxShortcutAction::ActionName stringToColorMode(QString name);

private:
    /** The resource path of the default table of this module's package and monitor series. */
    static QString defaultTablePathFor(const VxShortcuts *module);

    const QString m_defaultTablePath = defaultTablePathFor(this);
};
