#pragma once

#include "VxFocusMode.h"

#include <VxFocusAction.h>
#include <VxModelModuleInterface.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class VxModuleAction;
class XDispatch;

/**
 * Mirovel: applies the monitor settings the user keeps per operating-system Focus mode. When a
 * Focus mode becomes current (and Mirovel is on) it first keeps a snapshot of every value the
 * mode's focus actions will change, then runs the actions; when the Focus ends it runs the
 * snapshots (restore actions) and drops them. Switching Mirovel off during a Focus restores too.
 *
 * The actions run on the module's own queue "VxFocusSync", one after another in the order of
 * actions(), 500 ms apart (timed by the injectable clock); the GUI thread never waits for it.
 * The module never talks to the monitor itself.
 */
class VxFocusSync : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(VxFocusMode *focusMode READ focusMode CONSTANT)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QList<VxFocusAction::ActionTitle> actions READ actions CONSTANT)

public:
    /** Time between two actions of a Focus change, in milliseconds. */
    static constexpr int ActionSpacingMs = 500;
    /** Usage-event action of Mirovel. */
    static constexpr int UsageAction = 22;

    /** A module on the package's Focus mirror. */
    explicit VxFocusSync(VxMonitorModel *model);
    /** A module on a given mirror (tests give each case a fresh one). */
    VxFocusSync(VxMonitorModel *model, VxFocusMode *focusMode);
    /** Stops the queue; no action runs once destruction has begun. */
    ~VxFocusSync() override;

    /** The Focus state this module follows. */
    VxFocusMode *focusMode() const { return m_focusMode; }
    /** True while Mirovel is switched on for this monitor. */
    bool state() const { return m_state; }
    /** Switches Mirovel on (applies the current Focus mode at once) or off (puts back what a Focus changed). */
    void setState(bool state);
    /** The action titles Mirovel runs, in the order they run: colour mode, Lumetra Plus, low blue light, volume. */
    static QList<VxFocusAction::ActionTitle> actions();

    /** The queue the actions run on. */
    std::shared_ptr<XDispatch> dispatch() const { return m_dispatch; }

    /**
     * The three texts of a usage event about a focus action of `title` setting `props`: the
     * feature's name, then up to two of its values; "n/a" where there is none.
     */
    static QStringList dataCollectionParameters(int title, const QVariantMap &props);

    /** Reports that the host's editor added (or changed) the focus action of `module` for `modeId`. */
    Q_INVOKABLE void fireAddEvent(VxModelModuleInterface *module, const QString &modeId, const QVariantMap &props);
    /** Reports that `action` is about to be removed; call it while the action is still registered. */
    Q_INVOKABLE void fireRemoveEvent(VxFocusAction *action);

    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void fireExitEvent() override;

Q_SIGNALS:
    void stateChanged();

private:
    /** One step on the queue: runs after `delayMs` and may name steps that must come next. */
    struct Step
    {
        int delayMs = 0;
        std::function<QList<Step>()> run;
    };

    void checkFocusAction();
    void updateActionsActive();
    void startFocus(const QString &modeId);
    void endFocus();
    QList<Step> takeSnapshotsAndRun(const QString &modeId);
    QList<Step> runRestoresThenDrop();
    QList<Step> triggerSteps(QList<VxModuleAction *> actions);
    Step triggerStep(VxModuleAction *action, int delayMs);
    void enqueue(const Step &step);
    void runSteps();
    void reportStoredActions(int source);
    static QVariantMap actionProps(const VxModuleAction *action);
    static int priority(int title);

    std::shared_ptr<XDispatch> m_dispatch;
    VxFocusMode *const m_focusMode;
    bool m_state = false;
    // Touched only on the "VxFocusSync" queue.
    QList<Step> m_steps;
    bool m_stepRunning = false;
};
