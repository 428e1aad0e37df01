#include "files/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace velinor {

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// Where a file that may not exist yet would be: its folder's real path and its name.
QString placeOf(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return (folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder) + QLatin1Char('/') + info.fileName();
}

} // namespace

bool namesSameFile(const QString& first, const QString& second)
{
    std::error_code error;
    const bool bothExist = std::filesystem::exists(nativePath(first), error) && std::filesystem::exists(nativePath(second), error);
    if (bothExist) {
        // The file system's own identity (device and inode, or volume and file index) sees hard links too.
        const bool same = std::filesystem::equivalent(nativePath(first), nativePath(second), error);
        if (!error)
            return same;
    }
    return placeOf(first) == placeOf(second);
}

} // namespace velinor
