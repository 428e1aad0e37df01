/*
 * Builds one main window on the simulator and runs the event loop on it three times: once to
 * settle, once idle, once with the window's own monitor timer started. runEventLoop reads
 * processor and wall time around each stretch and counts the timer's timeouts. The simulator is
 * set up before the window is built, and a window that opened a message or bound no driver is
 * refused before measuring starts.
 */
#include "PollingCost.h"

#include "ModalWatch.h"
#include "kesto_sim.h"
#include "main/window/FormMain.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace velinor::bench {

namespace {

// Long enough for the first paint and the splash's removal to be over before measuring.
constexpr int kSettleMs = 500;

double processCpuMs()
{
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0)
        throw std::system_error(errno, std::generic_category(), "clock_gettime(CLOCK_PROCESS_CPUTIME_ID)");
    // Seconds and nanoseconds to ms: 2 s and 500,000,000 ns give 2500.0.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the event loop for `ms` and measures what the process spent meanwhile.
CpuUse runEventLoop(int ms, const QTimer& monitor)
{
    CpuUse use;
    QEventLoop loop;
    // The lambda writes to the local result, so the connection is cut before that is returned.
    const QMetaObject::Connection counting =
        QObject::connect(&monitor, &QTimer::timeout, &loop, [&use] { ++use.polls; });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double cpuStart = processCpuMs();
    const auto wallStart = std::chrono::steady_clock::now();
    loop.exec();
    use.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    use.cpuMs = processCpuMs() - cpuStart;
    QObject::disconnect(counting);
    return use;
}

} // namespace

MonitorCost measureMonitorCost(int idleMs, int pollingMs)
{
    kesto_sim_reset();
    kesto_sim_set_virtual_clock(0);
    kesto_sim_set_cable(KESTO_SIM_CABLE_PRESENT);

    const QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + folder.errorString().toStdString());
    std::unique_ptr<TForm_Main> form;
    {
        // Scoped to construction and showing, so no timer of the watch is left to add processor
        // time to the measured stretches.
        const ModalWatch watch;
        form = std::make_unique<TForm_Main>(
            ProgramFolders{folder.path(), folder.filePath(QStringLiteral("user")),
                           folder.filePath(QStringLiteral("documents"))},
            QStringLiteral(KESTO_SIM_LIBRARY));
        form->show();
        if (!watch.seen().isEmpty())
            throw std::runtime_error("the window started with a message: " + watch.seen().toStdString());
    }
    if (form->connection.link.Tryb_bez_komunikacji())
        throw std::runtime_error("the window did not bind the simulator " KESTO_SIM_LIBRARY);
    // The splash goes as it would a second after start-up, without its fade.
    if (TForm_Splash* splash = form->splash())
        splash->close();

    QTimer* monitor = form->usbTimer();
    MonitorCost cost;
    // The result is dropped: this run only lets start-up work finish.
    runEventLoop(kSettleMs, *monitor);
    cost.idle = runEventLoop(idleMs, *monitor);
    monitor->start();
    cost.polling = runEventLoop(pollingMs, *monitor);
    monitor->stop();
    // Checked after polling: if no cable was seen, the polling figure would not belong to the case
    // it is reported for.
    if (form->connection.Kabel_Podlaczony != 1)
        throw std::runtime_error("the monitor did not see the simulated cable");
    return cost;
}

} // namespace velinor::bench
