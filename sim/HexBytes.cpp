/*
 * Formats the bytes one by one, with a space before each but the first, so a count of 0 gives an
 * empty text.
 */
#include "HexBytes.h"

#include <cstdio>

namespace velinor::sim {

std::string hexBytes(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        if (i > 0)
            text += ' ';
        text += digits;
    }
    return text;
}

} // namespace velinor::sim
