/*
 * Starts a window program in a temporary folder of its own and measures it from outside, ending it
 * when the RunningProgram goes out of scope, also on a throw. timeToShownWindow reads the
 * program's standard error until the line with the expose time comes, and subtracts the start
 * time. settleWindow instead leaves the program alone for a while, then reads memory, mappings and
 * processor time from its files under /proc.
 */
#include "StartMeasure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace velinor::bench {

namespace {

using Clock = std::chrono::steady_clock; // the monotonic clock, as the start watch reads it

constexpr std::chrono::seconds kSettleTime{3};
constexpr int kRunLimitMs = 30'000;
constexpr QLatin1String kExposedLine("exposed ");

// Ends the process however it is, when it goes out of scope.
class RunningProgram {
public:
    explicit RunningProgram(const WindowProgram& program, bool readStandardError)
    {
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder for " + program.path.toStdString());
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(program.environment);
        // Nothing reads the pipe while settleWindow sleeps, so the output goes to the null device;
        // a full pipe would block the program.
        if (!readStandardError)
            process.setStandardErrorFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        // Taken before the launch, so that the launch itself is in the measured time.
        started = Clock::now();
        process.start(program.path, {});
        if (!process.waitForStarted(kRunLimitMs))
            throw std::runtime_error("cannot start " + program.path.toStdString() + ": "
                                     + process.errorString().toStdString());
    }

    ~RunningProgram()
    {
        // The wait lets the process be gone before the folder, its working directory, is removed.
        process.kill();
        process.waitForFinished(kRunLimitMs);
    }

    QString procFile(const QString& name) const
    {
        return QStringLiteral("/proc/%1/%2").arg(process.processId()).arg(name);
    }

    QTemporaryDir folder;
    QProcess process;
    Clock::time_point started;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

double residentMb(const RunningProgram& running)
{
    // A line "VmRSS:   46080 kB" leaves "46080" after the cut, the trim and the split, and 46080 /
    // 1024 gives 45.0 MB.
    for (const QByteArray& line : contentOf(running.procFile(QStringLiteral("status"))).split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    throw std::runtime_error("no VmRSS line in " + running.procFile(QStringLiteral("status")).toStdString());
}

bool printingLoaded(const RunningProgram& running)
{
    const QByteArray maps = contentOf(running.procFile(QStringLiteral("maps")));
    return maps.contains("/libcups.") || maps.contains("/printsupport/");
}

// Nanoseconds on a processor, summed over the process's threads (the first field of schedstat).
double cpuMs(const RunningProgram& running)
{
    const QDir tasks(running.procFile(QStringLiteral("task")));
    double nanoseconds = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly)) // a thread may end meanwhile
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e6;
}

} // namespace

double timeToShownWindow(const WindowProgram& program)
{
    RunningProgram running(program, true);
    running.process.setReadChannel(QProcess::StandardError);
    const auto deadline = running.started + std::chrono::milliseconds(kRunLimitMs);
    while (Clock::now() < deadline) {
        // Takes all whole lines first, so that one written just before the program ended is found
        // before its state is checked.
        while (running.process.canReadLine()) {
            const QString line = QString::fromUtf8(running.process.readLine()).trimmed();
            if (line.startsWith(kExposedLine)) {
                // Both processes read the same monotonic clock, so the times compare: an expose at
                // 5,200,000,000 ns and a start at 5.0 s give 200 ms.
                const Clock::time_point exposed{std::chrono::nanoseconds(line.mid(kExposedLine.size()).toLongLong())};
                return std::chrono::duration<double, std::milli>(exposed - running.started).count();
            }
        }
        if (running.process.state() != QProcess::Running)
            break;
        // Waits 100 ms at most, so that the deadline is looked at again even when nothing is
        // written.
        running.process.waitForReadyRead(100);
    }
    throw std::runtime_error(program.path.toStdString() + " reported no shown window");
}

SettledProgram settleWindow(const WindowProgram& program, int idleMs)
{
    RunningProgram running(program, false);
    // Counted from the start, so the time spent waiting for the launch does not push the reading
    // later.
    std::this_thread::sleep_until(running.started + kSettleTime);
    SettledProgram settled;
    settled.residentMb = residentMb(running);
    settled.printingLoaded = printingLoaded(running);
    // cpuMs gives a running total, so the idle share is the difference of two readings.
    const double cpuStart = cpuMs(running);
    const auto idleStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    settled.idleCpuMs = cpuMs(running) - cpuStart;
    settled.idleMs = std::chrono::duration<double, std::milli>(Clock::now() - idleStart).count();
    if (running.process.state() != QProcess::Running)
        throw std::runtime_error(program.path.toStdString() + " ended before it was measured");
    return settled;
}

} // namespace velinor::bench
