#pragma once

#include <array>
#include <cstdint>

namespace velinor {

// The one image of module settings that device transfers, the editor and settings files pass
// through. Bytes 0 to 10 are what one module sends or takes (its code, then buttons 1 to 10);
// all 67 bytes are what a settings file carries (every panel at once). Each user rebuilds the
// bytes it relies on just before it uses them, so the two views never need to agree.
constexpr int kBlockSize = 67;
constexpr int kDeviceViewSize = 11;
using BasicDataBlock = std::array<std::uint8_t, kBlockSize>;

// Where the file view keeps each panel: the table's first byte holds its button count (the
// 2-button table's first byte is the active panel instead) and button i sits i bytes further.
constexpr int kActivePanelByte = 0;
constexpr int fileViewTableStart(int panel)
{
    switch (panel) {
    case 6:
        return 10;
    case 9:
        return 20;
    case 10:
        return 30;
    default:
        return 0;
    }
}

} // namespace velinor
