#pragma once

#include <cstdint>
#include <vector>

namespace velinor::sim {

// What can happen to one byte on its way along the cable.
enum class WireFaultKind {
    kNone,
    kLost,       // never arrives
    kGarbled,    // arrives as 0x55
    kStray,      // arrives after a 0xFD that nobody sent
    kDuplicated, // arrives twice
    kBitFlipped, // arrives with its lowest bit turned over
};

// One fault in one direction: it hits the byte at `position`, counted from 0 since it was set.
class WireFault {
public:
    void set(WireFaultKind kind, long position);
    // The bytes that arrive for `byte`, sent next in this direction.
    std::vector<std::uint8_t> pass(std::uint8_t byte);

private:
    WireFaultKind kind_ = WireFaultKind::kNone;
    long position_ = 0;
    long passed_ = 0;
};

} // namespace velinor::sim
