#pragma once

#include "ExitCodes.h"

namespace velinor {
class CableLink;
}

namespace velinor::cli {

// Ctrl-C, SIGTERM (a session ended), SIGHUP (a dropped SSH connection) and SIGQUIT during a
// device command: the transaction under way ends as the protocol wants, no further one starts,
// the link is closed and velinor ends with 128 + the signal's number, as shells count it.
void stopLinkOnInterrupt(CableLink& link);
bool interrupted();
// 130 for Ctrl-C, 143 for SIGTERM, 129 for SIGHUP, 131 for SIGQUIT.
ExitCode interruptedExitCode();

} // namespace velinor::cli
