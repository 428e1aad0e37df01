#pragma once

#include <array>
#include <optional>

namespace velinor {

// The editor's panels, named by their button count, left to right as the page shows them.
constexpr std::array<int, 4> kPanels = {10, 9, 6, 2};
constexpr int kMostButtons = 10;

constexpr bool isPanel(int panel)
{
    return panel == 2 || panel == 6 || panel == 9 || panel == 10;
}

// A module kind as the module reports it: its code, its model name and the editor panel that
// holds its call numbers. Both 10-button kinds share one panel.
struct ModuleKind {
    int code;
    const char* name;
    int panel;
};

// Identification, editor and files all use this one table.
constexpr std::array<ModuleKind, 5> kModuleKinds = {{
    {2, "Duo", 2},
    {6, "Hexa", 6},
    {8, "Deka", 10},
    {9, "Nona", 9},
    {10, "Deka-S", 10},
}};

// Answered by an identity query but with no panel and no name in the editor.
constexpr int kModuleWithoutPanel = 14;

std::optional<ModuleKind> findModuleKind(int code);

// The codes that identification accepts: every module kind, and the module without a panel.
bool isAcceptedModuleCode(int code);

// Whether the module with this code keeps its call numbers in this panel: writing it from
// another panel than the one on screen needs the user's word first.
bool moduleUsesPanel(int code, int panel);

} // namespace velinor
