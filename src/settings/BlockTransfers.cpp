/*
 * Moves call numbers between the editor's model and a settings block, in either of the block's two
 * layouts. The device view puts one module's code and buttons in the first eleven bytes, and the
 * module code decides how many of them count. The file view gives each panel its own table. The
 * layouts overlap, so filling one overwrites part of the other. The comparing and shifting
 * functions work on blocks alone and leave the editor untouched.
 */
#include "settings/BlockTransfers.h"

#include "settings/CallNumbers.h"

#include <algorithm>

namespace velinor {

namespace {

// Reaches past the device view into the file view's 6-button table, clearing its count at byte 10
// and buttons 1 to 5 at 11 to 15; button 6 at byte 16 survives.
constexpr int kClearedBeforeDeviceWrite = 16;

} // namespace

void copyDeviceViewToPanel(const BasicDataBlock& block, int moduleCode, CallNumberModel& editor)
{
    const std::optional<ModuleKind> kind = findModuleKind(moduleCode);
    if (!kind)
        return;
    for (int button = 1; button <= kind->panel; ++button)
        editor.setCallNumber(kind->panel, button, block[button]);
}

void fillDeviceViewFromPanel(const CallNumberModel& editor, int moduleCode, BasicDataBlock& block)
{
    std::fill_n(block.begin(), kClearedBeforeDeviceWrite, 0);
    const std::optional<ModuleKind> kind = findModuleKind(moduleCode);
    if (kind) {
        for (int button = 1; button <= kind->panel; ++button)
            block[button] = editor.callNumber(kind->panel, button);
    }
    // Code 14 leaves 14 in byte 0 and zeros in bytes 1 to 15; an unknown code leaves byte 0 at
    // zero too.
    if (kind || moduleCode == kModuleWithoutPanel)
        block[0] = std::uint8_t(moduleCode);
}

void refreshFileView(const CallNumberModel& editor, int activePanel, BasicDataBlock& block)
{
    for (int panel : kPanels) {
        const int start = fileViewTableStart(panel);
        // Panel 9 gets its count at byte 20 and its numbers at 21 to 29. The 2-button table starts
        // at byte 0, which is kept for the active panel.
        if (start != kActivePanelByte)
            block[start] = std::uint8_t(panel);
        for (int button = 1; button <= panel; ++button)
            block[start + button] = editor.callNumber(panel, button);
    }
    block[kActivePanelByte] = std::uint8_t(activePanel);
}

void applyFileView(const BasicDataBlock& block, CallNumberModel& editor)
{
    for (int panel : kPanels) {
        const int start = fileViewTableStart(panel);
        for (int button = 1; button <= panel; ++button)
            editor.setCallNumber(panel, button, block[start + button]);
    }
}

std::vector<int> differingButtons(const BasicDataBlock& one, const BasicDataBlock& other, int moduleCode)
{
    std::vector<int> buttons;
    if (const std::optional<ModuleKind> kind = findModuleKind(moduleCode)) {
        for (int button = 1; button <= kind->panel; ++button) {
            if (one[button] != other[button])
                buttons.push_back(button);
        }
    }
    return buttons;
}

bool sameDeviceView(const BasicDataBlock& one, const BasicDataBlock& other)
{
    return std::equal(one.begin(), one.begin() + kDeviceViewSize, other.begin());
}

std::optional<BasicDataBlock> shiftedCallNumbers(const BasicDataBlock& deviceView, int moduleCode, int step)
{
    BasicDataBlock shifted = deviceView;
    if (const std::optional<ModuleKind> kind = findModuleKind(moduleCode)) {
        for (int button = 1; button <= kind->panel; ++button) {
            if (shifted[button] == kCallNumberOff)
                continue;
            // Summed as an int so the range is checked before narrowing: 250 moved by 10 gives 260
            // and ends the call, where a byte would wrap to 4. A negative step must not reach 0,
            // which means off.
            const int number = shifted[button] + step;
            if (number > kHighestCallNumber || number < 1)
                return std::nullopt;
            shifted[button] = std::uint8_t(number);
        }
    }
    return shifted;
}

} // namespace velinor
