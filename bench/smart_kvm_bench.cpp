// The basic smart KVM's hand-over of keyboard and mouse while its model's periodic round runs,
// over a bus that takes the usual 40 ms per read and 50 ms per write. The round (the PiP/PbP,
// input-source and KVM-switch syncs, about 210 ms on the bus) is posted, then the service
// reports the cursor crossing the screen edge; each iteration crosses a little later into the
// round, so that the crossing comes during each of its transactions, reads and writes.
//
// handover_ms: from the service's kvmChanged to the start of the USB upstream port write (VCP
// 0xE4) on the bus, the average and the slowest (handover_worst_ms). Goal: every hand-over
// writes the port, after one running transaction plus nothing else (about 100 ms at most),
// judged on the slowest; an iteration without the write is counted (missing_writes) and misses
// the goal. The round must be running when the crossing comes: each iteration's transcript holds
// every read of a round (counted, code by code, in a round without a crossing first), and the
// crossing comes before the last of them ends; an iteration that misses either is counted
// (crossings_outside_round) and misses the goal, since its hand-over waited for nothing.
//
// The clock in force times the bus, so its latency is spent in wall time while the GUI thread
// reports the crossing. Under the fixture's fake clock a transaction takes no wall time: the
// queue would race through the whole round in the microseconds the crossing takes to post, and
// the figure would measure that race rather than the queue's order.
//
// The model is started as a package starts it, through the module tests' fixture, on the
// smart-KVM tests' monitor "VXSKVMB" (basic kind, ports Auto, TypeC and TBT).

#include "VxSmartKvmBasic.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxKvm.h>
#include <VxKvmSwitch.h>
#include <VxPipPbp.h>
#include <VxUtils.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

// The basic kind belongs to the second package.
VX_REGISTER_PACKAGE(FenwelPackage)

namespace {

constexpr quint8 VcpUsbUpstream = 0xE4;
constexpr double HandoverGoalMs = 100; // one running transaction at the realistic latency
constexpr int Iterations = 12;
constexpr int CrossingStepMs = 19; // iteration i crosses i x 19 ms into the round (mod RoundMs)
constexpr int RoundMs = 210;

// Keeps the GUI thread answering the queue's hand-overs while it waits, as an idle window does.
void serviceFor(int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        XDispatch::serviceHandOvers();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

using Transcript = QList<SimulatedMonitor::Transaction>;

// The reads of the transcript, code by code.
QHash<quint8, int> readsByCode(const Transcript &transcript)
{
    QHash<quint8, int> reads;
    for (const SimulatedMonitor::Transaction &t : transcript) {
        if (t.direction == SimulatedMonitor::Direction::Read)
            ++reads[t.code];
    }
    return reads;
}

// When the last of the round's reads (`roundReads`, code by code, the earliest of each code)
// ended; -1 when the transcript lacks one of them.
qint64 roundEndMs(const Transcript &transcript, const QHash<quint8, int> &roundReads)
{
    QHash<quint8, int> seen;
    qint64 end = -1;
    for (const SimulatedMonitor::Transaction &t : transcript) {
        if (t.direction != SimulatedMonitor::Direction::Read || seen[t.code] >= roundReads.value(t.code))
            continue;
        ++seen[t.code];
        end = std::max(end, qint64(t.endMs));
    }
    return seen == roundReads ? end : -1;
}

template<typename M>
M *benchModule(VxMonitorModel *model)
{
    return model->findChild<M *>(QString(), Qt::FindDirectChildrenOnly);
}

std::unique_ptr<ModuleTestFixture> startedModel()
{
    auto fixture =
        std::make_unique<ModuleTestFixture>(QStringLiteral("smartkvmbench"), ModuleTestFixture::Clock::InForce);
    fixture->setMonitor(QStringLiteral("VXSKVMB"), QStringLiteral("BENCH01"));
    fixture->addModule<VxAutoPivot>();
    fixture->addModule<VxInputSource>();
    fixture->addModule<VxKvmSwitch>();
    fixture->addModule([](VxMonitorModel *model) { return new VxPipPbp(model, benchModule<VxInputSource>(model)); });
    fixture->addModule([](VxMonitorModel *model) {
        return new VxSmartKvmBasic(model, benchModule<VxPipPbp>(model), benchModule<VxInputSource>(model),
                                   benchModule<VxKvmSwitch>(model), benchModule<VxAutoPivot>(model));
    });
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start();
    return fixture;
}

void kvmChangeDuringRound(benchmark::State &state)
{
    VxKvm::instance()->reset();
    auto fixture = startedModel();
    VxMonitorModel *model = fixture->model();
    model->setSyncInterval(24 * 60 * 60 * 1000); // the measured rounds are posted by hand
    auto *pipPbp = fixture->module<VxPipPbp>();
    pipPbp->setMode(VxPipPbp::PBP);
    pipPbp->setState(true);
    fixture->settle();
    auto *smartKvm = fixture->module<VxSmartKvmBasic>();
    VxKvm::instance()->setConnected(true);
    smartKvm->setBasicState(true);
    fixture->settle();
    if (!VxKvm::instance()->isActive()) {
        state.SkipWithError("smart KVM Basic did not start the service");
        return;
    }
    SimulatedMonitor *bus = fixture->simulator();
    bus->useRealisticLatency();
    const auto postRound = [&] {
        for (VxModelModuleInterface *module : {static_cast<VxModelModuleInterface *>(pipPbp),
                                               static_cast<VxModelModuleInterface *>(fixture->module<VxInputSource>()),
                                               static_cast<VxModelModuleInterface *>(fixture->module<VxKvmSwitch>())})
            model->forceSyncModule(module);
    };

    // A round without a crossing: the reads every measured round must make.
    bus->clearTranscript();
    postRound();
    fixture->settle();
    const QHash<quint8, int> roundReads = readsByCode(bus->transcript());
    int readsPerRound = 0;
    for (int count : roundReads)
        readsPerRound += count;

    double totalHandoverMs = 0;
    double worstHandoverMs = 0;
    int missingWrites = 0;
    int outsideRound = 0;
    int iteration = 0;
    for (auto _ : state) {
        bus->clearTranscript();
        postRound();
        serviceFor(iteration++ * CrossingStepMs % RoundMs);
        const qint64 crossedAt = XClock::now();
        VxKvm::instance()->simulateEdgeCrossing();
        fixture->settle();
        const Transcript transcript = bus->transcript();
        // A crossing after the round (or a round that read less) measures a queue with nothing
        // to wait for.
        const qint64 roundEnd = readsPerRound > 0 ? roundEndMs(transcript, roundReads) : -1;
        if (roundEnd < 0 || crossedAt >= roundEnd)
            ++outsideRound;
        double handoverMs = -1;
        for (const SimulatedMonitor::Transaction &t : transcript) {
            if (t.code == VcpUsbUpstream && t.direction == SimulatedMonitor::Direction::Write) {
                handoverMs = double(t.startMs - crossedAt);
                break;
            }
        }
        // A hand-over that never wrote the port is a miss, not a hand-over that took no time.
        if (handoverMs < 0) {
            ++missingWrites;
            continue;
        }
        totalHandoverMs += handoverMs;
        worstHandoverMs = std::max(worstHandoverMs, handoverMs);
    }
    const int handovers = int(state.iterations()) - missingWrites;
    state.counters["handover_ms"] = handovers > 0 ? totalHandoverMs / handovers : 0;
    state.counters["handover_worst_ms"] = worstHandoverMs;
    state.counters["handover_goal_ms"] = HandoverGoalMs;
    state.counters["missing_writes"] = missingWrites;
    state.counters["round_reads"] = readsPerRound;
    state.counters["crossings_outside_round"] = outsideRound;
    const bool met = state.iterations() > 0 && readsPerRound > 0 && missingWrites == 0 && outsideRound == 0
                     && worstHandoverMs <= HandoverGoalMs;
    state.SetLabel(std::string("goal: every hand-over, crossing during the round, writes the USB upstream port "
                               "within one running transaction (about 100 ms), judged on the slowest: ")
                   + (met ? "met" : "NOT MET")
                   + (missingWrites > 0 ? " (" + std::to_string(missingWrites) + " without the port write)" : "")
                   + (outsideRound > 0 ? " (" + std::to_string(outsideRound) + " crossing outside the round)" : ""));
    fixture.reset();
    VxKvm::instance()->reset();
}

} // namespace

BENCHMARK(kvmChangeDuringRound)->Unit(benchmark::kMillisecond)->Iterations(Iterations);
