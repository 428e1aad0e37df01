// Times the program's start-up beside a bare Qt window of the same size with thirty combo boxes,
// both started as processes in the same run, and reads what each holds once settled: memory,
// printing libraries, idle processor time. Prints; judges nothing.

#include "ResultTable.h"
#include "StartMeasure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace velinor::bench;

// The count is per program, so the timing loop starts 20 processes.
constexpr int kTimedRuns = 10;
// Each of these runs lasts at least 8 s, 3 s to settle and 5 s idle, so the six of both programs
// take about 48 s.
constexpr int kSettledRuns = 3;
constexpr int kIdleMs = 5'000;
constexpr double kTargetRatio = 1.30;
constexpr double kTargetResidentMb = 45.0;
// The connection monitor's allowance, as bench_device holds it to.
constexpr double kTargetPercentOfCore = 1.0;

// Given to both programs alike, so that both carry the same watch plugin and its cost. It starts
// from this process's own environment, so a platform or display set there reaches them too.
QProcessEnvironment watchedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces an inherited plugin path in the copy, so that Qt looks for the start watch in this
    // folder.
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(START_WATCH_PLUGIN_DIR));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("velinorexposewatch"));
    // The program on the simulator with a module on the cable, so that its monitor polls as on site.
    environment.insert(QStringLiteral("MOD_VELINOR_DRIVER"), QStringLiteral(KESTO_SIM_LIBRARY));
    environment.insert(QStringLiteral("KESTO_SIM_CLOCK"), QStringLiteral("real"));
    environment.insert(QStringLiteral("KESTO_SIM_MODULE"), QStringLiteral("deka-s"));
    return environment;
}

// Gives only words for the printed heading and selects nothing. With QT_QPA_PLATFORM set to
// offscreen it returns "the offscreen platform".
QString platformUnderTest()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return QStringLiteral("the ") + qEnvironmentVariable("QT_QPA_PLATFORM") + QStringLiteral(" platform");
    return QStringLiteral("X display ") + qEnvironmentVariable("DISPLAY");
}

// One of these per program; the two lists are filled by separate loops and differ in length.
struct Measured {
    std::vector<double> shownMs;
    std::vector<SettledProgram> settled;
};

std::vector<double> each(const std::vector<SettledProgram>& runs, double (*value)(const SettledProgram&))
{
    std::vector<double> values;
    for (const SettledProgram& run : runs)
        values.push_back(value(run));
    return values;
}

double residentOf(const SettledProgram& run)
{
    return run.residentMb;
}

// 30 ms of processor time over 5000 ms gives 0.6; several busy threads together could take it past
// 100.
double cpuPercentOf(const SettledProgram& run)
{
    return run.idleCpuMs * 100.0 / run.idleMs;
}

// The last figure is relative to the bare window's median: 260 ms beside 200 ms gives 1.30, and
// the bare window's own row shows 1.00.
void addShownRow(ResultTable& table, const std::string& name, const std::vector<double>& samples, double bareMs,
                 const std::string& target)
{
    const auto [shortest, longest] = std::minmax_element(samples.begin(), samples.end());
    table.addRow({name, std::to_string(samples.size()), fixed(median(samples), 1), fixed(*shortest, 1),
                  fixed(*longest, 1), fixed(median(samples) / bareMs, 2), target});
}

void addSettledRow(ResultTable& table, const std::string& name, const std::vector<SettledProgram>& runs,
                   const std::string& residentTarget, const std::string& cpuTarget)
{
    // One run with the libraries mapped is enough to show them as loaded.
    const bool printing = std::any_of(runs.begin(), runs.end(), [](const SettledProgram& run) { return run.printingLoaded; });
    // The two medians are taken separately, so they may come from different runs. The fixed "none"
    // is the target of the printing column, the same for both programs.
    table.addRow({name, std::to_string(runs.size()), fixed(median(each(runs, residentOf)), 1), residentTarget,
                  printing ? "loaded" : "none", "none", fixed(median(each(runs, cpuPercentOf)), 3), cpuTarget});
}

// Measures in two passes over fresh processes: first the time to the first expose, then the
// settled state. The first table is out before the second pass begins, so a failure there does not
// lose it.
void run()
{
    const WindowProgram bare{QStringLiteral(BARE_WINDOW_PROGRAM), watchedEnvironment()};
    const WindowProgram velinor{QStringLiteral(VELINOR_WINDOW_PROGRAM), watchedEnvironment()};

    // Taken in turns, so that a busy moment of the machine falls on both alike.
    Measured bareRuns;
    Measured velinorRuns;
    for (int run = 0; run < kTimedRuns; ++run) {
        bareRuns.shownMs.push_back(timeToShownWindow(bare));
        velinorRuns.shownMs.push_back(timeToShownWindow(velinor));
    }
    // Needed before either row is built, as both are divided by it.
    const double bareMs = median(bareRuns.shownMs);
    ResultTable shown({"window", "runs", "median ms", "min ms", "max ms", "x bare", "target"});
    addShownRow(shown, "bare window", bareRuns.shownMs, bareMs, "-");
    addShownRow(shown, "mod-velinor", velinorRuns.shownMs, bareMs, "<= " + fixed(kTargetRatio, 2));
    std::printf("Start-up on %s: from starting the process to the first expose of its main\n"
                "window (mapped under X, shown offscreen), as a watch plugin loaded into both reports it.\n"
                "mod-velinor shows its splash first; the splash's one-second wait and fade come after\n"
                "the main window is shown, so they are not in these times.\n\n%s\n",
                qPrintable(platformUnderTest()),
                shown.text().c_str());
    std::fflush(stdout);

    // Takes turns here as well; settleWindow ends its program before it returns, so the two do not
    // compete for the processor.
    for (int run = 0; run < kSettledRuns; ++run) {
        bareRuns.settled.push_back(settleWindow(bare, kIdleMs));
        velinorRuns.settled.push_back(settleWindow(velinor, kIdleMs));
    }
    ResultTable settled({"window", "runs", "RSS MB at 3 s", "target", "printing libraries", "target",
                         "idle % of 1 core", "target"});
    addSettledRow(settled, "bare window", bareRuns.settled, "-", "-");
    addSettledRow(settled, "mod-velinor", velinorRuns.settled, "<= " + fixed(kTargetResidentMb, 0),
                  "< " + fixed(kTargetPercentOfCore, 0) + " %");
    std::printf("Once settled (Linux /proc): VmRSS 3 s after the start, libcups or a print-support plugin\n"
                "among the mappings, processor time of all threads over the next %d s (mod-velinor's\n"
                "connection monitor polling a simulated cable ten times a second); medians\n\n%s",
                kIdleMs / 1000, settled.text().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // A core application is enough: this process opens no window itself, only the programs it
    // starts do.
    const QCoreApplication application(argc, argv);
    try {
        run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_start: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
