/*
 * Works through functions and task lists by posting one closure at a time: it runs a step, then
 * posts its successor. Each closure shares ownership of the round and so keeps it alive between
 * steps, which means a shared_ptr must already own the round when start() is called.
 */
#include "VxSyncRound.h"

#include "VxSyncTasks.h"

#include "XDispatch.h"

void VxSyncRound::addStep(Step step)
{
    if (step)
        m_steps.append(Source{std::move(step), nullptr});
}

void VxSyncRound::addTasks(VxSyncTasks *tasks)
{
    if (!tasks)
        return;
    // Ownership passes to the round even for a list with nothing to run, which is deleted on
    // return.
    std::shared_ptr<VxSyncTasks> owned(tasks);
    if (owned->hasNext())
        m_steps.append(Source{{}, std::move(owned)});
}

void VxSyncRound::setFinished(Step finished)
{
    m_finished = std::move(finished);
}

void VxSyncRound::start(XDispatch *queue, QObject *context, const QString &key, Start how)
{
    m_queue = queue;
    m_context = context;
    // Later steps go under a key of their own, so that a unique start never drops the steps
    // of a job already under way.
    m_key = key + QStringLiteral("/next");
    auto self = shared_from_this();
    auto first = [self] {
        if (self->runOneStep())
            self->queueNextStep();
    };
    switch (how) {
    case Start::Queued:
        queue->post(context, key, std::move(first));
        break;
    case Start::Unique:
        queue->postUnique(context, key, std::move(first));
        break;
    case Start::AsNextStep:
        queue->postNext(context, key, std::move(first));
        break;
    }
}

void VxSyncRound::queueNextStep()
{
    if (!m_context)
        return;
    auto self = shared_from_this();
    m_queue->postNext(m_context.data(), m_key, [self] {
        if (self->runOneStep())
            self->queueNextStep();
    });
}

bool VxSyncRound::runOneStep()
{
    while (m_current < m_steps.size()) {
        Source &source = m_steps[m_current];
        if (source.step) {
            ++m_current;
            // Copied because a step that adds further steps can move the list and leave `source`
            // dangling.
            const Step step = source.step;
            step();
            break;
        }
        if (source.tasks && source.tasks->runNext())
            break; // more tasks of this list remain
        // The last task has just run when runNext() returns false, so the next source waits for
        // another turn.
        ++m_current;
        break;
    }
    if (m_current < m_steps.size())
        return true;
    // Runs in the same turn as the last step, or in the first turn when there are no steps.
    if (m_finished) {
        const Step finished = std::move(m_finished);
        m_finished = nullptr;
        finished();
    }
    return false;
}
