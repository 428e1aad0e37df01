/*
 * Works out settings blocks without a window. Call numbers are changed in a local CallNumberModel,
 * filled from a block by applyFileView or with the defaults, and then written back into a copy of
 * the content. Nothing is kept between calls, and the caller's content stays as it was.
 */
#include "files/SettingsFileEditing.h"

#include "settings/BlockTransfers.h"
#include "settings/CallNumberModel.h"
#include "settings/ModuleKinds.h"

#include <algorithm>

namespace velinor {

namespace {

// The panel that is checked when the window has just started.
constexpr int kStartPanel = 10;

} // namespace

SettingsFileContent newSettingsContent()
{
    CallNumberModel editor;
    editor.restoreDefaults();
    SettingsFileContent content;
    refreshFileView(editor, kStartPanel, content.block);
    return content;
}

std::optional<int> recordedActivePanel(const BasicDataBlock& block)
{
    const std::optional<ModuleKind> kind = findModuleKind(block[kActivePanelByte]);
    if (!kind)
        return std::nullopt;
    return kind->panel;
}

int panelOpenedFrom(const BasicDataBlock& block)
{
    return recordedActivePanel(block).value_or(kStartPanel);
}

SettingsFileContent reopenedSettingsContent(const SettingsFileContent& content)
{
    CallNumberModel editor;
    applyFileView(content.block, editor);
    SettingsFileContent reopened = content;
    refreshFileView(editor, panelOpenedFrom(content.block), reopened.block);
    return reopened;
}

EditedSettings editSettingsContent(const SettingsFileContent& content, const SettingsEdits& edits)
{
    const int panel = edits.activePanel.value_or(panelOpenedFrom(content.block));
    // Checked before anything is changed, so one bad button returns the given content whole: with
    // panel 6, button 7 ends here and even a new description is not taken.
    for (const auto& [button, value] : edits.buttons) {
        if (button < 1 || button > panel)
            return {content, panel, button};
    }

    CallNumberModel editor;
    applyFileView(content.block, editor);
    if (edits.startNumber)
        numberPanel(editor, panel, *edits.startNumber - 1, edits.direction);
    // After the numbering, so that a single button's number replaces the one the sorting gave it.
    for (const auto& [button, value] : edits.buttons)
        editor.setCallNumber(panel, button, value);

    EditedSettings edited{content, panel, std::nullopt};
    refreshFileView(editor, panel, edited.content.block);
    if (edits.description)
        edited.content.description = *edits.description;
    return edited;
}

SettingsFileContent settingsAfterRead(const SettingsFileContent& held, const BasicDataBlock& read, int moduleCode)
{
    CallNumberModel editor;
    applyFileView(held.block, editor);
    SettingsFileContent content = held;
    // Only the device view is replaced; the held block's bytes after it stay.
    std::copy_n(read.begin(), kDeviceViewSize, content.block.begin());
    copyDeviceViewToPanel(content.block, moduleCode, editor);
    const std::optional<ModuleKind> kind = findModuleKind(moduleCode);
    // A code without a panel falls back to the held block, not to content.block, whose active
    // panel byte the read has already overwritten.
    refreshFileView(editor, kind ? kind->panel : panelOpenedFrom(held.block), content.block);
    return content;
}

BasicDataBlock deviceViewToWrite(const SettingsFileContent& content, int moduleCode)
{
    CallNumberModel editor;
    applyFileView(content.block, editor);
    BasicDataBlock block = content.block;
    fillDeviceViewFromPanel(editor, moduleCode, block);
    return block;
}

} // namespace velinor
