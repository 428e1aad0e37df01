#pragma once

#include <QString>

namespace velinor::cli {

// All of velinor: its commands, options, file forms and exit codes; no line is wider than 80
// columns.
QString helpText();
// One command: how to call it, what it does, and the options it takes.
QString commandHelpText(const QString& command);
QString versionText();

} // namespace velinor::cli
