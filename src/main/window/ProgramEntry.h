#pragma once

#include "main/window/FormMain.h"

#include <memory>

namespace velinor {

// Starts the program: style, main window with its splash, the hidden information windows,
// the splash timer, and the message loop. Returns the process's exit code.
int runProgram(int argc, char* argv[]);

// The program's windows in their order: the main window, shown with its splash, then the
// version-check, about, help and USB-cable windows, hidden and owned by the main window.
std::unique_ptr<TForm_Main> createProgramWindows(const ProgramFolders& folders, const QString& driverLibrary);

} // namespace velinor
