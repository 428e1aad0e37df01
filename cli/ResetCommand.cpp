// velinor reset --yes: the module's factory settings, asked for in so many words.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "GlobalOptions.h"

#include "files/SettingsFields.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

const QString kYes = QStringLiteral("--yes");

ExitCode reset(const Console& console, const ParsedArguments& arguments)
{
    // The check comes before the cable is bound, so a reset without --yes ends as a usage error
    // before the driver or the module is touched.
    if (!arguments.has(kYes))
        return console.usageError(console.text(CliText::kResetNeedsYes));
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;
    DeviceCommand command(cable.link);
    const WorkflowOutcome outcome = ModuleWorkflow(command, cable.link).reset();
    // Told before the outcome is judged, so a reset that fails still gives its warnings ahead of
    // the failure's own message.
    warnRtsFailures(console, outcome.found);
    if (outcome.end != WorkflowEnd::kDone)
        return failWorkflow(console, outcome);
    // Read only once the end is known to be kDone; both forms of the answer below name the module
    // by this code.
    const int moduleCode = outcome.moduleCode;
    if (console.json()) {
        const QJsonObject sent{{QStringLiteral("schema"), kSettingsSchema},
                               {QStringLiteral("module"), moduleObject(moduleCode)},
                               {QStringLiteral("reset"), true}};
        console.printBytes(QJsonDocument(sent).toJson(QJsonDocument::Compact) + '\n');
    } else {
        console.print(console.text(CliText::kResetSent).arg(moduleName(console, moduleCode)) + QLatin1Char('\n'));
    }
    return ExitCode::kDone;
}

} // namespace

Command resetCommand()
{
    // The --yes rule has to stand here as well as in the check above: run() in Velinor.cpp refuses
    // an option that the command does not list.
    return {QStringLiteral("reset"), {}, withCableOptions({{kYes}}), &reset};
}

} // namespace velinor::cli
