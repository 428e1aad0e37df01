#pragma once

#include <QString>

namespace velinor::cli {

// All of velinor in the language given: its commands, options, file forms and exit codes; no
// line is wider than 80 columns.
QString helpText(int language);
// One command: how to call it, what it does, and the options it takes.
QString commandHelpText(const QString& command, int language);
QString versionText();

} // namespace velinor::cli
