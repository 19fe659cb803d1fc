// The periodic rounds of real monitor models, built through the package plug-ins as the host
// builds them, on a simulated bus that takes 50 ms per transaction (fake clock: the bus time
// passes without waiting).
//
// unchangedRound/<package>: every model the package serves, rounds that find the monitor as the
// modules show it. hand_overs: the hand-overs to the GUI thread per round, the worst model's.
// Goal: 0 (a round that finds nothing new never waits for the GUI thread), in rounds that read
// the monitor: fewest_reads, the reads of the round that read least, must not be 0 (a round that
// read nothing found nothing new for nothing).
//
// userWriteWait/<package>: one model of the package with the most the round reads (picture by
// picture on, the controller's keys), rounds one after another, and the user's brightness write
// posted while the round's k-th transaction is on the bus, for every k of the round (so no
// position is missed, as random ones could be). worst_wait_ms: from posting the write to its
// start on the bus. Goal: the one transaction in flight, 50 ms, plus the pause the model's delay
// table demands after it when it is a write (the monitor takes nothing during that pause);
// transactions_between: round transactions that started between the post and the write, goal 0.

#include "ProbeTransport.h"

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

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {

constexpr int BusLatencyMs = 50;
constexpr quint8 VcpBrightness = 0x10;
constexpr quint8 VcpPipPbpLayout = 0x7D;
constexpr int Pbp4Layout = 5;
constexpr int PipLayout = 1;
constexpr int UnchangedRounds = 3;

/** The packages of the build, loaded once, with settings in a folder of their own and a fake clock. */
struct Packages
{
    QTemporaryDir settings;
    FakeClock clock;
    QList<QPluginLoader *> loaders;

    Packages()
    {
        // The user's writes make the rounds drop readings taken before them, each with a debug line.
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
        PackageTestSupport::isolateSettings(settings);
        XClock::setInstance(&clock);
        for (const char *file :
             {"OstraPackage_Qml.so", "FenwelPackage_Qml.so", "LudraPackage_Qml.so", "ZimbaPackage_Qml.so"}) {
            loaders.append(PackageTestSupport::pluginLoader(QString::fromLatin1(file), qApp));
        }
    }

    static Packages &instance()
    {
        static Packages packages;
        return packages;
    }

    VxPackagesInterface *find(const char *name) const
    {
        return PackageTestSupport::findPackage(loaders, QString::fromLatin1(name));
    }
};

/** A model of a package on the probed 50 ms bus, started as the host starts it. */
struct Monitor
{
    PackageTestSupport::Monitor bus;
    std::shared_ptr<ProbeTransport> probe;
    std::unique_ptr<VxMonitorModel> model;

    Monitor(VxPackagesInterface *package, const QString &modelName,
            const std::function<void(SimulatedMonitor &)> &setUp)
        : bus(PackageTestSupport::simulatedMonitor(modelName, QStringLiteral("BENCH-") + modelName))
    {
        bus.simulator->setDefaultLatency(BusLatencyMs, BusLatencyMs);
        if (setUp)
            setUp(*bus.simulator);
        probe = std::make_shared<ProbeTransport>(bus.simulator);
        bus.info->transport = probe;
        model.reset(PackageTestSupport::buildModel(package, bus));
        runRound(); // the first periodic round adopts whatever the start-up left
    }

    ~Monitor()
    {
        probe->setProbe({});
        model.reset();
        XDispatch::main()->sync();
    }

    /** One periodic round, run dry with whatever it posts to the GUI thread. */
    void runRound()
    {
        Packages::instance().clock.advance(model->syncInterval());
        for (int pass = 0; pass < 3; ++pass) {
            XDispatch::main()->sync();
            model->dispatch()->sync(); // answers hand-overs while it waits
        }
    }
};

// --- unchanged rounds ----------------------------------------------------------------------

void unchangedRound(benchmark::State &state, const char *packageName)
{
    VxPackagesInterface *package = Packages::instance().find(packageName);
    if (!package) {
        state.SkipWithError("the package plug-in did not load");
        return;
    }
    double worstPerRound = 0;
    QString worstModel;
    int fewestReads = -1;
    QString leastReadModel;
    for (auto _ : state) {
        for (const QString &modelName : package->monitors()) {
            Monitor monitor(package, modelName, {});
            std::atomic<int> reads{0};
            monitor.probe->setProbe([&reads](quint8, bool write) {
                if (!write)
                    reads.fetch_add(1);
            });
            const quint64 before = XDispatch::handOversMade();
            for (int round = 0; round < UnchangedRounds; ++round) {
                reads = 0;
                monitor.runRound();
                if (fewestReads < 0 || reads.load() < fewestReads) {
                    fewestReads = reads.load();
                    leastReadModel = modelName;
                }
            }
            monitor.probe->setProbe({});
            const double perRound = double(XDispatch::handOversMade() - before) / UnchangedRounds;
            if (perRound > worstPerRound || worstModel.isEmpty()) {
                worstPerRound = std::max(worstPerRound, perRound);
                worstModel = modelName;
            }
        }
    }
    const bool met = fewestReads > 0 && worstPerRound == 0;
    state.counters["hand_overs"] = worstPerRound;
    state.counters["hand_overs_goal"] = 0;
    state.counters["fewest_reads"] = fewestReads;
    state.counters["models"] = double(package->monitors().size());
    state.SetLabel(QStringLiteral("worst %1, fewest reads %2; goal: hand_overs 0 per unchanged round on every model, "
                                  "every round reading: %3")
                       .arg(worstModel, leastReadModel, met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

// --- the user's write during rounds --------------------------------------------------------

struct WaitCase
{
    const char *package;
    const char *model;
    int layout; // what VCP 0x7D reads; 0 for a model without picture by picture
};

/** What happened to the write posted during one round (queue thread, read once the round ran dry). */
struct Sample
{
    std::atomic<int> transactions{0}; // transactions of the round so far
    std::atomic<int> postAt{-1};      // the transaction index the write is posted at
    std::atomic<qint64> postedMs{-1}; // XClock time of the post
    std::atomic<int> budgetMs{0};     // the transaction in flight, with the pause after it
    std::atomic<int> transactionsBetween{0};
    std::atomic<qint64> writeStartMs{-1};
};

void userWriteWait(benchmark::State &state, const WaitCase &waitCase)
{
    VxPackagesInterface *package = Packages::instance().find(waitCase.package);
    if (!package) {
        state.SkipWithError("the package plug-in did not load");
        return;
    }
    Monitor monitor(package, QString::fromLatin1(waitCase.model), [&waitCase](SimulatedMonitor &bus) {
        if (waitCase.layout != 0)
            bus.setValue(VcpPipPbpLayout, waitCase.layout);
    });
    VxMonitorModel *model = monitor.model.get();
    VxModelModuleInterface *brightness = model->module(QStringLiteral("VxBrightness"));
    if (!brightness) {
        state.SkipWithError("the model has no brightness module");
        return;
    }

    Sample sample;
    int level = 60;
    monitor.probe->setProbe([&](quint8 code, bool write) {
        // The round writes no brightness: the first write of it after the post is the user's.
        if (write && code == VcpBrightness && sample.postedMs.load() >= 0 && sample.writeStartMs.load() < 0) {
            sample.writeStartMs = XClock::now();
            return;
        }
        const int index = sample.transactions.fetch_add(1);
        if (sample.postedMs.load() >= 0 && sample.writeStartMs.load() < 0)
            sample.transactionsBetween.fetch_add(1);
        if (index != sample.postAt.load())
            return;
        // The user moves the slider while this transaction is on the bus.
        sample.budgetMs = BusLatencyMs + (write ? model->vcpDelay(code) : 0);
        sample.postedMs = XClock::now();
        const int requested = level;
        XDispatch::runOnOwner(brightness,
                              [brightness, requested] { brightness->setProperty("displayBrightness", requested); });
    });

    // One round without a write: how many transactions a round makes.
    monitor.runRound();
    const int roundTransactions = sample.transactions.load();

    double worstWaitMs = 0;
    double worstExcessMs = -BusLatencyMs;
    int worstBetween = 0;
    int samples = 0;
    for (auto _ : state) {
        for (int position = 0; position < roundTransactions; ++position) {
            level = level == 60 ? 61 : 60;
            sample.transactions = 0;
            sample.postedMs = -1;
            sample.writeStartMs = -1;
            sample.transactionsBetween = 0;
            sample.postAt = position;
            monitor.runRound();
            sample.postAt = -1;
            if (sample.postedMs.load() < 0)
                continue; // this round was shorter than the first
            if (sample.writeStartMs.load() < 0) {
                state.SkipWithError("a brightness write never reached the bus");
                break;
            }
            const double waitMs = double(sample.writeStartMs.load() - sample.postedMs.load());
            worstWaitMs = std::max(worstWaitMs, waitMs);
            worstExcessMs = std::max(worstExcessMs, waitMs - sample.budgetMs.load());
            worstBetween = std::max(worstBetween, sample.transactionsBetween.load());
            ++samples;
        }
    }
    monitor.probe->setProbe({});
    const bool met = samples > 0 && worstExcessMs <= 0 && worstBetween == 0;
    state.counters["round_transactions"] = roundTransactions;
    state.counters["writes"] = samples;
    state.counters["worst_wait_ms"] = worstWaitMs;
    state.counters["worst_over_one_transaction_ms"] = std::max(0.0, worstExcessMs);
    state.counters["transactions_between"] = worstBetween;
    state.SetLabel(QStringLiteral("%1 layout %2; goal: worst_wait_ms within the transaction in flight (%3 ms, plus "
                                  "its pause after a write), transactions_between 0: %4")
                       .arg(QString::fromLatin1(waitCase.model))
                       .arg(waitCase.layout)
                       .arg(BusLatencyMs)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

const WaitCase OstraWait{"OstraPackage", "OS40W2", Pbp4Layout};
const WaitCase FenwelWait{"FenwelPackage", "FW40W4", Pbp4Layout};
const WaitCase LudraWait{"LudraPackage", "LD34C1", PipLayout};
const WaitCase ZimbaWait{"ZimbaPackage", "ZB27U3", 0};

} // namespace

BENCHMARK_CAPTURE(unchangedRound, Ostra, "OstraPackage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unchangedRound, Fenwel, "FenwelPackage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unchangedRound, Ludra, "LudraPackage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unchangedRound, Zimba, "ZimbaPackage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(userWriteWait, Ostra, OstraWait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(userWriteWait, Fenwel, FenwelWait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(userWriteWait, Ludra, LudraWait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(userWriteWait, Zimba, ZimbaWait)->Iterations(1)->Unit(benchmark::kMillisecond);
