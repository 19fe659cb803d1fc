// One periodic sync of the picture-in-picture and picture-by-picture module per layout the
// monitor reports (off, PiP, PbP with the audio choice, four windows), over a bus that takes the
// usual 40 ms per read and 50 ms per write. A brightness write (VCP 0x10) is posted at the front
// of the model's queue while the sync's first read is on the bus.
//
// bus_transactions: the sync's own transactions. Goal: exactly the layout's reads and window
// selects, with the audio source in the PbP layouts (1, 4, 4 and 8), nothing more.
// round_ms: bus time of the sync's transactions.
// write_wait_ms: from the start of the read the brightness write arrived during to the write's
// start on the bus, the longest a write posted at any moment of that read can wait. Goal: one
// bus transaction at most (50 ms): the sync reads one register per queue task, a window select
// being a task of its own, so the write waits for the transaction in flight only. (The write is
// posted from the read's hook, which runs as the read ends: measured from there, a write that
// waited for one more transaction would still read as within the goal.) A sync after which the
// write never reached the bus is counted (missing_writes) and misses the goal.
//
// The model is started as a package starts it, through the module tests' fixture, on the
// PiP/PbP tests' monitor "VXPIPALL" (every layout, the audio choice and swap).

#include "VxPipPbp.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxInputSource.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>

// The program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpMode = 0x7D;
constexpr quint8 VcpBrightness = 0x10;
constexpr int OneTransactionMs = 50; // the realistic latency's longer kind, a write

struct Case
{
    int reportedMode; // what VCP 0x7D reads
    int goalTransactions;
};

const Case Off{0, 1};
const Case Pip{VxPipPbp::PIP, 4};
const Case PbpWithAudio{VxPipPbp::PBP, 4};
const Case FourWindows{VxPipPbp::PBP4, 8};

void periodicSync(benchmark::State &state, const Case &layout)
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("pippbpbench"));
    fixture->setMonitor(QStringLiteral("VXPIPALL"), QStringLiteral("BENCH01"));
    SimulatedMonitor *bus = fixture->simulator();
    bus->useRealisticLatency();
    bus->setValue(VcpMode, layout.reportedMode);
    fixture->addModule<VxInputSource>();
    fixture->addModule([](VxMonitorModel *model) {
        return new VxPipPbp(model, static_cast<VxInputSource *>(model->module(QStringLiteral("VxInputSource"))));
    });
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start();
    VxMonitorModel *model = fixture->model();
    // The bus latency moves the fake clock on: keep the periodic rounds out of the measured syncs.
    model->setSyncInterval(24 * 60 * 60 * 1000);
    auto *pip = fixture->module<VxPipPbp>();
    if (pip->state() != (layout.reportedMode != 0)) {
        state.SkipWithError("the start-up did not adopt the monitor's layout");
        return;
    }

    // The brightness write arrives while the sync's first read is on the bus.
    std::atomic<bool> posted{false};
    int brightness = 40;
    bus->setReadHook(VcpMode, [&](int &, int &) {
        if (!posted.exchange(true)) {
            const int value = brightness;
            model->dispatch()->postUniqueAtFront(pip, QStringLiteral("benchBrightness"),
                                                 [pip, value] { pip->setVCP(VcpBrightness, value); });
        }
        return true;
    });

    double transactions = 0;
    double roundMs = 0;
    double writeWaitMs = 0;
    double worstWriteWaitMs = 0;
    bool transactionsMet = true;
    int missingWrites = 0; // syncs after which the brightness write never reached the bus
    for (auto _ : state) {
        double syncTransactions = 0;
        bus->clearTranscript();
        posted = false;
        brightness = brightness == 40 ? 60 : 40;
        model->forceSyncModule(pip);
        model->dispatch()->sync();
        XDispatch::main()->sync();
        qint64 arrivedDuring = -1; // the start of the read the write was posted in
        bool written = false;
        for (const SimulatedMonitor::Transaction &t : bus->transcript()) {
            if (t.code == VcpMode && arrivedDuring < 0)
                arrivedDuring = t.startMs;
            if (t.code == VcpBrightness) {
                written = true;
                const double waitMs = double(t.startMs - arrivedDuring);
                writeWaitMs += waitMs;
                worstWriteWaitMs = std::max(worstWriteWaitMs, waitMs);
                continue;
            }
            syncTransactions += 1;
            roundMs += double(t.endMs - t.startMs);
        }
        transactions += syncTransactions;
        missingWrites += written ? 0 : 1;
        transactionsMet = transactionsMet && syncTransactions == layout.goalTransactions;
    }
    bus->setReadHook(VcpMode, {});
    state.counters["bus_transactions"] = benchmark::Counter(transactions, benchmark::Counter::kAvgIterations);
    state.counters["bus_transactions_goal"] = layout.goalTransactions;
    state.counters["round_ms"] = benchmark::Counter(roundMs, benchmark::Counter::kAvgIterations);
    state.counters["write_wait_ms"] = benchmark::Counter(writeWaitMs, benchmark::Counter::kAvgIterations);
    state.counters["write_wait_max_ms"] = worstWriteWaitMs;
    state.counters["write_wait_goal_ms"] = OneTransactionMs;
    state.counters["missing_writes"] = missingWrites;
    const bool met = transactionsMet && missingWrites == 0 && worstWriteWaitMs <= OneTransactionMs;
    state.SetLabel(QStringLiteral("goal: bus_transactions %1, write_wait_max_ms <= %2 (one transaction): %3")
                       .arg(layout.goalTransactions)
                       .arg(OneTransactionMs)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

} // namespace

BENCHMARK_CAPTURE(periodicSync, off, Off)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(periodicSync, pip, Pip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(periodicSync, pbpWithAudio, PbpWithAudio)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(periodicSync, fourWindows, FourWindows)->Unit(benchmark::kMicrosecond);
