#pragma once

#include <array>
#include <cstdint>

namespace velinor::sim {

using ModuleBlock = std::array<std::uint8_t, 11>;

// The block a module of this kind (its identity answer) leaves the factory with.
ModuleBlock factoryBlock(std::uint8_t identity);

} // namespace velinor::sim
