#pragma once

#include <QMap>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace velinor::cli {

// One option a command (or every command) takes: "--panel" or "-o", with or without a value.
struct OptionRule {
    QString name;
    bool takesValue = false;
    bool repeatable = false;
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
    kGivenTwice,
};

struct UsageError {
    UsageProblem problem;
    QString option;
};

// Options may stand anywhere, as "--name value" or "--name=value"; after "--" every word is a
// positional argument.
std::variant<ParsedArguments, UsageError> parseArguments(const QStringList& words,
                                                         const std::vector<OptionRule>& rules);

} // namespace velinor::cli
