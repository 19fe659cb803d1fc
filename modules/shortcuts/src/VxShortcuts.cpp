/*
 * Turns key events into monitor actions and keeps the user's combinations for them. A load walks
 * the fixed action lists and the monitor's colour modes, picks the stored or default text for an
 * action, registers its keys and writes the text back. A key event then goes one of two ways: in
 * capture mode it becomes the new combination of the row being edited, otherwise the matching
 * action is run or just reported. Combinations and their enabled flags are application-wide
 * settings, while the "active" switch belongs to one monitor; modules therefore load only for the
 * current model, except on a reset.
 */
#include "VxShortcuts.h"

#include "VxClipboard.h"
#include "VxDefaultShortcutTable.h"
#include "VxShortcutNames.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QDebug>
#include <QHash>
#include <QKeyEvent>
#include <QSettings>

#include <algorithm>
#include <atomic>

namespace {

const QString &modifierSeparator()
{
    static const QString separator = QStringLiteral("+");
    return separator;
}

/** The modifier a word of a combination text names (any letter case); NoModifier for other words. */
Qt::KeyboardModifier modifierOfWord(const QString &word)
{
    // Both the stored words and their macOS names are understood. Labels made by displayKeyList()
    // must not be read back through this table: on macOS Ctrl is shown as "Cmd", which reads as
    // Meta here.
    static const QList<QPair<QString, Qt::KeyboardModifier>> words = {
        {QStringLiteral("Alt"), Qt::AltModifier},      {QStringLiteral("Opt"), Qt::AltModifier},
        {QStringLiteral("Ctrl"), Qt::ControlModifier}, {QStringLiteral("Shift"), Qt::ShiftModifier},
        {QStringLiteral("Meta"), Qt::MetaModifier},    {QStringLiteral("Cmd"), Qt::MetaModifier},
    };
    for (const auto &entry : words) {
        if (word.compare(entry.first, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return Qt::NoModifier;
}

// Covers both results convertStringKey() has for a text without a usable key: Key_unknown and 0.
bool isNoKey(Qt::Key key)
{
    return key == Qt::Key_unknown || key == Qt::Key(0);
}

// True as soon as one of the four is held. Other flags, such as the keypad's, do not count, so a
// plain keypad digit is no candidate for a shortcut.
bool hasAssignableModifier(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
}

// The ranges rely on the order of Qt's key codes, where Left, Up, Right and Down follow each
// other. Escape is not in them, so it stays free to end a capture; F13, Tab and punctuation are
// refused too.
bool isAssignableKey(Qt::Key key)
{
    const auto inRange = [key](Qt::Key first, Qt::Key last) { return key >= first && key <= last; };
    return inRange(Qt::Key_Left, Qt::Key_Down) || inRange(Qt::Key_F1, Qt::Key_F12) || inRange(Qt::Key_0, Qt::Key_9)
           || inRange(Qt::Key_A, Qt::Key_Z) || key == Qt::Key_Space;
}

// Combinations are masked with this before they are registered or compared, because they are
// matched by equality. Ctrl+5 typed on the keypad also carries the keypad flag and would otherwise
// not match a stored "Ctrl+5".
constexpr Qt::KeyboardModifiers assignableModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;

// One counter shared by all shortcuts modules, not one per object. A read that does not go through
// countedRead() has to raise it by itself.
std::atomic<quint64> &settingsReadCounter()
{
    static std::atomic<quint64> reads{0};
    return reads;
}

/** Reads one settings value and counts the read. */
QVariant countedRead(const QSettings &settings, const QString &key)
{
    ++settingsReadCounter();
    return settings.value(key);
}

/**
 * A stored switch: a boolean, or the text "true" or "false" the settings file gives back.
 * Anything else (a number, a list, "yes") reads as `defaultValue` with a warning naming `what`.
 */
bool storedSwitch(const QVariant &stored, bool defaultValue, const QString &what)
{
    // A value that was never stored is the normal case before the first change, so it takes the
    // default without a warning.
    if (!stored.isValid())
        return defaultValue;
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray) {
        const QString text = stored.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    qWarning() << "[VxShortcuts] stored" << what << "is not a switch:" << stored << "- taken as"
               << (defaultValue ? "on" : "off");
    return defaultValue;
}

// Falls back to the number, so that a log line still identifies a title that has no key.
QString titleName(int title)
{
    const QString key = VxActionInterface::titleKey(title);
    return key.isEmpty() ? QString::number(title) : key;
}

QString actionName(int name)
{
    const QString key = VxShortcutNames::nameKey(name);
    return key.isEmpty() ? QString::number(name) : key;
}

void logDisabled(int title, int name)
{
    qInfo().noquote() << "[VxShortcuts] Shortcut disabled - Title:" << titleName(title) << "Name:" << actionName(name);
}

/** An action as a load names it; the lists below are in load order, the monitor's colour modes between them. */
struct TitledName
{
    int title;
    int name;
};

// An action gets a combination at load time only through this list, actionsAfterColorModes() or
// the monitor's colour modes, so a new action has to be entered in one of them. Being listed is
// not enough: loadShortcut() also wants a default text and a monitor that offers the action.
const QList<TitledName> &actionsBeforeColorModes()
{
    static const QList<TitledName> list = {
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoUSBC},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoDisplayport},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoHDMI},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoHDMI1},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoHDMI2},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoHDMI3},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoThunderbolt3},
        {VxActionInterface::Input, VxShortcutAction::Input_SwitchtoThunderbolt4},
        {VxActionInterface::ColorMode, VxShortcutAction::ColorMode_LoopAllColorMode},
    };
    return list;
}

const QList<TitledName> &actionsAfterColorModes()
{
    static const QList<TitledName> list = {
        {VxActionInterface::Brightness, VxShortcutAction::Brightness_Decrease},
        {VxActionInterface::Brightness, VxShortcutAction::Brightness_Increase},
        {VxActionInterface::Volume, VxShortcutAction::Volume_Decrease},
        {VxActionInterface::Volume, VxShortcutAction::Volume_Increase},
        {VxActionInterface::Volume, VxShortcutAction::Volume_Mute},
        {VxActionInterface::Volume, VxShortcutAction::Volume_LoopAllSpeakerOutput},
        {VxActionInterface::Volume, VxShortcutAction::Volume_LoopAllAudioMode},
        {VxActionInterface::NightProtection, VxShortcutAction::NightProtection_Decrease},
        {VxActionInterface::NightProtection, VxShortcutAction::NightProtection_Increase},
        {VxActionInterface::Sadrin, VxShortcutAction::Sadrin_TurnOnOff},
        {VxActionInterface::ExtraCopyPaste, VxShortcutAction::ExtraCopyPaste_Copy},
        {VxActionInterface::ExtraCopyPaste, VxShortcutAction::ExtraCopyPaste_Paste},
        {VxActionInterface::KvmSwitch, VxShortcutAction::Kvm_LoopAllKvmSwitch},
    };
    return list;
}

/** Titles whose handlers skip auto-repeated keys, so a repeat is no use of the shortcut. */
bool skipsRepeats(int title)
{
    return title == VxActionInterface::Input || title == VxActionInterface::Volume
           || title == VxActionInterface::KvmSwitch;
}

/**
 * The shortcuts modules of this package's monitors. The combinations are application-wide, so a
 * reset on one monitor has the others re-read them. GUI thread only; one list per package.
 */
QList<VxShortcuts *> &liveShortcutModules()
{
    static QList<VxShortcuts *> modules;
    return modules;
}

} // namespace

// The first load does nothing unless the model is already the current one; the connection to
// isCurrentModelChanged makes up for it when the monitor becomes current later. The module joins
// the live list last, so a reset elsewhere cannot reach it before its members are set.
VxShortcuts::VxShortcuts(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_clipboard(new VxClipboard(this))
{
    m_shortcutsEnable = XEnvironment::varDeviceChoice(QStringLiteral("using.shortcuts"));
    loadAllShortcuts(false);
    // monitorSetting() is not a countedRead(), so this read is counted by hand.
    ++settingsReadCounter();
    m_active = storedSwitch(monitorSetting(QStringLiteral("active")), false, QStringLiteral("\"active\""));
    if (model) {
        connect(model, &VxMonitorModel::isCurrentModelChanged, this, [this] { loadAllShortcuts(false); });
    }
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeKeyEvent, this,
            &VxShortcuts::onActiveKeyEvent);
    m_blockedKeys = blockedKeyList();
    liveShortcutModules().append(this);
}

// Without this a later reset on another monitor would call into a deleted module through the list.
VxShortcuts::~VxShortcuts()
{
    liveShortcutModules().removeAll(this);
}

quint64 VxShortcuts::settingsReads()
{
    return settingsReadCounter().load();
}

// --- the module base ------------------------------------------------------------------------

void VxShortcuts::readSchemaExt(const QByteArray &xml)
{
    // The schema can only take the feature away. Once the device choice or an earlier schema has
    // switched it off, a later schema does not bring it back.
    if (m_shortcutsEnable)
        m_shortcutsEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Shortcuts"));
}

void VxShortcuts::syncAtBeginning()
{
}

// Only reports that shortcuts are on when the monitor is connected for the first time; there are
// no tasks to hand back, hence the null result.
VxSyncTasks *VxShortcuts::syncPeriodically()
{
    const VxMonitorModel *model = monitorModel();
    if (model && model->isFirstTimeConnected() && m_active)
        fireOnOffEvent(VxDataCollection::ACT_SHORTCUTS, true, VxDataCollection::SOURCE_FIRST_CONNECTION);
    return nullptr;
}

void VxShortcuts::loadSettings()
{
}
void VxShortcuts::applyValues()
{
}

void VxShortcuts::fireExitEvent()
{
    // Balances the "on" events: a module that is switched off has nothing to end, so it stays
    // silent.
    if (m_active)
        fireOnOffEvent(VxDataCollection::ACT_SHORTCUTS, false, VxDataCollection::SOURCE_EXIT);
}

// --- properties -----------------------------------------------------------------------------

void VxShortcuts::setActive(bool active)
{
    // The early return keeps a repeated call from storing, signalling and reporting a change that
    // did not happen.
    if (m_active == active)
        return;
    m_active = active;
    updateActionsActive();
    setMonitorSetting(QStringLiteral("active"), active);
    Q_EMIT activeChanged();
    fireOnOffEvent(VxDataCollection::ACT_SHORTCUTS, active, VxDataCollection::SOURCE_USER);
}

// The flag tells that the last capture was refused because its keys were in use or blocked.
// captureCombination() sets it and registerShortcuts() clears it for the next attempt; it has
// nothing to do with auto-repeated keys.
void VxShortcuts::setRepeatShortcuts(bool repeat)
{
    if (m_repeatShortcuts == repeat)
        return;
    m_repeatShortcuts = repeat;
    Q_EMIT repeatShortcutsChanged();
}

// Switches capture mode. The signal goes out at once, but the actions follow only after
// ActivityUpdateDelayMs. The delayed call reads the state at the time it runs, so switching off
// and on again quickly, as registerShortcuts() does, ends with the actions matching the last state
// rather than an intermediate one.
void VxShortcuts::setModifyShortcuts(bool modify)
{
    if (m_modifyShortcuts == modify)
        return;
    m_modifyShortcuts = modify;
    // However capture ends (Escape, the widget, a capture that took or refused its keys), no row
    // stays marked as being captured, and a later capture mode alone assigns to none.
    if (!modify)
        m_captureIndex = -1;
    // The host's actions touch GUI objects: follow on the GUI thread, and not at all once
    // this module is gone.
    XDispatch::main()->postLater(this, QStringLiteral("setModifyShortcuts"), ActivityUpdateDelayMs,
                                 [this] { updateActionsActive(); });
    Q_EMIT modifyShortcutsChanged();
}

void VxShortcuts::setPressKeyName(const QString &text)
{
    if (m_pressKeyName == text)
        return;
    m_pressKeyName = text;
    Q_EMIT pressKeyNameChanged();
}

void VxShortcuts::updateActionsActive()
{
    const VxMonitorModel *model = monitorModel();
    if (!model)
        return;
    // During capture the actions are switched off as well, so that pressing a combination that is
    // already assigned reaches the capture instead of triggering its action.
    const bool active = isWorking() && !m_modifyShortcuts;
    const QList<VxShortcutAction *> actions = model->shortcutActions();
    for (VxShortcutAction *action : actions)
        action->setActive(active);
}

// --- what the widget calls ------------------------------------------------------------------

void VxShortcuts::registerShortcuts(int title, int name, bool)
{
    // A capture already under way is ended first. With capture mode still on,
    // setModifyShortcuts(true) below would return early and send no signal, and the rows would not
    // learn that another one is now being edited.
    if (m_captureIndex != -1) {
        m_captureIndex = -1;
        setModifyShortcuts(false);
    }
    const int index = indexOf(title, name);
    if (index < 0) {
        qWarning() << "[VxShortcuts] no action to capture for title" << title << "and name" << name;
        return;
    }
    // Set before the mode changes, because modifyShortcutsChanged is emitted inside
    // setModifyShortcuts() and a receiver that calls checkModifyShortcuts() must already find the
    // new row.
    m_captureIndex = index;
    setModifyShortcuts(true);
    setRepeatShortcuts(false);
}

// The explicit test for -1 matters: indexOf() also returns -1 for an unknown action, and without
// it such a row would count as being captured whenever no capture is running.
bool VxShortcuts::checkModifyShortcuts(int title, int name) const
{
    return m_captureIndex != -1 && m_captureIndex == indexOf(title, name);
}

void VxShortcuts::resetToDefaultSetting()
{
    const VxMonitorModel *model = monitorModel();
    if (!model)
        return;
    const QList<VxShortcutAction *> actions = model->shortcutActions();
    // Clears the combinations of all the model's actions before the defaults go in. The load
    // passes over actions without a default text and colour modes the monitor does not have, so
    // they would otherwise keep their old keys.
    for (const VxShortcutAction *action : actions)
        registerShortcutKeys(action->name(), {});
    // Also on a monitor that is not the current one: the stored combinations are the user's for
    // every monitor, and left in place they would come back at the next load.
    loadEveryShortcut(true);
    {
        // Has to follow the load, which applies the stored "enabled" values and would switch an
        // action off again, and has to precede the loop over the other modules, which read these
        // values.
        QSettings settings;
        for (VxShortcutAction *action : actions) {
            action->setEnabled(true);
            const QString key = VxShortcutNames::settingsKey(action->title(), action->name());
            if (!key.isEmpty())
                settings.setValue(key + QStringLiteral("/enabled"), true);
        }
    }
    // The current monitor, when it is another one, takes the defaults in force.
    for (VxShortcuts *other : liveShortcutModules()) {
        // loadAllShortcuts() returns at once for a module whose model is not current, so calling
        // it on every other module is harmless. It passes false because the defaults have just
        // been stored and are now simply the stored values.
        if (other != this)
            other->loadAllShortcuts(false);
    }
    // Emitted although m_modifyShortcuts keeps its value, so a receiver must read the property
    // rather than take the signal as a toggle.
    Q_EMIT modifyShortcutsChanged();
}

// Unlike setPressKeyName(), this signals even when the text was already empty.
void VxShortcuts::clearSetShortcutsName()
{
    m_pressKeyName.clear();
    Q_EMIT pressKeyNameChanged();
}

// The title is ignored; the name alone finds the action here, whereas indexOf() wants both to
// match. An unknown action and one without keys both give an empty text, which saveShortcuts()
// takes as a request to remove the stored value.
QString VxShortcuts::shortcutCombo(int, int name) const
{
    const VxShortcutAction *action = monitorModel() ? monitorModel()->shortcutAction(name) : nullptr;
    if (!action || !action->hasCombination())
        return QString();
    return convertKeyString(action->modifiers(), action->key());
}

bool VxShortcuts::isShortcutDuplicated(int, int name) const
{
    const VxShortcutAction *action = monitorModel() ? monitorModel()->shortcutAction(name) : nullptr;
    return action && action->isDuplicated();
}

// The state is stored only for an action the model has. It applies to all monitors, since the key
// is built from title and name alone.
void VxShortcuts::setShortcutEnabled(int title, int name, bool enabled)
{
    VxShortcutAction *action = actionOf(title, name);
    if (!action)
        return;
    qInfo().noquote() << "[VxShortcuts] Shortcut state changed - Title:" << titleName(title)
                      << "Name:" << actionName(name) << "Enabled:" << (enabled ? "true" : "false");
    action->setEnabled(enabled);
    const QString key = VxShortcutNames::settingsKey(title, name);
    if (!key.isEmpty())
        QSettings().setValue(key + QStringLiteral("/enabled"), enabled);
}

// An action the model does not have counts as enabled, the same as one whose flag was never
// stored.
bool VxShortcuts::isShortcutEnabled(int title, int name) const
{
    const VxShortcutAction *action = actionOf(title, name);
    return !action || action->isEnabled();
}

// --- loading and saving ---------------------------------------------------------------------

void VxShortcuts::loadAllShortcuts(bool fromDefaults)
{
    const VxMonitorModel *model = monitorModel();
    if (!model || !model->isCurrentModel())
        return;
    // Past this point the model is known to be the current one. resetToDefaultSetting() calls
    // loadEveryShortcut() directly to avoid that condition.
    loadEveryShortcut(fromDefaults);
}

void VxShortcuts::loadEveryShortcut(bool fromDefaults)
{
    VxMonitorModel *model = monitorModel();
    if (!model)
        return;
    // One settings object for the whole load: its changes reach the file once, at the end.
    QSettings settings;
    for (const TitledName &action : actionsBeforeColorModes())
        loadShortcut(settings, action.title, action.name, fromDefaults);
    const QList<VxVCPNode *> modes = model->colorModeList();
    // Colour modes are taken from the monitor, so two monitors can load different sets. A mode no
    // action switches to is passed over.
    for (const VxVCPNode *mode : modes) {
        const VxShortcutAction::ActionName name = VxShortcutNames::stringToColorMode(mode->name());
        if (name != VxShortcutAction::ColorMode_NotSupported)
            loadShortcut(settings, VxActionInterface::ColorMode, name, fromDefaults);
    }
    for (const TitledName &action : actionsAfterColorModes())
        loadShortcut(settings, action.title, action.name, fromDefaults);
    updateActionsActive();
}

// An action without a default text is not loaded at all, even if a combination is stored for it.
// For the others the chosen text goes through setShortcuts(), which also saves it: the first load
// thus writes the default into the settings, and from then on that stored text wins over a changed
// default. If the text breaks the key rule the combination is left as it was, but the enabled flag
// is still applied.
void VxShortcuts::loadShortcut(QSettings &settings, int title, int name, bool fromDefaults)
{
    const QString defaultText = defaultShortcuts(VxShortcutAction::ActionName(name));
    if (defaultText.isEmpty())
        return;
    if (!isOffered(title, name)) {
        withholdShortcut(settings, title, name, fromDefaults ? defaultText : QString());
        return;
    }
    const QString text = fromDefaults ? defaultText : storedCombination(settings, title, name, defaultText);
    if (text.isEmpty())
        return;
    setShortcuts(settings, title, name, convertStringModifiers(text), convertStringKey(text));
    VxShortcutAction *action = actionOf(title, name);
    if (!action)
        return;
    const QString key = VxShortcutNames::settingsKey(title, name) + QStringLiteral("/enabled");
    const bool enabled = storedSwitch(countedRead(settings, key), true, key);
    action->setEnabled(enabled);
    if (!enabled)
        logDisabled(title, name);
}

// Needs a model; loadEveryShortcut() has checked for one before it gets here. An action refused
// here goes to withholdShortcut() instead of being registered.
bool VxShortcuts::isOffered(int title, int name) const
{
    const VxMonitorModel *model = monitorModel();
    const auto hasWidget = [model](const char *widget) { return model->inWidgets(QString::fromLatin1(widget)); };
    switch (title) {
    case VxActionInterface::Input: {
        // The input module runs the switches of the inputs the monitor lists, and no other.
        const VxShortcutAction *action = model->shortcutAction(name);
        return hasWidget("VxInputSourceWidget") && action && action->handler();
    }
    case VxActionInterface::Volume:
        return hasWidget("VxVolumeWidget");
    case VxActionInterface::NightProtection:
        return hasWidget("VxNightProtectionWidget");
    case VxActionInterface::Sadrin:
        return hasWidget("VxSadrinWidget");
    case VxActionInterface::KvmSwitch:
        return hasWidget("VxSmartKvmBasicWidget");
    default:
        // Only the colour modes the monitor has are loaded; brightness and the private
        // clipboard belong to every monitor.
        return true;
    }
}

// Takes the keys away from an action this monitor does not offer, so that indexOfCombination() no
// longer finds it. An empty `resetText` marks an ordinary load: the stored combination is then
// left alone for the monitors that do offer the action.
void VxShortcuts::withholdShortcut(QSettings &settings, int title, int name, const QString &resetText)
{
    const VxShortcutAction *action = actionOf(title, name);
    if (action && action->hasCombination())
        registerShortcutKeys(name, {});
    // A reset still reaches the stored combination, which monitors that offer the action load.
    const QString key = VxShortcutNames::settingsKey(title, name);
    if (!resetText.isEmpty() && !key.isEmpty() && countedRead(settings, key).toString() != resetText)
        settings.setValue(key, resetText);
}

// Gives the stored text only if it could also have been captured: a stored "Ctrl+C" has a valid
// form but is on the blocked list, and "Alt+" has no key, so both yield the default. An empty
// stored text fails in the same way and does not mean "no shortcut".
QString VxShortcuts::storedCombination(const QSettings &settings, int title, int name, const QString &defaultText) const
{
    const QString key = VxShortcutNames::settingsKey(title, name);
    if (key.isEmpty())
        return defaultText;
    const QVariant stored = countedRead(settings, key);
    if (!stored.isValid())
        return defaultText;
    const QString text = stored.toString();
    QKeySequence sequence;
    const bool usable = checkShortcutsRule(convertStringModifiers(text), convertStringKey(text), sequence)
                        && !isBlockedShortcuts(sequence);
    if (!usable) {
        qWarning() << "[VxShortcuts] stored combination" << stored << "of" << key << "cannot be used; the default"
                   << defaultText << "is taken";
        return defaultText;
    }
    return text;
}

// Changes nothing and returns false when the keys break the rule. The blocked list and duplicates
// are not checked here; storedCombination() and captureCombination() look at these beforehand as
// far as they need to.
bool VxShortcuts::setShortcuts(QSettings &settings, int title, int name, Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    QKeySequence sequence;
    if (!checkShortcutsRule(modifiers, key, sequence))
        return false;
    // Only colour mode and private clipboard actions get this class's handler, which merely says
    // whether the key event is a shortcut. The work is done from onActiveKeyEvent().
    if (!isRunElsewhere(title)) {
        registerShortcutAction(name, [this](QKeyEvent *event) { return answersKeyEvent(event); });
    }
    registerShortcutKeys(name, {QKeyCombination(modifiers & assignableModifiers, key)});
    saveShortcuts(settings, title, name);
    return true;
}

// Writes what the action holds now, so it must run after registerShortcutKeys(). The text is in
// the fixed word order of convertKeyString(): a stored "Ctrl+Alt+F1" is replaced by "Alt+Ctrl+F1"
// on the first load, and later loads find it equal and write nothing.
void VxShortcuts::saveShortcuts(QSettings &settings, int title, int name)
{
    const QString key = VxShortcutNames::settingsKey(title, name);
    if (key.isEmpty())
        return;
    const QString text = shortcutCombo(title, name);
    if (text.isEmpty()) {
        settings.remove(key);
        return;
    }
    if (countedRead(settings, key).toString() != text)
        settings.setValue(key, text);
}

// --- key events -----------------------------------------------------------------------------

bool VxShortcuts::answersKeyEvent(const QKeyEvent *event) const
{
    // Answers yes or no and runs nothing. A match with the combination of any action counts, not
    // just that of the action the handler was registered for.
    if (!event || event->isAutoRepeat() || !isWorking())
        return false;
    const auto modifiers = event->modifiers();
    const auto key = Qt::Key(event->key());
    QKeySequence sequence;
    if (!checkShortcutsRule(modifiers, key, sequence))
        return false;
    return indexOfCombination(QKeyCombination(modifiers & assignableModifiers, key)) >= 0;
}

// Entry point for key events, which reach the modules of all monitors; only the current one goes
// on. Escape ends a capture whether or not shortcuts are working. An assignable combination is
// then captured or run, and in capture mode anything else is merely shown: Ctrl and Alt held
// without a key give "Alt+Ctrl".
void VxShortcuts::onActiveKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat)
{
    const VxMonitorModel *model = monitorModel();
    if (!model || !model->isCurrentModel())
        return;
    if (key == Qt::Key_Escape && m_modifyShortcuts) {
        setModifyShortcuts(false);
        return;
    }
    // The cheap rule first: most keys the user types carry no modifier and end here.
    const bool assignable = hasAssignableModifier(modifiers) && isAssignableKey(key);
    // Remembered before the branches below, because captureCombination() and runMatchingAction()
    // look up m_pressedKeys rather than their own arguments.
    if (assignable)
        m_pressedKeys = QKeyCombination(modifiers & assignableModifiers, key);

    if (isWorking() && assignable) {
        if (m_modifyShortcuts)
            captureCombination(modifiers, key);
        else
            runMatchingAction(autoRepeat);
        return;
    }
    if (m_modifyShortcuts)
        setPressKeyName(convertKeyString(modifiers, key));
}

void VxShortcuts::captureCombination(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    const VxMonitorModel *model = monitorModel();
    const QList<VxShortcutAction *> actions = model->shortcutActions();
    if (m_captureIndex < 0 || m_captureIndex >= actions.size()) {
        // Capture switched on without an action to edit: show the keys, assign nothing.
        setPressKeyName(convertKeyString(modifiers, key));
        return;
    }
    const VxShortcutAction *edited = actions.at(m_captureIndex);
    const QKeySequence pressed(m_pressedKeys);
    // The search includes the edited action itself, so pressing the combination it already has
    // also ends the capture as refused, with nothing changed.
    const bool inUse = indexOfCombination(m_pressedKeys) >= 0;
    const bool blocked = std::any_of(m_blockedKeys.cbegin(), m_blockedKeys.cend(), [&pressed](const QKeySequence &b) {
        return pressed.matches(b) == QKeySequence::ExactMatch;
    });
    if (inUse || blocked) {
        // The row shows its old combination again. Text and refusal flag are set before capture
        // mode ends, so a receiver of modifyShortcutsChanged already finds both.
        setPressKeyName(shortcutCombo(edited->title(), edited->name()));
        setRepeatShortcuts(true);
        m_captureIndex = -1;
        setModifyShortcuts(false);
        return;
    }
    const int title = edited->title();
    const VxShortcutAction::ActionName name = edited->name();
    QSettings settings;
    setShortcuts(settings, title, name, modifiers, key);
    m_captureIndex = -1;
    setModifyShortcuts(false);
    m_pressKeyName.clear();
    Q_EMIT pressKeyNameChanged();
    fireCustomEvent(VxDataCollection::ACT_SHORTCUTS, QStringLiteral("customize_hotkey"), VxDataCollection::SOURCE_USER,
                    {VxShortcutNames::usageString(name)});
}

// A key event that arrives while an earlier one is still being handled, for example from an event
// loop running inside the action, is dropped rather than queued.
void VxShortcuts::runMatchingAction(bool autoRepeat)
{
    if (m_clipboardBusy || m_running)
        return;
    m_running = true;
    runFunction(indexOfCombination(m_pressedKeys), autoRepeat);
    m_running = false;
}

// An index of -1, meaning that no action has the pressed keys, ends here. A disabled action is
// logged but neither run nor reported.
void VxShortcuts::runFunction(int index, bool autoRepeat)
{
    const QList<VxShortcutAction *> actions = monitorModel()->shortcutActions();
    if (index < 0 || index >= actions.size())
        return;
    const VxShortcutAction *action = actions.at(index);
    const int title = action->title();
    const VxShortcutAction::ActionName name = action->name();
    if (!action->isEnabled()) {
        logDisabled(title, name);
        return;
    }
    // These actions are carried out by other modules, so only the use is reported. With the volume
    // key held down just the first press counts, whereas each repeat of a brightness key is
    // reported.
    if (isRunElsewhere(title)) {
        if (!(autoRepeat && skipsRepeats(title)))
            reportUse(name);
        return;
    }
    if (autoRepeat)
        return;
    if (title == VxActionInterface::ColorMode) {
        if (!runColorModeAction(name))
            return;
    } else if (title == VxActionInterface::ExtraCopyPaste) {
        runClipboardAction(name);
    }
    reportUse(name);
}

// The result says whether the use is to be reported, not whether the mode changed. While the
// monitor is in an HDR mode, or its mode is unknown, nothing is switched and nothing reported.
bool VxShortcuts::runColorModeAction(VxShortcutAction::ActionName name)
{
    VxMonitorModel *model = monitorModel();
    const VxVCPNode *current = model->colorMode();
    if (!current || current->isHdr())
        return false;
    const QList<VxVCPNode *> modes = model->colorModeList();
    if (name == VxShortcutAction::ColorMode_LoopAllColorMode) {
        // The cast only satisfies the list's element type; the node is not modified.
        const qsizetype position = modes.indexOf(const_cast<VxVCPNode *>(current));
        if (position < 0)
            return true;
        // Starts behind the current mode and wraps around, skipping HDR modes. With the modes A, B
        // (HDR) and C and A current, step 1 meets B and step 2 sets C. The last step, 3, comes
        // back to position 0, so a monitor with a single non-HDR mode has that one set again.
        for (qsizetype step = 1; step <= modes.size(); ++step) {
            VxVCPNode *candidate = modes.at((position + step) % modes.size());
            if (!candidate->isHdr()) {
                model->setColorMode(candidate);
                return true;
            }
        }
        return false;
    }
    const QString wanted = VxShortcutNames::colorModeName(name);
    for (VxVCPNode *mode : modes) {
        if (mode->name() == wanted) {
            model->setColorMode(mode);
            break;
        }
    }
    return true;
}

void VxShortcuts::runClipboardAction(VxShortcutAction::ActionName name)
{
    // Set for the whole clipboard operation, so that key events reaching this module in the
    // meantime start no action.
    m_clipboardBusy = true;
    if (name == VxShortcutAction::ExtraCopyPaste_Paste)
        m_clipboard->independentPaste();
    else if (name == VxShortcutAction::ExtraCopyPaste_Copy)
        m_clipboard->independentCopy();
    m_clipboardBusy = false;
}

void VxShortcuts::reportUse(VxShortcutAction::ActionName name)
{
    fireCustomEvent(VxDataCollection::ACT_SHORTCUTS, QStringLiteral("use_hotkey"), VxDataCollection::SOURCE_USER,
                    {VxShortcutNames::usageString(name)});
}

// --- lookups --------------------------------------------------------------------------------

int VxShortcuts::indexOf(int title, int name) const
{
    const VxMonitorModel *model = monitorModel();
    if (!model)
        return -1;
    const QList<VxShortcutAction *> actions = model->shortcutActions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->title() == title && actions.at(i)->name() == name)
            return int(i);
    }
    return -1;
}

VxShortcutAction *VxShortcuts::actionOf(int title, int name) const
{
    const int index = indexOf(title, name);
    // A found index implies that there is a model, so it needs no check of its own here.
    return index < 0 ? nullptr : monitorModel()->shortcutActions().at(index);
}

// Needs a model. The first action with exactly these modifiers and this key wins; actions without
// a combination are left out before the comparison.
int VxShortcuts::indexOfCombination(QKeyCombination combination) const
{
    const QList<VxShortcutAction *> actions = monitorModel()->shortcutActions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->hasCombination() && actions.at(i)->combination() == combination)
            return int(i);
    }
    return -1;
}

// The default covers colour mode and the private clipboard, the two groups runFunction() carries
// out itself. A title added here is only reported by this class and gets no handler from
// setShortcuts().
bool VxShortcuts::isRunElsewhere(int title)
{
    switch (title) {
    case VxActionInterface::Input:
    case VxActionInterface::Brightness:
    case VxActionInterface::Volume:
    case VxActionInterface::NightProtection:
    case VxActionInterface::Sadrin:
    case VxActionInterface::KvmSwitch:
        return true;
    default:
        return false;
    }
}

// The word order is fixed because the result is stored and compared as text: Ctrl, Alt and F1
// always give "Alt+Ctrl+F1". Portable key names keep the stored text independent of the system's
// language.
QString VxShortcuts::convertKeyString(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key)
{
    QStringList words;
    if (modifiers & Qt::MetaModifier)
        words << QStringLiteral("Meta");
    if (modifiers & Qt::AltModifier)
        words << QStringLiteral("Alt");
    if (modifiers & Qt::ShiftModifier)
        words << QStringLiteral("Shift");
    if (modifiers & Qt::ControlModifier)
        words << QStringLiteral("Ctrl");
    if (!isNoKey(key))
        words << QKeySequence(key).toString(QKeySequence::PortableText);
    return words.join(modifierSeparator());
}

// Words that name no modifier add nothing, so the whole combination can be passed in:
// "Ctrl+Shift+F5" gives Control and Shift.
Qt::KeyboardModifiers VxShortcuts::convertStringModifiers(const QString &text)
{
    Qt::KeyboardModifiers modifiers;
    if (text.isEmpty())
        return modifiers;
    const QStringList words = text.split(modifierSeparator(), Qt::KeepEmptyParts);
    for (const QString &word : words)
        modifiers |= modifierOfWord(word);
    return modifiers;
}

// The first word that is no modifier decides: "Ctrl+F5" gives F5, "Ctrl+" gives 0 and "Ctrl" alone
// gives Key_unknown. isAssignableKey() refuses both of the latter.
Qt::Key VxShortcuts::convertStringKey(const QString &text)
{
    const QStringList words = text.split(modifierSeparator(), Qt::KeepEmptyParts);
    for (const QString &word : words) {
        if (modifierOfWord(word) != Qt::NoModifier)
            continue;
        if (word.isEmpty())
            return Qt::Key(0); // nothing after the last "+": no key
        const QKeySequence sequence = QKeySequence::fromString(word, QKeySequence::PortableText);
        const Qt::Key key = sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key();
        return isNoKey(key) ? Qt::Key_unknown : key;
    }
    return Qt::Key_unknown;
}

QString VxShortcuts::convertDisplayKeyName(const QString &word)
{
    return convertDisplayKeyName(word, VxPlatform::instance()->platformOs());
}

QString VxShortcuts::convertDisplayKeyName(const QString &word, const QString &platformOs)
{
    static const QHash<QString, QString> arrows = {
        {QStringLiteral("Left"), QStringLiteral("\u2190")},
        {QStringLiteral("Right"), QStringLiteral("\u2192")},
        {QStringLiteral("Up"), QStringLiteral("\u2191")},
        {QStringLiteral("Down"), QStringLiteral("\u2193")},
    };
    if (const auto arrow = arrows.constFind(word); arrow != arrows.cend())
        return arrow.value();
    if (platformOs == QLatin1String("osx")) {
        // Qt's Control is the Command key there and its Meta the Control key.
        static const QHash<QString, QString> macKeys = {
            {QStringLiteral("Ctrl"), QStringLiteral("Cmd")},
            {QStringLiteral("Meta"), QStringLiteral("Ctrl")},
            {QStringLiteral("Alt"), QStringLiteral("Opt")},
        };
        // One lookup per word is essential, as the names overlap: Meta becomes "Ctrl", and passing
        // that through the table again would turn it into "Cmd".
        return macKeys.value(word, word);
    }
    // Elsewhere every modifier word is named after the key the user holds for it.
    switch (modifierOfWord(word)) {
    case Qt::ControlModifier:
        return QStringLiteral("Ctrl");
    case Qt::AltModifier:
        return QStringLiteral("Alt");
    case Qt::ShiftModifier:
        return QStringLiteral("Shift");
    case Qt::MetaModifier:
        return platformOs == QLatin1String("windows") ? QStringLiteral("Win") : QStringLiteral("Super");
    default:
        return word;
    }
}

QStringList VxShortcuts::displayKeyList(QString keyName)
{
    return displayKeyList(keyName, VxPlatform::instance()->platformOs());
}

QStringList VxShortcuts::displayKeyList(const QString &keyName, const QString &platformOs)
{
    const QStringList words = keyName.split(modifierSeparator(), Qt::KeepEmptyParts);
    // The text's own order (Meta, Alt, Shift, Ctrl) is the order macOS shows modifiers in; other
    // systems show Ctrl, Alt, Shift, then the logo key, as Qt's own key names do.
    QList<QString> ordered = words;
    if (platformOs != QLatin1String("osx")) {
        static const QList<Qt::KeyboardModifier> order = {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier,
                                                          Qt::MetaModifier};
        const auto rank = [](const QString &word) {
            const qsizetype at = order.indexOf(modifierOfWord(word));
            return at < 0 ? order.size() : at;
        };
        // A word that is no modifier ranks 4, behind the four modifiers, and stays last.
        // "Meta+Alt+Ctrl+F5" has the ranks 3, 1, 0, 4 and becomes Ctrl, Alt, Meta, F5.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&rank](const QString &a, const QString &b) { return rank(a) < rank(b); });
    }
    // Words are translated only after sorting, since modifierOfWord() does not know labels such as
    // "Win" and would rank them as ordinary keys.
    QStringList labels;
    for (const QString &word : std::as_const(ordered))
        labels << convertDisplayKeyName(word, platformOs);
    return labels;
}

// `out` is written only on success, so callers must look at the result first. A pass means one
// assignable modifier or more plus an assignable key; whether the combination is blocked or taken
// is a separate question.
bool VxShortcuts::checkShortcutsRule(const Qt::KeyboardModifiers &modifiers, const Qt::Key &key, QKeySequence &out)
{
    if (!hasAssignableModifier(modifiers) || !isAssignableKey(key))
        return false;
    out = QKeySequence::fromString(convertKeyString(modifiers, key), QKeySequence::NativeText);
    return true;
}

const QList<QKeySequence> &VxShortcuts::blockedKeyList()
{
    // Built once and then shared. The order of the words does not matter, because the texts are
    // parsed into key codes: "Shift+Ctrl+N" also blocks a combination written "Ctrl+Shift+N".
    static const QList<QKeySequence> blocked = [] {
        const QStringList texts = {
            QStringLiteral("Ctrl+X"),          QStringLiteral("Ctrl+C"),      QStringLiteral("Ctrl+V"),
            QStringLiteral("Ctrl+Z"),          QStringLiteral("Ctrl+A"),      QStringLiteral("Ctrl+F"),
            QStringLiteral("Ctrl+G"),          QStringLiteral("Ctrl+H"),      QStringLiteral("Ctrl+M"),
            QStringLiteral("Ctrl+O"),          QStringLiteral("Ctrl+P"),      QStringLiteral("Ctrl+S"),
            QStringLiteral("Ctrl+T"),          QStringLiteral("Ctrl+W"),      QStringLiteral("Ctrl+Space"),
            QStringLiteral("Ctrl+Meta+Space"), QStringLiteral("Ctrl+Meta+F"), QStringLiteral("Shift+Ctrl+5"),
            QStringLiteral("Shift+Ctrl+N"),
        };
        QList<QKeySequence> sequences;
        for (const QString &text : texts)
            sequences << QKeySequence::fromString(text, QKeySequence::NativeText);
        return sequences;
    }();
    return blocked;
}

bool VxShortcuts::isBlockedShortcuts(const QKeySequence &sequence)
{
    const QList<QKeySequence> &blocked = blockedKeyList();
    return std::any_of(blocked.cbegin(), blocked.cend(), [&sequence](const QKeySequence &candidate) {
        // Only the whole combination is blocked: Ctrl+C is refused, while Ctrl+Alt+C does not
        // match it and remains available.
        return sequence.matches(candidate) == QKeySequence::ExactMatch;
    });
}

QString VxShortcuts::defaultTablePathFor(const VxShortcuts *module)
{
    // Built while the model's own constructor creates its modules, so its meta-object is the
    // series' class already.
    const VxMonitorModel *model = module->monitorModel();
    const QString series = VxDefaultShortcutTable::seriesOf(model ? model->metaObject() : nullptr);
    return VxDefaultShortcutTable::pathFor(VxUtils::packageName(module), series);
}

// An empty result has a meaning for loadShortcut(): the action is then left out of the load.
QString VxShortcuts::defaultShortcuts(VxShortcutAction::ActionName name) const
{
    return VxDefaultShortcutTable::lookup(m_defaultTablePath, name);
}

VxShortcutAction::ActionName VxShortcuts::stringToColorMode(QString name)
{
    return VxShortcutNames::stringToColorMode(name);
}

#include "moc_VxShortcuts.cpp"
