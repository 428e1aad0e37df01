#include "Interruption.h"

#include "link/CableLink.h"

#include <csignal>

namespace velinor::cli {

namespace {

// A signal handler may only set a flag of this type.
volatile std::sig_atomic_t interruptSeen = 0;

extern "C" void noteInterrupt(int)
{
    interruptSeen = 1;
}

} // namespace

void stopLinkOnInterrupt(CableLink& link)
{
    std::signal(SIGINT, noteInterrupt);
    link.setStopRequest([] { return interrupted(); });
}

bool interrupted()
{
    return interruptSeen != 0;
}

} // namespace velinor::cli
