#include "DeviceOutcomes.h"

#include "Interruption.h"

#include "link/FtErrorText.h"
#include "protocol/CommandProgressText.h"
#include "settings/BlockTransfers.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"
#include "settings/PanelRows.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

// Slots of the program's text table.
constexpr int kWriteRefusedSlot = 145;
constexpr int kTransmissionErrorSlot = 127;
constexpr int kNotSavedInFullSlot = 128;
constexpr int kNoSupportedModuleSlot = 131;
constexpr int kCannotOpenSlot = 132;
constexpr int kNoCableSlot = 133;
constexpr int kReadingErrorSlot = 134;
constexpr int kNotReadSlot = 136;
constexpr int kCheckModuleSlot = 142;
constexpr int kWrongModuleNumberSlot = 143;

// Two texts of the table as two sentences; some of them end without a full stop.
QString sentences(const QString& first, const QString& second)
{
    QString joined = first.trimmed();
    if (!joined.endsWith(QLatin1Char('.')) && !joined.endsWith(QLatin1Char('!')))
        joined += QLatin1Char('.');
    return joined + QLatin1Char(' ') + second.trimmed();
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

QByteArray jsonLineWithButtons(const QJsonObject& object, const BasicDataBlock& block, int panel)
{
    QByteArrayList buttons;
    for (int button = 1; button <= panel; ++button) {
        const int number = block[fileViewTableStart(panel) + button];
        buttons.append('"' + QByteArray::number(button) + "\":"
                       + (number == kCallNumberOff ? QByteArray("null") : QByteArray::number(number)));
    }
    // First, where a sorted object would put it.
    const QByteArray rest = QJsonDocument(object).toJson(QJsonDocument::Compact).mid(1);
    return "{\"buttons\":{" + buttons.join(',') + '}' + (object.isEmpty() ? "" : ",") + rest + '\n';
}

FoundModule findModuleAndWarn(const Console& console, DeviceCommand& command)
{
    const FoundModule found = command.findModule();
    for (const FtCallFailure& failure : found.identification.rtsFlip.failures)
        console.warn(ftErrorText(failure.operation, failure.status));
    return found;
}

ExitCode failSearch(const Console& console, const FoundModule& found)
{
    switch (found.search) {
    case ModuleSearch::kNoCable:
        return console.fail(ExitCode::kNoCable, console.slot(kNoCableSlot), console.text(CliText::kPlugCable));
    case ModuleSearch::kCableHeld:
        return console.fail(ExitCode::kNoCable, console.text(CliText::kCableHeldNow), console.text(CliText::kCableHeld));
    case ModuleSearch::kCableNotOpened:
        return console.fail(ExitCode::kNoCable, console.slot(kCannotOpenSlot), console.text(CliText::kCableHeld));
    case ModuleSearch::kNoSupportedModule:
        return console.fail(ExitCode::kNoModule, console.slot(kNoSupportedModuleSlot), console.slot(kCheckModuleSlot));
    case ModuleSearch::kModuleWithoutPanel:
        return console.fail(ExitCode::kNoModule, console.text(CliText::kModuleWithoutPanel).arg(kModuleWithoutPanel),
                            console.slot(kCheckModuleSlot));
    case ModuleSearch::kFound:
        break;
    }
    return ExitCode::kDone;
}

ExitCode failRead(const Console& console, TransactionResult result)
{
    if (result == kRefusedByModule)
        return console.fail(ExitCode::kRefused, sentences(console.slot(kWrongModuleNumberSlot), console.slot(kNotReadSlot)),
                            console.text(CliText::kTryAgain));
    return console.fail(ExitCode::kTransmissionError, sentences(console.slot(kReadingErrorSlot), console.slot(kNotReadSlot)),
                        console.text(CliText::kTryAgain));
}

ExitCode failWrite(const Console& console, const BlockWrite& write)
{
    if (write.result == kRefusedByModule)
        return console.fail(ExitCode::kRefused,
                            sentences(console.slot(kWrongModuleNumberSlot), console.slot(kWriteRefusedSlot)),
                            console.text(CliText::kTryAgain));
    // Without data sent the module kept its settings; with them it may hold the new block.
    const QString held = write.dataSent ? console.slot(kNotSavedInFullSlot) : console.text(CliText::kOldSettingsKept);
    return console.fail(ExitCode::kTransmissionError, sentences(console.slot(kTransmissionErrorSlot), held),
                        console.text(write.dataSent ? CliText::kWriteAgain : CliText::kTryAgain));
}

ExitCode failVerify(const Console& console, const BasicDataBlock& readBack, const BasicDataBlock& written, int moduleCode)
{
    QStringList buttons;
    for (int button : differingButtons(readBack, written, moduleCode))
        buttons.append(console.text(CliText::kButtonHolds)
                           .arg(button)
                           .arg(callNumberText(readBack[button], console.language()), callNumberText(written[button], console.language())));
    return console.fail(ExitCode::kVerifyDifference, console.text(CliText::kVerifyFound).arg(buttons.join(QStringLiteral("; "))),
                        console.text(CliText::kWriteAgain));
}

void showProgress(const Console& console, DeviceCommand& command)
{
    command.setProgressReport(
        [&console](const CommandProgress& progress) { console.progress(commandProgressText(progress, console.language())); });
}

ExitCode failInterrupted(const Console& console, InterruptedAt when, const BlockWrite& write)
{
    CliText held = CliText::kInterruptedOldSettings;
    if (when == InterruptedAt::kAfterWriting || (when == InterruptedAt::kDuringWrite && write.result == kDone))
        held = CliText::kInterruptedNewSettings;
    else if (when == InterruptedAt::kDuringWrite && write.dataSent)
        held = CliText::kInterruptedUnknown;
    return console.fail(interruptedExitCode(), console.text(held),
                        held == CliText::kInterruptedUnknown ? console.text(CliText::kReadToCheck) : QString());
}

} // namespace velinor::cli
