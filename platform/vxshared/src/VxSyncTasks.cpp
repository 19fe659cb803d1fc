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
    while (runNext()) {
    }
}

bool VxSyncTasks::runNext()
{
    if (m_running || !hasNext())
        return false;
    m_running = true;
    // A copy: the task may append further tasks, which moves the list.
    const Task task = m_tasks.at(m_next++);
    task();
    m_running = false;
    return hasNext();
}
