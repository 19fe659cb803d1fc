// A monitor model's start-up with the brightness module on the brightness tests' monitor
// "VXBRTEST" (every picture control): the bus transactions from building the model until its
// start-up has settled, for a first connection (nothing stored: the start-up adopts the
// monitor's state) and for a returning monitor (the user's values stored: the start-up writes
// them back), on a bus without latency and on one taking 50 ms per transaction (wall time).
//
// Goal: every start-up reads what it shows (brightness and contrast) and reads no VCP code more
// than once, whatever the bus latency; a start-up that leaves a read out misses it, however few
// reads it made.

#include "VxBrightness.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxUtils.h>

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// The program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int ReadsPerCodeGoal = 1;
// What the brightness tile and its picture page show first: each start-up reads them.
constexpr quint8 VcpBrightness = 0x10;
constexpr quint8 VcpContrast = 0x12;

struct StartupOps
{
    int reads = 0;
    int writes = 0;
    int mostReadsOfOneCode = 0;
    bool readBrightness = false;
    bool readContrast = false;
};

StartupOps countOps(const QList<SimulatedMonitor::Transaction> &transcript)
{
    StartupOps ops;
    QHash<int, int> readsPerCode;
    for (const SimulatedMonitor::Transaction &t : transcript) {
        if (t.direction == SimulatedMonitor::Direction::Read) {
            ++ops.reads;
            ops.mostReadsOfOneCode = std::max(ops.mostReadsOfOneCode, ++readsPerCode[t.code]);
            ops.readBrightness = ops.readBrightness || t.code == VcpBrightness;
            ops.readContrast = ops.readContrast || t.code == VcpContrast;
        } else {
            ++ops.writes;
        }
    }
    return ops;
}

// One start-up on a fresh fixture; a returning monitor finds its brightness and picture
// values stored in colour mode "Standard".
StartupOps startOnce(bool returning, int latencyMs)
{
    ModuleTestFixture fixture(QStringLiteral("startupbench"), ModuleTestFixture::Clock::InForce);
    fixture.setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("BRT0001"));
    const int pictureCodes[] = {0x13, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x72, 0x8A,
                                0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xF9, 0xFA};
    for (int code : pictureCodes)
        fixture.simulator()->setRegister(quint8(code), 0, 255);
    fixture.simulator()->setValue(0x8A, 5);          // overall saturation, in ten steps
    fixture.simulator()->setValue(0x72, 120);        // gamma 2.2
    fixture.simulator()->setValue(0xF9, 1);          // level 1, one of "Standard"'s levels
    fixture.simulator()->setRegister(0x14, 5, 0x0D); // 6500 K
    fixture.simulator()->setDefaultLatency(latencyMs, latencyMs);
    fixture.addModule<VxBrightness>();
    if (returning) {
        fixture.storeConnectedVersion(fixture.packageVersion());
        fixture.storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayBrightness"), 35);
        fixture.storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayContrast"), 60);
    }
    fixture.start();
    return countOps(fixture.startupTranscript());
}

// state.range(0): 1 for a returning monitor, 0 for a first connection; state.range(1): bus latency (ms).
void startup(benchmark::State &state)
{
    const bool returning = state.range(0) != 0;
    const int latencyMs = int(state.range(1));
    double reads = 0;
    double writes = 0;
    int mostReadsOfOneCode = 0;
    int startupsWithoutTheirReads = 0;
    for (auto _ : state) {
        const StartupOps ops = startOnce(returning, latencyMs);
        reads += ops.reads;
        writes += ops.writes;
        mostReadsOfOneCode = std::max(mostReadsOfOneCode, ops.mostReadsOfOneCode);
        if (!ops.readBrightness || !ops.readContrast)
            ++startupsWithoutTheirReads;
    }
    const double iterations = double(state.iterations());
    state.counters["bus_ops"] = (reads + writes) / iterations;
    state.counters["bus_reads"] = reads / iterations;
    state.counters["bus_writes"] = writes / iterations;
    state.counters["max_reads_per_code"] = mostReadsOfOneCode;
    state.counters["max_reads_per_code_goal"] = ReadsPerCodeGoal;
    state.counters["startups_without_their_reads"] = startupsWithoutTheirReads;
    const bool met = iterations > 0 && startupsWithoutTheirReads == 0 && mostReadsOfOneCode <= ReadsPerCodeGoal;
    state.SetLabel(
        QStringLiteral("%1, %2 ms bus; goal: every start-up reads brightness and contrast, and every VCP code"
                       " at most once: %3")
            .arg(returning ? QStringLiteral("returning monitor") : QStringLiteral("first connection"))
            .arg(latencyMs)
            .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
            .toStdString());
}

} // namespace

// A start-up on the 50 ms bus takes over a second: one of each is enough, the counts do not vary.
BENCHMARK(startup)->ArgNames({"returning", "latency_ms"})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(startup)
    ->ArgNames({"returning", "latency_ms"})
    ->Args({0, 50})
    ->Args({1, 50})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
