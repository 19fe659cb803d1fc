#pragma once

#include <VxModelModuleInterface.h>
#include <VxShortcutAction.h>

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QSettings;
class VxClipboard;
class VxMonitorModel;

/**
 * System-wide key combinations for monitor actions.
 *
 * A combination is kept and shipped as text: the modifier words "Meta", "Alt", "Shift", "Ctrl"
 * in that order, then the key's portable text, joined by "+" ("Meta+Shift+1"). Reading also
 * takes "Cmd" for Meta and "Opt" for Alt, in any letter case. The key-cap labels the shortcuts
 * widget shows name the keys that trigger the combination on the platform the host runs as:
 * on macOS the Meta modifier is labelled "Ctrl", Control "Cmd", Alt "Opt"; elsewhere Control
 * is "Ctrl", Alt "Alt" and Meta the logo key ("Super"). Arrows show as arrows.
 *
 * Each series ships default combinations (see VxDefaultShortcutTable); the ones of this module's
 * package and monitor series are answered by defaultShortcuts().
 *
 * The module loads the combinations (the user's, else the series' defaults) into the model's
 * shortcut actions whenever its model becomes the one the host shows, only into the actions the
 * monitor offers (a series' table may give one combination to inputs no monitor has together,
 * such as HDMI and HDMI 1), runs the colour-mode and
 * extra copy/paste actions itself, and leaves the other actions to the modules that register
 * handlers for them, only reporting their use. The combinations are application-wide settings
 * shared by every monitor; the on/off switch is kept per monitor. Everything runs on the GUI
 * thread, and a key that matches nothing reads no settings.
 */
class VxShortcuts : public VxModelModuleInterface
{
    Q_OBJECT
    /** The feature exists for this monitor: the host switch "using.shortcuts" and the extended schema's "Shortcuts". */
    Q_PROPERTY(bool shortcutsEnable READ shortcutsEnable CONSTANT)
    /** While capturing: the keys held so far, or the edited action's combination after a refusal. */
    Q_PROPERTY(QString pressKeyName READ pressKeyName NOTIFY pressKeyNameChanged)
    /** The user's on/off switch for this monitor. */
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /** A captured combination was refused (in use or kept by the system); the widget warns while it is true. */
    Q_PROPERTY(bool repeatShortcuts READ repeatShortcuts WRITE setRepeatShortcuts NOTIFY repeatShortcutsChanged)
    /** Capture mode: the next assignable combination pressed goes to the action being edited. */
    Q_PROPERTY(bool modifyShortcuts READ modifyShortcuts WRITE setModifyShortcuts NOTIFY modifyShortcutsChanged)

public:
    explicit VxShortcuts(VxMonitorModel *model);
    ~VxShortcuts() override;

    /** Milliseconds between a change of capture mode and the host's actions following it. */
    static constexpr int ActivityUpdateDelayMs = 50;

    // --- the module base ---

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void fireExitEvent() override;

    // --- properties ---

    bool shortcutsEnable() const { return m_shortcutsEnable; }
    QString pressKeyName() const { return m_pressKeyName; }
    bool active() const { return m_active; }
    void setActive(bool active);
    bool repeatShortcuts() const { return m_repeatShortcuts; }
    void setRepeatShortcuts(bool repeat);
    bool modifyShortcuts() const { return m_modifyShortcuts; }
    void setModifyShortcuts(bool modify);

    // --- what the shortcuts widget calls ---

    /** Starts capturing a new combination for the action `name` of `title`; the flag is not used. */
    Q_INVOKABLE void registerShortcuts(int title, int name, bool modifyShortcuts);
    /** Whether the action `name` of `title` is the one being captured. */
    Q_INVOKABLE bool checkModifyShortcuts(int title, int name) const;
    /** Every action back to the series' default combination, and every action enabled. */
    Q_INVOKABLE void resetToDefaultSetting();
    /** Empties pressKeyName; the row being edited shows its combination again. */
    Q_INVOKABLE void clearSetShortcutsName();
    /** The combination text of the action `name` ("Alt+Ctrl+C"); "" when it has none. */
    Q_INVOKABLE QString shortcutCombo(int title, int name) const;
    /** Whether another action of this monitor has the same combination as `name`. */
    Q_INVOKABLE bool isShortcutDuplicated(int title, int name) const;
    /** Switches the single action `name` of `title` on or off, for every monitor. */
    Q_INVOKABLE void setShortcutEnabled(int title, int name, bool enabled);
    /** Whether the action `name` of `title` may run; true for an action the model does not have. */
    Q_INVOKABLE bool isShortcutEnabled(int title, int name) const;

    /** The private clipboard behind the extra copy and paste actions. */
    VxClipboard *clipboard() const { return m_clipboard; }

    /**
     * How many settings values the modules of this package have read since the process
     * started (benchmarks: a key press must read none).
     */
    static quint64 settingsReads();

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
    /**
     * The key-cap label of one word of a combination text on the platform the host runs as
     * (VxPlatform::platformOs()): the name of the key that gives that modifier there. On macOS
     * "Meta" is "Ctrl", "Ctrl" is "Cmd" and "Alt" is "Opt"; elsewhere "Ctrl", "Alt" and "Shift"
     * keep their names and "Meta" is the logo key ("Super", on Windows "Win"). Arrows show as arrows.
     */
    static QString convertDisplayKeyName(const QString &word);
    /** convertDisplayKeyName() as on the platform `platformOs` ("osx", "linux", "windows"). */
    static QString convertDisplayKeyName(const QString &word, const QString &platformOs);
    /**
     * The key-cap labels of a combination text as the platform the host runs as shows keys:
     * the modifiers in its order (macOS: Ctrl, Opt, Shift, Cmd; elsewhere Ctrl, Alt, Shift, the
     * logo key), then the key; other words (the duplicate warning) follow unchanged.
     */
    Q_INVOKABLE static QStringList displayKeyList(QString keyName);
    /** displayKeyList() as on the platform `platformOs`. */
    static QStringList displayKeyList(const QString &keyName, const QString &platformOs);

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

Q_SIGNALS:
    void pressKeyNameChanged();
    void activeChanged();
    void repeatShortcutsChanged();
    void modifyShortcutsChanged();

private:
    /** The resource path of the default table of this module's package and monitor series. */
    static QString defaultTablePathFor(const VxShortcuts *module);

    // loading and saving
    /** Loads every combination, only while this monitor is the host's current one. */
    void loadAllShortcuts(bool fromDefaults);
    /** Loads every combination of this monitor's actions, current or not. */
    void loadEveryShortcut(bool fromDefaults);
    void loadShortcut(QSettings &settings, int title, int name, bool fromDefaults);
    /**
     * Whether this monitor offers the action: its feature is shown for the monitor, and an input
     * switch is one of the monitor's inputs. An action it lacks takes no combination here, so it
     * neither runs nor counts as a duplicate of an action the monitor offers.
     */
    bool isOffered(int title, int name) const;
    /** Takes the combination from an action the monitor lacks; a reset stores `resetText` for the others. */
    void withholdShortcut(QSettings &settings, int title, int name, const QString &resetText);
    /** The stored combination text of an action, the default when none is stored or it cannot be used. */
    QString storedCombination(const QSettings &settings, int title, int name, const QString &defaultText) const;
    /**
     * Gives the action `name` the combination and saves it in `settings`; false (nothing
     * changed) when it is not assignable.
     */
    bool setShortcuts(QSettings &settings, int title, int name, Qt::KeyboardModifiers modifiers, Qt::Key key);
    void saveShortcuts(QSettings &settings, int title, int name);
    void updateActionsActive();
    void setPressKeyName(const QString &text);
    /** The module's key handling and the host's actions follow the feature only while both switches are on. */
    bool isWorking() const { return m_shortcutsEnable && m_active; }

    // key events
    void onActiveKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat);
    void captureCombination(Qt::KeyboardModifiers modifiers, Qt::Key key);
    void runMatchingAction(bool autoRepeat);
    void runFunction(int index, bool autoRepeat);
    /** Runs a colour-mode action; false when it changed nothing that is worth a report. */
    bool runColorModeAction(VxShortcutAction::ActionName name);
    void runClipboardAction(VxShortcutAction::ActionName name);
    /**
     * What the host's handler answers for an action this module runs: judged on the event the
     * host hands over, since the host calls it before this module hears the same key.
     */
    bool answersKeyEvent(const QKeyEvent *event) const;
    void reportUse(VxShortcutAction::ActionName name);

    /** Position in the model's action list of the first action with this title and name; -1 when none. */
    int indexOf(int title, int name) const;
    /** The model's action with this title and name; null when none. */
    VxShortcutAction *actionOf(int title, int name) const;
    /** Position of the first action whose combination is exactly `combination`; -1 when none. */
    int indexOfCombination(QKeyCombination combination) const;
    /** Titles whose actions run in other modules: this module only reports their use. */
    static bool isRunElsewhere(int title);

    const QString m_defaultTablePath = defaultTablePathFor(this);
    bool m_shortcutsEnable = false;
    bool m_active = false;
    QList<QKeySequence> m_blockedKeys;
    QKeyCombination m_pressedKeys{Qt::Key(0)}; // the last key event, when it was assignable
    QString m_pressKeyName;
    bool m_running = false; // an action is being started by a key event
    bool m_modifyShortcuts = false;
    int m_captureIndex = -1; // in the model's action list; -1: none
    bool m_repeatShortcuts = false;
    bool m_clipboardBusy = false;       // an extra copy or paste is being started
    VxClipboard *m_clipboard = nullptr; // child
};
