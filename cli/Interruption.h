#pragma once

namespace velinor {
class CableLink;
}

namespace velinor::cli {

// Ctrl-C during a device command: the transaction under way ends as the protocol wants, no
// further one starts, the link is closed and velinor ends with 130.
void stopLinkOnInterrupt(CableLink& link);
bool interrupted();

} // namespace velinor::cli
