#pragma once

#include <functional>

namespace velinor {

// Runs one step of a device command on a thread of its own and returns when it has ended. The
// calling thread goes on repainting the window and running its timers and queued calls
// meanwhile; user input waits in the queue, as it did while the command ran on this thread, so
// no handler starts in the middle of the command. The step alone uses the link while it runs.
void runOffGuiThread(const std::function<void()>& step);

} // namespace velinor
