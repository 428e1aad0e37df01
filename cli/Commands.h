#pragma once

#include "Arguments.h"
#include "Console.h"

#include <vector>

namespace velinor::cli {

// One command of velinor: its name, the words it takes after its options, its own options and
// what runs it. Each command lives in a file of its own.
struct Command {
    QString name;
    QStringList arguments; // e.g. {"IN", "OUT"}: exactly these many positional words
    std::vector<OptionRule> options;
    ExitCode (*run)(const Console& console, const ParsedArguments& arguments);
};

Command statusCommand();
Command readCommand();
Command writeCommand();
Command resetCommand();
Command showCommand();
Command setCommand();
Command convertCommand();

// Every command, in the order --help lists them.
std::vector<Command> commands();

// Runs velinor with its words (without the program's name); locale is the messages locale
// (LC_ALL, LC_MESSAGES or LANG).
int runVelinor(const QStringList& words, const QString& locale);

} // namespace velinor::cli
