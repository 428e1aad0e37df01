#pragma once

#include "SystemCalls.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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

// One open USB serial port, raw 8N1 without flow control, used exclusively. It knows when its
// cable has gone: a hang-up, or a call that failed as a port without its device fails.
class SerialPort {
public:
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    struct Opening;
    static Opening open(const std::string& node, SystemCalls& system);

    const std::string& node() const { return node_; }
    bool lost() const { return lost_; }
    // Whether the port is still there, told without any I/O on it: the kernel hangs a port up
    // when its cable is pulled, even if another cable comes at once under the same name.
    bool stillThere();
    // Drops what came in and was not read.
    bool discardInput();
    // How many received bytes wait to be read; false when the port cannot tell.
    bool queuedInput(std::size_t& count);
    bool setBaudRate(unsigned baud);
    // Waits at most timeoutMs for the whole count (0: as long as it takes); `done` says how
    // many bytes moved.
    TransferEnd read(std::uint8_t* buffer, std::size_t count, unsigned timeoutMs, std::size_t& done);
    TransferEnd write(const std::uint8_t* bytes, std::size_t count, unsigned timeoutMs, std::size_t& done);
    // The RTS line through the modem-control ioctls; false when the port has no such line.
    bool driveRts(bool level);
    // RTS as given and DTR down, in as few ioctls as that takes.
    bool setLines(bool rts);

private:
    SerialPort(SystemCalls& system, int descriptor, std::string node)
        : system_(system), descriptor_(descriptor), node_(std::move(node))
    {
    }

    // Notes a failed call's errno: the errors of a port whose device is gone mean it is lost.
    void noteFailure(int error);
    TransferEnd lose(); // the port hung up

    SystemCalls& system_;
    int descriptor_;
    std::string node_;
    bool lost_ = false;
};

struct SerialPort::Opening {
    std::unique_ptr<SerialPort> port; // null when the open failed
    OpenFailure failure = OpenFailure::kNone;
    int error = 0; // errno of the failed step
};

} // namespace velinor::tty
