// velinor status: the cable, and the module on it, as a read would find them; nothing is written.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "GlobalOptions.h"

#include "files/SettingsFields.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

QString cableWord(ModuleSearch search)
{
    switch (search) {
    case ModuleSearch::kNoCable:
        return QStringLiteral("absent");
    case ModuleSearch::kCableHeld:
        return QStringLiteral("held");
    default:
        return QStringLiteral("present");
    }
}

void printStatus(const Console& console, const FoundModule& found)
{
    const bool moduleFound = found.search == ModuleSearch::kFound || found.search == ModuleSearch::kModuleWithoutPanel;
    if (console.json()) {
        const QJsonObject status{{QStringLiteral("schema"), kSettingsSchema},
                                 {QStringLiteral("cable"), cableWord(found.search)},
                                 {QStringLiteral("module"),
                                  moduleFound ? QJsonValue(moduleObject(found.identification.result)) : QJsonValue()}};
        console.printBytes(QJsonDocument(status).toJson(QJsonDocument::Compact) + '\n');
        return;
    }
    CliText cable = CliText::kCablePresent;
    if (found.search == ModuleSearch::kNoCable)
        cable = CliText::kCableAbsent;
    else if (found.search == ModuleSearch::kCableHeld)
        cable = CliText::kCableHeldNow;
    QString text = console.text(CliText::kCableLine).arg(console.text(cable)) + QLatin1Char('\n');
    if (found.search != ModuleSearch::kNoCable && found.search != ModuleSearch::kCableHeld)
        text += console.text(CliText::kModuleLine)
                    .arg(moduleFound ? moduleName(console, found.identification.result) : console.text(CliText::kNoModuleAnswered))
              + QLatin1Char('\n');
    console.print(text);
}

ExitCode status(const Console& console, const ParsedArguments& arguments)
{
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;
    DeviceCommand command(cable.link);
    const FoundModule found = findModuleAndWarn(console, command);
    printStatus(console, found);
    return failSearch(console, found);
}

} // namespace

Command statusCommand()
{
    return {QStringLiteral("status"), {}, withCableOptions({}), &status};
}

} // namespace velinor::cli
