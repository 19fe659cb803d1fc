#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QString>

#include <functional>

/**
 * A named list of sync tasks that a module returns from syncPeriodically(); the monitor
 * model runs it on its queue. The name is the module's class name ("VxBrightness"),
 * which also names the module in force-sync pairs.
 *
 * Tasks run one after another in the order they were added. A task may add sub-tasks
 * with addSubTask(): a sub-task added while a task runs has run when addSubTask()
 * returns, so the task can read what its sub-tasks produced right after the call.
 */
class VXSHARED_EXPORT VxSyncTasks
{
public:
    using Task = std::function<void()>;

    explicit VxSyncTasks(const QString &name);
    ~VxSyncTasks();

    VxSyncTasks(const VxSyncTasks &) = delete;
    VxSyncTasks &operator=(const VxSyncTasks &) = delete;

    /** The list's name: the class name of the module that built it. */
    QString name() const { return m_name; }

    /** Appends a task; it runs when the list runs. */
    void addTask(Task task);
    /**
     * From inside a running task: runs `task` at once, before returning. Outside a run
     * it is appended like addTask().
     */
    void addSubTask(Task task);

    /** Number of tasks added with addTask() (sub-tasks that already ran are not counted). */
    int count() const { return int(m_tasks.size()); }
    bool isEmpty() const { return m_tasks.isEmpty(); }
    /** True while run() is working through the list. */
    bool isRunning() const { return m_running; }

    /** Runs every task not run yet, in order. */
    void run();
    /**
     * Runs the next task not run yet (with its sub-tasks); returns whether tasks remain.
     * The monitor model runs a list this way, one queue task per task, so that the user's
     * requests get in between.
     */
    bool runNext();
    /** True while tasks remain to run. */
    bool hasNext() const { return m_next < m_tasks.size(); }

private:
    const QString m_name;
    QList<Task> m_tasks;
    qsizetype m_next = 0;
    bool m_running = false;
};
