#pragma once

#include <vector>

namespace velinor::bench {

// Runs the read or the write command against the simulator in real time, `runs` times, on one
// link bound at the start, as the program binds its driver once, and returns each run's time in
// ms: from opening the link for identification to closing it after the block.
// Throws std::runtime_error when a run does not complete.
std::vector<double> timeReadCommand(int runs);
std::vector<double> timeWriteCommand(int runs);

} // namespace velinor::bench
