#pragma once

namespace velinor {

// Starts the program: style, main window with its splash, the hidden information windows,
// the splash timer, and the message loop. Returns the process's exit code.
int runProgram(int argc, char* argv[]);

} // namespace velinor
