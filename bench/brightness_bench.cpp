// The brightness slider's road through the brightness module: the widget writes
// displayBrightness 60 times in one second; the module queues one monitor write at a time
// (a newer position replaces the waiting one), splits it for software dimming and writes
// VCP 0x10 over a bus that takes 50 ms per write. Goal: at most 21 bus writes, and the last
// position on the monitor within two bus latencies of the last move, also while every write
// of the settings file takes 40 ms.
//
// Also one periodic sync of the module on a monitor whose colour mode offers every picture
// control: its bus transactions, and the CPU instructions it costs (all threads taking part),
// when the kernel lets us count them.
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

#include <chrono>
#include <memory>
#include <thread>

#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// The program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int Positions = 60;
constexpr int DragMs = 1000;
constexpr int WriteLatencyMs = 50;
constexpr quint8 VcpBrightness = 0x10;
constexpr int BusWritesGoal = 21;
constexpr int FinalLagGoalMs = 2 * WriteLatencyMs;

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
    fixture->simulator()->setValue(0x72, 120);        // gamma 2.2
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

        std::int64_t finalWriteMs = -1;
        for (const SimulatedMonitor::Transaction &t : bus->transcript()) {
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == VcpBrightness && t.success
                && t.value == positionAt(Positions - 1))
                finalWriteMs = t.endMs;
        }
        if (finalWriteMs < 0 || brightness->displayBrightness() != positionAt(Positions - 1)) {
            state.SkipWithError("the last slider position never reached the monitor");
            break;
        }
        totalWrites += bus->writeCount(VcpBrightness);
        totalLagMs += double(finalWriteMs - lastMoveMs);
        totalFlushes += settings->flushCount() - flushesBefore;
    }
    state.counters["bus_writes"] = benchmark::Counter(totalWrites, benchmark::Counter::kAvgIterations);
    state.counters["final_lag_ms"] = benchmark::Counter(totalLagMs, benchmark::Counter::kAvgIterations);
    state.counters["settings_flushes"] = benchmark::Counter(totalFlushes, benchmark::Counter::kAvgIterations);
    state.counters["bus_writes_goal"] = BusWritesGoal;
    state.counters["final_lag_goal_ms"] = FinalLagGoalMs;
    state.SetLabel(QStringLiteral("goal: bus_writes <= %1, final_lag_ms <= %2")
                       .arg(BusWritesGoal)
                       .arg(FinalLagGoalMs)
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

BENCHMARK(sliderRoad)->ArgName("disk_ms")->Arg(0)->Arg(40)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(periodicSync)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The mask window needs a GUI application; nothing is shown on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // One line per write would drown the results. Settings go to the fixture's temporary folder.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.info=false"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
