// The entry point every benchmark program shares: a GUI application as the host has one
// (offscreen unless the caller chose a platform: the dimming mask and QML need it), info
// lines silenced so they do not drown the results, then Google Benchmark.
//
// A benchmark that ends in an error (SkipWithError: the host crashed, the monitor never
// answered) measured nothing, and the program exits non-zero so that a run that checks the
// exit code fails. A goal that is not met is a printed verdict ("NOT MET"), not an error:
// --help says so above the library's options.

#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

const char *const Verdicts =
    "Each benchmark with a goal prints its verdict in its label: \"met\", or \"NOT MET\" when the\n"
    "work it judges fell short (too slow, too large, or expected reads and writes missing).\n"
    "Exit status: 0 when every benchmark ran, a goal NOT MET included; 1 when one ended in an\n"
    "error (it measured nothing). Check the labels for NOT MET, not the exit status.\n\n";

bool asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help")
            return true;
    }
    return false;
}

// Shows the results as the reporter the command line chose would, and notes the runs that ended
// in an error.
class ErrorNotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter *shown)
        : m_shown(shown)
    {
    }

    bool ReportContext(const Context &context) override
    {
        m_shown->SetOutputStream(&GetOutputStream());
        m_shown->SetErrorStream(&GetErrorStream());
        return m_shown->ReportContext(context);
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                m_failed.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        m_shown->ReportRuns(runs);
    }

    void Finalize() override { m_shown->Finalize(); }

    const std::vector<std::string> &failed() const { return m_failed; }

private:
    benchmark::BenchmarkReporter *m_shown; // the library's, kept for the whole run
    std::vector<std::string> m_failed;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));

    if (asksForHelp(argc, argv))
        std::cout << Verdicts; // the library's options follow, and it quits
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string &failure : reporter.failed())
        std::cerr << "benchmark error: " << failure << '\n';
    return reporter.failed().empty() ? 0 : 1;
}
