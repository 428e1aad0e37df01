#pragma once

namespace velinor::bench {

// Processor time the whole process used over a stretch of wall-clock time.
struct CpuUse {
    double wallMs = 0;
    double cpuMs = 0;
    int polls = 0; // connection-monitor polls in the stretch

    double cpuMsPerMinute() const { return cpuMs * 60'000.0 / wallMs; }
    double percentOfOneCore() const { return cpuMs * 100.0 / wallMs; }
};

struct MonitorCost {
    CpuUse idle;    // the window shown, the monitor stopped
    CpuUse polling; // the same window with the monitor polling the cable
};

// Builds the main window offscreen in a folder of its own, with the simulator as its driver
// (real clock, cable present), and runs the event loop first without, then with the monitor.
// Needs a QApplication. Throws std::runtime_error when the window does not start cleanly.
MonitorCost measureMonitorCost(int idleMs, int pollingMs);

} // namespace velinor::bench
