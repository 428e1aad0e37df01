// The dispatcher: global options, the command's name, its own options, then the command.
#include "Commands.h"
#include "GlobalOptions.h"
#include "HelpText.h"

#include <algorithm>
#include <variant>

namespace velinor::cli {

namespace {

// The command's name: the first word that is neither an option nor the value of a global one.
qsizetype commandIndex(const QStringList& words)
{
    const std::vector<OptionRule> globals = globalOptionRules();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!word.startsWith(QLatin1Char('-')))
            return i;
        const auto global = std::find_if(globals.begin(), globals.end(),
                                         [&word](const OptionRule& rule) { return rule.name == word; });
        if (global != globals.end() && global->takesValue)
            ++i;
    }
    return -1;
}

// --lang counts before anything else is judged, so that every message is in its language.
std::optional<QString> languageCode(const QStringList& words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("--"))
            break;
        if (words[i] == QLatin1String("--lang"))
            return words.value(i + 1);
        if (words[i].startsWith(QLatin1String("--lang=")))
            return words[i].mid(7);
    }
    return std::nullopt;
}

QString usageText(const Console& console, const UsageError& error)
{
    switch (error.problem) {
    case UsageProblem::kUnknownOption:
        return console.text(CliText::kUnknownOption).arg(error.option);
    case UsageProblem::kMissingValue:
        return console.text(CliText::kMissingValue).arg(error.option);
    case UsageProblem::kUnwantedValue:
        return console.text(CliText::kUnwantedValue).arg(error.option);
    case UsageProblem::kGivenTwice:
        return console.text(CliText::kGivenTwice).arg(error.option);
    }
    return {};
}

} // namespace

std::vector<Command> commands()
{
    return {statusCommand(), readCommand(), writeCommand(), resetCommand(), showCommand(), setCommand(), convertCommand()};
}

int runVelinor(const QStringList& words, const QString& locale)
{
    const std::optional<QString> code = languageCode(words);
    const std::optional<int> chosen = code ? languageFromCode(*code) : std::nullopt;
    const bool json = words.contains(QLatin1String("--json"));
    const Console console(chosen.value_or(languageFromLocale(locale)), json);
    if (code && !chosen)
        return int(console.usageError(console.text(CliText::kUnknownLanguage).arg(*code)));

    const qsizetype index = commandIndex(words);
    std::vector<OptionRule> rules = globalOptionRules();
    const std::vector<Command> known = commands();
    const auto command = std::find_if(known.begin(), known.end(),
                                      [&](const Command& c) { return index >= 0 && c.name == words[index]; });
    if (command != known.end())
        rules.insert(rules.end(), command->options.begin(), command->options.end());

    QStringList rest = words;
    if (index >= 0)
        rest.removeAt(index);
    const auto parsed = parseArguments(rest, rules);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        // Help, when asked for, is given even when the command line has another fault.
        if (!words.contains(QLatin1String("--help")) && !words.contains(QLatin1String("-h")))
            return int(console.usageError(usageText(console, *error)));
    }
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        console.print(helpText());
        return int(ExitCode::kDone);
    }
    const ParsedArguments& arguments = std::get<ParsedArguments>(parsed);
    if (arguments.has(QStringLiteral("--version"))) {
        console.print(versionText());
        return int(ExitCode::kDone);
    }
    if (index < 0)
        return int(console.usageError(console.text(CliText::kNoCommand)));
    if (command == known.end())
        return int(console.usageError(console.text(CliText::kUnknownCommand).arg(words[index])));

    const qsizetype wanted = command->arguments.size();
    if (arguments.positionals.size() < wanted)
        return int(console.usageError(
            console.text(CliText::kMissingArgument).arg(command->name, command->arguments.join(QLatin1Char(' ')))));
    if (arguments.positionals.size() > wanted)
        return int(console.usageError(console.text(CliText::kUnexpectedArgument).arg(arguments.positionals[wanted])));
    return int(command->run(console, arguments));
}

} // namespace velinor::cli
