// One periodic sync of the volume module, on a monitor without audio modes and on one in an
// editable audio mode (the equaliser's five bands are read too), over a bus that takes the
// usual 40 ms per read and 50 ms per write. Counters: the sync's bus transactions and the bus
// time they take. Goal: nothing beyond the reads of volume, mute and audio mode, and one band
// select with one read per band while the mode is editable (2 and 13 transactions).
//
// The model is started as a package starts it, through the module tests' fixture, on the
// volume tests' monitors "VXVOHALF" (no audio modes) and "VXVOTEST" (editable "User" mode).

#include "VxVolume.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>

// The program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpAudioMode = 0x94;
constexpr int UserMode = 7;

struct Case
{
    const char *model;
    bool editableMode;
    int goalTransactions;
};

const Case Plain{"VXVOHALF", false, 2};
const Case Editable{"VXVOTEST", true, 13};

void periodicSync(benchmark::State &state, const Case &monitorCase)
{
    // The fake clock spends the bus latency without waiting and keeps the periodic timer quiet.
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("volumebench"));
    fixture->setMonitor(QString::fromLatin1(monitorCase.model), QStringLiteral("BENCH01"));
    fixture->simulator()->useRealisticLatency();
    if (monitorCase.editableMode)
        fixture->simulator()->setValue(VcpAudioMode, UserMode);
    fixture->addModule<VxVolume>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start();
    VxVolume *volume = fixture->module<VxVolume>();
    if (monitorCase.editableMode && volume->audioMode() != QLatin1String("User")) {
        state.SkipWithError("the monitor did not start in the editable mode");
        return;
    }
    VxMonitorModel *model = fixture->model();
    SimulatedMonitor *bus = fixture->simulator();

    double transactions = 0;
    double busMs = 0;
    for (auto _ : state) {
        bus->clearTranscript();
        model->forceSyncModule(volume);
        model->dispatch()->sync();
        const QList<SimulatedMonitor::Transaction> transcript = bus->transcript();
        transactions += double(transcript.size());
        for (const SimulatedMonitor::Transaction &t : transcript)
            busMs += double(t.endMs - t.startMs);
    }
    state.counters["bus_transactions"] = benchmark::Counter(transactions, benchmark::Counter::kAvgIterations);
    state.counters["bus_ms"] = benchmark::Counter(busMs, benchmark::Counter::kAvgIterations);
    state.counters["bus_transactions_goal"] = monitorCase.goalTransactions;
    state.SetLabel(QStringLiteral("goal: bus_transactions <= %1").arg(monitorCase.goalTransactions).toStdString());
}

} // namespace

BENCHMARK_CAPTURE(periodicSync, withoutAudioModes, Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(periodicSync, editableAudioMode, Editable)->Unit(benchmark::kMicrosecond);

