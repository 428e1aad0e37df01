#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace velinor::bench {

// A window program to start, with the start watch loaded into it.
struct WindowProgram {
    QString path;
    QProcessEnvironment environment;
};

// What a window program looks like once it has settled, read from /proc (Linux).
struct SettledProgram {
    double residentMb = 0;      // VmRSS, 3 s after the start
    bool printingLoaded = false; // libcups or a print-support plugin among its mappings
    double idleCpuMs = 0;       // processor time of all its threads over the idle stretch
    double idleMs = 0;
};

// Starts the program and returns the time in ms from starting it to its main window's first
// expose, as the start watch reports it; then ends it. Throws std::runtime_error when no expose
// is reported within the run limit.
double timeToShownWindow(const WindowProgram& program);

// Starts the program, reads its memory and mappings 3 s after the start and its processor time
// over the next `idleMs`, then ends it.
SettledProgram settleWindow(const WindowProgram& program, int idleMs);

} // namespace velinor::bench
