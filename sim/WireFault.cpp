/*
 * Passes bytes along one direction of the cable and applies the fault set to one of them. set()
 * starts the count again, and pass() must see every byte in order for the position to hold.
 */
#include "WireFault.h"

namespace velinor::sim {

namespace {

constexpr std::uint8_t kGarbled = 0x55;
constexpr std::uint8_t kStray = 0xFD; // the marker a module answers with: the most misleading stray byte

} // namespace

void WireFault::set(WireFaultKind kind, long position)
{
    kind_ = kind;
    position_ = position;
    passed_ = 0;
}

std::vector<std::uint8_t> WireFault::pass(std::uint8_t byte)
{
    // Position 2 lets two bytes through and hits the third; the count then moves past it, so the
    // fault strikes once.
    if (kind_ == WireFaultKind::kNone || passed_++ != position_)
        return {byte};
    switch (kind_) {
    case WireFaultKind::kLost:
        return {};
    case WireFaultKind::kGarbled:
        return {kGarbled};
    case WireFaultKind::kStray:
        return {kStray, byte};
    case WireFaultKind::kDuplicated:
        return {byte, byte};
    case WireFaultKind::kBitFlipped:
        return {static_cast<std::uint8_t>(byte ^ 0x01)};
    case WireFaultKind::kNone:
        break;
    }
    return {byte};
}

} // namespace velinor::sim
