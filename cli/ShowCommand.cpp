// velinor show FILE: a settings file as the window would show it, panel by panel.
#include "Commands.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"
#include "files/SettingsJson.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

namespace velinor::cli {

namespace {

constexpr int kShortDescriptionSlot = 34;

// The models a panel serves: "Deka, Deka-S".
QString modelsOf(int panel)
{
    QStringList names;
    for (const ModuleKind& kind : kModuleKinds) {
        if (kind.panel == panel)
            names.append(QLatin1String(kind.name));
    }
    return names.join(QStringLiteral(", "));
}

QString activePanelLine(const Console& console, const BasicDataBlock& block)
{
    QString line = console.text(CliText::kActivePanel);
    if (const std::optional<int> panel = recordedActivePanel(block))
        return line + panelKey(*panel) + console.text(CliText::kActivePanelMeaning);
    return line
           + console.text(CliText::kNoActivePanel).arg(block[kActivePanelByte]).arg(panelKey(panelOpenedFrom(block)));
}

// The panel's buttons from the top one down, as the window shows them.
QString panelTable(const Console& console, const BasicDataBlock& block, int panel, bool active)
{
    const QString button = console.text(CliText::kButton);
    const QString apartment = console.text(CliText::kApartment);
    QString table = panelKey(panel) + QStringLiteral(" (") + modelsOf(panel) + QLatin1Char(')');
    if (active)
        table += QStringLiteral(", ") + console.text(CliText::kActive);
    table += QStringLiteral("\n  ") + button + QStringLiteral("  ") + apartment + QLatin1Char('\n');
    for (int number = panel; number >= 1; --number) {
        const int callNumber = block[fileViewTableStart(panel) + number];
        const QString called = callNumber == kCallNumberOff ? console.text(CliText::kOff) : QString::number(callNumber);
        table += QStringLiteral("  ") + QString::number(number).rightJustified(button.size()) + QStringLiteral("  ")
                 + called.rightJustified(apartment.size()) + QLatin1Char('\n');
    }
    return table;
}

ExitCode show(const Console& console, const ParsedArguments& arguments)
{
    const QString path = arguments.positionals[0];
    const LoadedSettings loaded = loadSettings(path);
    if (loaded.problem != SettingsLoadProblem::kNone)
        return failLoading(console, path, loaded);

    const SettingsFileContent& content = loaded.content;
    if (console.json()) {
        console.printBytes(settingsToJson(content));
        return ExitCode::kDone;
    }
    QString text = console.slot(kShortDescriptionSlot).trimmed() + QStringLiteral(": ") + content.description
                   + QLatin1Char('\n') + activePanelLine(console, content.block) + QLatin1Char('\n');
    const int active = panelOpenedFrom(content.block);
    for (int panel : kPanels)
        text += QLatin1Char('\n') + panelTable(console, content.block, panel, panel == active);
    console.print(text);
    return ExitCode::kDone;
}

} // namespace

Command showCommand()
{
    return {QStringLiteral("show"), {QStringLiteral("FILE")}, {}, &show};
}

} // namespace velinor::cli
