/*
 * Holds the recent files and the last folder in memory and mirrors them in a small text file. load
 * replaces both from the file, while add and remove change them and then rewrite the whole file.
 * load therefore has to come before the first add or remove, or the list stored earlier is
 * overwritten.
 */
#include "files/RecentFiles.h"

#include "lang/FileStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velinor {

namespace {

constexpr QLatin1String kFileName("Mod_Velinor_recent.txt");
constexpr QLatin1String kFolderKey("folder=");
constexpr QLatin1String kFileKey("file=");
// Eight long paths and the folder fit many times over; a larger file is not ours.
constexpr qint64 kMostBytes = 64 * 1024;

// A path the list can hold and give back unchanged: absolute, on one line.
bool keepable(const QString& path)
{
    // A line break inside a path would come back as two lines, the second without its key.
    return QDir::isAbsolutePath(path) && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

} // namespace

QString RecentFiles::storagePath(const QString& userConfigDir)
{
    return QDir(userConfigDir).filePath(kFileName);
}

RecentFiles::RecentFiles(QString storagePath) : storagePath_(std::move(storagePath)) {}

void RecentFiles::load()
{
    QFile file(storagePath_);
    // A file that does not open counts as empty content, which clears what was held before.
    takeContent(file.open(QIODevice::ReadOnly) ? file.read(kMostBytes) : QByteArray());
}

QString RecentFiles::startFolder(const QString& fallback) const
{
    // The folder is looked for at each call and not forgotten when absent, so it serves again once
    // its drive is back.
    return !lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir() ? lastFolder_ : fallback;
}

std::optional<QString> RecentFiles::add(const QString& file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!keepable(path))
        return std::nullopt; // a name the list cannot hold is simply not offered again
    // Removing before prepending moves a known path to the front instead of listing it twice. With
    // eight others held, a new path makes nine and the oldest goes.
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kMostFiles)
        files_.removeLast();
    lastFolder_ = QFileInfo(path).absolutePath();
    return save();
}

std::optional<QString> RecentFiles::remove(const QString& file)
{
    // The text must equal an entry as files() gives it. The last folder stays as it is.
    files_.removeAll(file);
    return save();
}

QByteArray RecentFiles::content() const
{
    QString text;
    if (!lastFolder_.isEmpty())
        text += kFolderKey + lastFolder_ + QLatin1Char('\n');
    for (const QString& path : files_)
        text += kFileKey + path + QLatin1Char('\n');
    return text.toUtf8();
}

void RecentFiles::takeContent(const QByteArray& content)
{
    // Both are emptied first, so the content replaces the old state and is not merged into it.
    files_.clear();
    lastFolder_.clear();
    for (const QString& line : QString::fromUtf8(content).split(QLatin1Char('\n'))) {
        const QString entry = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (entry.startsWith(kFolderKey)) {
            if (const QString folder = entry.mid(kFolderKey.size()); keepable(folder))
                lastFolder_ = folder;
        } else if (entry.startsWith(kFileKey)) {
            const QString path = entry.mid(kFileKey.size());
            // The first of two equal lines keeps its place, and lines after the eighth kept path
            // are passed over, so the newest stay.
            if (keepable(path) && !files_.contains(path) && files_.size() < kMostFiles)
                files_.append(path);
        }
    }
}

// Gives nothing on success, or the reason as text; the lists in memory keep their change either
// way.
std::optional<QString> RecentFiles::save() const
{
    // The configuration folder may not exist yet on a first start.
    if (const QString folder = QFileInfo(storagePath_).absolutePath(); !QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    if (const std::optional<FileFailure> failure = saveWholeFile(storagePath_, content()))
        return failure->reason;
    return std::nullopt;
}

} // namespace velinor
