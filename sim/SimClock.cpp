/*
 * Tells the time in ms from the steady clock, measured from origin_, or from the stored
 * virtualMs_. realMoment() turns a real-clock reading back into a moment to sleep until.
 */
#include "SimClock.h"

namespace velinor::sim {

namespace {
using Ms = std::chrono::duration<double, std::milli>;
}

void SimClock::restart()
{
    virtual_ = false;
    origin_ = std::chrono::steady_clock::now();
    virtualMs_ = 0;
}

void SimClock::setVirtual(bool on)
{
    if (on == virtual_)
        return;
    // Switching keeps the time where it was, so that queued reply times stay meaningful.
    const double now = nowMs();
    // nowMs() had to read the old clock first. Going virtual at 250 ms sets virtualMs_ to 250;
    // going back at 400 puts origin_ 400 ms before the present.
    virtual_ = on;
    if (on)
        virtualMs_ = now;
    else
        origin_ = std::chrono::steady_clock::now() - std::chrono::duration_cast<RealTime::duration>(Ms(now));
}

double SimClock::nowMs() const
{
    if (virtual_)
        return virtualMs_;
    return Ms(std::chrono::steady_clock::now() - origin_).count();
}

void SimClock::advanceVirtual(double ms)
{
    virtualMs_ += ms;
}

SimClock::RealTime SimClock::realMoment(double ms) const
{
    return origin_ + std::chrono::duration_cast<RealTime::duration>(Ms(ms));
}

} // namespace velinor::sim
