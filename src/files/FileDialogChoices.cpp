/*
 * Works out the file dialogs' start folder, filter and suffixes, and resolves a typed name to an
 * existing file. nameFilter() and defaultSuffix() both build on listedSuffixes(), so what a dialog
 * lists and what a saved file gets stay in step.
 */
#include "files/FileDialogChoices.h"

#include "lang/FolderAccess.h"
#include "link/DriverLocation.h"

#include <QDir>
#include <QFileInfo>

namespace velinor {

namespace {

constexpr QLatin1Char kFilterSeparator('|');
constexpr QLatin1String kPatternStart("*.");
constexpr QLatin1String kSettingsSuffix("kesto");

} // namespace

QString dialogStartFolder(const QString& programDir, const QString& documentsDir)
{
    return !isInstalledProgramFolder(programDir) && canCreateFilesIn(programDir) ? programDir : documentsDir;
}

QStringList listedSuffixes(const QString& filterText)
{
    // "Settings (*.abc)|*.abc" gives abc and kesto; a text without a separator has an empty second
    // section and gives kesto alone.
    const QString pattern = filterText.section(kFilterSeparator, 1, 1).trimmed();
    QStringList suffixes;
    if (pattern.startsWith(kPatternStart) && pattern.size() > kPatternStart.size())
        suffixes.append(pattern.mid(kPatternStart.size()));
    if (!suffixes.contains(kSettingsSuffix))
        suffixes.append(kSettingsSuffix);
    return suffixes;
}

QString nameFilter(const QString& filterText)
{
    QString description = filterText.section(kFilterSeparator, 0, 0);
    // The text's own bracketed pattern goes, because the full list is appended below: "Settings
    // (*.abc)|*.abc" becomes "Settings (*.abc *.kesto)".
    if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
        description.truncate(description.lastIndexOf(QLatin1Char('(')));
    QStringList patterns;
    for (const QString& suffix : listedSuffixes(filterText))
        patterns.append(kPatternStart + suffix);
    return (description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')).trimmed();
}

QString defaultSuffix(const QString& filterText)
{
    // The list is never empty, as kesto is added whenever it is missing.
    return listedSuffixes(filterText).first();
}

QString typedFileToOpen(const QString& folder, const QString& typed, const QStringList& suffixes)
{
    const QString path = QDir(folder).absoluteFilePath(typed);
    if (QFileInfo::exists(path))
        return path;
    // Looks at the last path component alone, so a dot in a folder name does not keep the suffixes
    // from being tried.
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return {};
    for (const QString& suffix : suffixes) {
        const QString withSuffix = path + QLatin1Char('.') + suffix;
        if (QFileInfo::exists(withSuffix))
            return withSuffix;
    }
    return {};
}

} // namespace velinor
