#pragma once

#include "settings/CallNumberModel.h"

namespace velinor {

enum class SortDirection {
    kUpwards,   // from button 1, the bottom one
    kDownwards, // from the top button
};

// Numbers every button of one panel from the start item (item k starts at call number k + 1).
// Numbers past 255 switch a button off and stay off: the count never wraps round to 1.
// Other panels, and values other than the four panels, change nothing.
void numberPanel(CallNumberModel& editor, int panel, int startItem, SortDirection direction);

} // namespace velinor
