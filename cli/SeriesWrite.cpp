#include "SeriesWrite.h"

#include "DeviceOutcomes.h"
#include "Interruption.h"
#include "WriteAnswers.h"

#include "files/SettingsFileEditing.h"
#include "files/SettingsFields.h"
#include "link/CableLink.h"
#include "settings/BlockTransfers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelRows.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

// As often as the window's connection monitor looks at the cable.
constexpr int kPollMs = 100;

// The module written last, to tell it from the next one.
struct LastModule {
    int code = 0;
    std::optional<BasicDataBlock> block; // what it holds after its write; none when that failed
    bool gone = false;                   // no module has answered since
};

void reportModule(const Console& console, int number, int moduleCode, const BasicDataBlock& written)
{
    const int panel = findModuleKind(moduleCode)->panel;
    if (console.json()) {
        BasicDataBlock fileView{};
        for (int button = 1; button <= panel; ++button)
            fileView[fileViewTableStart(panel) + button] = written[button];
        const QJsonObject line{{QStringLiteral("schema"), kSettingsSchema},
                               {QStringLiteral("number"), number},
                               {QStringLiteral("module"), moduleObject(moduleCode)}};
        console.printBytes(jsonLineWithButtons(line, fileView, panel));
        return;
    }
    QStringList buttons;
    for (int button = 1; button <= panel; ++button)
        buttons.append(QString::number(button) + QLatin1Char('=') + callNumberText(written[button], console.language()));
    console.print(console.text(CliText::kSeriesModule).arg(number).arg(moduleName(console, moduleCode), buttons.join(QLatin1Char(' ')))
                  + QLatin1Char('\n'));
}

// Whether the module that answers now is the last one, still on the cable. A written module is
// known by its numbers, so a moment without an answer does not make it a new one; a module whose
// write failed is the same until no module has answered.
bool isLastModule(DeviceCommand& command, int moduleCode, const LastModule& last)
{
    if (moduleCode != last.code)
        return false;
    if (!last.block)
        return !last.gone;
    BasicDataBlock now{};
    return command.readBlock(now) != kDone || differingButtons(now, *last.block, moduleCode).empty();
}

} // namespace

ExitCode writeSeries(const Console& console, CableLink& link, const SettingsFileContent& content, SeriesOptions options)
{
    console.note(console.text(CliText::kSeriesWaiting));
    LastModule last;
    int written = 0;
    ExitCode lastFailure = ExitCode::kDone;
    for (; !interrupted(); link.pause(kPollMs)) {
        DeviceCommand command(link);
        showProgress(console, command);
        const WorkflowOutcome identified = ModuleWorkflow(command, link).identify();
        const FoundModule& found = identified.found;
        if (found.search != ModuleSearch::kFound) {
            last.gone = true;
            continue;
        }
        const int moduleCode = found.identification.result;
        if (isLastModule(command, moduleCode, last))
            continue;
        last = {moduleCode, std::nullopt, false};

        const std::optional<BasicDataBlock> block =
            shiftedCallNumbers(deviceViewToWrite(content, moduleCode), moduleCode, written * options.step);
        if (!block)
            return console.fail(ExitCode::kSeriesPast255, console.text(CliText::kSeriesPast255).arg(written + 1),
                                console.text(CliText::kSeriesEnds).arg(written));
        WriteRequest request = writeRequest(content, options.verify);
        request.blockFor = [&block](int) { return *block; };
        WriteAnswers answers(console, options.otherPanelAllowed);
        const WorkflowOutcome outcome = ModuleWorkflow(command, link).writeFound(identified, request, answers);
        if (outcome.end == WorkflowEnd::kStopped)
            return failWorkflow(console, outcome);
        if (answers.failure()) {
            lastFailure = *answers.failure();
            continue;
        }
        if (outcome.end != WorkflowEnd::kDone) {
            lastFailure = failWorkflow(console, outcome);
            if (outcome.end == WorkflowEnd::kVerifyDifference)
                last.block = outcome.readBack;
            continue;
        }
        last.block = *block;
        reportModule(console, ++written, moduleCode, *block);
    }
    console.note(console.text(CliText::kSeriesEnded).arg(written));
    return lastFailure;
}

} // namespace velinor::cli
