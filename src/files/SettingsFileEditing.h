#pragma once

#include "files/SettingsFileCodec.h"
#include "settings/CallNumberSorting.h"

#include <optional>
#include <utility>
#include <vector>

namespace velinor {

// Settings edited without the window, saved exactly as a freshly started window would save them
// after the same steps: the content's block holds every panel and the active panel in its file
// view, and the bytes between the tables, which a saved file keeps.

// What the window holds right after it starts: no description, every panel at its default
// numbers, the 10-button panel active, zeros between the tables.
SettingsFileContent newSettingsContent();

// The panel a settings file records as active, from the block's first byte; none when that
// byte is no module code with a panel. A Deka's code 8 names the 10-button panel.
std::optional<int> recordedActivePanel(const BasicDataBlock& block);

// The panel a freshly started window makes active when it opens a file: the recorded one, or
// else the 10-button panel it starts with.
int panelOpenedFrom(const BasicDataBlock& block);

// What the window saves right after opening a file of this content: the active panel it opened
// on, the table counts, every panel's numbers and the bytes between the tables.
SettingsFileContent reopenedSettingsContent(const SettingsFileContent& content);

struct SettingsEdits {
    std::optional<int> activePanel;   // 2, 6, 9 or 10: the panel chosen, and the one edited
    std::optional<int> startNumber;   // 1 to 255: numbers the active panel as the sorting does
    SortDirection direction = SortDirection::kUpwards;
    std::vector<std::pair<int, int>> buttons; // button of the active panel and its call number, 0 off
    std::optional<QString> description;
};

struct EditedSettings {
    SettingsFileContent content;
    int activePanel = 0;
    std::optional<int> buttonNotOnPanel; // when set, the content is the one given, unchanged
};

// Takes the edits in the order of the window's controls: the panel's choice, the sorting, the
// single buttons, the description. The content is one a window holds (new or reopened).
EditedSettings editSettingsContent(const SettingsFileContent& content, const SettingsEdits& edits);

// What the window saves after it reads a module while holding this content: the device view
// read in place, and the module's panel filled from it and made active.
SettingsFileContent settingsAfterRead(const SettingsFileContent& held, const BasicDataBlock& read, int moduleCode);

// What the window writes to a module of this code while holding this content: the device view
// of the module's panel.
BasicDataBlock deviceViewToWrite(const SettingsFileContent& content, int moduleCode);

} // namespace velinor
