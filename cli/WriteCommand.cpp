// velinor write FILE: the connected module's panel from a settings file, with an optional backup
// of what it held, checked by reading it back; --each runs a series.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "FileOptions.h"
#include "GlobalOptions.h"
#include "Interruption.h"
#include "SeriesWrite.h"
#include "SettingsOutcomes.h"
#include "WriteAnswers.h"

#include "files/SettingsFileEditing.h"
#include "lang/OwnTexts.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

#include <QDir>
#include <QJsonDocument>

namespace velinor::cli {

namespace {

// Accepted but not looked up below: reading back depends on --no-verify alone, so giving both
// options turns it off.
const QString kVerify = QStringLiteral("--verify"); // the default now; still taken from older scripts
const QString kNoVerify = QStringLiteral("--no-verify");
const QString kBackup = QStringLiteral("--backup");
const QString kEach = QStringLiteral("--each");
const QString kStep = QStringLiteral("--step");
const QString kYes = QStringLiteral("--yes");
const QString kForce = QStringLiteral("--force");

// The write's JSON line: also after a write that failed, so that a script learns what the
// module holds from the same place.
void printWriteJson(const Console& console, const WorkflowOutcome& outcome, const QString& file, const QString& backup)
{
    QJsonObject written{{QStringLiteral("schema"), kSettingsSchema},
                        {QStringLiteral("module"), moduleObject(outcome.moduleCode)},
                        {QStringLiteral("written"), QDir::toNativeSeparators(file)},
                        {QStringLiteral("verified"), outcome.verified},
                        {QStringLiteral("moduleHolds"), QLatin1String(moduleHoldsKey(outcome))}};
    // Without a backup the key is left out rather than written empty, so a script can test for its
    // presence.
    if (!backup.isEmpty())
        written.insert(QStringLiteral("backup"), QDir::toNativeSeparators(backup));
    // Compact JSON holds no line breaks, so the newline added here makes each result exactly one
    // line.
    console.printBytes(QJsonDocument(written).toJson(QJsonDocument::Compact) + '\n');
}

// Expects an outcome that ended in kDone, with a module code that findModuleKind knows: its result
// is dereferenced before the JSON branch is chosen.
void reportWritten(const Console& console, const WorkflowOutcome& outcome, const QString& file, const QString& backup)
{
    const int moduleCode = outcome.moduleCode;
    const int panel = findModuleKind(moduleCode)->panel;
    if (console.json()) {
        printWriteJson(console, outcome, file, backup);
        return;
    }
    QString text;
    if (!backup.isEmpty())
        text += console.text(CliText::kSaved).arg(QDir::toNativeSeparators(backup)) + QLatin1Char('\n');
    // The three values are filled in by one arg() call, so a file name that itself contains %1 is
    // not taken for another place to fill.
    text += console.text(outcome.verified ? CliText::kWrittenVerified : CliText::kWrittenUnchecked)
                .arg(panelKey(panel), QDir::toNativeSeparators(file), moduleName(console, moduleCode))
            + QLatin1Char('\n');
    // A write can count as done although its acknowledgement was lost; the extra line then tells
    // the user what the module holds.
    if (outcome.acknowledgementLost)
        text += ownText(OwnText::kModuleHoldsNewSettings, console.language()) + QLatin1Char('\n');
    console.print(text);
}

// Runs the workflow once for one module. The exit code comes from the first of these that applies:
// the cable could not be bound, the answers refused, the workflow failed, or all went well.
ExitCode writeOnce(const Console& console, const ParsedArguments& arguments, const SettingsFileContent& content)
{
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;
    const QString backup = arguments.value(kBackup);
    WriteAnswers answers(console, arguments.has(kYes), backup);
    WorkflowOutcome outcome;
    {
        // The inner block ends the DeviceCommand before anything is reported; outcome is declared
        // outside so that it outlives the command.
        DeviceCommand command(cable.link);
        showProgress(console, command);
        outcome = ModuleWorkflow(command, cable.link).write(writeRequest(content, !arguments.has(kNoVerify)), answers);
    }
    // Looked at before outcome.end, because the message for this refusal is already out and
    // failWorkflow must not report the same stop again.
    if (answers.failure())
        return *answers.failure();
    // The other two refusals, another panel and a backup that could not be saved, set failure()
    // and have returned above. What remains is turned into a read failure, so that the user hears
    // of the read and not of a declined question: kRefusedByModule gives kReadRefused, any other
    // result kReadFailed.
    if (outcome.end == WorkflowEnd::kDeclined) // the backup's read failed
        outcome.end = outcome.readResult == kRefusedByModule ? WorkflowEnd::kReadRefused : WorkflowEnd::kReadFailed;
    if (outcome.end != WorkflowEnd::kDone) {
        // Only a write that had started gets the JSON line; after an earlier failure there is no
        // written file to tell of. The exit code comes from failWorkflow either way.
        if (console.json() && outcome.writeStarted)
            printWriteJson(console, outcome, arguments.positionals[0], backup);
        return failWorkflow(console, outcome);
    }
    reportWritten(console, outcome, arguments.positionals[0], backup);
    return ExitCode::kDone;
}

// Settles all that the arguments and the file can decide before a cable is bound, so that a
// mistaken call ends without reaching the module.
ExitCode write(const Console& console, const ParsedArguments& arguments)
{
    if (arguments.has(kStep) && !arguments.has(kEach))
        return console.usageError(console.text(CliText::kStepWithoutEach));
    // A series goes from module to module, while --backup names a single file.
    if (arguments.has(kEach) && arguments.has(kBackup))
        return console.usageError(console.text(CliText::kBackupInSeries));
    if (const std::optional<ExitCode> clash = refuseFileClashes(console, arguments, arguments.positionals[0]))
        return *clash;
    std::optional<int> step;
    if (arguments.has(kStep)) {
        bool isNumber = false;
        // toInt gives 0 for text that is no number, and 0 is also a valid step, so only isNumber
        // tells the two apart.
        step = arguments.value(kStep).toInt(&isNumber);
        if (!isNumber)
            return console.usageError(console.text(CliText::kNotANumber).arg(arguments.value(kStep)));
        if (*step < 0 || *step > kHighestCallNumber)
            return console.usageError(console.text(CliText::kStepOutOfRange).arg(arguments.value(kStep)));
    }
    const QString path = arguments.positionals[0];
    const LoadedSettings loaded = loadSettings(path);
    if (loaded.problem != SettingsLoadProblem::kNone)
        return failLoading(console, path, loaded);
    // A short file can load without a problem, so this check comes on top of the one above. A
    // value means that --force is needed, and it is the size shown in the message.
    const std::optional<qsizetype> shortSize = sizeNeedingWriteConfirmation(loaded);
    if (shortSize && !arguments.has(kForce))
        return console.fail(ExitCode::kFileError,
                            console.text(CliText::kShortFileNeedsForce)
                                .arg(QDir::toNativeSeparators(path))
                                .arg(*shortSize),
                            console.text(CliText::kWriteWithForce));
    // The window opens a file before it writes from it.
    const SettingsFileContent content = reopenedSettingsContent(loaded.content);
    if (arguments.has(kEach)) {
        CableAccess cable;
        if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
            return *failure;
        // Without --step the series gets 0. The option says no to verifying, so it is negated
        // here, as in writeOnce.
        return writeSeries(console, cable.link, content,
                           {step.value_or(0), !arguments.has(kNoVerify), arguments.has(kYes)});
    }
    return writeOnce(console, arguments, content);
}

} // namespace

Command writeCommand()
{
    // The true marks the options that carry a value, --backup and --step, which are the ones read
    // with value(); the others are plain switches.
    return {QStringLiteral("write"),
            {QStringLiteral("FILE")},
            withCableOptions({{kVerify}, {kNoVerify}, {kBackup, true}, {kEach}, {kStep, true}, {kYes}, {kForce}}),
            &write};
}

} // namespace velinor::cli
