#include "VxSyncTasks.h"

VxSyncTasks::VxSyncTasks(const QString &name)
    : m_name(name)
{
}

VxSyncTasks::~VxSyncTasks() = default;

void VxSyncTasks::addTask(Task task)
{
    if (task)
        m_tasks.append(std::move(task));
}

void VxSyncTasks::addSubTask(Task task)
{
    if (!task)
        return;
    if (m_running) {
        // The adding task relies on the sub-task's result right after this call.
        task();
        return;
    }
    m_tasks.append(std::move(task));
}

void VxSyncTasks::run()
{
    if (m_running)
        return; // a task that runs its own list again must not recurse
    m_running = true;
    // Index loop: a task may append further tasks while the list runs.
    for (qsizetype i = 0; i < m_tasks.size(); ++i) {
        const Task task = m_tasks.at(i);
        task();
    }
    m_running = false;
}
