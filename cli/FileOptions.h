#pragma once

#include "Arguments.h"
#include "Console.h"

#include <optional>

namespace velinor::cli {

// File options that would destroy a file, refused before anything is read, written or sent:
// two of the input, --backup, -o and --trace naming one file (by any path), a --backup or -o
// that names a device, a pipe, a socket or a folder, and a --backup that exists already
// without --force.
std::optional<ExitCode> refuseFileClashes(const Console& console, const ParsedArguments& arguments,
                                          const QString& input = {});

} // namespace velinor::cli
