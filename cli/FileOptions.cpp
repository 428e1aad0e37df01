/*
 * Checks the file options of a command before it does any work, and stops at the first clash. The
 * paths in play are first compared pair by pair, then the nodes behind --backup and -o are
 * checked, and last a backup that would replace a file. A refusal prints its message and returns
 * the exit code to end with; an empty result lets the command go on.
 */
#include "FileOptions.h"
#include "SettingsOutcomes.h"

#include "files/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace velinor::cli {

namespace {

const QString kBackup = QStringLiteral("--backup");
const QString kForce = QStringLiteral("--force");

} // namespace

std::optional<ExitCode> refuseFileClashes(const Console& console, const ParsedArguments& arguments, const QString& input)
{
    // The order of filling is the order in the message: input, --backup, -o, --trace, with the
    // earlier path of a clashing pair named first.
    QStringList paths;
    if (!input.isEmpty())
        paths.append(input);
    for (const char* option : {"--backup", "-o", "--trace"}) {
        if (arguments.has(QLatin1String(option)))
            paths.append(arguments.value(QLatin1String(option)));
    }
    // Starting second after first compares each pair once and no path with itself; four paths make
    // six comparisons.
    for (qsizetype first = 0; first < paths.size(); ++first) {
        for (qsizetype second = first + 1; second < paths.size(); ++second) {
            if (namesSameFile(paths[first], paths[second]))
                return console.usageError(console.text(CliText::kSameFile)
                                              .arg(QDir::toNativeSeparators(paths[first]), QDir::toNativeSeparators(paths[second])));
        }
    }
    // The trace only appends, so a pipe or a terminal may take it; a save would replace the node.
    for (const char* option : {"--backup", "-o"}) {
        // An empty path is skipped, as it names no node to check.
        const QString path = arguments.value(QLatin1String(option));
        if (!path.isEmpty()) {
            if (const std::optional<FileFailure> refused = refuseNonRegularFile(path))
                return failSaving(console, path, *refused);
        }
    }
    // Runs after the node check, so a --backup that names a device or a folder is reported as a
    // failed save, which --force does not lift. An existing regular file under -o passes here
    // without --force; the rule guards the backup alone.
    if (arguments.has(kBackup) && !arguments.has(kForce) && QFileInfo::exists(arguments.value(kBackup)))
        return console.usageError(console.text(CliText::kBackupExists).arg(QDir::toNativeSeparators(arguments.value(kBackup))));
    return std::nullopt;
}

} // namespace velinor::cli
