/*
 * Turns a loaded settings file into a write request and answers the questions the workflow asks
 * while it runs. Either yes-or-no answer can end the write. A refusal already told to the user
 * leaves its exit code in failure_, which the caller reads once the workflow has returned.
 */
#include "WriteAnswers.h"

#include "DeviceOutcomes.h"
#include "SettingsOutcomes.h"

#include "files/SettingsDocuments.h"
#include "files/SettingsFileEditing.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

namespace velinor::cli {

WriteRequest writeRequest(const SettingsFileContent& content, bool verify)
{
    // The lambda holds its own copy of the content, so the request does not depend on how long the
    // caller's object lives.
    return {[content](int moduleCode) { return deviceViewToWrite(content, moduleCode); },
            recordedActivePanel(content.block), verify};
}

WriteAnswers::WriteAnswers(const Console& console, bool otherPanelAllowed, QString backup)
    : console_(console), otherPanelAllowed_(otherPanelAllowed), backup_(std::move(backup))
{ }

void WriteAnswers::moduleFound(const FoundModule& found)
{
    warnRtsFailures(console_, found);
}

bool WriteAnswers::writeOtherPanel(int moduleCode, int chosenPanel)
{
    if (otherPanelAllowed_)
        return true;
    failure_ = console_.fail(
        ExitCode::kUsage,
        console_.text(CliText::kOtherPanelNeedsYes)
            .arg(moduleName(console_, moduleCode), panelKey(findModuleKind(moduleCode)->panel), panelKey(chosenPanel)),
        console_.text(CliText::kWriteWithYes));
    return false;
}

bool WriteAnswers::beforeWrite(int moduleCode, const BasicDataBlock& held, bool heldKnown)
{
    if (backup_.isEmpty())
        return true;
    if (!heldKnown)
        return false; // nothing written without its backup; the read's failure is told by the caller
    const SettingsFormat format = formatForName(backup_).value_or(SettingsFormat::kSettingsFile);
    // A backup name whose format is not recognised is saved as kSettingsFile. A save that fails
    // answers false, so the module keeps the block that could not be backed up.
    if (const std::optional<FileFailure> failure =
            saveSettings(backup_, settingsAfterRead(newSettingsContent(), held, moduleCode), format)) {
        failure_ = failSaving(console_, backup_, *failure);
        return false;
    }
    return true;
}

} // namespace velinor::cli
