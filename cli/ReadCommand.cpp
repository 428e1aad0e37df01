// velinor read: the module's call numbers, printed, and saved as the window saves them after a read.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "FileOptions.h"
#include "GlobalOptions.h"
#include "Interruption.h"
#include "PanelTable.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"
#include "files/SettingsJson.h"
#include "settings/ModuleKinds.h"

#include <QDir>
#include <QJsonDocument>

namespace velinor::cli {

namespace {

// read() looks the options up by the same constants that readCommand() registers, so the two
// cannot drift apart.
const QString kOutput = QStringLiteral("-o");
const QString kDescription = QStringLiteral("--description");

// written: the file saved, when one was.
void printRead(const Console& console, const SettingsFileContent& content, int moduleCode, const QString& written)
{
    // The result is used directly, so moduleCode must be one that findModuleKind() knows; read()
    // gets here only after the workflow has ended with kDone.
    const int panel = findModuleKind(moduleCode)->panel;
    // Only the path shown to the user gets native separators; saving has already used the path as
    // given.
    const QString shownPath = QDir::toNativeSeparators(written);
    if (console.json()) {
        QJsonObject read{{QStringLiteral("schema"), kSettingsSchema},
                         {QStringLiteral("module"), moduleObject(moduleCode)}};
        // Without a saved file the key is left out altogether, so a script can tell the two cases
        // by its presence.
        if (!written.isEmpty())
            read.insert(QStringLiteral("written"), shownPath);
        console.printBytes(jsonLineWithButtons(read, content.block, panel));
        return;
    }
    QString text = console.text(CliText::kModuleLine).arg(moduleName(console, moduleCode)) + QLatin1Char('\n')
                   + panelTable(console, content.block, panel, true);
    if (!written.isEmpty())
        text += console.text(CliText::kSaved).arg(shownPath) + QLatin1Char('\n');
    console.print(text);
}

// The steps run from cheap to costly: the arguments are checked before the cable is opened, so a
// wrong command line never reaches the module. The file is saved before anything is printed as a
// result, so "written" or the line about saving appears only once saving has succeeded, and a
// failed save ends the command without the table.
ExitCode read(const Console& console, const ParsedArguments& arguments)
{
    // The description goes only into the saved file, so "read --description X" without -o would
    // silently drop it; it is a usage error instead.
    if (arguments.has(kDescription) && !arguments.has(kOutput))
        return console.usageError(console.text(CliText::kDescriptionWithoutOutput));
    if (const std::optional<ExitCode> clash = refuseFileClashes(console, arguments))
        return *clash;
    // Stands for the settings held before the read: those of a new file, plus the description if
    // one was given. settingsAfterRead() later combines them with what the module returned.
    SettingsFileContent held = newSettingsContent();
    if (arguments.has(kDescription)) {
        // Filled in by the check below and used only when that returns no description.
        ExitCode failure = ExitCode::kDone;
        const std::optional<QString> description = checkedDescriptionOption(console, arguments.value(kDescription), failure);
        if (!description)
            return failure;
        held.description = *description;
    }
    // Declared outside the block below because the command and the workflow both use its link.
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;

    // The outcome is declared outside the block so that it outlives the command, which is
    // destroyed before any warning, failure or result is printed.
    WorkflowOutcome outcome;
    {
        DeviceCommand command(cable.link);
        showProgress(console, command);
        outcome = ModuleWorkflow(command, cable.link).read();
    }
    // Comes before the check of how the workflow ended, so these warnings are given for a failed
    // read as well.
    warnRtsFailures(console, outcome.found);
    if (outcome.end != WorkflowEnd::kDone)
        return failWorkflow(console, outcome);
    const int moduleCode = outcome.moduleCode;
    const SettingsFileContent content = settingsAfterRead(held, outcome.held, moduleCode);
    const QString output = arguments.value(kOutput);
    // Empty when -o was not given; the read is then only printed.
    if (!output.isEmpty()) {
        // A name whose format is not recognised is saved as a settings file, so "panel.json" gives
        // JSON while "panel.txt" does not fail but gets the settings format.
        const SettingsFormat format = formatForName(output).value_or(SettingsFormat::kSettingsFile);
        if (const std::optional<FileFailure> failure = saveSettings(output, content, format))
            return failSaving(console, output, *failure);
    }
    printRead(console, content, moduleCode, output);
    return ExitCode::kDone;
}

} // namespace

// The only way in from outside: read() is local to this file and is reached through the pointer in
// the returned Command.
Command readCommand()
{
    return {QStringLiteral("read"), {}, withCableOptions({{kOutput, true}, {kDescription, true, false, true}}), &read};
}

} // namespace velinor::cli
