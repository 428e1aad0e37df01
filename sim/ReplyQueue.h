#pragma once

#include "WireFault.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace velinor::sim {

// The bytes on their way from the module to the program, each with the time it is ready to
// be read: the cable's receive buffer, filled ahead of time.
class ReplyQueue {
public:
    // Queues `bytes` one wire-byte time apart, the first one wire-byte time after `afterMs`
    // or after the last byte already queued, whichever is later.
    void send(const std::vector<std::uint8_t>& bytes, double afterMs, double byteMs);
    // How many bytes are ready at `nowMs`; with `everything` all queued bytes count as ready.
    std::size_t readyCount(double nowMs, bool everything) const;
    std::size_t size() const { return bytes_.size(); }
    double readyAtMs(std::size_t index) const { return bytes_[index].readyAtMs; }
    // Moves the first `count` bytes to `target`.
    void take(std::size_t count, std::uint8_t* target);
    void clear() { bytes_.clear(); }
    // Drops the bytes ready at `nowMs`, as readyCount counts them.
    void dropReady(double nowMs, bool everything);
    // The fault that hits the module's bytes on their way: set anew, it counts from 0.
    WireFault& fault() { return fault_; }

private:
    struct TimedByte {
        std::uint8_t value;
        double readyAtMs;
    };
    std::deque<TimedByte> bytes_;
    WireFault fault_;
};

} // namespace velinor::sim
