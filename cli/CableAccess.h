#pragma once

#include "Arguments.h"
#include "Console.h"

#include "link/CableLink.h"

#include <optional>

namespace velinor::cli {

// The cable of a device command: the driver named by --driver, else MOD_VELINOR_DRIVER, else the
// platform's own, looked for as the window looks for it, and bound; Ctrl-C is heard between
// transactions.
class CableAccess {
public:
    // A driver that cannot be bound is told, and its exit code returned.
    std::optional<ExitCode> bind(const Console& console, const ParsedArguments& arguments);

    CableLink link;
};

} // namespace velinor::cli
