/*
 * Runs a list of tasks in order and gathers the changes they find, to be passed to the owner
 * together at the end. hold() notes the owner's values beforehand, adopt() compares each reading
 * with them and queues what differs, and runNext() hands the queue over after the last task. A
 * property that the owner has changed in the meantime keeps its newer value.
 */
#include "VxSyncTasks.h"

#include "XDispatch.h"

#include <QDebug>
#include <QMetaProperty>
#include <QObject>

#include <utility>

VxSyncTasks::VxSyncTasks(const QString &name, QObject *owner)
    : m_name(name)
    , m_owner(owner)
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

void VxSyncTasks::addNextTask(Task task)
{
    if (!task)
        return;
    if (!m_running) {
        m_tasks.append(std::move(task));
        return;
    }
    // The position starts just behind the running task and advances with each insert. While the
    // task at index 0 runs, two calls land at 1 and 2, in call order and ahead of the tasks
    // already waiting.
    m_tasks.insert(m_insertNextAt++, std::move(task));
}

void VxSyncTasks::run()
{
    if (m_running)
        return; // a task that runs its own list again must not recurse
    while (runNext()) {}
}

bool VxSyncTasks::runNext()
{
    if (m_running || !hasNext())
        return false;
    m_running = true;
    // A copy: the task may append further tasks, which moves the list.
    const Task task = m_tasks.at(m_next++);
    m_insertNextAt = m_next;
    task();
    m_running = false;
    if (hasNext())
        return true;
    handOverChanges();
    return false;
}

void VxSyncTasks::hold(const QString &name, const QVariant &value)
{
    // m_held moves on with every adopted reading, while m_built keeps the starting value for
    // ownerStillHolds().
    m_held.insert(name, value);
    m_built.insert(name, value);
}

void VxSyncTasks::holdProperty(const char *name)
{
    if (!m_owner) {
        qWarning().noquote() << "[VxSyncTasks]" << m_name << "holds property" << name << "without an owner";
        return;
    }
    const QVariant value = m_owner->property(name);
    if (!value.isValid()) {
        qWarning().noquote() << "[VxSyncTasks]" << m_name << "has no property" << name << "to hold";
        return;
    }
    hold(QString::fromLatin1(name), value);
}

bool VxSyncTasks::adopt(const QString &name, const QVariant &reading, Task change)
{
    // A choice read as its enumeration compares with a property QML sees as a number.
    const QVariant value =
        (reading.metaType().flags() & QMetaType::IsEnumeration) ? QVariant(reading.toInt()) : reading;
    // With 30 held, a first reading of 40 is a change and a second one is not. A name never held
    // gives an invalid value, so any valid reading of it counts as a change.
    if (m_held.value(name) == value)
        return false;
    m_held.insert(name, value);
    if (change)
        m_changes.append(Change{name, m_built.value(name), std::move(change)});
    return true;
}

bool VxSyncTasks::ownerStillHolds(const Change &change) const
{
    // Without an owner, a starting value or a property of that name there is nothing to compare,
    // so the change goes ahead.
    if (!m_owner || !change.built.isValid())
        return true;
    const QByteArray property = change.name.toLatin1();
    const int index = m_owner->metaObject()->indexOfProperty(property.constData());
    if (index < 0)
        return true;
    return m_owner->metaObject()->property(index).read(m_owner) == change.built;
}

void VxSyncTasks::handOverChanges()
{
    if (m_changes.isEmpty())
        return;
    // Emptied first, so that a change calling adopt() appends to a new list and not to the one
    // being walked. The lambda refers to this local list and must therefore finish before the
    // function returns.
    const QList<Change> changes = std::exchange(m_changes, {});
    const auto adoptAll = [this, &changes] {
        for (const Change &change : changes) {
            if (ownerStillHolds(change))
                change.change();
            else
                qDebug().noquote() << "[VxSyncTasks]" << m_name << change.name
                                   << "was set anew since the sync began; its reading is not adopted";
        }
    };
    if (m_owner)
        XDispatch::runOnOwner(m_owner, adoptAll);
    else
        adoptAll();
}
