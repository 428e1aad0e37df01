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
    if (!arguments.has(kYes))
        return console.usageError(console.text(CliText::kResetNeedsYes));
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;
    DeviceCommand command(cable.link);
    // Unlike the window, which sends the reset blind, velinor first makes sure a module listens.
    const FoundModule found = findModuleAndWarn(console, command);
    if (found.search != ModuleSearch::kFound && found.search != ModuleSearch::kModuleWithoutPanel)
        return failSearch(console, found);
    if (command.resetToFactorySettings() != FactoryReset::kSent)
        return failSearch(console, {ModuleSearch::kCableNotOpened, {}});
    const int moduleCode = found.identification.result;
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
    return {QStringLiteral("reset"), {}, withCableOptions({{kYes}}), &reset};
}

} // namespace velinor::cli
