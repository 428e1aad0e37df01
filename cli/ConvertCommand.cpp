// velinor convert IN OUT: settings file, JSON and CSV into one another.
#include "Commands.h"
#include "SettingsOutcomes.h"

#include "files/SettingsFileEditing.h"

namespace velinor::cli {

namespace {

ExitCode convert(const Console& console, const ParsedArguments& arguments)
{
    const QString input = arguments.positionals[0];
    const QString output = arguments.positionals[1];
    const std::optional<SettingsFormat> format = formatForName(output);
    if (!format)
        return console.usageError(console.text(CliText::kUnknownSuffix).arg(output));

    const LoadedSettings loaded = loadSettings(input);
    if (loaded.problem != SettingsLoadProblem::kNone)
        return failLoading(console, input, loaded);
    // What the window would save after opening the input.
    return saveAndReport(console, output, reopenedSettingsContent(loaded.content), *format);
}

} // namespace

Command convertCommand()
{
    return {QStringLiteral("convert"), {QStringLiteral("IN"), QStringLiteral("OUT")}, {}, &convert};
}

} // namespace velinor::cli
