#include "files/FileDialogChoices.h"

#include "files/FolderAccess.h"
#include "link/DriverLocation.h"

namespace velinor {

namespace {

constexpr QLatin1Char kFilterSeparator('|');
constexpr QLatin1String kPatternStart("*.");
constexpr QLatin1String kFallbackSuffix("kesto");

} // namespace

QString dialogStartFolder(const QString& programDir, const QString& documentsDir)
{
    return !isInstalledProgramFolder(programDir) && canCreateFilesIn(programDir) ? programDir : documentsDir;
}

QString nameFilter(const QString& filterText)
{
    return filterText.section(kFilterSeparator, 0, 0);
}

QString defaultSuffix(const QString& filterText)
{
    const QString pattern = filterText.section(kFilterSeparator, 1, 1).trimmed();
    if (!pattern.startsWith(kPatternStart) || pattern.size() == kPatternStart.size())
        return kFallbackSuffix;
    return pattern.mid(kPatternStart.size());
}

} // namespace velinor
