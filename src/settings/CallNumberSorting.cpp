/*
 * Hands out consecutive call numbers over one panel, from either end.
 */
#include "settings/CallNumberSorting.h"

#include "settings/CallNumbers.h"

namespace velinor {

void numberPanel(CallNumberModel& editor, int panel, int startItem, SortDirection direction)
{
    if (!isPanel(panel))
        return;
    for (int step = 1; step <= panel; ++step) {
        // On the 10-button panel start item 250 gives 251 to 255, and the last five steps are off.
        const int value = startItem + step;
        const int button = direction == SortDirection::kUpwards ? step : panel + 1 - step;
        editor.setCallNumber(panel, button, value <= kHighestCallNumber ? value : kCallNumberOff);
    }
}

} // namespace velinor
