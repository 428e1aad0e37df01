#pragma once

#include "OpenFailureReport.h"
#include "SerialPort.h"
#include "link/D2xxTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace velinor::tty {

using d2xx::DWORD;
using d2xx::FT_HANDLE;
using d2xx::FT_STATUS;
using d2xx::ULONG;

// The driver calls on the kernel's USB serial ports: the handles the program holds, the time-outs
// it set, and the RTS level it last drove on each port.
class TtyDriver {
public:
    // The driver the library's calls reach, on the kernel's system calls.
    static TtyDriver& instance();

    explicit TtyDriver(SystemCalls& system) : system_(system) {}

    FT_STATUS open(void* description, DWORD flags, FT_HANDLE* handle);
    FT_STATUS close(FT_HANDLE handle);
    FT_STATUS read(FT_HANDLE handle, void* buffer, DWORD wanted, DWORD* got);
    FT_STATUS write(FT_HANDLE handle, void* buffer, DWORD count, DWORD* written);
    FT_STATUS setBaudRate(FT_HANDLE handle, ULONG baud);
    FT_STATUS setTimeouts(FT_HANDLE handle, ULONG readMs, ULONG writeMs);
    FT_STATUS driveRts(FT_HANDLE handle, bool level);

private:
    struct OpenPort {
        std::unique_ptr<SerialPort> port;
        unsigned readTimeoutMs = 0; // 0: wait for the whole count, as the chip maker's driver does
        unsigned writeTimeoutMs = 0;
    };

    OpenPort* find(FT_HANDLE handle);
    FT_STATUS openFirstFree(const std::string& description, FT_HANDLE* handle);
    void restoreRts(SerialPort& port);

    SystemCalls& system_;
    std::mutex mutex_;
    std::map<std::uintptr_t, OpenPort> ports_;
    std::uintptr_t lastHandle_ = 0; // never reused, so that a stale handle stays invalid
    std::map<std::string, bool> rtsLevels_;
    OpenFailureReport report_;
};

} // namespace velinor::tty
