#pragma once

#include <array>
#include <cstdint>

namespace velinor {

using Frame = std::array<std::uint8_t, 3>;

// A command frame: code, argument, and a check byte the module recomputes.
constexpr Frame commandFrame(std::uint8_t code, std::uint8_t argument)
{
    return {code, argument, static_cast<std::uint8_t>(code + argument + 1)};
}

constexpr std::uint8_t kIdentityQuery = 0x1F;
constexpr std::uint8_t kIdentityArgument = 0x01;
constexpr std::uint8_t kReadBlock = 0x0B;
constexpr std::uint8_t kWriteBlock = 0x0C;
constexpr std::uint8_t kFactoryReset = 0x22;
constexpr std::uint8_t kFactoryResetArgument = 0xAA;

// The only block the modules have.
constexpr std::uint8_t kSettingsBlock = 0;

// Marker bytes of the module's replies.
constexpr std::uint8_t kAccepted = 0xFD;
constexpr std::uint8_t kRefused = 0xFC;

// A block reply: the eleven bytes of the device view and the accepted marker.
constexpr int kBlockReplySize = 12;

// The module answers 7 for the module that the program knows as 14.
constexpr int kIdentityAnswerWithoutPanel = 7;

} // namespace velinor
