#pragma once

#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

namespace velinor::cli {

// One option a command (or every command) takes: "--panel" or "-o", with or without a value.
// A value may start with "-": it is taken as given. An empty value counts only where it means
// something (an empty description); an empty file or library name is a usage error.
struct OptionRule {
    QString name;
    bool takesValue = false;
    bool repeatable = false;
    bool emptyAllowed = false;
};

struct ParsedArguments {
    QStringList positionals;
    QMap<QString, QStringList> options; // a flag's list holds one empty text

    bool has(const QString& name) const { return options.contains(name); }
    QString value(const QString& name) const { return options.value(name).value(0); }
    QStringList values(const QString& name) const { return options.value(name); }
};

enum class UsageProblem {
    kUnknownOption,
    kMissingValue,
    kUnwantedValue,
    kEmptyValue,
    kGivenTwice,
};

struct UsageError {
    UsageProblem problem;
    QString option;
};

// What the words said up to their end, or up to the first fault.
struct ParsedCommandLine {
    ParsedArguments arguments;
    std::optional<UsageError> error;
};

// Options may stand anywhere, as "--name value" or "--name=value"; after "--" every word is a
// positional argument.
ParsedCommandLine parseArguments(const QStringList& words, const std::vector<OptionRule>& rules);

} // namespace velinor::cli
