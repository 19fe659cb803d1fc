/*
 * Turns changes of the current Focus mode into steps on a queue that run a monitor's focus actions
 * and undo them when the Focus ends. checkFocusAction() picks the direction, startFocus() and
 * endFocus() post a first step, and runSteps() works the list off; a step may return further
 * steps, which go ahead of those already waiting. The step list belongs to the queue, while the
 * steps reach the actions, the snapshots and m_state through runOnOwner(). The remaining code
 * keeps the on/off setting and builds usage events from the properties of the actions.
 */
#include "VxFocusSync.h"

#include <VxFocusRestoreAction.h>
#include <VxModuleAction.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>
#include <XS.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QHash>

#include <algorithm>

namespace {

const QString StateKey = QStringLiteral("state");
const QString StepKey = QStringLiteral("step");
const QString NotAvailable = QStringLiteral("n/a");

// Built on first use. A title without an entry is no error: dataCollectionParameters() looks it up
// with NotAvailable as the default.
const QHash<int, QString> &functionNameHash()
{
    static const QHash<int, QString> names{
        {VxActionInterface::Brightness, QStringLiteral("color_mode")},
        {VxActionInterface::Volume, QStringLiteral("audio")},
        {VxActionInterface::LumetraPlus, QStringLiteral("lumetra_plus_gen2")},
        {VxActionInterface::LowBlueLight, QStringLiteral("low_blue_light")},
    };
    return names;
}

} // namespace

VxFocusSync::VxFocusSync(VxMonitorModel *model)
    : VxFocusSync(model, VxFocusMode::instance())
{
}

VxFocusSync::VxFocusSync(VxMonitorModel *model, VxFocusMode *focusMode)
    : VxModelModuleInterface(model)
    , m_dispatch(std::make_shared<XDispatch>(QStringLiteral("VxFocusSync")))
    , m_focusMode(focusMode)
{
    // Only changes from here on arrive through this connection. A mode that is already current is
    // picked up by setState(true), which calls checkFocusAction() itself.
    connect(m_focusMode, &VxFocusMode::currentModeChanged, this, &VxFocusSync::checkFocusAction);
}

VxFocusSync::~VxFocusSync()
{
    XDispatch::cancelHandOvers(this);
    // Queued steps capture this and work on m_steps, so the queue has to stop here, while the
    // members still exist.
    m_dispatch->stop();
}

QList<VxFocusAction::ActionTitle> VxFocusSync::actions()
{
    static const QList<VxFocusAction::ActionTitle> titles{VxFocusAction::Brightness, VxFocusAction::LumetraPlus,
                                                          VxFocusAction::LowBlueLight, VxFocusAction::Volume};
    return titles;
}

// The position in actions() is the rank: Brightness 0, LumetraPlus 1, LowBlueLight 2, Volume 3. A
// title that is not in the list gets -1 and so sorts ahead of all of them.
int VxFocusSync::priority(int title)
{
    return int(actions().indexOf(VxFocusAction::ActionTitle(title)));
}

void VxFocusSync::setState(bool state)
{
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxFocusSync] setState:" << XS::formatBool(state);
    // Has to be set before checkFocusAction(), which returns at once while m_state is false, and
    // before updateActionsActive(), which copies it to the actions.
    m_state = state;
    updateActionsActive();
    if (m_state)
        checkFocusAction();
    else
        endFocus(); // snapshots kept while off would later overwrite what the user set since
    setModuleSetting(StateKey, m_state);
    Q_EMIT stateChanged();
    fireOnOffEvent(UsageAction, m_state, 0);
}

void VxFocusSync::updateActionsActive()
{
    for (VxFocusAction *action : monitorModel()->focusActions())
        action->setActive(m_state);
}

// Three cases: before the mirror's first sync the mode is unknown and nothing happens, since
// treating it as "no Focus" would run restores too early; an empty id ends the Focus; any other id
// starts that mode, also when it directly follows another one.
void VxFocusSync::checkFocusAction()
{
    if (!m_state)
        return;
    const QString modeId = m_focusMode->currentMode();
    if (modeId == VxFocusMode::unknownModeId())
        return;
    if (modeId.isEmpty())
        endFocus();
    else
        startFocus(modeId);
}

void VxFocusSync::startFocus(const QString &modeId)
{
    // Snapshots are taken on the queue, behind a restore still in progress, so that a Focus
    // starting right after another ended gets snapshots of its own.
    enqueue({0, [this, modeId] { return takeSnapshotsAndRun(modeId); }});
}

// Uses the same queue as startFocus(), so a Focus that ends while its actions still run is
// restored only after the last of them: the steps waiting are then, say, Brightness, Volume,
// restore. With no snapshots kept the step does nothing, so a call without a Focus does no harm.
void VxFocusSync::endFocus()
{
    enqueue({0, [this] { return runRestoresThenDrop(); }});
}

// Runs on the queue but does its work in runOnOwner(). The lambda fills next by reference, so this
// relies on runOnOwner() returning only after the lambda has run. The actions are not triggered
// here; they come back as steps for runSteps().
QList<VxFocusSync::Step> VxFocusSync::takeSnapshotsAndRun(const QString &modeId)
{
    QList<Step> next;
    runOnOwner([this, &modeId, &next] {
        // Mirovel may have been switched off after the step was posted. Going on would change the
        // monitor although the user has already turned the feature off.
        if (!m_state)
            return;
        VxMonitorModel *model = monitorModel();
        QList<VxModuleAction *> toRun;
        for (VxFocusAction *action : model->focusActions(modeId)) {
            VxModelModuleInterface *module = action->module();
            if (!module) {
                qWarning() << "[VxFocusSync] skips an action whose module is gone; mode" << modeId << "title"
                           << int(action->title());
                continue;
            }
            // A title that has a snapshot already keeps it: a switch from one Focus mode to the
            // next still restores the values from before the first.
            if (!model->hasFocusRestoreAction(action->title())) {
                // Maps each property the action sets to the value the module has right now, not to
                // the action's own value. The trigger steps built below run only after this
                // function has returned, so the snapshot still shows the state from before the
                // action.
                QVariantMap snapshot;
                for (const QString &name : action->actionProperties())
                    snapshot.insert(name, module->property(name.toUtf8().constData()));
                module->registerFocusRestoreAction(true, snapshot);
            }
            toRun.append(action);
        }
        next = triggerSteps(toRun);
    });
    return next;
}

// Restore actions go through the same triggerSteps() as focus actions, so they get the same order
// and spacing. Three snapshots give steps with delays 0, 500, 500 and then the dropping step with
// 0.
QList<VxFocusSync::Step> VxFocusSync::runRestoresThenDrop()
{
    QList<Step> next;
    runOnOwner([this, &next] {
        QList<VxModuleAction *> restores;
        for (VxFocusRestoreAction *restore : monitorModel()->focusRestoreActions())
            restores.append(restore);
        if (restores.isEmpty())
            return;
        next = triggerSteps(restores);
        // Dropping is a step of its own, behind the last restore, because the restore actions must
        // still exist when their steps run. As returned steps go in front, a Focus that starts
        // meanwhile finds the old snapshots gone and takes new ones.
        next.append({0, [this] {
                         runOnOwner([this] {
                             for (VxFocusRestoreAction *restore : monitorModel()->focusRestoreActions()) {
                                 if (VxModelModuleInterface *module = restore->module())
                                     module->unregisterFocusRestoreAction();
                                 else
                                     monitorModel()->unregisterFocusRestoreAction(nullptr);
                             }
                         });
                         return QList<Step>();
                     }});
    });
    return next;
}

// Takes the list by value, so sorting leaves the caller's list alone; actions of equal rank keep
// their order. The first step has no delay and each later one waits ActionSpacingMs: Volume and
// Brightness come out as Brightness after 0 ms, then Volume 500 ms later.
QList<VxFocusSync::Step> VxFocusSync::triggerSteps(QList<VxModuleAction *> actions)
{
    std::stable_sort(actions.begin(), actions.end(), [](const VxModuleAction *a, const VxModuleAction *b) {
        return priority(a->title()) < priority(b->title());
    });
    QList<Step> steps;
    for (VxModuleAction *action : std::as_const(actions))
        steps.append(triggerStep(action, steps.isEmpty() ? 0 : ActionSpacingMs));
    return steps;
}

// The step can wait behind others for a while, and the action may be deleted in that time. The
// QPointer then reads null, where a plain pointer would dangle; both it and the action's module
// are checked right before the trigger, inside runOnOwner().
VxFocusSync::Step VxFocusSync::triggerStep(VxModuleAction *action, int delayMs)
{
    const QPointer<VxModuleAction> target(action);
    return {delayMs, [this, target] {
                runOnOwner([target] {
                    if (!target) {
                        qWarning() << "[VxFocusSync] skips an action removed before it ran";
                        return;
                    }
                    if (!target->module()) {
                        qWarning() << "[VxFocusSync] skips an action whose module is gone; title"
                                   << int(target->title());
                        return;
                    }
                    qInfo().noquote() << "[VxFocusSync] runs" << target->metaObject()->className() << "of title"
                                      << int(target->title()) << target->properties();
                    target->trigger();
                });
                return QList<Step>();
            }};
}

void VxFocusSync::enqueue(const Step &step)
{
    // Appending inside the posted lambda, not here, keeps m_steps and m_stepRunning on the queue
    // alone, so they need no lock although callers are on another thread.
    m_dispatch->post(this, StepKey, [this, step] {
        m_steps.append(step);
        runSteps();
    });
}

// Runs steps until the list is empty or a step has a delay. During that delay m_stepRunning makes
// other calls return at once, so a newly enqueued step is only appended and cannot overtake; the
// delayed lambda takes the loop up again.
void VxFocusSync::runSteps()
{
    while (!m_stepRunning && !m_steps.isEmpty()) {
        const Step step = m_steps.takeFirst();
        if (step.delayMs > 0) {
            // Waiting is a delayed posting, not a sleep: the queue stays free and the clock is the test's.
            m_stepRunning = true;
            m_dispatch->postLater(this, StepKey, step.delayMs, [this, step] {
                // Must be cleared before runSteps() is called below, or its loop would not start
                // and the remaining steps would stay in the list.
                m_stepRunning = false;
                const QList<Step> next = step.run();
                // Follow-up steps go in front: if a start step returns A and B while an end step
                // waits, the list becomes A, B, end. Appended at the back, the restores would run
                // before the actions they undo.
                m_steps = next + m_steps;
                runSteps();
            });
            return;
        }
        const QList<Step> next = step.run();
        m_steps = next + m_steps;
    }
}

// Reads the values stored in the action, whereas takeSnapshotsAndRun() reads the module's live
// ones.
QVariantMap VxFocusSync::actionProps(const VxModuleAction *action)
{
    QVariantMap props;
    for (const QString &name : action->actionProperties())
        props.insert(name, action->actionProperty(name));
    return props;
}

// Always gives three texts. Volume with displayVolume 30 and no audioMode becomes "audio", "30",
// "n/a"; a missing displayVolume reads as 0, and a missing colorModeName as an empty text, not as
// "n/a".
QStringList VxFocusSync::dataCollectionParameters(int title, const QVariantMap &props)
{
    QString second = NotAvailable;
    QString third = NotAvailable;
    switch (title) {
    case VxActionInterface::Brightness:
        second = props.value(QStringLiteral("colorModeName")).toString();
        break;
    case VxActionInterface::Volume:
        second = QString::number(props.value(QStringLiteral("displayVolume")).toInt());
        if (props.contains(QStringLiteral("audioMode")))
            third = props.value(QStringLiteral("audioMode")).toString();
        break;
    case VxActionInterface::LumetraPlus:
        second = XS::formatBool(props.value(QStringLiteral("state")).toBool());
        break;
    case VxActionInterface::LowBlueLight:
        second = XS::formatBool(props.value(QStringLiteral("circadianState")).toBool());
        third = QString::number(props.value(QStringLiteral("level")).toInt());
        break;
    default:
        break;
    }
    return {functionNameHash().value(title, NotAvailable), second, third};
}

void VxFocusSync::fireAddEvent(VxModelModuleInterface *module, const QString &modeId, const QVariantMap &props)
{
    if (!module)
        return;
    const int title = VxModuleAction::moduleToTitle(module);
    // An action already registered for this mode and title makes this an update, so a new action
    // has to be reported before it is registered to count as added.
    const bool known = monitorModel()->focusAction(modeId, title) != nullptr;
    fireCustomEvent(UsageAction, known ? QStringLiteral("update_setting") : QStringLiteral("add_setting"), 0,
                    dataCollectionParameters(title, props));
}

void VxFocusSync::fireRemoveEvent(VxFocusAction *action)
{
    if (!action)
        return;
    fireCustomEvent(UsageAction, QStringLiteral("remove_setting"), 0,
                    dataCollectionParameters(action->title(), actionProps(action)));
}

void VxFocusSync::reportStoredActions(int source)
{
    for (VxFocusAction *action : monitorModel()->focusActions())
        fireCustomEvent(UsageAction, QStringLiteral("add_setting"), source,
                        dataCollectionParameters(action->title(), actionProps(action)));
}

VxSyncTasks *VxFocusSync::syncPeriodically()
{
    VxSyncTasks *tasks = newSyncTasks();
    // What a first connection reports is gathered here, on the GUI thread, where the actions live.
    QList<QPair<QString, QStringList>> firstConnection;
    if (monitorModel()->isFirstTimeConnected()) {
        for (VxFocusAction *action : monitorModel()->focusActions())
            firstConnection.append(
                {QStringLiteral("add_setting"), dataCollectionParameters(action->title(), actionProps(action))});
    }
    // Copied here because the task runs later, off the GUI thread, where m_state may not be read.
    const bool state = m_state;
    tasks->addTask([this, state, firstConnection] {
        qCInfo(roundLog()).noquote() << "[VxFocusSync] sync:" << monitorModel()->modelName();
        // Comes before the early returns, so the mirror is polled in every round, even with
        // Mirovel off or the first connection long past.
        m_focusMode->sync();
        if (firstConnection.isEmpty() && !state)
            return;
        // Asked again because the first connection may have ended between gathering the events and
        // running the task.
        if (!monitorModel()->isFirstTimeConnected())
            return;
        if (state)
            fireOnOffEvent(UsageAction, true, 5);
        for (const auto &event : firstConnection)
            fireCustomEvent(UsageAction, event.first, 5, event.second);
    });
    return tasks;
}

// Accepts true/false and 1/0 in any case and with surrounding blanks, so " TRUE " counts as on;
// without a stored value the present state stays. Unlike setState() it neither writes the setting
// nor starts or ends a Focus.
void VxFocusSync::loadSettings()
{
    bool state = m_state;
    if (hasModuleSetting(StateKey)) {
        const QVariant stored = moduleSetting(StateKey);
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            state = true;
        } else if (text == QLatin1String("false") || text == QLatin1String("0")) {
            state = false;
        } else {
            qWarning() << "[VxFocusSync] stored state is not on or off:" << stored << "; Mirovel stays off";
            state = false;
        }
    }
    const bool changed = state != m_state;
    m_state = state;
    // Runs even when the state did not change, so that the actions' active flags match m_state
    // after every load.
    updateActionsActive();
    if (changed)
        Q_EMIT stateChanged();
}

void VxFocusSync::applyValues()
{
    qInfo().noquote() << "[VxFocusSync] apply values";
    runOnOwner([this] {
        Q_EMIT stateChanged();
        fireOnOffEvent(UsageAction, m_state, 3);
        reportStoredActions(3);
    });
}

// Reports off but leaves m_state and the stored setting as they are, so Mirovel is still on at the
// next loadSettings().
void VxFocusSync::fireExitEvent()
{
    if (m_state)
        fireOnOffEvent(UsageAction, false, 2);
}

#include "moc_VxFocusSync.cpp"
