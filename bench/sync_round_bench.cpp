// The periodic round on a monitor with ten modules, each syncing two VCP codes, over a bus that
// takes 40 ms per transaction (wall time).
//
// write_wait: the user moves a module's control while a round is under way. The round runs one
// read per queue task and the write goes to the front, so it waits for the read on the bus and
// nothing else. Goal: at most one bus transaction (40 ms).
//
// unchanged_round: a round that finds every value as the modules hold it. The lists are built on
// the GUI thread and the reads change nothing, so no task crosses threads. Goal: no hand-over,
// and one read per listed code plus the colour mode.

#include "RoundBenchModule.h"
#include "SteppingClock.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxMonitorModel.h>
#include <VxSettingsStore.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

VX_REGISTER_PACKAGE(RoundBenchPackage)

namespace {

constexpr int Modules = 10;
constexpr int CodesPerModule = 2;
constexpr int BusLatencyMs = 40;
// Codes without a special meaning on the simulated monitor (0xE0 to 0xF3 would take in 0xED,
// whose read clears it, and so change between two rounds).
constexpr quint8 FirstCode = 0xB0;
constexpr int MonitorValue = 50;
constexpr int WriteWaitGoalMs = BusLatencyMs;
constexpr int TransactionsWaitedGoal = 1;
constexpr int ReadsPerRound = 1 + Modules * CodesPerModule; // the colour mode, then every listed code
// The write is posted once this many sync reads of the round went to the bus: well under way.
constexpr int ReadsBeforeWrite = 3;
// The sleep behind the simulated latency and the thread hand-off overshoot by a fraction of a
// millisecond on an idle machine; a wait beyond this allowance is a second transaction's start.
constexpr int SchedulingAllowanceMs = 10;

QList<quint8> codesOfModule(int module)
{
    QList<quint8> codes;
    for (int i = 0; i < CodesPerModule; ++i)
        codes.append(quint8(FirstCode + module * CodesPerModule + i));
    return codes;
}

/** A started model with the ten modules, every value as the monitor has it, the bus at 40 ms. */
struct Monitor
{
    RoundBenchModule::Progress progress;
    std::unique_ptr<ModuleTestFixture> fixture;

    Monitor()
        : fixture(
            std::make_unique<ModuleTestFixture>(QStringLiteral("syncroundbench"), ModuleTestFixture::Clock::InForce))
    {
        fixture->setMonitor(QStringLiteral("VXROUND"), QStringLiteral("RND0001"));
        for (int module = 0; module < Modules; ++module) {
            const QList<quint8> codes = codesOfModule(module);
            for (quint8 code : codes)
                fixture->simulator()->setRegister(code, MonitorValue, 100);
            fixture->addModule(
                [codes, this](VxMonitorModel *model) { return new RoundBenchModule(model, codes, &progress); });
        }
        fixture->storeConnectedVersion(fixture->packageVersion());
        fixture->start(); // no latency yet: the start-up round adopts the monitor's values at once
        fixture->simulator()->setDefaultLatency(BusLatencyMs, BusLatencyMs);
        fixture->clearTranscript();
    }

    RoundBenchModule *firstModule() const { return fixture->module<RoundBenchModule>(); }
};

/** Jumps over the sync interval and runs the periodic timer's task here, on the GUI thread. */
void startPeriodicRound(SteppingClock &clock, const Monitor &monitor)
{
    clock.jump(monitor.fixture->model()->syncInterval());
    XDispatch::main()->sync();
}

/** Waits, answering hand-overs, until `done` holds. */
template<typename Condition>
void serviceUntil(const Condition &done)
{
    while (!done()) {
        XDispatch::serviceHandOvers();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

std::int64_t steadyNowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void writeWait(benchmark::State &state)
{
    SteppingClock clock;
    SteppingClock::Scope clockScope(clock);
    double totalWaitMs = 0;
    double maxWaitMs = 0;
    double totalTransactionsWaited = 0;
    int mostTransactionsWaited = 0;
    int level = MonitorValue;
    for (auto _ : state) {
        Monitor monitor;
        const int readsBefore = monitor.progress.readsStarted.load();
        startPeriodicRound(clock, monitor);
        serviceUntil([&] { return monitor.progress.readsStarted.load() >= readsBefore + ReadsBeforeWrite; });

        const int readsFinishedAtPost = monitor.progress.readsFinished.load();
        const std::int64_t postedNs = steadyNowNs();
        monitor.firstModule()->setLevel(++level);
        serviceUntil([&] { return monitor.progress.writeStartNs.load() >= 0; });

        const double waitMs = double(monitor.progress.writeStartNs.load() - postedNs) / 1e6;
        state.SetIterationTime(waitMs / 1e3);
        totalWaitMs += waitMs;
        maxWaitMs = std::max(maxWaitMs, waitMs);
        const int transactionsWaited = monitor.progress.readsFinishedAtWrite.load() - readsFinishedAtPost;
        totalTransactionsWaited += transactionsWaited;
        mostTransactionsWaited = std::max(mostTransactionsWaited, transactionsWaited);
        // The model goes in the middle of its round: the read on the bus finishes, the rest is dropped.
    }
    state.counters["write_wait_ms"] = benchmark::Counter(totalWaitMs, benchmark::Counter::kAvgIterations);
    state.counters["write_wait_max_ms"] = maxWaitMs;
    state.counters["write_wait_goal_ms"] = WriteWaitGoalMs;
    state.counters["transactions_waited"] =
        benchmark::Counter(totalTransactionsWaited, benchmark::Counter::kAvgIterations);
    state.counters["transactions_waited_goal"] = TransactionsWaitedGoal;
    const bool met =
        maxWaitMs <= WriteWaitGoalMs + SchedulingAllowanceMs && mostTransactionsWaited <= TransactionsWaitedGoal;
    state.SetLabel("goal: one bus transaction, write_wait_max_ms <= " + std::to_string(WriteWaitGoalMs) + " plus "
                   + std::to_string(SchedulingAllowanceMs) + " for scheduling, transactions_waited <= "
                   + std::to_string(TransactionsWaitedGoal) + " in every iteration: " + (met ? "met" : "NOT MET"));
}

void unchangedRound(benchmark::State &state)
{
    SteppingClock clock;
    SteppingClock::Scope clockScope(clock);
    Monitor monitor;
    SimulatedMonitor *bus = monitor.fixture->simulator();
    // What the start-up stored reaches the disk now, not inside a measured round.
    monitor.fixture->model()->settingsStore()->flush();
    double handOvers = 0;
    double busReads = 0;
    for (auto _ : state) {
        const quint64 handOversBefore = XDispatch::handOversMade();
        const int readsBefore = bus->readCount();
        startPeriodicRound(clock, monitor);
        monitor.fixture->model()->dispatch()->sync(); // answers hand-overs while it waits
        handOvers += double(XDispatch::handOversMade() - handOversBefore);
        busReads += double(bus->readCount() - readsBefore);
    }
    if (monitor.firstModule()->value(FirstCode) != MonitorValue)
        state.SkipWithError("the module does not hold the monitor's value: the round was not unchanged");
    state.counters["hand_overs"] = benchmark::Counter(handOvers, benchmark::Counter::kAvgIterations);
    state.counters["hand_overs_goal"] = 0;
    state.counters["bus_reads"] = benchmark::Counter(busReads, benchmark::Counter::kAvgIterations);
    state.counters["bus_reads_goal"] = ReadsPerRound;
    const double iterations = double(state.iterations());
    const bool met = handOvers == 0 && busReads == ReadsPerRound * iterations;
    state.SetLabel("goal: hand_overs 0, bus_reads " + std::to_string(ReadsPerRound)
                   + " (colour mode + one per listed code) in every round: " + (met ? "met" : "NOT MET"));
}

} // namespace

// Each write iteration builds a monitor and stops it mid-round (about 0.2 s); a round takes 21 reads.
BENCHMARK(writeWait)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedRound)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
