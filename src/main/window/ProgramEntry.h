#pragma once

#include "main/window/FormMain.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace velinor {

// Starts the program: style, main window with its splash, the hidden information windows,
// the splash timer, and the message loop. Returns the process's exit code.
int runProgram(int argc, char* argv[]);

// What the command line asks for: the cable driver given with --driver, and a settings file to
// open after the splash, as an absolute path.
struct StartOptions {
    std::optional<QString> driverLibrary;
    QString settingsFile;
};

// Answers --help and --version, and refuses more than one file, ending the process.
StartOptions readCommandLine(const QStringList& arguments);

// The program's windows in their order: the main window, shown with its splash, then the
// version-check, about, help and USB-cable windows, hidden and owned by the main window.
std::unique_ptr<TForm_Main> createProgramWindows(const ProgramFolders& folders, const QString& driverLibrary);

} // namespace velinor
