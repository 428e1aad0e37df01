#pragma once

#include "settings/BasicDataBlock.h"

#include <QString>

#include <vector>

namespace velinor {

// A button of a panel and the call number it holds.
struct PanelRow {
    int button;
    int callNumber;
};

// A panel's buttons in a block's file view, from the top button down as the editor shows them.
std::vector<PanelRow> panelRows(const BasicDataBlock& block, int panel);

// The models a panel serves: "Deka, Deka-S".
QString panelModels(int panel);

// A call number as tables show it: the number, or the word for off in the language.
QString callNumberText(int callNumber, int Nr_Jezyka);

} // namespace velinor
