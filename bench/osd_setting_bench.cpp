// The OSD settings module over a bus that takes 40 ms per read and 50 ms per write.
//
// osdRound: one sync of the module on a model whose table has the charging flags and deep sleep
// (OS27U2) and on one with always-on charging (OS24F1). Goal: every round reads each enabled
// function once, nothing more, and writes nothing (a round without its reads misses the goal);
// bus_ms is the round's time on the bus (fake clock, so no wall time is spent), judged on the
// slowest round.
//
// sliderWhilePolled: the brightness slider is dragged for one second while the settings section
// is shown, so the OSD module is polled round after round. Goal: the last position reaches the
// monitor within one bus read (the OSD read under way) and one write of the last move.

#include "VxBrightness.h"
#include "VxOsdSetting.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxUtils.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSet>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <memory>
#include <thread>

// The program plays the first package, so the modules log under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int ReadLatencyMs = 40;
constexpr int WriteLatencyMs = 50;
constexpr int Positions = 60;
constexpr int DragMs = 1000;
constexpr quint8 VcpBrightness = 0x10;
constexpr int FinalLagGoalMs = ReadLatencyMs + WriteLatencyMs;

const char *const RoundModels[] = {"OS27U2", "OS24F1"};

std::unique_ptr<ModuleTestFixture> startMonitor(const QString &model, ModuleTestFixture::Clock clock,
                                                bool withBrightness)
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("osdsettingbench"), clock);
    fixture->setMonitor(model, QStringLiteral("OSD0100"));
    if (withBrightness)
        fixture->addModule<VxBrightness>();
    fixture->addModule<VxOsdSetting>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start(); // no latency yet: the start-up round adopts the monitor's values at once
    fixture->simulator()->setDefaultLatency(ReadLatencyMs, WriteLatencyMs);
    fixture->clearTranscript();
    return fixture;
}

void osdRound(benchmark::State &state)
{
    const QString model = QString::fromLatin1(RoundModels[state.range(0)]);
    const auto fixture = startMonitor(model, ModuleTestFixture::Clock::Fake, false);
    VxOsdSetting *module = fixture->module<VxOsdSetting>();
    int enabledFunctions = 0;
    QSet<int> enabledCodes;
    for (VxOsdFunction *function : module->functions()) {
        if (function->enabled()) {
            ++enabledFunctions;
            enabledCodes.insert(function->vcpCode());
        }
    }

    double reads = 0;
    double writes = 0;
    double busMs = 0;
    int roundsOffGoal = 0; // rounds that left an enabled function unread, read more or wrote
    double slowestRoundMs = 0;
    for (auto _ : state) {
        fixture->clearTranscript();
        fixture->model()->forceSyncModule(module);
        fixture->settle();
        const QList<SimulatedMonitor::Transaction> transcript = fixture->transcript();
        int roundReads = 0;
        int roundWrites = 0;
        double roundMs = 0;
        QSet<int> readCodes;
        for (const SimulatedMonitor::Transaction &t : transcript) {
            if (t.direction == SimulatedMonitor::Direction::Read) {
                ++roundReads;
                readCodes.insert(t.code);
            } else {
                ++roundWrites;
            }
            roundMs += double(t.endMs - t.startMs);
        }
        // Every enabled function's code read once, nothing else: a round that read less did not
        // do its work, however fast it was.
        if (roundReads != enabledFunctions || readCodes != enabledCodes || roundWrites != 0)
            ++roundsOffGoal;
        slowestRoundMs = std::max(slowestRoundMs, roundMs);
        reads += roundReads;
        writes += roundWrites;
        busMs += roundMs;
    }
    state.counters["bus_reads"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
    state.counters["bus_reads_goal"] = enabledFunctions;
    state.counters["bus_writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
    state.counters["bus_ms"] = benchmark::Counter(busMs, benchmark::Counter::kAvgIterations);
    state.counters["bus_ms_worst"] = slowestRoundMs;
    state.counters["bus_ms_goal"] = enabledFunctions * ReadLatencyMs;
    state.counters["rounds_off_goal"] = roundsOffGoal;
    const bool met = state.iterations() > 0 && enabledFunctions > 0 && roundsOffGoal == 0
                     && slowestRoundMs <= enabledFunctions * ReadLatencyMs;
    state.SetLabel(model.toStdString()
                   + "; goal: every round reads each enabled function once, no write: " + (met ? "met" : "NOT MET"));
}

// Keeps the GUI thread answering the queue's hand-overs while it waits.
void serviceUntil(std::chrono::steady_clock::time_point deadline)
{
    while (std::chrono::steady_clock::now() < deadline) {
        XDispatch::serviceHandOvers();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void sliderWhilePolled(benchmark::State &state)
{
    double totalLagMs = 0;
    double worstLagMs = 0;
    double totalOsdReads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto fixture = startMonitor(QStringLiteral("OS27U2"), ModuleTestFixture::Clock::InForce, true);
        VxOsdSetting *osd = fixture->module<VxOsdSetting>();
        VxBrightness *brightness = fixture->module<VxBrightness>();
        // The section is shown, and the rounds follow each other without a pause.
        osd->setSyncEnable(true);
        fixture->model()->setSyncInterval(0);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Positions; ++i) {
            serviceUntil(start + std::chrono::microseconds(std::int64_t(i) * DragMs * 1000 / Positions));
            brightness->setProperty("displayBrightness", 40 + i);
        }
        const int lastPosition = 40 + Positions - 1;
        const std::int64_t lastMoveMs = XClock::now();
        serviceUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * FinalLagGoalMs));

        state.PauseTiming();
        std::int64_t finalWriteMs = -1;
        int osdReads = 0;
        const QList<SimulatedMonitor::Transaction> transcript = fixture->transcript();
        for (const SimulatedMonitor::Transaction &t : transcript) {
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == VcpBrightness && t.success
                && t.value == lastPosition && finalWriteMs < 0)
                finalWriteMs = t.endMs;
            if (t.direction == SimulatedMonitor::Direction::Read && t.code != VcpBrightness)
                ++osdReads;
        }
        fixture->model()->setSyncInterval(VxMonitorModel::DefaultSyncIntervalMs);
        osd->setSyncEnable(false);
        state.ResumeTiming();
        if (finalWriteMs < 0) {
            state.SkipWithError("the last slider position never reached the monitor");
            break;
        }
        const double lagMs = double(finalWriteMs - lastMoveMs);
        worstLagMs = std::max(worstLagMs, lagMs);
        totalLagMs += lagMs;
        totalOsdReads += osdReads;
    }
    state.counters["final_lag_ms"] = benchmark::Counter(totalLagMs, benchmark::Counter::kAvgIterations);
    state.counters["final_lag_goal_ms"] = FinalLagGoalMs;
    state.counters["reads_during_drag"] = benchmark::Counter(totalOsdReads, benchmark::Counter::kAvgIterations);
    state.counters["max_final_lag_ms"] = worstLagMs;
    state.SetLabel("goal: final_lag_ms <= one read + one write (" + std::to_string(FinalLagGoalMs)
                   + ") in every iteration: " + (worstLagMs <= FinalLagGoalMs ? "met" : "NOT MET"));
}

} // namespace

BENCHMARK(osdRound)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(sliderWhilePolled)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
