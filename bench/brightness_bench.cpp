// The brightness slider's road through the brightness module: the widget writes
// displayBrightness 60 times in one second; the module queues one monitor write at a time
// (a newer position replaces the waiting one), splits it for software dimming and writes
// VCP 0x10 over a bus that takes 50 ms per write. Goal, in every iteration: at least 20 bus
// writes (the monitor follows the drag), and the last position on the monitor within 100 ms
// of the last move, also while every write of the settings file takes 40 ms. The monitor's
// register must hold the last position at the end.
//
// The periodic sync of the module, as the model's timer starts it: the hand-overs to the GUI
// thread, the bus reads and the settings flushes of one cycle that finds nothing changed
// (goal: no hand-over, no settings write) and of one that finds one value changed (goal: one
// hand-over); either way every cycle reads the monitor (a cycle without reads found nothing
// for nothing). Also one forced sync of the module on a monitor whose colour mode offers every
// picture control: its bus transactions, and the CPU instructions it costs (all threads taking
// part), when the kernel lets us count them.
//
// The model is started as a package starts it, through the module tests' fixture, on the
// brightness tests' monitor "VXBRTEST".

#include "VxBrightness.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxSettingsStore.h>
#include <VxUtils.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#if defined(__linux__)
#  include <linux/perf_event.h>
#  include <sys/ioctl.h>
#  include <sys/syscall.h>
#  include <unistd.h>
#endif

// The program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int Positions = 60;
constexpr int DragMs = 1000;
constexpr int WriteLatencyMs = 50;
constexpr quint8 VcpBrightness = 0x10;
constexpr int BusWritesGoal = 20; // at least: one write per bus latency during the drag
constexpr int FinalLagGoalMs = 2 * WriteLatencyMs;
constexpr quint8 VcpContrast = 0x12;

int positionAt(int i)
{
    return 40 + (i + 1); // ends at 100, which the dimming table leaves on the backlight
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

// A DDC/CI monitor of the test model with every picture register, seen before with this
// package version, started and settled in colour mode "Standard" (the monitor's first mode).
// With the clock in force the simulated bus spends its latency in wall time; the fixture's fake
// clock would let every write finish at once and no slider move would ever wait for the bus.
std::unique_ptr<ModuleTestFixture> startMonitor(ModuleTestFixture::Clock clock)
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("brightnessbench"), clock);
    fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("BRT0001"));
    const int pictureCodes[] = {0x13, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x72, 0x8A,
                                0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xF9, 0xFA};
    for (int code : pictureCodes)
        fixture->simulator()->setRegister(quint8(code), 0, 255);
    fixture->simulator()->setValue(0x8A, 5);          // overall saturation, in ten steps
    fixture->simulator()->setValue(0x72, 120);        // gamma 2.2
    fixture->simulator()->setValue(0xF9, 1);          // level 1, one of "Standard"'s levels
    fixture->simulator()->setRegister(0x14, 5, 0x0D); // 6500 K; every preset up to DCI allowed
    fixture->addModule<VxBrightness>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start();
    return fixture;
}

bool inStandardMode(const ModuleTestFixture &fixture)
{
    const VxVCPNode *mode = fixture.model()->colorMode();
    return mode && mode->name() == QLatin1String("Standard");
}

// state.range(0): how long (ms) each write of the settings file takes, as on a loaded disk.
// The drag must not notice: the settings reach the disk in the background.
void sliderRoad(benchmark::State &state)
{
    const int diskMs = int(state.range(0));
    double totalWrites = 0;
    double totalLagMs = 0;
    double worstLagMs = 0;
    double fewestWrites = -1;
    double totalFlushes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto fixture = startMonitor(ModuleTestFixture::Clock::InForce);
        state.ResumeTiming();
        if (!inStandardMode(*fixture)) {
            state.SkipWithError("the monitor did not start in colour mode Standard");
            break;
        }
        SimulatedMonitor *bus = fixture->simulator();
        bus->setDefaultLatency(0, WriteLatencyMs);
        fixture->clearTranscript();
        VxBrightness *brightness = fixture->module<VxBrightness>();
        VxSettingsStore *settings = fixture->model()->settingsStore();
        const int flushesBefore = settings->flushCount();
        if (diskMs > 0)
            settings->setFlushHook([diskMs] { std::this_thread::sleep_for(std::chrono::milliseconds(diskMs)); });

        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Positions; ++i) {
            serviceUntil(start + std::chrono::microseconds(std::int64_t(i) * DragMs * 1000 / Positions));
            brightness->setProperty("displayBrightness", positionAt(i));
        }
        const std::int64_t lastMoveMs = XClock::now();
        fixture->settle();

        const int finalPosition = positionAt(Positions - 1);
        std::int64_t finalWriteMs = -1;
        for (const SimulatedMonitor::Transaction &t : bus->transcript()) {
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == VcpBrightness && t.success
                && t.value == finalPosition)
                finalWriteMs = t.endMs;
        }
        if (finalWriteMs < 0 || brightness->displayBrightness() != finalPosition) {
            state.SkipWithError("the last slider position never reached the monitor");
            break;
        }
        if (bus->value(VcpBrightness) != finalPosition) {
            state.SkipWithError("the monitor does not hold the last slider position at the end");
            break;
        }
        const double writes = bus->writeCount(VcpBrightness);
        const double lagMs = double(finalWriteMs - lastMoveMs);
        totalWrites += writes;
        fewestWrites = fewestWrites < 0 ? writes : std::min(fewestWrites, writes);
        totalLagMs += lagMs;
        worstLagMs = std::max(worstLagMs, lagMs);
        totalFlushes += settings->flushCount() - flushesBefore;
    }
    state.counters["bus_writes"] = benchmark::Counter(totalWrites, benchmark::Counter::kAvgIterations);
    state.counters["fewest_bus_writes"] = fewestWrites;
    state.counters["final_lag_ms"] = benchmark::Counter(totalLagMs, benchmark::Counter::kAvgIterations);
    state.counters["max_final_lag_ms"] = worstLagMs;
    state.counters["settings_flushes"] = benchmark::Counter(totalFlushes, benchmark::Counter::kAvgIterations);
    state.counters["bus_writes_goal_min"] = BusWritesGoal;
    state.counters["final_lag_goal_ms"] = FinalLagGoalMs;
    const bool met = fewestWrites >= BusWritesGoal && worstLagMs <= FinalLagGoalMs;
    state.SetLabel(QStringLiteral("goal: bus_writes >= %1 and final_lag_ms <= %2 in every iteration: %3")
                       .arg(BusWritesGoal)
                       .arg(FinalLagGoalMs)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

// state.range(0): how many values the monitor changed before the cycle (0 or 1: its contrast,
// turned on the monitor itself between two cycles).
void periodicCycle(benchmark::State &state)
{
    const bool oneChanged = state.range(0) > 0;
    const auto fixture = startMonitor(ModuleTestFixture::Clock::Fake);
    if (!inStandardMode(*fixture)) {
        state.SkipWithError("the monitor did not start in colour mode Standard");
        return;
    }
    VxMonitorModel *model = fixture->model();
    SimulatedMonitor *bus = fixture->simulator();
    VxSettingsStore *settings = model->settingsStore();
    const int interval = model->syncInterval();
    fixture->advance(interval); // the first cycle adopts whatever the start-up left
    settings->flush();

    double handOvers = 0;
    double reads = 0;
    int fewestReads = -1;
    double flushes = 0;
    int contrast = bus->value(VcpContrast);
    for (auto _ : state) {
        if (oneChanged) {
            contrast = contrast == 30 ? 31 : 30;
            bus->setValue(VcpContrast, contrast);
        }
        fixture->clearTranscript();
        const quint64 handOversBefore = XDispatch::handOversMade();
        const int flushesBefore = settings->flushCount();
        fixture->advance(interval);
        handOvers += double(XDispatch::handOversMade() - handOversBefore);
        // A change waits in memory for its flush; let it reach the disk inside this cycle.
        fixture->advance(VxSettingsStore::FlushIntervalMs);
        settings->waitForDueFlushes();
        flushes += settings->flushCount() - flushesBefore;
        int cycleReads = 0;
        for (const SimulatedMonitor::Transaction &t : bus->transcript())
            cycleReads += t.direction == SimulatedMonitor::Direction::Read ? 1 : 0;
        reads += cycleReads;
        fewestReads = fewestReads < 0 ? cycleReads : std::min(fewestReads, cycleReads);
    }
    if (oneChanged && fixture->module<VxBrightness>()->displayContrast() != contrast) {
        state.SkipWithError("the contrast changed on the monitor was not adopted");
        return;
    }
    const double iterations = double(state.iterations());
    const int handOverGoal = oneChanged ? 1 : 0;
    state.counters["hand_overs"] = handOvers / iterations;
    state.counters["bus_reads"] = reads / iterations;
    state.counters["fewest_bus_reads"] = fewestReads;
    state.counters["settings_flushes"] = flushes / iterations;
    state.counters["hand_overs_goal"] = handOverGoal;
    const bool met = fewestReads > 0 && handOvers / iterations <= handOverGoal && (oneChanged || flushes == 0);
    state.SetLabel(QStringLiteral("%1; goal: bus_reads > 0 in every cycle, hand_overs <= %2%3: %4")
                       .arg(oneChanged ? QStringLiteral("one value changed") : QStringLiteral("nothing changed"))
                       .arg(handOverGoal)
                       .arg(oneChanged ? QString() : QStringLiteral(", no settings write"))
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

#if defined(__linux__)
// Counts the instructions of one thread; -1 when the kernel does not allow it.
int openInstructionCounter()
{
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    return int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

long long readCounter(int fd)
{
    long long count = 0;
    return read(fd, &count, sizeof(count)) == sizeof(count) ? count : 0;
}
#endif

void periodicSync(benchmark::State &state)
{
    // No latency to spend: the fake clock keeps the periodic timer from starting rounds of its own.
    const auto fixture = startMonitor(ModuleTestFixture::Clock::Fake);
    if (!inStandardMode(*fixture)) {
        state.SkipWithError("the monitor did not start in colour mode Standard");
        return;
    }
    VxMonitorModel *model = fixture->model();
    SimulatedMonitor *bus = fixture->simulator();
    VxBrightness *brightness = fixture->module<VxBrightness>();
    model->forceSyncModule(brightness);
    fixture->settle();

    int guiCounter = -1;
    int queueCounter = -1;
#if defined(__linux__)
    guiCounter = openInstructionCounter();
    model->dispatch()->sync(nullptr, [&queueCounter] { queueCounter = openInstructionCounter(); });
#endif
    const bool countInstructions = guiCounter >= 0 && queueCounter >= 0;

    double transactions = 0;
    double instructions = 0;
    for (auto _ : state) {
        bus->clearTranscript();
#if defined(__linux__)
        if (countInstructions) {
            for (int fd : {guiCounter, queueCounter}) {
                ioctl(fd, PERF_EVENT_IOC_RESET, 0);
                ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
            }
        }
#endif
        model->forceSyncModule(brightness);
        model->dispatch()->sync();
#if defined(__linux__)
        if (countInstructions) {
            for (int fd : {guiCounter, queueCounter}) {
                ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
                instructions += double(readCounter(fd));
            }
        }
#endif
        transactions += double(bus->transcript().size());
    }
    state.counters["bus_transactions"] = benchmark::Counter(transactions, benchmark::Counter::kAvgIterations);
    if (countInstructions)
        state.counters["instructions"] = benchmark::Counter(instructions, benchmark::Counter::kAvgIterations);
    else
        state.SetLabel("instructions not counted: perf_event_open is not allowed here");
#if defined(__linux__)
    for (int fd : {guiCounter, queueCounter}) {
        if (fd >= 0)
            close(fd);
    }
#endif
}

} // namespace

BENCHMARK(sliderRoad)->ArgName("disk_ms")->Arg(0)->Arg(40)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(periodicCycle)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(periodicSync)->Unit(benchmark::kMicrosecond);
