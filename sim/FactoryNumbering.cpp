#include "FactoryNumbering.h"

namespace velinor::sim {

namespace {

struct Numbering {
    std::uint8_t code;
    int buttons;
    std::uint8_t firstNumber;
};

Numbering numberingOf(std::uint8_t identity)
{
    switch (identity) {
    case 2: return {2, 2, 1};
    case 6: return {6, 6, 1};
    case 8: return {8, 10, 1};
    case 9: return {9, 9, 7}; // the Nona's buttons are numbered 7..15
    case 10: return {10, 10, 1};
    case 7: return {14, 10, 1}; // the module without a panel answers 7 but carries code 14
    default: return {identity, 10, 1};
    }
}

} // namespace

ModuleBlock factoryBlock(std::uint8_t identity)
{
    const Numbering numbering = numberingOf(identity);
    ModuleBlock block{};
    block[0] = numbering.code;
    for (int button = 1; button <= numbering.buttons; ++button)
        block[button] = static_cast<std::uint8_t>(numbering.firstNumber + button - 1);
    return block;
}

} // namespace velinor::sim
