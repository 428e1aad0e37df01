#pragma once

#include <QString>

#include <optional>

namespace velinor {

// The driver library the program loads when none is chosen.
QString defaultDriverLibrary();

// Whether a driver library is named without a folder, so that it has to be looked for.
bool isBareLibraryName(const QString& library);

// The file to load for a chosen driver library. A bare name is looked for beside the program
// (the build tree), then in the driver folder of an installed program; found in neither, it
// is left to the system loader's search (the chip maker's own library is installed there).
// A name with a folder is used as given.
QString locateDriverLibrary(const QString& library, const QString& programFolder);

// The cable driver of both front ends: --driver wins over MOD_VELINOR_DRIVER, which wins over
// the platform's own, and the file is located as above.
QString chosenDriverLibrary(const std::optional<QString>& fromCommandLine, const QString& programFolder);

// Whether the program runs from the bin folder of an installed tree: its driver folder stands
// where the installation puts it, beside the bin folder. A build folder or an unpacked copy of
// the program has its drivers beside the program instead.
bool isInstalledProgramFolder(const QString& programFolder);

} // namespace velinor
