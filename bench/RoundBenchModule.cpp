/*
 * Held values are looked up on the GUI thread, the bus work runs in queue tasks, and results
 * return through runOnOwner to keep(), so that m_values stays on one thread. The tasks report to
 * the benchmark through the atomics in Progress instead. A failed transfer leaves the held value
 * alone.
 */
#include "RoundBenchModule.h"

#include <VxSyncTasks.h>

#include <QtDebug>

#include <chrono>

namespace {

std::int64_t steadyNowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

RoundBenchModule::RoundBenchModule(VxMonitorModel *model, const QList<quint8> &codes, Progress *progress)
    : VxModelModuleInterface(model)
    , m_codes(codes)
    , m_progress(progress)
{
    if (m_codes.isEmpty())
        qWarning() << "[RoundBenchModule] a module without VCP codes syncs and writes nothing";
}

void RoundBenchModule::setLevel(int level)
{
    if (m_codes.isEmpty())
        return;
    postUniqueAtFront(this, QStringLiteral("setLevel"), [this, level] { writeLevel(level); });
}

VxSyncTasks *RoundBenchModule::syncPeriodically()
{
    auto *tasks = new VxSyncTasks(QString::fromLatin1(metaObject()->className()));
    for (quint8 code : m_codes) {
        // Captured now, since the task must not touch m_values: with 30 held, a read of 30 hands
        // nothing over, while 31 leads to keep(code, 31).
        const int held = value(code);
        tasks->addTask([this, code, held] { readCode(code, held); });
    }
    return tasks;
}

void RoundBenchModule::readCode(quint8 code, int held)
{
    m_progress->readsStarted.fetch_add(1);
    int current = FailedReadValue;
    const bool ok = getVCP(code, current);
    // Failed reads count too.
    m_progress->readsFinished.fetch_add(1);
    if (ok && current != held)
        runOnOwner([this, code, current] { keep(code, current); });
}

void RoundBenchModule::writeLevel(int level)
{
    // Both marks are set before setVCP, so neither includes the write's own bus time.
    m_progress->readsFinishedAtWrite.store(m_progress->readsFinished.load());
    m_progress->writeStartNs.store(steadyNowNs());
    const quint8 code = m_codes.first();
    if (setVCP(code, level))
        runOnOwner([this, code, level] { keep(code, level); });
}

void RoundBenchModule::keep(quint8 code, int value)
{
    m_values.insert(code, value);
}

#include "moc_RoundBenchModule.cpp"
