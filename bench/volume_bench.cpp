// One periodic sync of the volume module, on a monitor without audio modes and on one in an
// editable audio mode (the equaliser's five bands are read too), over a bus that takes the
// usual 40 ms per read and 50 ms per write. Counters: the sync's bus transactions and the bus
// time they take. Goal, for every sync on its own: the reads of volume and mute (and of audio
// mode, with a band select and one read per band, while the mode is editable) and nothing
// beyond them (2 and 13 transactions); a sync that leaves out a read misses it.
//
// writeWait: a brightness write posted at the front of the model's queue while the sync's k-th
// transaction is on the bus, for every k of the sync. Goal: it waits for that one transaction at
// most (50 ms): the sync's band selects and band reads are queue tasks of their own. A sync that
// made no transactions left no place to post the write: it misses the goal.
//
// The model is started as a package starts it, through the module tests' fixture, on the
// volume tests' monitors "VXVOHALF" (no audio modes) and "VXVOTEST" (editable "User" mode).

#include "VxVolume.h"

#include "ProbeTransport.h"

#include <ModuleTestFixture.h>
#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxUtils.h>
#include <XClock.h>
#include <XDispatch.h>

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>

// The program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpAudioMode = 0x94;
constexpr int UserMode = 7;
constexpr quint8 VcpBrightness = 0x10;
constexpr int OneTransactionMs = 50; // the realistic latency's longer kind, a write

constexpr quint8 VcpVolume = 0x62;
constexpr quint8 VcpMute = 0x8D;
constexpr quint8 VcpEqualiser = 0x99;
constexpr int EqualiserBands = 5;

struct Case
{
    const char *model;
    bool editableMode;
    int goalTransactions;
};

const Case Plain{"VXVOHALF", false, 2};
const Case Editable{"VXVOTEST", true, 13};

/** The reads a sync must make, code by code: volume and mute, and audio mode and the bands when editable. */
QHash<int, int> expectedReads(const Case &monitorCase)
{
    QHash<int, int> reads{{VcpVolume, 1}, {VcpMute, 1}};
    if (monitorCase.editableMode) {
        reads.insert(VcpAudioMode, 1);
        reads.insert(VcpEqualiser, EqualiserBands);
    }
    return reads;
}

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

    const QHash<int, int> expected = expectedReads(monitorCase);
    double transactions = 0;
    double busMs = 0;
    int mostTransactions = 0;
    int syncsOffGoal = 0; // syncs that left out an expected read or did more than the goal
    for (auto _ : state) {
        bus->clearTranscript();
        model->forceSyncModule(volume);
        model->dispatch()->sync();
        const QList<SimulatedMonitor::Transaction> transcript = bus->transcript();
        QHash<int, int> reads;
        for (const SimulatedMonitor::Transaction &t : transcript) {
            busMs += double(t.endMs - t.startMs);
            if (t.direction == SimulatedMonitor::Direction::Read)
                ++reads[t.code];
        }
        const int syncTransactions = int(transcript.size());
        // A sync that skipped its reads is fast for nothing: each one is judged on its own.
        if (reads != expected || syncTransactions > monitorCase.goalTransactions)
            ++syncsOffGoal;
        mostTransactions = std::max(mostTransactions, syncTransactions);
        transactions += syncTransactions;
    }
    state.counters["bus_transactions"] = benchmark::Counter(transactions, benchmark::Counter::kAvgIterations);
    state.counters["bus_transactions_max"] = mostTransactions;
    state.counters["bus_ms"] = benchmark::Counter(busMs, benchmark::Counter::kAvgIterations);
    state.counters["bus_transactions_goal"] = monitorCase.goalTransactions;
    state.counters["syncs_off_goal"] = syncsOffGoal;
    const bool met = state.iterations() > 0 && syncsOffGoal == 0;
    state.SetLabel(
        QStringLiteral("goal: every sync makes its reads (volume, mute%1) and bus_transactions <= %2: %3")
            .arg(monitorCase.editableMode ? QStringLiteral(", audio mode, %1 bands").arg(EqualiserBands) : QString())
            .arg(monitorCase.goalTransactions)
            .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
            .toStdString());
}

void writeWait(benchmark::State &state, const Case &monitorCase)
{
    auto fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("volumebench"));
    fixture->setMonitor(QString::fromLatin1(monitorCase.model), QStringLiteral("BENCH01"));
    fixture->simulator()->useRealisticLatency();
    if (monitorCase.editableMode)
        fixture->simulator()->setValue(VcpAudioMode, UserMode);
    const auto probe = std::make_shared<ProbeTransport>(fixture->info()->transport);
    fixture->info()->transport = probe;
    fixture->addModule<VxVolume>();
    fixture->storeConnectedVersion(fixture->packageVersion());
    fixture->start();
    VxVolume *volume = fixture->module<VxVolume>();
    VxMonitorModel *model = fixture->model();

    std::atomic<int> transactions{0};
    std::atomic<int> postAt{-1};
    std::atomic<qint64> postedMs{-1};
    std::atomic<qint64> writeStartMs{-1};
    int brightness = 40;
    probe->setProbe([&](quint8 code, bool write) {
        if (write && code == VcpBrightness) {
            writeStartMs = XClock::now();
            return;
        }
        if (transactions.fetch_add(1) != postAt.load())
            return;
        postedMs = XClock::now();
        const int value = brightness;
        model->dispatch()->postUniqueAtFront(volume, QStringLiteral("benchBrightness"),
                                             [volume, value] { volume->setVCP(VcpBrightness, value); });
    });
    const auto runSync = [&] {
        transactions = 0;
        postedMs = -1;
        writeStartMs = -1;
        model->forceSyncModule(volume);
        model->dispatch()->sync();
        XDispatch::main()->sync();
    };
    runSync();
    const int syncTransactions = transactions.load();

    double worstWaitMs = 0;
    int writes = 0;
    for (auto _ : state) {
        for (int position = 0; position < syncTransactions; ++position) {
            brightness = brightness == 40 ? 60 : 40;
            postAt = position;
            runSync();
            postAt = -1;
            if (postedMs.load() < 0 || writeStartMs.load() < 0) {
                state.SkipWithError("the brightness write was not posted or never reached the bus");
                break;
            }
            worstWaitMs = std::max(worstWaitMs, double(writeStartMs.load() - postedMs.load()));
            ++writes;
        }
    }
    probe->setProbe({});
    const bool met = syncTransactions > 0 && writes > 0 && worstWaitMs <= OneTransactionMs;
    state.counters["sync_transactions"] = syncTransactions;
    state.counters["writes"] = writes;
    state.counters["write_wait_max_ms"] = worstWaitMs;
    state.counters["write_wait_goal_ms"] = OneTransactionMs;
    state.SetLabel(QStringLiteral("write posted at each of the sync's transactions; goal: a sync with transactions, "
                                  "write_wait_max_ms <= %1 (one transaction): %2")
                       .arg(OneTransactionMs)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

} // namespace

BENCHMARK_CAPTURE(periodicSync, withoutAudioModes, Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(periodicSync, editableAudioMode, Editable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeWait, editableAudioMode, Editable)->Iterations(1)->Unit(benchmark::kMillisecond);
