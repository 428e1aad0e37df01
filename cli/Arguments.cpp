#include "Arguments.h"

namespace velinor::cli {

namespace {

const QString kEndOfOptions = QStringLiteral("--");

const OptionSpec* findSpec(const std::vector<OptionSpec>& specs, const QString& name)
{
    for (const OptionSpec& spec : specs) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}

bool isOption(const QString& word)
{
    return word.size() > 1 && word.startsWith(QLatin1Char('-'));
}

} // namespace

std::variant<ParsedArguments, UsageError> parseArguments(const QStringList& words,
                                                         const std::vector<OptionSpec>& specs)
{
    ParsedArguments parsed;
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
        const qsizetype equals = word.startsWith(kEndOfOptions) ? word.indexOf(QLatin1Char('=')) : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        const OptionSpec* spec = findSpec(specs, name);
        if (!spec)
            return UsageError{UsageProblem::kUnknownOption, name};
        if (parsed.has(name) && !spec->repeatable)
            return UsageError{UsageProblem::kGivenTwice, name};

        QString value;
        if (equals >= 0) {
            if (!spec->takesValue)
                return UsageError{UsageProblem::kUnwantedValue, name};
            value = word.mid(equals + 1);
        } else if (spec->takesValue) {
            if (i + 1 >= words.size())
                return UsageError{UsageProblem::kMissingValue, name};
            value = words[++i];
        }
        parsed.options[name].append(value);
    }
    return parsed;
}

} // namespace velinor::cli
