#pragma once

#include <QStringList>

#include <vector>

namespace velinor::bench {

// Runs velinor as a whole process `runs` times with these arguments, on the simulator in real
// time (Deka-S module), in a folder of its own, and returns each run's wall time in ms, from
// starting the process to its end. Throws std::runtime_error when a run does not end with 0.
std::vector<double> timeVelinor(const QStringList& arguments, int runs);

} // namespace velinor::bench
