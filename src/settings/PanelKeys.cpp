/*
 * Translates between panels and their text keys through one table, so both directions agree.
 */
#include "settings/PanelKeys.h"

#include <array>

namespace velinor {

namespace {

struct PanelKey {
    int panel;
    const char* key;
};

constexpr std::array<PanelKey, 4> kPanelKeys = {{
    {10, "deka"},
    {9, "nona"},
    {6, "hexa"},
    {2, "duo"},
}};

} // namespace

// An unknown panel gives an empty string, which panelFromKey turns into none.
QString panelKey(int panel)
{
    for (const PanelKey& entry : kPanelKeys) {
        if (entry.panel == panel)
            return QLatin1String(entry.key);
    }
    return {};
}

std::optional<int> panelFromKey(const QString& key)
{
    for (const PanelKey& entry : kPanelKeys) {
        // The comparison is exact, so a key in capitals or with spaces finds nothing.
        if (key == QLatin1String(entry.key))
            return entry.panel;
    }
    return std::nullopt;
}

} // namespace velinor
