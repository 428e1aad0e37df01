#pragma once

#include "SystemCalls.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velinor::tty {

// Why a port could not be opened.
enum class OpenFailure {
    kNone,
    kMissing,    // the device node is not there (the cable went away while we looked)
    kHeld,       // another program has it open
    kPermission, // the user may not open it
    kOther,      // any other refusal, including a node that is no serial line
};

enum class TransferEnd {
    kComplete,
    kTimedOut, // the time-out came first; the count says how far it got
    kLost,     // the port hung up or failed: the cable is gone
};

// One open USB serial port, raw 8N1 without flow control, used exclusively.
class SerialPort {
public:
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    struct Opening;
    static Opening open(const std::string& node, SystemCalls& system);

    const std::string& node() const { return node_; }
    bool setBaudRate(unsigned baud);
    // Waits at most timeoutMs for the whole count (0: as long as it takes); `done` says how
    // many bytes moved.
    TransferEnd read(std::uint8_t* buffer, std::size_t count, unsigned timeoutMs, std::size_t& done);
    TransferEnd write(const std::uint8_t* bytes, std::size_t count, unsigned timeoutMs, std::size_t& done);
    // The RTS line through the modem-control ioctls; false when the port has no such line.
    bool driveRts(bool level);

private:
    SerialPort(SystemCalls& system, int descriptor, std::string node)
        : system_(system), descriptor_(descriptor), node_(std::move(node))
    {
    }

    SystemCalls& system_;
    int descriptor_;
    std::string node_;
};

struct SerialPort::Opening {
    SerialPort* port = nullptr; // owned by the caller; null when the open failed
    OpenFailure failure = OpenFailure::kNone;
    int error = 0; // errno of the failed step
};

} // namespace velinor::tty
