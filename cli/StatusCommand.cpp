// velinor status: the cable, and the module on it, as a read would find them; nothing is written.
// What stands in the way of the cable is told with its fix, in the words the window uses.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "GlobalOptions.h"

#include "files/SettingsFields.h"
#include "lang/CableCheckTexts.h"
#include "link/FtErrorText.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

// The cable as scripts have always read it: what the status of the open says.
QString cableWord(const CableDiagnosis& diagnosis)
{
    switch (diagnosis.problem) {
    case CableProblem::kFree:
        return QStringLiteral("present");
    case CableProblem::kHeld:
    case CableProblem::kNoPermission:
    case CableProblem::kOpenFailed:
        return QStringLiteral("held");
    default:
        return QStringLiteral("absent");
    }
}

QJsonObject diagnosisObject(const Console& console, const CableDiagnosis& diagnosis)
{
    const int language = console.language();
    const bool opened = diagnosis.problem != CableProblem::kNoDriver && diagnosis.problem != CableProblem::kDriverIncomplete;
    return {{QStringLiteral("problem"), cableProblemName(diagnosis.problem)},
            {QStringLiteral("summary"), cableSummary(diagnosis, language)},
            {QStringLiteral("detail"), cableDetail(diagnosis, language)},
            {QStringLiteral("fix"), cableFix(diagnosis, language)},
            {QStringLiteral("library"), diagnosis.library},
            {QStringLiteral("status"), opened ? QJsonValue(ftStatusName(diagnosis.status)) : QJsonValue()},
            {QStringLiteral("port"), diagnosis.port.isEmpty() ? QJsonValue() : QJsonValue(diagnosis.port)},
            {QStringLiteral("holder"),
             diagnosis.holderPid == 0 ? QJsonValue()
                                      : QJsonValue(QJsonObject{{QStringLiteral("pid"), diagnosis.holderPid},
                                                               {QStringLiteral("name"), diagnosis.holderName}})}};
}

void printStatus(const Console& console, const CableDiagnosis& diagnosis, const FoundModule& found)
{
    const bool moduleFound = found.search == ModuleSearch::kFound || found.search == ModuleSearch::kModuleWithoutPanel;
    if (console.json()) {
        const QJsonObject status{{QStringLiteral("schema"), kSettingsSchema},
                                 {QStringLiteral("cable"), cableWord(diagnosis)},
                                 {QStringLiteral("diagnosis"), diagnosisObject(console, diagnosis)},
                                 {QStringLiteral("module"),
                                  moduleFound ? QJsonValue(moduleObject(found.identification.result)) : QJsonValue()}};
        console.printBytes(QJsonDocument(status).toJson(QJsonDocument::Compact) + '\n');
        return;
    }
    const int language = console.language();
    const bool free = diagnosis.problem == CableProblem::kFree;
    QString text = console.text(CliText::kCableLine)
                       .arg(free ? console.text(CliText::kCablePresent) : cableSummary(diagnosis, language))
                 + QLatin1Char('\n');
    if (free) {
        text += console.text(CliText::kModuleLine)
                    .arg(moduleFound ? moduleName(console, found.identification.result) : console.text(CliText::kNoModuleAnswered))
              + QLatin1Char('\n');
    } else {
        text += cableDetail(diagnosis, language) + QLatin1Char('\n') + cableCheckText(CableCheckText::kWhatToDo, language)
              + QLatin1Char(' ') + cableFix(diagnosis, language) + QLatin1Char('\n');
    }
    console.print(text);
}

// A cable that is not there or is held fails as a read would; any other problem with its own
// words, on one line. The exit code is the same for all.
ExitCode failCable(const Console& console, const CableDiagnosis& diagnosis)
{
    if (diagnosis.problem == CableProblem::kNoCable)
        return failWorkflow(console, {WorkflowEnd::kNoCable});
    if (diagnosis.problem == CableProblem::kHeld)
        return failWorkflow(console, {WorkflowEnd::kCableHeld});
    return console.fail(ExitCode::kNoCable, cableSummary(diagnosis, console.language()) + QLatin1Char('.'),
                        cableFix(diagnosis, console.language()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

ExitCode status(const Console& console, const ParsedArguments& arguments)
{
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments)) {
        // A driver that did not bind is diagnosed as well; a failure before it (the trace file) is not.
        if (!cable.link.driverLibrary().isEmpty())
            if (const std::optional<CableDiagnosis> driver = diagnoseDriverLoad(cable.link.driverLibrary(), cable.link.driverLoad()))
                printStatus(console, *driver, {});
        return *failure;
    }
    const CableDiagnosis diagnosis = diagnoseCable(cable.link);
    if (diagnosis.problem != CableProblem::kFree) {
        printStatus(console, diagnosis, {});
        return failCable(console, diagnosis);
    }
    DeviceCommand command(cable.link);
    const WorkflowOutcome outcome = ModuleWorkflow(command, cable.link).identify();
    warnRtsFailures(console, outcome.found);
    printStatus(console, diagnosis, outcome.found);
    return failWorkflow(console, outcome);
}

} // namespace

Command statusCommand()
{
    return {QStringLiteral("status"), {}, withCableOptions({}), &status};
}

} // namespace velinor::cli
