#pragma once

#include "PlugFile.h"

#include <cstdint>

namespace velinor::sim {

enum class CableKind { Present, Absent, Held };

// The Kesto-USB cable as the driver sees it: plugged or not, who holds it, its line settings.
struct CableState {
    CableKind kind = CableKind::Present;
    PlugFile plugFile;          // when set, the cable is plugged only while this file exists
    long pullAfterBytes = -1;   // negative: never pulled
    long bytesFromProgram = 0;
    std::uintptr_t openHandle = 0; // 0: not open
    std::uintptr_t lastHandle = 0; // handles are never reused, so a stale one stays invalid
    bool handleLost = false;    // the cable went away under the open handle
    int rts = 0;
    unsigned baud = 9600;
    unsigned readTimeoutMs = 500;

    bool pulled() const { return pullAfterBytes >= 0 && bytesFromProgram >= pullAfterBytes; }
    bool absentOrPulled() const { return kind == CableKind::Absent || pulled(); }
    double byteMs() const { return 10'000.0 / baud; } // start bit, eight data bits, stop bit
};

} // namespace velinor::sim
