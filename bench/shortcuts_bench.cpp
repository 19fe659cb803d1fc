// Key presses through the shortcuts modules of four monitors, as the platform's key listener
// delivers them on the GUI thread: every monitor model and every module hears every key, and
// only the current monitor's module acts.
//
// - a key that matches nothing (a plain letter, and an assignable combination no action has):
//   goal under 10 µs per key and no settings read, since it runs for every key the user types;
// - a colour-mode shortcut (switching between two modes of the current monitor): the GUI
//   thread's part of one press, the monitor write queued on the model's queue.
//
// Counters: settings_reads per key (the modules' reads of stored settings), writes per key
// (colour-mode writes that reached the monitor).
//
// The monitors are the shortcuts tests' model "VXKEYS1", started through the module tests'
// fixture (the first) and built alike beside it (the other three).

#include "VxShortcuts.h"

#include <ModuleTestFixture.h>
#include <ModuleTestModel.h>
#include <SimulatedMonitor.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr int Monitors = 4;
constexpr Qt::KeyboardModifiers AltCtrl = Qt::AltModifier | Qt::ControlModifier;

/** Four monitors of the test model; the first is current, and its shortcuts are switched on. */
struct FourMonitors
{
    std::unique_ptr<ModuleTestFixture> fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("shortcutsbench"));
    std::vector<std::shared_ptr<SimulatedMonitor>> simulators;
    std::vector<std::unique_ptr<ModuleTestModel>> others;

    FourMonitors()
    {
        XEnvironment::setOverride(QStringLiteral("using.shortcuts"), true);
        fixture->setMonitor(QStringLiteral("VXKEYS1"), QStringLiteral("BENCH0"));
        fixture->addModule<VxShortcuts>();
        fixture->start();
        for (int i = 1; i < Monitors; ++i) {
            auto simulator = std::make_shared<SimulatedMonitor>();
            simulator->seedForModel(QStringLiteral("VXKEYS1"));
            auto info = QSharedPointer<MonitorInfo>::create();
            info->modelName = QStringLiteral("VXKEYS1");
            info->serialNumber = QStringLiteral("BENCH%1").arg(i);
            info->transport = simulator;
            simulators.push_back(simulator);
            others.push_back(std::make_unique<ModuleTestModel>(
                info, QList<ModuleTestModel::ModuleFactory>{[](VxMonitorModel *m) { return new VxShortcuts(m); }},
                QStringLiteral("1.0.0"), ModuleTestModel::BeforeStartup{}));
            others.back()->dispatch()->sync();
        }
        fixture->model()->setCurrentModel(true);
        fixture->settle();
        fixture->module<VxShortcuts>()->setActive(true);
        fixture->settle();
    }
    ~FourMonitors()
    {
        others.clear();
        fixture.reset();
        XEnvironment::clearOverrides();
    }
};

void press(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    VxPlatformNotifications::instance()->pressKey(QKeyCombination(modifiers, key));
}

void nonMatchingKey(benchmark::State &state)
{
    FourMonitors monitors;
    const bool combination = state.range(0) == 1;
    const Qt::KeyboardModifiers modifiers = combination ? AltCtrl : Qt::NoModifier;
    const Qt::Key key = combination ? Qt::Key_Z : Qt::Key_A;
    const quint64 readsBefore = VxShortcuts::settingsReads();
    for (auto _ : state)
        press(modifiers, key);
    const double reads = double(VxShortcuts::settingsReads() - readsBefore);
    state.counters["settings_reads"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
    state.counters["writes"] =
        benchmark::Counter(double(monitors.fixture->writesTo(0xDC).size()), benchmark::Counter::kAvgIterations);
}

void colourModeKey(benchmark::State &state)
{
    FourMonitors monitors;
    monitors.fixture->clearTranscript();
    const quint64 readsBefore = VxShortcuts::settingsReads();
    bool toSRgb = true;
    for (auto _ : state) {
        press(AltCtrl, toSRgb ? Qt::Key_3 : Qt::Key_1); // sRGB, then Brevan
        toSRgb = !toSRgb;
        state.PauseTiming();
        monitors.fixture->settle(); // the write reaches the monitor before the next press
        state.ResumeTiming();
    }
    const double reads = double(VxShortcuts::settingsReads() - readsBefore);
    state.counters["settings_reads"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
    state.counters["writes"] =
        benchmark::Counter(double(monitors.fixture->writesTo(0xDC).size()), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(nonMatchingKey)->ArgName("combination")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(colourModeKey)->Iterations(200)->Unit(benchmark::kMicrosecond);
