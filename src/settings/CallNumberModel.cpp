/*
 * Keeps one byte per button in a row per panel and sends every change, defaults included, through
 * one setter that signals only when the stored number differs.
 */
#include "settings/CallNumberModel.h"

#include "settings/CallNumbers.h"

#include <QtGlobal>

#include <algorithm>

namespace velinor {

namespace {

struct Position {
    std::size_t panel;
    std::size_t button;
};

Position positionOf(int panel, int button)
{
    const auto found = std::find(kPanels.begin(), kPanels.end(), panel);
    Q_ASSERT_X(found != kPanels.end() && button >= 1 && button <= panel, "CallNumberModel", "no such button");
    // Rows follow the order of kPanels, so button 1 of panel 9 is at row 1, column 0.
    return {std::size_t(found - kPanels.begin()), std::size_t(button - 1)};
}

} // namespace

std::uint8_t CallNumberModel::callNumber(int panel, int button) const
{
    const Position at = positionOf(panel, button);
    return numbers_[at.panel][at.button];
}

void CallNumberModel::setCallNumber(int panel, int button, int value)
{
    Q_ASSERT_X(value >= 0 && value <= kHighestCallNumber, "CallNumberModel", "no such call number");
    const Position at = positionOf(panel, button);
    std::uint8_t& stored = numbers_[at.panel][at.button];
    // This silence on an equal value lets a box and the model update each other without going
    // round in a loop.
    if (stored == value)
        return;
    stored = std::uint8_t(value);
    emit callNumberChanged(panel, button, value);
}

void CallNumberModel::restoreDefaults()
{
    // Button 1 of the 9-button panel gets 7 and button 9 gets 15.
    constexpr int kNinePanelOffset = 6;
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button)
            setCallNumber(panel, button, panel == 9 ? button + kNinePanelOffset : button);
    }
}

} // namespace velinor
