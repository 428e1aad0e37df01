#include "SeriesWrite.h"

#include "DeviceOutcomes.h"
#include "WriteAnswers.h"

#include "files/SettingsFields.h"
#include "protocol/SeriesWorkflow.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelRows.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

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

} // namespace

ExitCode writeSeries(const Console& console, CableLink& link, const SettingsFileContent& content, SeriesOptions options)
{
    console.note(console.text(CliText::kSeriesWaiting));
    const WriteRequest single = writeRequest(content, options.verify);
    WriteAnswers answers(console, options.otherPanelAllowed);
    ExitCode lastFailure = ExitCode::kDone;
    const auto report = [&](const SeriesModule& module) {
        switch (module.step) {
        case SeriesStep::kWritten:
            reportModule(console, module.number, module.moduleCode, module.block);
            break;
        case SeriesStep::kAlreadyWritten:
            console.note(console.text(CliText::kSeriesAlreadyWritten)
                             .arg(moduleName(console, module.moduleCode))
                             .arg(module.number));
            break;
        case SeriesStep::kFailed:
            // A module of another kind was refused by the answers, which told it.
            lastFailure = module.otherKind() && answers.failure()
                              ? *answers.failure()
                              : failWorkflow(console, module.outcome);
            break;
        }
    };
    SeriesWorkflow series(link, {single.blockFor, single.chosenPanel, options.step, options.verify, progressOn(console)},
                          answers, report);
    const SeriesResult result = series.run();
    switch (result.end) {
    case SeriesEnd::kPast255:
        return console.fail(ExitCode::kSeriesPast255, console.text(CliText::kSeriesPast255).arg(result.written + 1),
                            console.text(CliText::kSeriesEnds).arg(result.written));
    case SeriesEnd::kStoppedInWrite:
        return failWorkflow(console, result.stoppedOutcome);
    case SeriesEnd::kStopped:
        break;
    }
    console.note(console.text(CliText::kSeriesEnded).arg(result.written));
    return result.openFailure ? lastFailure : ExitCode::kDone;
}

} // namespace velinor::cli
