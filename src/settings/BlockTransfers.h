#pragma once

#include "settings/BasicDataBlock.h"
#include "settings/CallNumberModel.h"

#include <optional>
#include <vector>

namespace velinor {

// Device view to the panel of the module with this code; codes with no panel change nothing.
void copyDeviceViewToPanel(const BasicDataBlock& block, int moduleCode, CallNumberModel& editor);

// Clears bytes 0 to 15, then fills the device view from the panel of the module with this
// code. A module without a panel gets its code and nothing else.
void fillDeviceViewFromPanel(const CallNumberModel& editor, int moduleCode, BasicDataBlock& block);

// Refreshes the file view's tables and active panel; the bytes between the tables keep
// whatever the block holds.
void refreshFileView(const CallNumberModel& editor, int activePanel, BasicDataBlock& block);

// Sets every panel from the file view's tables. The count bytes are not checked.
void applyFileView(const BasicDataBlock& block, CallNumberModel& editor);

// The buttons of the module with this code whose call numbers differ in two device views.
std::vector<int> differingButtons(const BasicDataBlock& one, const BasicDataBlock& other, int moduleCode);
// The eleven bytes a module holds are the same in both, its code too.
bool sameDeviceView(const BasicDataBlock& one, const BasicDataBlock& other);

// The device view with every call number of the module's buttons moved on by step, off
// staying off; none when a number would pass the highest call number.
std::optional<BasicDataBlock> shiftedCallNumbers(const BasicDataBlock& deviceView, int moduleCode, int step);

} // namespace velinor
