#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class VxSyncTasks;
class XDispatch;

/**
 * One sync job of a monitor model (a periodic round, a start-up round, a forced sync of a
 * module), run on the model's queue one step at a time: each step is one read with its
 * sub-tasks. The first step waits its turn like any background task; every later step is
 * queued as the job's next step, so the user's requests get in between two steps (waiting
 * for one bus transaction at most) while other background work waits for the job's end.
 */
class VxSyncRound : public std::enable_shared_from_this<VxSyncRound>
{
public:
    using Step = std::function<void()>;

    /** Adds a step of its own. */
    void addStep(Step step);
    /** Adds every task of a module's sync list as a step; null adds nothing. */
    void addTasks(VxSyncTasks *tasks);
    /** Runs on the queue after the last step. */
    void setFinished(Step finished);
    bool isEmpty() const { return m_steps.isEmpty(); }

    enum class Start {
        Queued,     ///< the first step waits behind the tasks queued before it
        Unique,     ///< like Queued, replacing a job of the same key that has not started yet
        AsNextStep, ///< from inside a queue task: the job goes ahead of the tasks queued behind it
    };

    /** Queues the first step on `queue` under (`context`, `key`). A job whose context dies is dropped. */
    void start(XDispatch *queue, QObject *context, const QString &key, Start how = Start::Queued);

private:
    struct Source
    {
        Step step;
        std::shared_ptr<VxSyncTasks> tasks;
    };

    /** Runs one step; returns whether steps remain. */
    bool runOneStep();
    void queueNextStep();

    QList<Source> m_steps;
    qsizetype m_current = 0;
    Step m_finished;
    XDispatch *m_queue = nullptr;
    QPointer<QObject> m_context;
    QString m_key;
};
