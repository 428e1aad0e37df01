/*
 * Settles which cable driver file to load. chosenDriverLibrary() picks a name, and
 * locateDriverLibrary() turns a bare one into a path by trying two folders derived from the
 * program's own. The search and the check for an installed tree take the driver folder from the
 * same helper, so they agree on where it is.
 */
#include "link/DriverLocation.h"

#include <QDir>
#include <QFileInfo>

namespace velinor {

QString defaultDriverLibrary()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("FTD2XX.dll");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("libkesto-tty.so");
#else
    return QStringLiteral("libftd2xx.so");
#endif
}

namespace {

// The installed driver folder is given relative to the program's, so that the installed tree
// can be moved whole (a package unpacked elsewhere, another install prefix).
QString installedDriverFolder(const QString& programFolder)
{
    // cleanPath() folds ".." by text alone, so the folder need not exist for this to work.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(VELINOR_INSTALLED_DRIVER_FOLDER)));
}

} // namespace

bool isBareLibraryName(const QString& library)
{
    // Both separators count on every platform: "drivers\x.dll" is not bare on Linux either.
    return !library.contains(QLatin1Char('/')) && !library.contains(QLatin1Char('\\'));
}

QString locateDriverLibrary(const QString& library, const QString& programFolder)
{
    if (!isBareLibraryName(library))
        return library;
    for (const QString& folder : {programFolder, installedDriverFolder(programFolder)}) {
        const QString candidate = QDir(folder).filePath(library);
        // A folder that bears the library's name is passed over.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return library;
}

bool isInstalledProgramFolder(const QString& programFolder)
{
    return QFileInfo(installedDriverFolder(programFolder)).isDir();
}

QString chosenDriverLibrary(const std::optional<QString>& fromCommandLine, const QString& programFolder)
{
    const QString fromEnvironment = qEnvironmentVariable("MOD_VELINOR_DRIVER");
    const QString library = fromCommandLine              ? *fromCommandLine
                            : !fromEnvironment.isEmpty() ? fromEnvironment
                                                         : defaultDriverLibrary();
    return locateDriverLibrary(library, programFolder);
}

} // namespace velinor
