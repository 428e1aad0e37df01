/*
 * Turns the end of a cable workflow into a console message with an exit code, and gives the device
 * commands shared pieces of output: module names, JSON, warnings and progress. failWorkflow sorts
 * the ends: search failures go to failSearch, a stop is told with the interruption's code, and
 * failed transfers go through failTransfer, which takes its code and advice from transferFailure.
 * The texts come partly from the program's table and partly from CliText.
 */
#include "DeviceOutcomes.h"

#include "Interruption.h"

#include "lang/TextSlots.h"
#include "link/FtErrorText.h"
#include "protocol/CommandProgressText.h"
#include "protocol/WorkflowTexts.h"
#include "settings/BlockTransfers.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"
#include "settings/PanelRows.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

ExitCode failSearch(const Console& console, WorkflowEnd end)
{
    switch (end) {
    case WorkflowEnd::kNoCable:
        return console.fail(ExitCode::kNoCable, console.slot(TextSlot::kNoCable), console.text(CliText::kPlugCable));
    case WorkflowEnd::kCableHeld:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kCableHeldNow), console.text(CliText::kCableHeld));
    case WorkflowEnd::kCableNotOpened:
        return console.fail(ExitCode::kNoCable, console.slot(TextSlot::kCannotOpenTransmission),
                            console.text(CliText::kCableHeld));
    case WorkflowEnd::kNoSupportedModule:
        return console.fail(ExitCode::kNoModule, console.slot(TextSlot::kNoSupportedModule),
                            console.slot(TextSlot::kCheckModule));
    // failWorkflow sends five ends here, four of them named above, so what falls through is
    // kModuleWithoutPanel.
    default:
        break;
    }
    return console.fail(ExitCode::kNoModule, console.text(CliText::kModuleWithoutPanel).arg(kModuleWithoutPanel),
                        console.slot(TextSlot::kCheckModule));
}

// The exit code and what to do of a transfer that failed.
struct TransferFailure {
    ExitCode code;
    CliText whatToDo;
};

TransferFailure transferFailure(const WorkflowOutcome& outcome)
{
    switch (outcome.end) {
    case WorkflowEnd::kReadRefused:
    case WorkflowEnd::kWriteRefused:
        return {ExitCode::kRefused, CliText::kTryAgain};
    case WorkflowEnd::kWriteFailed:
        // dataSent decides the advice: once data has gone out it is to write again, before that
        // just to try again.
        return {ExitCode::kTransmissionError, outcome.write.dataSent ? CliText::kWriteAgain : CliText::kTryAgain};
    case WorkflowEnd::kVerifyDifference:
        return {ExitCode::kVerifyDifference, CliText::kWriteAgain};
    case WorkflowEnd::kReadBackFailed:
        return {ExitCode::kTransmissionError, CliText::kReadToCheck};
    // kReadFailed lands here and counts as a transmission error.
    default:
        break;
    }
    return {ExitCode::kTransmissionError, CliText::kTryAgain};
}

} // namespace

QString moduleName(const Console& console, int code)
{
    const std::optional<ModuleKind> kind = findModuleKind(code);
    return console.text(CliText::kModuleWithCode).arg(kind ? QString::fromLatin1(kind->name) : QStringLiteral("?")).arg(code);
}

QJsonObject moduleObject(int code)
{
    const std::optional<ModuleKind> kind = findModuleKind(code);
    return {{QStringLiteral("code"), code},
            {QStringLiteral("kind"), kind ? QJsonValue(QLatin1String(kind->name)) : QJsonValue()},
            {QStringLiteral("panel"), kind ? QJsonValue(panelKey(kind->panel)) : QJsonValue()}};
}

// Writes the buttons by hand because QJsonObject sorts its keys as text, which would put "10"
// before "2". With two buttons set to 7 and off, and an object holding code 5, the line is
// {"buttons":{"1":7,"2":null},"code":5}. The place in front matches sorted order only while the
// object's own keys sort after "buttons".
QByteArray jsonLineWithButtons(const QJsonObject& object, const BasicDataBlock& block, int panel)
{
    QByteArrayList buttons;
    for (int button = 1; button <= panel; ++button) {
        // panel is both the button count and what finds the table's start; the entry at the start
        // itself is not read, as buttons count from 1.
        const int number = block[fileViewTableStart(panel) + button];
        buttons.append('"' + QByteArray::number(button) + "\":"
                       + (number == kCallNumberOff ? QByteArray("null") : QByteArray::number(number)));
    }
    // First, where a sorted object would put it.
    const QByteArray rest = QJsonDocument(object).toJson(QJsonDocument::Compact).mid(1);
    // The opening brace was cut off by mid(1); an empty object leaves just "}", so no comma may
    // come before it.
    return "{\"buttons\":{" + buttons.join(',') + '}' + (object.isEmpty() ? "" : ",") + rest + '\n';
}

void warnRtsFailures(const Console& console, const FoundModule& found)
{
    for (const FtCallFailure& failure : found.identification.rtsFlip.failures)
        console.warn(ftErrorText(failure.operation, failure.status));
}

ExitCode failWorkflow(const Console& console, const WorkflowOutcome& outcome)
{
    switch (outcome.end) {
    case WorkflowEnd::kDone:
        return ExitCode::kDone;
    case WorkflowEnd::kNoCable:
    case WorkflowEnd::kCableHeld:
    case WorkflowEnd::kCableNotOpened:
    case WorkflowEnd::kNoSupportedModule:
    case WorkflowEnd::kModuleWithoutPanel:
        return failSearch(console, outcome.end);
    case WorkflowEnd::kStopped:
        // The window's words for what the module holds; the signal tells the exit code.
        return console.fail(interruptedExitCode(), sentenceText(stoppedOutcomeLines(outcome, console.table()).lines),
                            {});
    case WorkflowEnd::kDeclined:
        break; // the question's answer told it already
    default: {
        // A failed check or read-back after writing counts as a write here, so it gets the write's
        // lines.
        const bool read = outcome.end == WorkflowEnd::kReadRefused || outcome.end == WorkflowEnd::kReadFailed;
        const OutcomeLines lines =
            read ? readOutcomeLines(outcome, console.table()) : writeOutcomeLines(outcome, console.table());
        return failTransfer(console, outcome, sentenceText(lines.lines));
    }
    }
    return ExitCode::kUsage;
}

ExitCode failTransfer(const Console& console, const WorkflowOutcome& outcome, const QString& what)
{
    const TransferFailure failure = transferFailure(outcome);
    return console.fail(failure.code, what, console.text(failure.whatToDo));
}

// The report holds the console by reference, so the console must outlive each use of the report.
ProgressReport progressOn(const Console& console)
{
    return [&console](const CommandProgress& progress) {
        console.progress(commandProgressText(progress, console.language()));
    };
}

void showProgress(const Console& console, DeviceCommand& command)
{
    command.setProgressReport(progressOn(console));
}

} // namespace velinor::cli
