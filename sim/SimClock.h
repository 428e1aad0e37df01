#pragma once

#include <chrono>

namespace velinor::sim {

// The simulator's time in ms since reset: either the steady clock, or a virtual one that only
// moves when told to, so that tests of time-outs run without waiting.
class SimClock {
public:
    using RealTime = std::chrono::steady_clock::time_point;

    void restart(); // real clock, at 0
    void setVirtual(bool on);
    bool isVirtual() const { return virtual_; }
    double nowMs() const;
    void advanceVirtual(double ms);
    // The steady-clock moment at which the real clock shows `ms`, to sleep until.
    RealTime realMoment(double ms) const;

private:
    bool virtual_ = false;
    RealTime origin_ = std::chrono::steady_clock::now();
    double virtualMs_ = 0;
};

} // namespace velinor::sim
