#pragma once

#include "Console.h"

#include "settings/BasicDataBlock.h"

namespace velinor::cli {

// One panel of a block's file view as the window shows it, from the top button down, with the
// models it serves: "deka (Deka, Deka-S), active".
QString panelTable(const Console& console, const BasicDataBlock& block, int panel, bool active);

} // namespace velinor::cli
