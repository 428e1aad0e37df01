#pragma once

#include <QString>

#include <optional>

namespace velinor {

// The panels by the name of the module kind they serve, as files and the command line write
// them: "deka" (10 buttons, Deka and Deka-S), "nona" (9), "hexa" (6), "duo" (2).
QString panelKey(int panel);

// The panel a key names, or none for any other text.
std::optional<int> panelFromKey(const QString& key);

} // namespace velinor
