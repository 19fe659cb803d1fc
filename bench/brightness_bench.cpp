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

#include "BrightnessTestModel.h"
#include "VxBrightness.h"

#include <SimulatedMonitor.h>
#include <VxSettingsStore.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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

namespace {

constexpr int Positions = 60;
constexpr int DragMs = 1000;
constexpr int WriteLatencyMs = 50;
constexpr quint8 VcpBrightness = 0x10;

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

struct Monitor
{
    std::shared_ptr<SimulatedMonitor> bus;
    std::unique_ptr<BrightnessTestModel> model;
};

Monitor makeMonitor()
{
    Monitor m;
    auto info = BrightnessTestModel::makeDdcInfo(&m.bus);
    m.model = std::make_unique<BrightnessTestModel>(nullptr, info);
    m.model->setFirstTimeConnected(false);
    m.model->setColorMode(m.model->getColorModeByName(QStringLiteral("Standard")));
    m.model->dispatch()->sync();
    return m;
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
        Monitor m = makeMonitor();
        m.bus->setDefaultLatency(0, WriteLatencyMs);
        m.bus->clearTranscript();
        VxBrightness *brightness = m.model->brightness();
        VxSettingsStore *settings = m.model->settingsStore();
        const int flushesBefore = settings->flushCount();
        if (diskMs > 0)
            settings->setFlushHook([diskMs] { std::this_thread::sleep_for(std::chrono::milliseconds(diskMs)); });

        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Positions; ++i) {
            serviceUntil(start + std::chrono::microseconds(std::int64_t(i) * DragMs * 1000 / Positions));
            brightness->setProperty("displayBrightness", positionAt(i));
        }
        const std::int64_t lastMoveMs = XClock::now();
        m.model->dispatch()->sync();

        std::int64_t finalWriteMs = -1;
        for (const SimulatedMonitor::Transaction &t : m.bus->transcript()) {
            if (t.direction == SimulatedMonitor::Direction::Write && t.code == VcpBrightness && t.success
                && t.value == positionAt(Positions - 1))
                finalWriteMs = t.endMs;
        }
        if (finalWriteMs < 0 || brightness->displayBrightness() != positionAt(Positions - 1)) {
            state.SkipWithError("the last slider position never reached the monitor");
            break;
        }
        totalWrites += m.bus->writeCount(VcpBrightness);
        totalLagMs += double(finalWriteMs - lastMoveMs);
        totalFlushes += settings->flushCount() - flushesBefore;
    }
    state.counters["bus_writes"] = benchmark::Counter(totalWrites, benchmark::Counter::kAvgIterations);
    state.counters["final_lag_ms"] = benchmark::Counter(totalLagMs, benchmark::Counter::kAvgIterations);
    state.counters["settings_flushes"] = benchmark::Counter(totalFlushes, benchmark::Counter::kAvgIterations);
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
    Monitor m = makeMonitor();
    m.bus->setDefaultLatency(0, 0);
    VxBrightness *brightness = m.model->brightness();
    m.model->forceSyncModule(brightness);
    m.model->dispatch()->sync();

    int guiCounter = -1;
    int queueCounter = -1;
#if defined(__linux__)
    guiCounter = openInstructionCounter();
    m.model->dispatch()->sync(nullptr, [&queueCounter] { queueCounter = openInstructionCounter(); });
#endif
    const bool countInstructions = guiCounter >= 0 && queueCounter >= 0;

    double transactions = 0;
    double instructions = 0;
    for (auto _ : state) {
        m.bus->clearTranscript();
#if defined(__linux__)
        if (countInstructions) {
            for (int fd : {guiCounter, queueCounter}) {
                ioctl(fd, PERF_EVENT_IOC_RESET, 0);
                ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
            }
        }
#endif
        m.model->forceSyncModule(brightness);
        m.model->dispatch()->sync();
#if defined(__linux__)
        if (countInstructions) {
            for (int fd : {guiCounter, queueCounter}) {
                ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
                instructions += double(readCounter(fd));
            }
        }
#endif
        transactions += double(m.bus->transcript().size());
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
    // One line per write would drown the results.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.info=false"));
    // The module remembers values: keep them out of the user's settings.
    QTemporaryDir settingsDir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
