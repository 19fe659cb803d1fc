// A user drags the brightness slider for one second: 60 positions, one per frame, each posted
// to the monitor's queue with postUniqueAtFront so that only the newest waiting position is
// written. The bus takes 50 ms per write, so the queue should write about every third
// position and put the last one on the monitor within two writes.

#include <MonitorInfo.h>
#include <MonitorModel.h>
#include <SimulatedMonitor.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

constexpr int Positions = 60;
constexpr int BurstMs = 1000;
constexpr int WriteLatencyMs = 50;
constexpr int LastPosition = 100;

/** The brightness slider's position at step `i` of the drag (ends at LastPosition). */
int positionAt(int i)
{
    return 40 + (i + 1);
}

void sliderBurst(benchmark::State &state)
{
    static_assert(40 + Positions == LastPosition, "the drag must end at LastPosition");
    double totalWrites = 0;
    double totalLagMs = 0;
    for (auto _ : state) {
        auto monitor = std::make_shared<SimulatedMonitor>();
        monitor->seedCommonDefaults();
        monitor->setDefaultLatency(0, WriteLatencyMs);
        auto info = QSharedPointer<MonitorInfo>::create();
        info->transport = monitor;
        MonitorModel model(nullptr, info);
        XDispatch queue(QStringLiteral("slider-burst"));
        QObject slider; // the posting context, as a brightness module would be

        QMutex mutex;
        QWaitCondition finalReached;
        QObject::connect(
            monitor.get(), &SimulatedMonitor::valueChanged, monitor.get(),
            [&](quint8 code, int value) {
                if (code == MonitorModel::VcpBrightness && value == LastPosition) {
                    QMutexLocker lock(&mutex);
                    finalReached.wakeAll();
                }
            },
            Qt::DirectConnection);

        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Positions; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * BurstMs * 1000 / Positions));
            const int position = positionAt(i);
            queue.postUniqueAtFront(&slider, QStringLiteral("setBrightness"),
                                    [&model, position] { model.setBrightness(position, 0); });
        }
        const std::int64_t lastPostMs = XClock::now();
        {
            QMutexLocker lock(&mutex);
            while (monitor->value(MonitorModel::VcpBrightness) != LastPosition)
                if (!finalReached.wait(&mutex, 5000))
                    break;
        }
        queue.sync();

        std::int64_t finalWriteMs = -1;
        for (const SimulatedMonitor::Transaction &write : monitor->transcript())
            if (write.direction == SimulatedMonitor::Direction::Write && write.success && write.value == LastPosition)
                finalWriteMs = write.endMs;
        if (finalWriteMs < 0) {
            state.SkipWithError("the last slider position never reached the monitor");
            break;
        }
        totalWrites += monitor->writeCount(MonitorModel::VcpBrightness);
        totalLagMs += double(finalWriteMs - lastPostMs);
    }
    // Means over the iterations.
    state.counters["bus_writes"] = benchmark::Counter(totalWrites, benchmark::Counter::kAvgIterations);
    state.counters["final_lag_ms"] = benchmark::Counter(totalLagMs, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(sliderBurst)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
