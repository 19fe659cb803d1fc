// One periodic round of four monitors with Mirovel on and a Focus mode current, each model with
// only its focus-sync module, on the system clock stepped over the sync interval.
//
// bus_transactions: what the round put on the four buses besides the models' own colour-mode
// reads. Goal: 0, Mirovel never talks to the monitor.
// hand_overs: tasks of the round that waited for the GUI thread. Goal: at most one; the four
// monitors' polls of the shared Focus mirror are answered by one GUI pass that nobody waits for.

#include "SteppingClock.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxFocusSync.h>
#include <VxMonitorModel.h>
#include <VxPlatformFocusMode.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int Monitors = 4;
constexpr int HandOversGoal = 1;
constexpr int BusTransactionsGoal = 0;
const QString Work = QStringLiteral("com.apple.focus.work");

std::unique_ptr<ModuleTestFixture> startMonitor(int index)
{
    auto fixture =
        std::make_unique<ModuleTestFixture>(QStringLiteral("focussyncbench"), ModuleTestFixture::Clock::InForce);
    fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("FOCUS%1").arg(index));
    fixture->addModule<VxFocusSync>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->storeModuleSetting<VxFocusSync>(QStringLiteral("state"), true);
    fixture->start();
    return fixture;
}

int transactionsBesidesColourMode(const ModuleTestFixture &fixture)
{
    const SimulatedMonitor *bus = fixture.simulator();
    return bus->readCount() + bus->writeCount() - bus->readCount(VxMonitorModel::VcpColorMode);
}

void periodicRound(benchmark::State &state)
{
    SteppingClock clock;
    SteppingClock::Scope clockScope(clock);
    VxPlatformFocusMode::instance()->setModes({{Work, QStringLiteral("Work")}});
    VxPlatformFocusMode::instance()->setCurrentMode(Work);
    std::vector<std::unique_ptr<ModuleTestFixture>> monitors;
    for (int i = 0; i < Monitors; ++i)
        monitors.push_back(startMonitor(i));
    XDispatch::main()->sync();

    double handOvers = 0;
    double transactions = 0;
    bool goalMet = true; // in every round
    for (auto _ : state) {
        for (auto &monitor : monitors)
            monitor->simulator()->clearTranscript();
        const quint64 handOversBefore = XDispatch::handOversMade();
        clock.jump(monitors.front()->model()->syncInterval());
        XDispatch::main()->sync(); // the periodic timers post the rounds
        for (auto &monitor : monitors)
            monitor->model()->dispatch()->sync();
        XDispatch::main()->sync(); // the mirror's one pass
        const double roundHandOvers = double(XDispatch::handOversMade() - handOversBefore);
        double roundTransactions = 0;
        for (auto &monitor : monitors)
            roundTransactions += transactionsBesidesColourMode(*monitor);
        goalMet = goalMet && roundHandOvers <= HandOversGoal && roundTransactions <= BusTransactionsGoal;
        handOvers += roundHandOvers;
        transactions += roundTransactions;
    }
    if (!VxFocusMode::instance()->state())
        state.SkipWithError("the Focus mirror did not follow the platform: no round reached it");
    state.counters["hand_overs"] = benchmark::Counter(handOvers, benchmark::Counter::kAvgIterations);
    state.counters["hand_overs_goal"] = HandOversGoal;
    state.counters["bus_transactions"] = benchmark::Counter(transactions, benchmark::Counter::kAvgIterations);
    state.counters["bus_transactions_goal"] = BusTransactionsGoal;
    state.SetLabel(std::string("goal: bus_transactions 0 (besides the models' colour-mode reads), hand_overs <= 1 "
                               "in every round: ")
                   + (goalMet ? "met" : "NOT MET"));
    monitors.clear();
    VxPlatformFocusMode::instance()->reset();
}

} // namespace

BENCHMARK(periodicRound)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
