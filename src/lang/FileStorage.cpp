#include "lang/FileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velinor {

namespace {

// The system may take only part of a write when the disk fills up; asking again for the
// rest brings out its reason instead of leaving a short file.
bool writeAll(QSaveFile& file, const QByteArray& content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

enum class InPlace { kAllowed, kNever };

std::optional<FileFailure> save(const QString& path, const QByteArray& content, InPlace inPlace)
{
    if (std::optional<FileFailure> refused = refuseNonRegularFile(path))
        return refused;
    QSaveFile file(path);
    // The file is replaced through a new one beside it, which a folder the user may not
    // write refuses; an existing file the user may write is then written in place if allowed.
    file.setDirectWriteFallback(inPlace == InPlace::kAllowed);
    const bool existed = QFileInfo::exists(path);
    // Unbuffered, so that a short write shows here and not in a flush whose failure the
    // commit would miss.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileFailure{existed ? FileOperation::kWrite : FileOperation::kCreate, file.errorString()};
    if (!writeAll(file, content) || !file.commit())
        return FileFailure{FileOperation::kWrite, file.errorString()};
    return std::nullopt;
}

} // namespace

std::optional<FileFailure> refuseNonRegularFile(const QString& path)
{
    // Follows links: a link to a device is the device. A link that leads nowhere is left to the save.
    const QFileInfo target(path);
    if (!target.exists() || target.isFile())
        return std::nullopt;
    // Worded as the system words its reasons, for the program's own files that show only those.
    return FileFailure{FileOperation::kWrite, QStringLiteral("Not a regular file"), FileFault::kNotRegularFile};
}

std::optional<FileFailure> saveWholeFile(const QString& path, const QByteArray& content)
{
    return save(path, content, InPlace::kAllowed);
}

std::optional<FileFailure> replaceWholeFile(const QString& path, const QByteArray& content)
{
    return save(path, content, InPlace::kNever);
}

FileStart readFileStart(const QString& path, qsizetype size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FileFailure{FileOperation::kOpen, file.errorString()}};
    FileStart start{file.read(size), std::nullopt};
    if (file.error() != QFileDevice::NoError)
        start.failure = FileFailure{FileOperation::kOpen, file.errorString()};
    return start;
}

} // namespace velinor
