// The heap an extra monitor costs: real models of all four packages, built through the package
// plug-ins as the host builds them (fake clock, simulated bus), their start-up finished. One
// monitor of a model of each package is built first, so that what a process keeps once (QML
// types, parsed schemas and capabilities) is not counted; then two more monitors of each of
// those models, with serials of their own. kib_per_extra_monitor: the heap in use (glibc's
// count, mmap-ed blocks included) after them less the heap before them, per extra monitor.
//
// Goal: at most 128 KiB per extra monitor of mixed packages, every monitor with its modules
// built (a model whose modules did not build costs nothing and proves nothing).

#include <MonitorInfo.h>
#include <PackageTestSupport.h>
#include <SimulatedMonitor.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr double KibPerExtraMonitorGoal = 128;
constexpr int ExtraMonitorsPerPackage = 2;
const char *const PackageNames[] = {"OstraPackage", "FenwelPackage", "LudraPackage", "ZimbaPackage"};

/** The packages of the build, loaded once, with settings in a folder of their own and a fake clock. */
struct Packages
{
    QTemporaryDir settings;
    FakeClock clock;
    QList<QPluginLoader *> loaders;

    Packages()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
        PackageTestSupport::isolateSettings(settings);
        XClock::setInstance(&clock);
        for (const char *name : PackageNames)
            loaders.append(
                PackageTestSupport::pluginLoader(QString::fromLatin1(name) + QStringLiteral("_Qml.so"), qApp));
    }
};

/** A started model with its simulated monitor, torn down as the host tears it down. */
struct Monitor
{
    PackageTestSupport::Monitor bus;
    std::unique_ptr<VxMonitorModel> model;

    Monitor(VxPackagesInterface *package, const QString &modelName, const QString &serial)
        : bus(PackageTestSupport::simulatedMonitor(modelName, serial))
        , model(PackageTestSupport::buildModel(package, bus))
    {
    }

    ~Monitor()
    {
        model.reset();
        XDispatch::main()->sync();
    }
};

/** The modules the monitor's model built; none when the package built no model. */
qsizetype moduleCount(const Monitor &monitor)
{
    return monitor.model ? monitor.model->modules().size() : 0;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        XDispatch::main()->sync();
        QCoreApplication::processEvents();
    }
}

void heapPerExtraMonitor(benchmark::State &state)
{
    Packages packages;
    std::vector<std::pair<VxPackagesInterface *, QString>> kinds; // one model of each package
    for (const char *name : PackageNames) {
        VxPackagesInterface *package = PackageTestSupport::findPackage(packages.loaders, QString::fromLatin1(name));
        if (!package || package->monitors().isEmpty()) {
            state.SkipWithError("a package plug-in did not load");
            return;
        }
        kinds.emplace_back(package, package->monitors().constFirst());
    }
    double kibPerExtra = 0;
    int serial = 0;
    int withoutModules = 0; // monitors whose model built fewer modules than the first of its kind, or none
    for (auto _ : state) {
        std::vector<std::unique_ptr<Monitor>> monitors;
        for (const auto &[package, modelName] : kinds)
            monitors.push_back(std::make_unique<Monitor>(package, modelName, QStringLiteral("HEAP%1").arg(++serial)));
        settle();
        const size_t before = heapInUse();
        for (int round = 0; round < ExtraMonitorsPerPackage; ++round) {
            for (const auto &[package, modelName] : kinds)
                monitors.push_back(
                    std::make_unique<Monitor>(package, modelName, QStringLiteral("HEAP%1").arg(++serial)));
        }
        settle();
        const size_t after = heapInUse();
        const double extras = double(ExtraMonitorsPerPackage * kinds.size());
        kibPerExtra = std::max(kibPerExtra, (double(after) - double(before)) / 1024.0 / extras);
        for (size_t i = 0; i < monitors.size(); ++i) {
            const qsizetype built = moduleCount(*monitors[i]);
            if (built == 0 || built < moduleCount(*monitors[i % kinds.size()]))
                ++withoutModules;
        }
        monitors.clear();
        settle();
    }
    const bool met = state.iterations() > 0 && withoutModules == 0 && kibPerExtra <= KibPerExtraMonitorGoal;
    state.counters["kib_per_extra_monitor"] = kibPerExtra;
    state.counters["kib_per_extra_monitor_goal"] = KibPerExtraMonitorGoal;
    state.counters["monitors_without_modules"] = withoutModules;
    state.SetLabel(QStringLiteral("%1 extra monitors of four packages; goal: kib_per_extra_monitor <= %2, every "
                                  "monitor with its modules built: %3")
                       .arg(ExtraMonitorsPerPackage * int(kinds.size()))
                       .arg(KibPerExtraMonitorGoal)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

} // namespace

// Building a dozen models is slow and the count hardly varies: two runs, the worst kept.
BENCHMARK(heapPerExtraMonitor)->Iterations(2)->Unit(benchmark::kMillisecond);
