#include "XDispatch.h"

#include "DispatchQueue.h"
#include "HandOverHub.h"
#include "PostedCallOrdering.h"
#include "XClock.h"

#include <QDebug>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

struct XDispatch::Private
{
    std::shared_ptr<DispatchQueue> queue;
};

namespace {

std::atomic<quint64> s_handOversMade{0};

DispatchQueue::Entry makeEntry(QObject *context, const QString &key, XDispatch::Task task)
{
    return DispatchQueue::Entry{context, context, key, std::move(task)};
}

/** Marks hand-overs queued on a worker, so that cancelling them leaves the owner's own tasks alone. */
const QString &handOverKey()
{
    static const QString key = QStringLiteral("\x01XDispatch.handOver");
    return key;
}

std::int64_t dueAfter(int ms)
{
    return XClock::now() + std::max(0, ms);
}

} // namespace

XDispatch::XDispatch(const QString &name)
    : XDispatch(name, false)
{
}

XDispatch::XDispatch(const QString &name, bool onMainThread)
    : d(new Private{onMainThread ? DispatchQueue::createMain() : DispatchQueue::createWorker(name)})
{
}

XDispatch::~XDispatch()
{
    d->queue->shutdown();
}

XDispatch *XDispatch::main()
{
    // Never destroyed: tasks may be posted to it until the very end of the process.
    static XDispatch *queue = new XDispatch(QStringLiteral("main"), true);
    return queue;
}

QString XDispatch::name() const
{
    return d->queue->name();
}

QThread *XDispatch::thread() const
{
    return d->queue->thread();
}

bool XDispatch::isCurrent() const
{
    return d->queue->isCurrent();
}

void XDispatch::post(QObject *context, const QString &key, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Back, false);
}

void XDispatch::postUnique(QObject *context, const QString &key, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Back, true);
}

void XDispatch::postUniqueAtFront(QObject *context, const QString &key, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Front, true);
}

void XDispatch::postNext(QObject *context, const QString &key, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Next, false);
}

void XDispatch::stop()
{
    d->queue->shutdown();
}

bool XDispatch::isStopped() const
{
    return d->queue->isStopping();
}

void XDispatch::postLater(QObject *context, const QString &key, int ms, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Back, false, dueAfter(ms));
}

void XDispatch::postUniqueLater(QObject *context, const QString &key, int ms, Task task)
{
    d->queue->enqueue(makeEntry(context, key, std::move(task)), DispatchQueue::Placement::Back, true, dueAfter(ms));
}

void XDispatch::postUniqueAtTime(QObject *context, const QString &key, const QDateTime &when, Task task)
{
    postUniqueAtTime(context, key, when, std::move(task), Task());
}

void XDispatch::postUniqueAtTime(QObject *context, const QString &key, const QDateTime &when, Task task, Task replan)
{
    if (!when.isValid()) {
        // Running it now would repeat a "tomorrow at ..." task at once, over and over.
        qWarning().noquote() << "[XDispatch] refused timed task" << key << "on queue" << name()
                             << ": its due time is invalid";
        return;
    }
    DispatchQueue::Entry entry = makeEntry(context, key, std::move(task));
    entry.wallDueMs = when.toMSecsSinceEpoch();
    entry.replan = std::move(replan);
    d->queue->enqueue(std::move(entry), DispatchQueue::Placement::Back, true);
}

void XDispatch::remove(QObject *context, const QString &key, bool allKeys)
{
    d->queue->remove(context, key, allKeys);
}

bool XDispatch::has(QObject *context, const QString &key) const
{
    return d->queue->has(context, key);
}

void XDispatch::sync(QObject *context, const Task &fn)
{
    d->queue->sync(context, fn);
}

bool XDispatch::syncAll(int maxRounds)
{
    const std::shared_ptr<DispatchQueue> &mainQueue = main()->d->queue;
    if (QThread::currentThread() != mainQueue->thread()) {
        // Off the GUI thread the main queue runs only when the GUI thread pumps it.
        qWarning() << "[XDispatch] syncAll() belongs to the GUI thread; nothing was run";
        return false;
    }
    QStringList busy;
    for (int round = 0; round < std::max(1, maxRounds); ++round) {
        const std::vector<std::shared_ptr<DispatchQueue>> workers = DispatchQueue::workers();
        for (const std::shared_ptr<DispatchQueue> &worker : workers)
            worker->sync(nullptr, Task());
        mainQueue->sync(nullptr, Task());
        // Checked after the whole round: a later queue of the round may have posted to an earlier one.
        busy.clear();
        for (const std::shared_ptr<DispatchQueue> &worker : DispatchQueue::workers()) {
            if (!worker->isIdle())
                busy.append(worker->name());
        }
        if (!mainQueue->isIdle())
            busy.append(mainQueue->name());
        if (busy.isEmpty())
            return true;
    }
    qWarning().noquote() << "[XDispatch] the queues still have work after" << std::max(1, maxRounds)
                         << "rounds, their tasks keep posting each other:" << busy.join(QStringLiteral(", "));
    return false;
}

void XDispatch::runInContextLater(QObject *context, int ms, Task fn)
{
    if (!context || !fn)
        return;
    QThread *target = context->thread();
    if (auto worker = DispatchQueue::workerFor(target)) {
        worker->enqueue(makeEntry(context, QString(), std::move(fn)), DispatchQueue::Placement::Back, false,
                        dueAfter(ms));
    } else if (target == main()->thread()) {
        main()->postLater(context, QString(), ms, std::move(fn));
    } else {
        // A thread outside the library: only its own event loop can run the task, on wall time.
        QTimer::singleShot(std::max(0, ms), context, std::move(fn));
    }
}

bool XDispatch::runOnOwner(QObject *owner, const Task &fn)
{
    if (!owner)
        return false;
    HandOverHub &hub = HandOverHub::instance();
    if (hub.isClosed(owner))
        return false; // its destruction has begun
    QThread *target = owner->thread();
    if (target == QThread::currentThread()) {
        if (fn)
            fn();
        return true;
    }
    if (!fn)
        return true;

    s_handOversMade.fetch_add(1, std::memory_order_relaxed);
    auto handOver = std::make_shared<HandOverHub::HandOver>(owner, &fn);
    auto ticket = std::make_shared<HandOverHub::Ticket>(handOver);
    auto carrier = [ticket] {
        PostedCallOrdering::afterDelivery();
        ticket->run();
    };
    ticket.reset(); // the carrier holds the only ticket: dropping it cancels the hand-over
    if (auto worker = DispatchQueue::workerFor(target)) {
        // An idle worker runs the carrier; a worker blocked in a wait services the published copy.
        worker->enqueue(makeEntry(owner, handOverKey(), std::move(carrier)), DispatchQueue::Placement::HandOver, false);
    } else {
        // Removed with the owner's posted events when it dies, which cancels the ticket.
        const PostedCallOrdering::PostingScope posting;
        QMetaObject::invokeMethod(owner, std::move(carrier), Qt::QueuedConnection);
    }
    // Published after posting: from here on the owner may die at any moment, and nothing
    // below touches it.
    hub.publish(handOver);
    using State = HandOverHub::HandOver::State;
    State outcome = State::Pending;
    hub.waitUntil([&] {
        outcome = handOver->state;
        return outcome == State::Done || outcome == State::Cancelled;
    });
    return outcome == State::Done;
}

void XDispatch::serviceHandOvers()
{
    HandOverHub::instance().serviceCurrentThread();
}

int XDispatch::cancelHandOvers(QObject *owner)
{
    if (!owner)
        return 0;
    int cancelled = HandOverHub::instance().close(owner);
    if (auto worker = DispatchQueue::workerFor(owner->thread()))
        cancelled += worker->remove(owner, handOverKey(), false);
    return cancelled;
}

bool XDispatch::hasHandOvers(QObject *owner)
{
    if (!owner)
        return false;
    if (HandOverHub::instance().hasPendingFor(owner))
        return true;
    auto worker = DispatchQueue::workerFor(owner->thread());
    return worker && worker->has(owner, handOverKey());
}

quint64 XDispatch::handOversMade()
{
    return s_handOversMade.load(std::memory_order_relaxed);
}
