// Start of vistrel-host to its first frame with the monitors' values in it, beside a bare Qt
// Quick window (bare_quick_window) started the same way in the same run. Both run as separate
// processes on the offscreen platform, as a user's start runs them: process start, plug-in and
// QML loading, the monitors' first sync, the first frame. Each prints "first frame" when it
// shows it; the time is taken from starting the process to reading that line.
//
// Argument: how many Ostra monitors the host attaches. Ostra is the only package so far, so
// "four packages' monitors" are four Ostra monitors of different models.
//
// Goal: the host's first frame within twice the bare window's time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr double RatioGoal = 2.0;
constexpr int ProcessTimeoutMs = 20000;

const QStringList OstraModels{QStringLiteral("OS27Q1"), QStringLiteral("OS24F1"), QStringLiteral("OS27U2"),
                              QStringLiteral("OS32U1")};

// Milliseconds from starting `program` to its "first frame" line; -1 when it never came.
double msToFirstFrame(const QString &program, const QStringList &arguments)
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
    double ms = -1;
    while (ms < 0 && process.waitForReadyRead(ProcessTimeoutMs)) {
        output += process.readAllStandardOutput();
        if (output.contains("first frame"))
            ms = double(timer.nsecsElapsed()) / 1e6;
    }
    if (!process.waitForFinished(ProcessTimeoutMs))
        process.kill();
    return ms;
}

QStringList hostArguments(int monitors, const QString &settingsDir)
{
    QStringList arguments{QStringLiteral("--first-frame"), QStringLiteral("--settings"), settingsDir};
    for (int i = 0; i < monitors; ++i) {
        arguments << QStringLiteral("--monitor")
                  << QStringLiteral("OstraPackage:%1:BENCH%2").arg(OstraModels.at(i % OstraModels.size())).arg(i);
    }
    return arguments;
}

void hostStart(benchmark::State &state)
{
    const int monitors = int(state.range(0));
    double bareTotal = 0;
    double hostTotal = 0;
    double worstRatio = 0;
    for (auto _ : state) {
        // Every start is a first start: settings from an earlier one would spare the host work.
        QTemporaryDir settings;
        const double bare = msToFirstFrame(QStringLiteral(BARE_QUICK_WINDOW), {});
        const double host = msToFirstFrame(QStringLiteral(VISTREL_HOST), hostArguments(monitors, settings.path()));
        if (bare < 0 || host < 0) {
            state.SkipWithError(bare < 0 ? "the bare window showed no frame" : "vistrel-host showed no frame");
            return;
        }
        state.SetIterationTime((bare + host) / 1000.0);
        bareTotal += bare;
        hostTotal += host;
        worstRatio = std::max(worstRatio, host / bare);
    }
    const double iterations = double(state.iterations());
    state.counters["bare_window_ms"] = bareTotal / iterations;
    state.counters["host_ms"] = hostTotal / iterations;
    state.counters["ratio"] = hostTotal / bareTotal;
    state.counters["worst_ratio"] = worstRatio;
    state.counters["ratio_goal"] = RatioGoal;
    const bool met = worstRatio <= RatioGoal;
    state.SetLabel(QStringLiteral("%1 Ostra monitor(s); goal: host start to first frame <= %2 x the bare window's: %3")
                       .arg(monitors)
                       .arg(RatioGoal)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("NOT MET"))
                       .toStdString());
}

} // namespace

BENCHMARK(hostStart)->ArgName("monitors")->Arg(1)->Arg(4)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

