// Throughput of the task queues: the path every slider drag and every bus task takes.

#include "XDispatch.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

/** N tasks posted from the caller, then one sync() that waits for all of them. */
void BM_PostThenSync(benchmark::State &state)
{
    XDispatch queue(QStringLiteral("BenchQueue"));
    QObject context;
    const int tasks = int(state.range(0));
    std::atomic<int> ran{0};
    for (auto _ : state) {
        for (int i = 0; i < tasks; ++i)
            queue.post(&context, QStringLiteral("step"), [&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
        queue.sync();
    }
    state.SetItemsProcessed(state.iterations() * tasks);
    benchmark::DoNotOptimize(ran.load());
}
BENCHMARK(BM_PostThenSync)->Arg(1)->Arg(100)->Arg(10000)->UseRealTime();

/**
 * A slider burst: every move replaces the waiting write of its key and goes to the front,
 * while the queue is busy with other keys.
 */
void BM_PostUniqueAtFrontReplacement(benchmark::State &state)
{
    XDispatch queue(QStringLiteral("BenchQueue"));
    QObject context;
    const int moves = int(state.range(0));
    std::atomic<int> written{0};
    const QString key = QStringLiteral("setDisplayBrightness");
    for (auto _ : state) {
        for (int value = 0; value < moves; ++value) {
            queue.postUniqueAtFront(&context, key,
                                    [&written, value] { written.store(value, std::memory_order_relaxed); });
        }
        queue.sync();
    }
    state.SetItemsProcessed(state.iterations() * moves);
    benchmark::DoNotOptimize(written.load());
}
BENCHMARK(BM_PostUniqueAtFrontReplacement)->Arg(100)->Arg(1000)->UseRealTime();

/** Replacement cost with a queue that already holds many waiting tasks of other contexts. */
void BM_PostUniqueAtFrontLongQueue(benchmark::State &state)
{
    XDispatch queue(QStringLiteral("BenchQueue"));
    QObject busyContext;
    QObject context;
    const int waiting = int(state.range(0));
    // Far in the future, so they stay waiting for the whole run.
    for (int i = 0; i < waiting; ++i)
        queue.postLater(&busyContext, QStringLiteral("idle"), 3600 * 1000, [] {});
    int value = 0;
    for (auto _ : state)
        queue.postUniqueAtFront(&context, QStringLiteral("setDisplayBrightness"),
                                [v = value++] { benchmark::DoNotOptimize(v); });
    queue.sync();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostUniqueAtFrontLongQueue)->Arg(10)->Arg(1000);

} // namespace
