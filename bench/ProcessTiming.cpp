/*
 * Starts the velinor program afresh for each sample, with the simulator named in its environment,
 * and takes the time until it has ended. One temporary folder serves every run as working
 * directory, so the settings file made by a first, untimed run is there for a later write. A run
 * that fails ends the whole series.
 */
#include "ProcessTiming.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace velinor::bench {

namespace {

constexpr int kRunLimitMs = 30'000;

// Runs velinor once in the folder; its wall time in ms.
double runOnce(const QString& folder, const QStringList& arguments)
{
    QProcess velinor;
    velinor.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MOD_VELINOR_DRIVER"), QStringLiteral(KESTO_SIM_LIBRARY));
    environment.insert(QStringLiteral("KESTO_SIM_CLOCK"), QStringLiteral("real"));
    environment.insert(QStringLiteral("KESTO_SIM_MODULE"), QStringLiteral("deka-s"));
    velinor.setProcessEnvironment(environment);
    QElapsedTimer clock;
    // Started before the process, so that launching it counts.
    clock.start();
    velinor.start(QStringLiteral(VELINOR_PROGRAM), arguments);
    const bool ended = velinor.waitForFinished(kRunLimitMs);
    const double ms = clock.nsecsElapsed() / 1e6;
    // A run past 30 s counts as failed, just like a crash or a non-zero exit code. The time is
    // taken above, before these checks.
    if (!ended || velinor.exitStatus() != QProcess::NormalExit || velinor.exitCode() != 0)
        throw std::runtime_error("velinor " + arguments.join(QLatin1Char(' ')).toStdString() + " failed: "
                                 + velinor.readAllStandardError().toStdString());
    return ms;
}

} // namespace

std::vector<double> timeVelinor(const QStringList& arguments, int runs)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for velinor");
    // A settings file for the write, made by velinor itself.
    runOnce(folder.path(), {QStringLiteral("set"), QStringLiteral("settings.kesto"), QStringLiteral("--from"),
                            QStringLiteral("101")});
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run)
        samples.push_back(runOnce(folder.path(), arguments));
    return samples;
}

} // namespace velinor::bench
