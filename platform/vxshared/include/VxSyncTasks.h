#pragma once

#include "VxSharedExport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;

/**
 * A named list of sync tasks that a module returns from syncPeriodically(); the monitor
 * model runs it on its queue. The name is the module's class name ("VxBrightness"),
 * which also names the module in force-sync pairs.
 *
 * Tasks run one after another in the order they were added. A task may add sub-tasks
 * with addSubTask(): a sub-task added while a task runs has run when addSubTask()
 * returns, so the task can read what its sub-tasks produced right after the call.
 * A task whose work takes more than one bus transaction adds the further ones with
 * addNextTask() instead: each runs as a queue task of its own right after the adding
 * task, so a user's write waits for one transaction at most.
 *
 * Readings that change nothing cost no hand-over to the module's thread: while the list
 * is built (on the module's thread) the module holds the values its tasks compare with
 * (hold()); a task hands a reading to adopt(), which keeps only what differs. What the
 * tasks of one list found is handed to the owner's thread together, once, after the
 * list's last task.
 */
class VXSHARED_EXPORT VxSyncTasks
{
public:
    using Task = std::function<void()>;

    /**
     * A list named `name`. Its findings are handed over to the thread of `owner` (the
     * module); without an owner they are adopted where the last task runs.
     */
    explicit VxSyncTasks(const QString &name, QObject *owner = nullptr);
    ~VxSyncTasks();

    VxSyncTasks(const VxSyncTasks &) = delete;
    VxSyncTasks &operator=(const VxSyncTasks &) = delete;

    /** The list's name: the class name of the module that built it. */
    QString name() const { return m_name; }
    /** The object whose thread adopts what the tasks found; null when there is none. */
    QObject *owner() const { return m_owner; }

    /** Appends a task; it runs when the list runs. */
    void addTask(Task task);
    /**
     * From inside a running task: runs `task` at once, before returning. Outside a run
     * it is appended like addTask().
     */
    void addSubTask(Task task);
    /**
     * From inside a running task: `task` runs as the next task of the list, right after the
     * running one (behind the tasks it added this way before, in the order added), so the
     * monitor model gives it a queue task of its own. What it finds is read with held() by
     * the tasks after it. Outside a run it is appended like addTask().
     */
    void addNextTask(Task task);

    /** Number of tasks added with addTask() (sub-tasks that already ran are not counted). */
    int count() const { return int(m_tasks.size()); }
    bool isEmpty() const { return m_tasks.isEmpty(); }
    /** True while run() is working through the list. */
    bool isRunning() const { return m_running; }

    /** Runs every task not run yet, in order, then hands over what they found. */
    void run();
    /**
     * Runs the next task not run yet (with its sub-tasks); returns whether tasks remain.
     * After the last task, what the tasks found is handed over. The monitor model runs a
     * list this way, one queue task per task, so that the user's requests get in between.
     */
    bool runNext();
    /** True while tasks remain to run. */
    bool hasNext() const { return m_next < m_tasks.size(); }

    // --- held values and findings ---

    /**
     * While the list is built, on the owner's thread: `value` is what the owner holds
     * under `name` now. Tasks compare their readings with it (held()) and read flags the
     * owner keeps through it, so that they never reach into the owner's members.
     */
    void hold(const QString &name, const QVariant &value);
    /** Holds the value of the owner's property `name` (the owner's thread). */
    void holdProperty(const char *name);
    /**
     * What the owner held under `name` when the list was built, or the newer value a task
     * of this list found for it since (so a task sees what its sub-tasks found); invalid
     * when nothing was held under that name.
     */
    QVariant held(const QString &name) const { return m_held.value(name); }

    /**
     * From a task: the monitor reports `value` for `name`. When it equals held(name),
     * nothing happens and false is returned. Otherwise `value` becomes held(name) and
     * `change` is kept; after the list's last task the kept changes run, in the order
     * found, on the owner's thread, all in one hand-over. A change is dropped when the
     * owner's property `name` no longer holds the value it held when the list was built:
     * the user (or anybody else) set a newer one meanwhile, and a reading taken before
     * that must not undo it. Names that are no property of the owner are not checked.
     */
    bool adopt(const QString &name, const QVariant &value, Task change);
    /** Changes kept and not yet handed over. */
    int pendingChanges() const { return int(m_changes.size()); }

private:
    struct Change
    {
        QString name;
        QVariant built; // held at build time; invalid when nothing was held
        Task change;
    };

    void handOverChanges();
    bool ownerStillHolds(const Change &change) const;

    const QString m_name;
    // Outlives the list's run like every module outlives its model's queue; a hand-over to
    // an owner whose destruction has begun is cancelled by the queue layer.
    QObject *const m_owner;
    QList<Task> m_tasks;
    qsizetype m_next = 0;
    qsizetype m_insertNextAt = 0; // where addNextTask() puts the running task's next task
    bool m_running = false;
    QHash<QString, QVariant> m_held;
    QHash<QString, QVariant> m_built; // the held values as they were when the list was built
    QList<Change> m_changes;
};
