/*
 * Starts the graphical program and turns its command line into start options. Without a display,
 * runProgram builds only a QCoreApplication, so that help and version requests can still be
 * answered before it fails. Otherwise it names the program, parses the arguments, picks the driver
 * library, applies the style and creates the windows, in that order, as later steps use what
 * earlier ones set. The splash timer starts last, just before the event loop, whose exit code
 * becomes the process's.
 */
#include "main/window/ProgramEntry.h"

#include "info/VersionCheck.h"
#include "link/DriverLocation.h"
#include "main/window/FormMain.h"
#include "main/window/VisualStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace velinor {

namespace {

// Without a display Qt would stop with a long platform-plugin message; one line is enough.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QT_QPA_PLATFORM counts too, as it can select a platform plugin that needs no display server,
    // such as offscreen.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("mod-velinor"));
    QCoreApplication::setApplicationVersion(programFileVersion());
}

} // namespace

int runProgram(int argc, char* argv[])
{
    if (!displayAvailable()) {
        // --help and --version still answer, from a terminal with no desktop.
        const QCoreApplication application(argc, argv);
        nameProgram();
        readCommandLine(application.arguments());
        std::fputs("Mod Velinor needs a graphical display: none is available (DISPLAY is not set).\n", stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // Comes before the command line is read and the folders are looked up: the version option
    // prints the version set here, and AppConfigLocation includes the application name.
    nameProgram();
    // Ties the windows to the installed desktop entry, for the icon and name a desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tarvel.ModVelinor"));
    const StartOptions options = readCommandLine(QCoreApplication::arguments());
    const QString driverLibrary = chosenDriverLibrary(options.driverLibrary, QCoreApplication::applicationDirPath());
    applyVisualStyle(application);

    const ProgramFolders folders{
        QApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
    };
    // Declared after the application, so the windows are destroyed before it, as Qt requires of
    // widgets.
    const std::unique_ptr<TForm_Main> Form_Main = createProgramWindows(folders, driverLibrary);
    // Handed over before the timer starts; without a file argument the path is empty and the call
    // is left out.
    if (!options.settingsFile.isEmpty())
        Form_Main->openFileAfterSplash(options.settingsFile);
    Form_Main->splashTimer()->start();
    return application.exec();
}

StartOptions readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configures the call-button modules of door-intercom lines."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption driver(QStringLiteral("driver"),
                                    QStringLiteral("The D2XX-compatible cable driver library to load: a path, "
                                                   "or a file name looked for beside the program, then in "
                                                   "its driver folder, then by the system."),
                                    QStringLiteral("library"));
    parser.addOption(driver);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A settings file to open once the program has started."),
                                 QStringLiteral("[file]"));
    // Ends the process itself on help, version or an unknown option, so the lines below see only a
    // command line that parsed.
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("mod-velinor: one settings file at a time, please.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    StartOptions options;
    // Left unset without the option, so that an absent name stays distinct from an empty one.
    if (parser.isSet(driver))
        options.driverLibrary = parser.value(driver);
    // Named from the folder the program was started in, which the dialogs know nothing of.
    if (!files.isEmpty())
        options.settingsFile = QFileInfo(files.first()).absoluteFilePath();
    return options;
}

std::unique_ptr<TForm_Main> createProgramWindows(const ProgramFolders& folders, const QString& driverLibrary)
{
    auto Form_Main = std::make_unique<TForm_Main>(folders, driverLibrary);
    Form_Main->show();
    if (TForm_Splash* splash = Form_Main->splash())
        splash->raise(); // where no window manager keeps it on top
    return Form_Main;
}

} // namespace velinor
