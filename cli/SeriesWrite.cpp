#include "SeriesWrite.h"

#include "DeviceOutcomes.h"
#include "WriteAnswers.h"

#include "files/SettingsFields.h"
#include "protocol/SeriesWorkflow.h"
#include "protocol/WorkflowTexts.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelRows.h"

#include <QJsonDocument>

namespace velinor::cli {

namespace {

// velinor's answers in a series: a module of another kind than the file's active panel is
// written only with --yes; one left unwritten is told by its own line, as every other module.
class SeriesAnswers : public WorkflowQuestions {
public:
    SeriesAnswers(const Console& console, bool otherPanelAllowed)
        : console_(console), otherPanelAllowed_(otherPanelAllowed)
    { }

    void moduleFound(const FoundModule& found) override { warnRtsFailures(console_, found); }
    bool writeOtherPanel(int, int) override { return otherPanelAllowed_; }

private:
    const Console& console_;
    bool otherPanelAllowed_;
};

// A written module's line on the standard output: what the series says of it, then the module
// and its buttons; with --json, a line of the settings schema.
void reportWritten(const Console& console, const SeriesModule& module, const QString& told)
{
    const int panel = findModuleKind(module.moduleCode)->panel;
    if (console.json()) {
        BasicDataBlock fileView{};
        for (int button = 1; button <= panel; ++button)
            fileView[fileViewTableStart(panel) + button] = module.block[button];
        const QJsonObject line{{QStringLiteral("schema"), kSettingsSchema},
                               {QStringLiteral("number"), module.number},
                               {QStringLiteral("module"), moduleObject(module.moduleCode)}};
        console.printBytes(jsonLineWithButtons(line, fileView, panel));
        return;
    }
    QStringList buttons;
    for (int button = 1; button <= panel; ++button)
        buttons.append(QString::number(button) + QLatin1Char('=')
                       + callNumberText(module.block[button], console.language()));
    console.print(told + QLatin1Char(' ') + moduleName(console, module.moduleCode) + QStringLiteral(": ")
                  + buttons.join(QLatin1Char(' ')) + QLatin1Char('\n'));
}

} // namespace

ExitCode writeSeries(const Console& console, CableLink& link, const SettingsFileContent& content, SeriesOptions options)
{
    console.note(console.text(CliText::kSeriesWaiting));
    const WriteRequest single = writeRequest(content, options.verify);
    SeriesAnswers answers(console, options.otherPanelAllowed);
    ExitCode lastFailure = ExitCode::kDone;
    const auto report = [&](const SeriesModule& module) {
        // The window's words for the module, in its table's row.
        const QString told =
            sentenceText(seriesModuleLines(module, single.chosenPanel.value_or(0), console.table()).lines);
        const QString named = moduleName(console, module.moduleCode) + QStringLiteral(": ") + told;
        switch (module.step) {
        case SeriesStep::kWritten:
            reportWritten(console, module, told);
            break;
        case SeriesStep::kAlreadyWritten:
            console.note(named);
            break;
        case SeriesStep::kFailed:
            // Another kind ends as a single write without --yes does.
            lastFailure = module.otherKind()
                ? console.fail(ExitCode::kUsage, named, console.text(CliText::kWriteWithYes))
                : failTransfer(console, module.outcome, named);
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
