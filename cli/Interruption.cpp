#include "Interruption.h"

#include "link/CableLink.h"

#include <csignal>

namespace velinor::cli {

namespace {

// Shells report an end by a signal as 128 plus its number.
constexpr int kSignalExitBase = 128;

// A signal handler may only set a flag of this type: the number of the first signal heard.
volatile std::sig_atomic_t signalHeard = 0;

extern "C" void noteInterrupt(int signal)
{
    if (signalHeard == 0)
        signalHeard = signal;
}

} // namespace

void stopLinkOnInterrupt(CableLink& link)
{
    // Windows knows only SIGINT and SIGTERM of these.
    for (const int signal : {SIGINT, SIGTERM
#ifdef SIGHUP
                             , SIGHUP
#endif
#ifdef SIGQUIT
                             , SIGQUIT
#endif
         })
        std::signal(signal, noteInterrupt);
    link.setStopRequest([] { return interrupted(); });
}

bool interrupted()
{
    return signalHeard != 0;
}

ExitCode interruptedExitCode()
{
    return signalHeard == 0 ? ExitCode::kInterrupted : ExitCode(kSignalExitBase + signalHeard);
}

} // namespace velinor::cli
