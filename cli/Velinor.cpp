// The dispatcher: one pass over the words, then the command named by the first positional word.
#include "Commands.h"
#include "GlobalOptions.h"
#include "HelpText.h"

#include <algorithm>

namespace velinor::cli {

namespace {

// Not among commands(), so findCommand gives null for it and run() has to compare the name itself.
// For the same reason "velinor help help" is told as an unknown command.
const QString kHelpCommand = QStringLiteral("help");

QString usageText(const Console& console, const UsageError& error)
{
    switch (error.problem) {
    case UsageProblem::kUnknownOption:
        return console.text(CliText::kUnknownOption).arg(error.option);
    case UsageProblem::kMissingValue:
        return console.text(CliText::kMissingValue).arg(error.option);
    case UsageProblem::kUnwantedValue:
        return console.text(CliText::kUnwantedValue).arg(error.option);
    case UsageProblem::kEmptyValue:
        return console.text(CliText::kEmptyValue).arg(error.option);
    case UsageProblem::kGivenTwice:
        return console.text(CliText::kGivenTwice).arg(error.option);
    }
    return {};
}

// Every option any command takes, so that an option's value is never taken for a word of its own
// wherever it stands; whether the command takes it is judged once the command is known.
std::vector<OptionRule> everyOptionRule(const std::vector<Command>& known)
{
    // Global rules go in first and a name already present is skipped, so the first rule for a name
    // is the one the parser uses. Commands that share an option name must therefore agree on how
    // it is parsed, for instance whether it takes a value.
    std::vector<OptionRule> rules = globalOptionRules();
    for (const Command& command : known) {
        for (const OptionRule& rule : command.options) {
            if (std::none_of(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == rule.name; }))
                rules.push_back(rule);
        }
    }
    return rules;
}

// The first option given that the command does not take.
std::optional<QString> optionNotTaken(const ParsedArguments& arguments, const std::vector<OptionRule>& taken)
{
    for (auto option = arguments.options.cbegin(); option != arguments.options.cend(); ++option) {
        if (std::none_of(taken.begin(), taken.end(), [&](const OptionRule& r) { return r.name == option.key(); }))
            return option.key();
    }
    return std::nullopt;
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged;
// null means no such command.
const Command* findCommand(const std::vector<Command>& known, const QString& name)
{
    const auto command = std::find_if(known.begin(), known.end(), [&](const Command& c) { return c.name == name; });
    return command == known.end() ? nullptr : &*command;
}

// velinor help [COMMAND], and --help with or without a command.
ExitCode printHelp(const Console& console, const std::vector<Command>& known, const QString& topic)
{
    // An empty topic asks for the general help. Any other must be a known command, so "velinor
    // nonsense --help" ends as a usage error and not with a help page.
    if (!topic.isEmpty() && !findCommand(known, topic))
        return console.usageError(console.text(CliText::kUnknownCommand).arg(topic));
    console.print(topic.isEmpty() ? helpText(console.language()) : commandHelpText(topic, console.language()));
    return ExitCode::kDone;
}

ExitCode run(const Console& console, const std::vector<Command>& known, const ParsedArguments& parsed)
{
    // value(0) gives an empty string when there are no positional words, so a bare "velinor" gets
    // this far without an index out of range.
    const QString name = parsed.positionals.value(0);
    std::vector<OptionRule> taken = globalOptionRules();
    const Command* command = findCommand(known, name);
    if (command)
        taken.insert(taken.end(), command->options.begin(), command->options.end());
    // Options are judged only against a known command or help. With an unknown name the user is
    // told about the name further down, not about an option that may well be right. Help itself
    // takes the global options alone, so "help --yes" is refused.
    if (!name.isEmpty() && (command || name == kHelpCommand)) {
        if (const std::optional<QString> option = optionNotTaken(parsed, taken))
            return console.usageError(console.text(CliText::kOptionNotForCommand).arg(*option, name));
    }

    if (name == kHelpCommand) {
        // The word help counts as the first positional, so two are allowed: in "help set show" the
        // one complained about is "show", at index 2.
        if (parsed.positionals.size() > 2)
            return console.usageError(console.text(CliText::kUnexpectedArgument).arg(parsed.positionals[2]));
        return printHelp(console, known, parsed.positionals.value(1));
    }
    // Help and version come before the checks for a missing or unknown command, so both work with
    // no command at all. They also come before the command runs: "reset --yes --help" prints help
    // and resets nothing.
    if (parsed.has(QStringLiteral("--help")) || parsed.has(QStringLiteral("-h")))
        return printHelp(console, known, name);
    if (parsed.has(QStringLiteral("--version"))) {
        console.print(versionText());
        return ExitCode::kDone;
    }
    if (name.isEmpty())
        return console.usageError(console.text(CliText::kNoCommand));
    if (!command)
        return console.usageError(console.text(CliText::kUnknownCommand).arg(name));

    ParsedArguments arguments = parsed;
    // The command's own name is dropped, so that index 0 is the command's first argument, as set
    // and show read it.
    arguments.positionals.removeFirst();
    const qsizetype wanted = command->arguments.size();
    // Both counts must be checked before the command runs, since set and show read positionals[0]
    // without looking. For "set a b" one word is wanted, so the complaint names "b", at index 1.
    if (arguments.positionals.size() < wanted)
        return console.usageError(
            console.text(CliText::kMissingArgument).arg(command->name, command->arguments.join(QLatin1Char(' '))));
    if (arguments.positionals.size() > wanted)
        return console.usageError(console.text(CliText::kUnexpectedArgument).arg(arguments.positionals[wanted]));
    return command->run(console, arguments);
}

} // namespace

std::vector<Command> commands()
{
    // The order counts where two commands share an option name: everyOptionRule keeps the rule of
    // the earlier one.
    return {statusCommand(), readCommand(), writeCommand(), resetCommand(), showCommand(), setCommand(), convertCommand()};
}

int runVelinor(const QStringList& words, const QString& locale)
{
    // Kept in a local until the end because run() works with a pointer into it.
    const std::vector<Command> known = commands();
    // A parse error is only kept here and told later, as the console that words it needs the
    // language from these same arguments.
    const ParsedCommandLine line = parseArguments(words, everyOptionRule(known));
    const ParsedArguments& parsed = line.arguments;

    // --lang counts even when a later word is at fault, so that the message is in its language.
    const std::optional<int> chosen =
        parsed.has(QStringLiteral("--lang")) ? languageFromCode(parsed.value(QStringLiteral("--lang"))) : std::nullopt;
    // An unknown --lang leaves chosen empty, so even the complaint about it has a language, that
    // of the locale.
    const Console console(chosen.value_or(languageFromLocale(locale)), parsed.has(QStringLiteral("--json")));
    ExitCode code = ExitCode::kDone;
    // A bad language code is told ahead of any parse error, and either one keeps the command from
    // running.
    if (parsed.has(QStringLiteral("--lang")) && !chosen)
        code = console.usageError(console.text(CliText::kUnknownLanguage).arg(parsed.value(QStringLiteral("--lang"))));
    else if (line.error)
        code = console.usageError(usageText(console, *line.error));
    else
        code = run(console, known, parsed);
    // Every path ends here, errors included, and the value returned is the one finish() gives back
    // for the code.
    return int(console.finish(code));
}

} // namespace velinor::cli
