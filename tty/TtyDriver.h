#pragma once

#include "OpenFailureReport.h"
#include "SerialPort.h"
#include "link/D2xxTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velinor::tty {

using d2xx::DWORD;
using d2xx::FT_HANDLE;
using d2xx::FT_STATUS;
using d2xx::ULONG;

// The driver calls on the kernel's USB serial ports. The kernel raises RTS and DTR at every
// open of a port, and the program opens the cable at each of its ten polls a second; so a port
// is opened once, when its cable is first seen, and kept (locked) until the cable goes. A
// handle is the program's use of a kept port: closing it leaves the port and its lines alone,
// as the chip maker's driver leaves the cable's.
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
    FT_STATUS queueStatus(FT_HANDLE handle, DWORD* queued);
    FT_STATUS purge(FT_HANDLE handle, ULONG mask);
    // Why the last open failed, as KestoTty_OpenFailure gives it to the program.
    DWORD lastOpenFailure(char* buffer, DWORD size);

private:
    struct Handle {
        std::string node;
        unsigned readTimeoutMs = 0; // 0: wait for the whole count, as the chip maker's driver does
        unsigned writeTimeoutMs = 0;
    };
    struct KeptPort {
        std::unique_ptr<SerialPort> port;
        std::uintptr_t user = 0; // the handle that has it; 0 while the program has none open
    };
    struct Claim {
        OpenFailure failure = OpenFailure::kNone;
        int error = 0;
    };

    Handle* find(FT_HANDLE handle);
    SerialPort* portOf(FT_HANDLE handle, const Handle& open);
    void forgetIfLost(const Handle& open);
    FT_STATUS openFirstFree(const std::string& description, FT_HANDLE* handle);
    void closeIdlePortsGone(const std::vector<std::string>& nodes);
    Claim claim(const std::string& node);
    OpenFailureFacts factsOf(const Claim& failure, const std::string& node) const;
    void setLinesAfterOpen(SerialPort& port);

    SystemCalls& system_;
    std::mutex mutex_;
    std::map<std::uintptr_t, Handle> handles_;
    std::uintptr_t lastHandle_ = 0; // never reused, so that a stale handle stays invalid
    std::map<std::string, KeptPort> kept_; // by device node
    std::optional<bool> rtsLevel_;         // as the program last drove it, on any port
    OpenFailureReport report_;
};

} // namespace velinor::tty
