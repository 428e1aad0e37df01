#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velinor::sim {

// "1F 01 21": bytes in upper-case hex, separated by spaces, as the traces show them.
std::string hexBytes(const std::uint8_t* bytes, std::size_t count);

} // namespace velinor::sim
