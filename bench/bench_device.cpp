// Times the read and write commands against the simulated module in real time at 9600 baud,
// and the processor time the connection monitor costs an idle window. Prints; judges nothing.

#include "CommandTiming.h"
#include "PollingCost.h"
#include "ProcessTiming.h"
#include "ProtocolFloor.h"
#include "ResultTable.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace velinor::bench;

constexpr int kRuns = 20;
constexpr int kIdleMs = 5'000;
constexpr int kPollingMs = 10'000;
// The targets are only printed beside the results; no figure changes the exit code.
constexpr double kTargetRatio = 1.10;
constexpr double kTargetPercentOfCore = 1.0;
// What starting the process, binding the driver and looking at the cable may add to a command.
constexpr double kProcessAllowanceMs = 30.0;

// The link is already bound in these samples, so the time is shown as a ratio to the floor.
// Reading moves 19 bytes, 19.79 ms on the wire, and pauses 6 ms, so its floor is 25.79 ms; a
// median of 27.00 ms gives 1.047.
void addCommandRow(ResultTable& table, const std::string& name, const std::vector<double>& samples,
                   const CommandFloor& floor)
{
    // Comes first: it throws on no samples, and the iterators below are read without a check.
    const double middle = median(samples);
    const auto [shortest, longest] = std::minmax_element(samples.begin(), samples.end());
    table.addRow({name, std::to_string(samples.size()), fixed(middle, 2), fixed(*shortest, 2), fixed(*longest, 2),
                  fixed(floor.ms(), 2), fixed(middle / floor.ms(), 3), "<= " + fixed(kTargetRatio, 2)});
}

// Starting a process adds a cost that does not grow with the bytes moved, so the row shows a
// difference, not a ratio: a read median of 50.00 ms over the floor of 25.79 ms gives 24.21.
void addProcessRow(ResultTable& table, const std::string& name, const std::vector<double>& samples,
                   const CommandFloor& floor)
{
    const double middle = median(samples);
    const auto [shortest, longest] = std::minmax_element(samples.begin(), samples.end());
    table.addRow({name, std::to_string(samples.size()), fixed(middle, 2), fixed(*shortest, 2), fixed(*longest, 2),
                  fixed(floor.ms(), 2), fixed(middle - floor.ms(), 2), "<= " + fixed(kProcessAllowanceMs, 0)});
}

// A stretch of 10,000 ms that used 60 ms of processor time shows 360.0 ms a minute and 0.600 % of
// a core.
void addCpuRow(ResultTable& table, const std::string& name, const CpuUse& use, const std::string& target)
{
    table.addRow({name, fixed(use.wallMs / 1000.0, 1), std::to_string(use.polls), fixed(use.cpuMs, 1),
                  fixed(use.cpuMsPerMinute(), 1), fixed(use.percentOfOneCore(), 3), target});
}

// Each table is printed and flushed before the next measurement begins, so a throw in a later one
// leaves the earlier results standing.
void run()
{
    ResultTable commands({"command", "runs", "median ms", "min ms", "max ms", "floor ms", "ratio", "target"});
    addCommandRow(commands, "read", timeReadCommand(kRuns), kReadFloor);
    addCommandRow(commands, "write", timeWriteCommand(kRuns), kWriteFloor);
    std::printf("Device commands, simulator in real time at %.0f baud\n"
                "(floor: fixed pauses plus %.0f bits a byte on the wire, both ways)\n\n%s\n",
                kBaud, kBitsPerByte, commands.text().c_str());
    std::fflush(stdout); // before the window's own messages on stderr

    ResultTable processes({"velinor", "runs", "median ms", "min ms", "max ms", "floor ms", "over floor ms", "target"});
    addProcessRow(processes, "read", timeVelinor({QStringLiteral("read")}, kRuns), kReadFloor);
    addProcessRow(processes, "write", timeVelinor({QStringLiteral("write"), QStringLiteral("settings.kesto")}, kRuns),
                  kWriteFloor);
    std::printf("velinor as a whole process, from its start to its end, simulator in real time\n\n%s\n",
                processes.text().c_str());
    std::fflush(stdout);

    const MonitorCost cost = measureMonitorCost(kIdleMs, kPollingMs);
    ResultTable cpu({"window", "wall s", "polls", "CPU ms", "CPU ms/min", "% of 1 core", "target"});
    // No target here: this row is the baseline the polling row is read against.
    addCpuRow(cpu, "idle, monitor stopped", cost.idle, "-");
    addCpuRow(cpu, "idle, monitor polling", cost.polling, "< " + fixed(kTargetPercentOfCore, 0) + " %");
    std::printf("Connection monitor, whole-process CPU time, window offscreen\n\n%s", cpu.text().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // A full QApplication, since measureMonitorCost builds the main window in this process.
    QApplication application(argc, argv);
    try {
        run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_device: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
