// velinor write FILE: the connected module's panel from a settings file, with an optional backup
// of what it held and a read-back that proves what it holds now; --each runs a series.
#include "CableAccess.h"
#include "Commands.h"
#include "DeviceOutcomes.h"
#include "FileOptions.h"
#include "GlobalOptions.h"
#include "Interruption.h"
#include "SeriesWrite.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace velinor::cli {

namespace {

const QString kVerify = QStringLiteral("--verify");
const QString kBackup = QStringLiteral("--backup");
const QString kEach = QStringLiteral("--each");
const QString kStep = QStringLiteral("--step");
const QString kForce = QStringLiteral("--force");

// The read of the backup, before the write; a failure is told and ends the command.
std::optional<ExitCode> readModuleBlock(const Console& console, DeviceCommand& command, BasicDataBlock& block)
{
    const TransactionResult result = command.readBlock(block);
    if (interrupted())
        return failInterrupted(console, InterruptedAt::kBeforeWriting);
    if (result != kDone)
        return failRead(console, result);
    return std::nullopt;
}

void reportWritten(const Console& console, int moduleCode, const QString& file, const QString& backup, bool verified)
{
    const int panel = findModuleKind(moduleCode)->panel;
    if (console.json()) {
        QJsonObject written{{QStringLiteral("schema"), kSettingsSchema},
                            {QStringLiteral("module"), moduleObject(moduleCode)},
                            {QStringLiteral("written"), QDir::toNativeSeparators(file)},
                            {QStringLiteral("verified"), verified}};
        if (!backup.isEmpty())
            written.insert(QStringLiteral("backup"), QDir::toNativeSeparators(backup));
        console.printBytes(QJsonDocument(written).toJson(QJsonDocument::Compact) + '\n');
        return;
    }
    QString text;
    if (!backup.isEmpty())
        text += console.text(CliText::kSaved).arg(QDir::toNativeSeparators(backup)) + QLatin1Char('\n');
    text += console.text(verified ? CliText::kWrittenVerified : CliText::kWritten)
                .arg(panelKey(panel), QDir::toNativeSeparators(file), moduleName(console, moduleCode))
            + QLatin1Char('\n');
    console.print(text);
}

ExitCode writeOnce(const Console& console, const ParsedArguments& arguments, const SettingsFileContent& content)
{
    CableAccess cable;
    if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
        return *failure;
    DeviceCommand command(cable.link);
    showProgress(console, command);
    const FoundModule found = findModuleAndWarn(console, command);
    if (found.search != ModuleSearch::kFound)
        return failSearch(console, found);
    const int moduleCode = found.identification.result;

    const QString backup = arguments.value(kBackup);
    if (!backup.isEmpty()) {
        BasicDataBlock held{};
        if (const std::optional<ExitCode> failure = readModuleBlock(console, command, held))
            return *failure;
        const SettingsFormat format = formatForName(backup).value_or(SettingsFormat::kSettingsFile);
        if (const std::optional<FileFailure> failure =
                saveSettings(backup, settingsAfterRead(newSettingsContent(), held, moduleCode), format))
            return failSaving(console, backup, *failure); // nothing written without its backup
    }

    const BasicDataBlock written = deviceViewToWrite(content, moduleCode);
    const BlockWrite write = command.writeBlock(written);
    if (write.stopped || interrupted())
        return failInterrupted(console, InterruptedAt::kDuringWrite, write);
    if (write.result != kDone)
        return failWrite(console, write);

    const bool verify = arguments.has(kVerify);
    if (verify) {
        const ReadBack readBack = command.readBack(written, moduleCode);
        if (interrupted())
            return failInterrupted(console, InterruptedAt::kAfterWriting);
        if (readBack.result != kDone)
            return failRead(console, readBack.result);
        if (!readBack.holdsWritten)
            return failVerify(console, readBack.block, written, moduleCode);
    }
    reportWritten(console, moduleCode, arguments.positionals[0], backup, verify);
    return ExitCode::kDone;
}

ExitCode write(const Console& console, const ParsedArguments& arguments)
{
    if (arguments.has(kStep) && !arguments.has(kEach))
        return console.usageError(console.text(CliText::kStepWithoutEach));
    if (arguments.has(kEach) && arguments.has(kBackup))
        return console.usageError(console.text(CliText::kBackupInSeries));
    if (arguments.has(kForce) && !arguments.has(kBackup))
        return console.usageError(console.text(CliText::kForceWithoutBackup));
    if (const std::optional<ExitCode> clash = refuseFileClashes(console, arguments, arguments.positionals[0]))
        return *clash;
    std::optional<int> step;
    if (arguments.has(kStep)) {
        bool isNumber = false;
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
    // The window opens a file before it writes from it.
    const SettingsFileContent content = reopenedSettingsContent(loaded.content);
    if (arguments.has(kEach)) {
        CableAccess cable;
        if (const std::optional<ExitCode> failure = cable.bind(console, arguments))
            return *failure;
        return writeSeries(console, cable.link, content, {step.value_or(0), arguments.has(kVerify)});
    }
    return writeOnce(console, arguments, content);
}

} // namespace

Command writeCommand()
{
    return {QStringLiteral("write"),
            {QStringLiteral("FILE")},
            withCableOptions({{kVerify}, {kBackup, true}, {kForce}, {kEach}, {kStep, true}}),
            &write};
}

} // namespace velinor::cli
