// velinor show FILE: a settings file as the window would show it, panel by panel.
#include "Commands.h"
#include "PanelTable.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"
#include "files/SettingsJson.h"
#include "lang/TextSlots.h"
#include "settings/CallNumbers.h"
#include "settings/ModuleKinds.h"
#include "settings/PanelKeys.h"

namespace velinor::cli {

namespace {

QString activePanelLine(const Console& console, const BasicDataBlock& block)
{
    QString line = console.text(CliText::kActivePanel);
    // Two answers are possible: the panel the block records, or, when it records none, the raw
    // byte as it stands together with the panel that is opened instead. Showing the byte lets the
    // user see what the file really holds.
    if (const std::optional<int> panel = recordedActivePanel(block))
        return line + panelKey(*panel) + console.text(CliText::kActivePanelMeaning);
    return line
           + console.text(CliText::kNoActivePanel).arg(block[kActivePanelByte]).arg(panelKey(panelOpenedFrom(block)));
}

ExitCode show(const Console& console, const ParsedArguments& arguments)
{
    const QString path = arguments.positionals[0];
    const LoadedSettings loaded = loadSettings(path);
    if (loaded.problem != SettingsLoadProblem::kNone)
        return failLoading(console, path, loaded);

    const SettingsFileContent& content = loaded.content;
    // Returns before any table text is built, so the output with --json holds the JSON alone.
    if (console.json()) {
        console.printBytes(settingsToJson(content));
        return ExitCode::kDone;
    }
    // The description comes from the file, so it passes through escapedControls before it is
    // printed.
    QString text = console.slot(TextSlot::kShortDescription).trimmed() + QStringLiteral(": ")
                   + escapedControls(content.description)
                   + QLatin1Char('\n') + activePanelLine(console, content.block) + QLatin1Char('\n');
    // The same function names the fallback in activePanelLine, so the table picked out as active
    // agrees with the line above it even when the file records no panel.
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
