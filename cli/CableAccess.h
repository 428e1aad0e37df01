#pragma once

#include "Arguments.h"
#include "Console.h"

#include "DriverTrace.h"

#include "link/CableLink.h"

#include <QElapsedTimer>

#include <optional>

namespace velinor::cli {

// The cable of a device command: the driver named by --driver, else MOD_VELINOR_DRIVER, else the
// platform's own, looked for as the window looks for it, and bound; Ctrl-C is heard between
// transactions, and with --trace FILE every driver call goes to FILE, timed from the start of
// the command.
class CableAccess {
public:
    CableAccess();

    // A driver that cannot be bound, or a trace file that cannot be made, is told, and its exit
    // code returned.
    std::optional<ExitCode> bind(const Console& console, const ParsedArguments& arguments);

    CableLink link;

private:
    std::optional<ExitCode> startTrace(const Console& console, const QString& path);

    QElapsedTimer started_;
    std::optional<DriverTrace> trace_;
};

} // namespace velinor::cli
