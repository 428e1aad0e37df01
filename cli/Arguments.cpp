/*
 * Sorts a command's words into options and positional arguments in one pass from left to right,
 * checking each option against the caller's rules. The first fault ends the pass, and the result
 * then carries the fault beside what was collected before it.
 */
#include "Arguments.h"

namespace velinor::cli {

namespace {

const QString kEndOfOptions = QStringLiteral("--");

const OptionRule* findRule(const std::vector<OptionRule>& rules, const QString& name)
{
    for (const OptionRule& rule : rules) {
        if (rule.name == name)
            return &rule;
    }
    return nullptr;
}

bool isOption(const QString& word)
{
    // A lone "-" has size 1 and so stays a positional argument.
    return word.size() > 1 && word.startsWith(QLatin1Char('-'));
}

} // namespace

ParsedCommandLine parseArguments(const QStringList& words, const std::vector<OptionRule>& rules)
{
    ParsedCommandLine line;
    ParsedArguments& parsed = line.arguments;
    const auto fault = [&](UsageProblem problem, const QString& name) {
        line.error = UsageError{problem, name};
        return line;
    };
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == kEndOfOptions) {
            parsed.positionals += words.mid(i + 1);
            break;
        }
        if (!isOption(word)) {
            parsed.positionals.append(word);
            continue;
        }
        // Only words with two dashes split, at the first "=": "--name=a=b" gives the value "a=b",
        // while "-o=x" is looked up whole.
        const qsizetype equals = word.startsWith(kEndOfOptions) ? word.indexOf(QLatin1Char('=')) : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        const OptionRule* rule = findRule(rules, name);
        if (!rule)
            return fault(UsageProblem::kUnknownOption, name);
        if (parsed.has(name) && !rule->repeatable)
            return fault(UsageProblem::kGivenTwice, name);

        QString value;
        if (equals >= 0) {
            if (!rule->takesValue)
                return fault(UsageProblem::kUnwantedValue, name);
            value = word.mid(equals + 1);
        } else if (rule->takesValue) {
            if (i + 1 >= words.size())
                return fault(UsageProblem::kMissingValue, name);
            // Stepping past the value keeps the loop from reading it as a word of its own, even
            // when it is "--".
            value = words[++i];
        }
        if (rule->takesValue && value.isEmpty() && !rule->emptyAllowed)
            return fault(UsageProblem::kEmptyValue, name);
        // A flag appends its empty text too, which makes has() true for it.
        parsed.options[name].append(value);
    }
    return line;
}

} // namespace velinor::cli
