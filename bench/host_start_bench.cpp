// Start of vistrel-host to its first frame, beside a bare Qt Quick window (bare_quick_window)
// started the same way in the same run. Both run as separate processes on the offscreen
// platform, as a user's start runs them: process start, plug-in and QML loading, the first
// frame. Each prints "first frame" when it shows it; the time is taken from starting the
// process to reading that line. The host's first frame is its real window drawn with Qt Quick
// alone (background, header bar); it loads the packages and its controls after that frame and
// prints "all tiles shown" once a frame with every tile of the FIRST monitor (the one it shows)
// and the values of that monitor's first sync is shown: that time is reported beside it
// (tiles_ms, tiles_ratio). The other monitors attach after that frame (a user sees them only
// after a switch); the host then prints "every monitor attached" (attached_ms).
//
// Argument: how many monitors the host attaches, one package after another (Ostra, Fenwel,
// Ludra, Zimba), so that four or more are monitors of all four packages.
//
// Goals: the host's first frame within twice the bare window's time, and every tile of the
// first monitor shown within three times it. Each start of the host is paired with a start of
// the bare window just before it, and the goals are judged on the median of the starts' ratios:
// on a shared machine one start in several is slowed by something else, which says nothing
// about the host. The slowest start is printed beside each median (*_worst), so a start that is
// sometimes far slower does not hide behind it. A start that fails (a missing line, a host that
// exits with an error) fails the run.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double RatioGoal = 2.0;
constexpr double TilesRatioGoal = 3.0;
constexpr int ProcessTimeoutMs = 20000;
constexpr int Starts = 5;

/** One model of each package, as "<package>:<model>". */
const QStringList PackageModels{QStringLiteral("OstraPackage:OS27Q1"), QStringLiteral("FenwelPackage:FW27U3"),
                                QStringLiteral("LudraPackage:LD25Q1"), QStringLiteral("ZimbaPackage:ZB27Q2")};

struct Marks
{
    double firstFrameMs = -1; ///< from starting the process to its "first frame" line; -1 when it never came
    double tilesMs = -1;      ///< to its "all tiles shown" line; -1 when it never came
    double attachedMs = -1;   ///< to its "every monitor attached" line; -1 when it never came
    QString failure;          ///< why the process did not end well (a crash, an exit code); empty when it did
};

// Starts `program` and times its "first frame", "all tiles shown" and "every monitor attached"
// lines (the bare window prints only the first), then waits for it to end.
Marks timeMarks(const QString &program, const QStringList &arguments, bool host)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray output;
    Marks marks;
    const auto done = [&] { return marks.firstFrameMs >= 0 && (!host || marks.attachedMs >= 0); };
    while (!done() && process.waitForReadyRead(ProcessTimeoutMs)) {
        output += process.readAllStandardOutput();
        const double now = double(timer.nsecsElapsed()) / 1e6;
        if (marks.firstFrameMs < 0 && output.contains("first frame"))
            marks.firstFrameMs = now;
        if (host && marks.tilesMs < 0 && output.contains("all tiles shown"))
            marks.tilesMs = now;
        if (host && marks.attachedMs < 0 && output.contains("every monitor attached"))
            marks.attachedMs = now;
    }
    if (!process.waitForFinished(ProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        marks.failure = QStringLiteral("did not quit within %1 ms").arg(ProcessTimeoutMs);
    } else if (process.exitStatus() != QProcess::NormalExit) {
        marks.failure = QStringLiteral("crashed");
    } else if (process.exitCode() != 0) {
        marks.failure = QStringLiteral("exited with %1").arg(process.exitCode());
    }
    return marks;
}

QStringList hostArguments(int monitors, const QString &settingsDir)
{
    QStringList arguments{QStringLiteral("--first-frame"), QStringLiteral("--settings"), settingsDir};
    for (int i = 0; i < monitors; ++i) {
        arguments << QStringLiteral("--monitor")
                  << QStringLiteral("%1:BENCH%2").arg(PackageModels.at(i % PackageModels.size())).arg(i);
    }
    return arguments;
}

// One untimed start of each program. After the machine has idled a while, a first start reads
// the libraries and plug-ins back from disk (the host's many more than the bare window's), which
// times the disk rather than the start.
void warmUp(int monitors)
{
    const QTemporaryDir settings;
    timeMarks(QStringLiteral(BARE_QUICK_WINDOW), {}, false);
    timeMarks(QStringLiteral(VISTREL_HOST), hostArguments(monitors, settings.path()), true);
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void hostStart(benchmark::State &state)
{
    const int monitors = int(state.range(0));
    std::vector<double> bareMs, hostMs, tilesMs, attachedMs, ratios, tilesRatios;
    warmUp(monitors);
    for (auto _ : state) {
        // Every start is a first start: settings from an earlier one would spare the host work.
        QTemporaryDir settings;
        const Marks bare = timeMarks(QStringLiteral(BARE_QUICK_WINDOW), {}, false);
        const Marks host = timeMarks(QStringLiteral(VISTREL_HOST), hostArguments(monitors, settings.path()), true);
        const QString error = !bare.failure.isEmpty()   ? QStringLiteral("the bare window ") + bare.failure
                              : bare.firstFrameMs < 0   ? QStringLiteral("the bare window showed no frame")
                              : !host.failure.isEmpty() ? QStringLiteral("vistrel-host ") + host.failure
                              : host.firstFrameMs < 0   ? QStringLiteral("vistrel-host showed no frame")
                              : host.tilesMs < 0        ? QStringLiteral("vistrel-host did not show every tile")
                              : host.attachedMs < 0     ? QStringLiteral("vistrel-host did not attach every monitor")
                                                        : QString();
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.SetIterationTime((bare.firstFrameMs + host.firstFrameMs) / 1000.0);
        bareMs.push_back(bare.firstFrameMs);
        hostMs.push_back(host.firstFrameMs);
        tilesMs.push_back(host.tilesMs);
        attachedMs.push_back(host.attachedMs);
        ratios.push_back(host.firstFrameMs / bare.firstFrameMs);
        tilesRatios.push_back(host.tilesMs / bare.firstFrameMs);
    }
    const double ratio = median(ratios);
    const double tilesRatio = median(tilesRatios);
    state.counters["bare_window_ms"] = median(bareMs);
    state.counters["host_ms"] = median(hostMs);
    state.counters["host_worst_ms"] = worst(hostMs);
    state.counters["tiles_ms"] = median(tilesMs);
    state.counters["tiles_worst_ms"] = worst(tilesMs);
    state.counters["attached_ms"] = median(attachedMs);
    state.counters["attached_worst_ms"] = worst(attachedMs);
    state.counters["ratio"] = ratio;
    state.counters["ratio_worst"] = worst(ratios);
    state.counters["ratio_goal"] = RatioGoal;
    state.counters["tiles_ratio"] = tilesRatio;
    state.counters["tiles_ratio_worst"] = worst(tilesRatios);
    state.counters["tiles_ratio_goal"] = TilesRatioGoal;
    const auto verdict = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("NOT MET"); };
    state.SetLabel(QStringLiteral("%1 monitor(s) of %2 package(s), median of %3 starts; goals: first frame <= %4 x"
                                  " the bare window's: %5; all tiles of the first monitor shown <= %6 x: %7")
                       .arg(monitors)
                       .arg(std::min<int>(monitors, int(PackageModels.size())))
                       .arg(ratios.size())
                       .arg(RatioGoal)
                       .arg(verdict(ratio <= RatioGoal))
                       .arg(TilesRatioGoal)
                       .arg(verdict(tilesRatio <= TilesRatioGoal))
                       .toStdString());
}

} // namespace

BENCHMARK(hostStart)
    ->ArgName("monitors")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(Starts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
