/*
 * Handles the model's shortcut, focus and focus-restore actions. Key events reach the handlers of
 * matching shortcuts only while this model is the current one. Focus actions are looked up by mode
 * id and title, and changes made through the register, unregister and clear calls are written to
 * the settings store, from which loadFocusActions() rebuilds the list. Restore actions hold a
 * snapshot per module and are not stored.
 */
#include "VxMonitorModel.h"

#include "VxFocusAction.h"
#include "VxFocusRestoreAction.h"
#include "VxModelModuleInterface.h"
#include "VxSettingsStore.h"

#include <QDebug>
#include <QKeyEvent>

namespace {

const QString kFocusActionsKey = QStringLiteral("focusActions");

} // namespace

// --- shortcut actions -----------------------------------------------------------------------

QList<VxShortcutAction *> VxMonitorModel::shortcutActions() const
{
    return m_shortcutActions;
}

VxShortcutAction *VxMonitorModel::shortcutAction(int name) const
{
    return (name >= 0 && name < m_shortcutActions.size()) ? m_shortcutActions.at(name) : nullptr;
}

void VxMonitorModel::updateShortcutDuplicates()
{
    for (VxShortcutAction *a : std::as_const(m_shortcutActions)) {
        // Recomputed from scratch for each action, so a mark disappears once the other shortcut
        // changes. If two actions share Ctrl+1, both get marked; actions without a combination
        // never do.
        bool duplicated = false;
        if (a->hasCombination()) {
            for (VxShortcutAction *b : std::as_const(m_shortcutActions)) {
                if (a != b && b->combination() == a->combination()) {
                    duplicated = true;
                    break;
                }
            }
        }
        a->setDuplicated(duplicated);
    }
}

void VxMonitorModel::onKeyEvent(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat)
{
    if (!m_currentModel)
        return;
    const QKeyCombination pressed(modifiers, key);
    for (VxShortcutAction *action : std::as_const(m_shortcutActions)) {
        // There is no early exit after a match, so duplicated combinations run each enabled and
        // active handler.
        if (!action->hasCombination() || action->combination() != pressed)
            continue;
        if (!action->isEnabled() || !action->isActive() || !action->handler())
            continue;
        // The event lives on the stack: a handler must not keep the pointer after it returns.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        action->handler()(&event);
    }
}

// --- focus actions --------------------------------------------------------------------------

VxFocusAction *VxMonitorModel::registerFocusAction(const QString &modeId, VxModelModuleInterface *module,
                                                   const QVariantMap &properties)
{
    if (modeId.isEmpty() || !module || !m_modules.contains(module)) {
        qWarning() << "[VxMonitorModel] registerFocusAction needs a mode id and a module of this model";
        return nullptr;
    }
    const int title = VxModuleAction::moduleToTitle(module);
    // The title is part of the key, not the module: registering a second module with the same
    // title in this mode replaces the first one's action. The old entry leaves the list before it
    // is deleted, so no dangling pointer stays behind.
    if (VxFocusAction *old = focusAction(modeId, title)) {
        m_focusActions.removeAll(old);
        delete old;
    }
    auto *action = new VxFocusAction(modeId, module, properties, this);
    m_focusActions.append(action);
    storeFocusActions();
    Q_EMIT focusActionRegistered(action);
    return action;
}

void VxMonitorModel::unregisterFocusAction(const QString &modeId, int title)
{
    VxFocusAction *action = focusAction(modeId, title);
    if (!action)
        return;
    // List and store are updated before the signal, so slots already see the new state. The
    // deletion is deferred, which keeps the action valid for code still using it during the
    // emission.
    m_focusActions.removeAll(action);
    storeFocusActions();
    Q_EMIT focusActionUnregistered(modeId, title);
    action->deleteLater();
}

void VxMonitorModel::clearFocusActions()
{
    // The copy keeps the pointers for the deferred deletion, since the member list is already
    // empty when the signal goes out.
    const QList<VxFocusAction *> actions = m_focusActions;
    m_focusActions.clear();
    storeFocusActions();
    Q_EMIT focusActionsCleared();
    for (VxFocusAction *action : actions)
        action->deleteLater();
}

QList<VxFocusAction *> VxMonitorModel::focusActions(const QString &modeId) const
{
    QList<VxFocusAction *> result;
    for (VxFocusAction *action : m_focusActions) {
        if (action->modeId() == modeId)
            result.append(action);
    }
    return result;
}

QList<VxFocusAction *> VxMonitorModel::focusActions() const
{
    return m_focusActions;
}

VxFocusAction *VxMonitorModel::focusAction(const QString &modeId, int title) const
{
    for (VxFocusAction *action : m_focusActions) {
        if (action->modeId() == modeId && action->title() == title)
            return action;
    }
    return nullptr;
}

QList<VxFocusRestoreAction *> VxMonitorModel::focusRestoreActions() const
{
    return m_restoreActions;
}

bool VxMonitorModel::hasFocusRestoreAction(int title) const
{
    for (VxFocusRestoreAction *action : m_restoreActions) {
        if (action->title() == title)
            return true;
    }
    return false;
}

// Keeps at most one restore action per module. Without replace, an existing snapshot wins and the
// new one is dropped, so repeated calls preserve the values captured first.
void VxMonitorModel::registerFocusRestoreAction(VxModelModuleInterface *module, bool replace,
                                                const QVariantMap &snapshot)
{
    for (VxFocusRestoreAction *action : std::as_const(m_restoreActions)) {
        if (action->module() != module)
            continue;
        if (!replace)
            return;
        m_restoreActions.removeAll(action);
        delete action;
        // The removal invalidates the loop's iterators, so the loop must end here.
        break;
    }
    m_restoreActions.append(new VxFocusRestoreAction(module, snapshot, this));
}

void VxMonitorModel::unregisterFocusRestoreAction(VxModelModuleInterface *module)
{
    for (VxFocusRestoreAction *action : std::as_const(m_restoreActions)) {
        if (action->module() == module) {
            m_restoreActions.removeAll(action);
            delete action;
            return;
        }
    }
}

void VxMonitorModel::storeFocusActions() const
{
    QVariantList stored;
    for (VxFocusAction *action : m_focusActions) {
        // An action whose module is gone cannot be named by class, so it is left out of the stored
        // list.
        if (!action->module())
            continue;
        stored.append(QVariantMap{{QStringLiteral("mode"), action->modeId()},
                                  {QStringLiteral("module"), moduleClassName(action->module())},
                                  {QStringLiteral("properties"), action->properties()}});
    }
    if (stored.isEmpty())
        m_settingsStore->remove(kFocusActionsKey);
    else
        m_settingsStore->setValue(kFocusActionsKey, stored);
}

// Replaces the list in memory without emitting signals or writing to the store. Modules must be
// added beforehand, because entries are matched by class name against the current ones; an entry
// without a match is skipped but stays in the store until the next write.
void VxMonitorModel::loadFocusActions()
{
    qDeleteAll(m_focusActions);
    m_focusActions.clear();
    const QVariantList stored = monitorSetting(kFocusActionsKey).toList();
    for (const QVariant &entry : stored) {
        const QVariantMap map = entry.toMap();
        const QString modeId = map.value(QStringLiteral("mode")).toString();
        VxModelModuleInterface *target = module(map.value(QStringLiteral("module")).toString());
        if (modeId.isEmpty() || !target) {
            qWarning() << "[VxMonitorModel] skips a stored focus action:" << map;
            continue;
        }
        const int title = VxModuleAction::moduleToTitle(target);
        // The first stored entry wins here, whereas registerFocusAction() lets the newest one win.
        if (focusAction(modeId, title))
            continue; // one per mode and title
        m_focusActions.append(new VxFocusAction(modeId, target, map.value(QStringLiteral("properties")).toMap(), this));
    }
}
