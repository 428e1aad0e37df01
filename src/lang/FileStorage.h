#pragma once

#include "lang/FileFailure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velinor {

// The whole files the program keeps: settings files, the recent files' list and the INI file.

// Refuses a path that exists and is no regular file (a device, a pipe, a socket, a folder, or a
// link to one): a save puts a new file in its place, which would destroy a device's node. Every
// save below asks this first; callers may ask it earlier, before any other work.
std::optional<FileFailure> refuseNonRegularFile(const QString& path);

// Replaces the file with the whole content in one step: a file that cannot be written
// completely leaves the old one as it was. In a folder that takes no new files an existing
// file is written in place, where a failure can leave it short.
std::optional<FileFailure> saveWholeFile(const QString& path, const QByteArray& content);

// The same, but never in place: a file that cannot be replaced whole is left as it was, also in
// a folder that takes no new files.
std::optional<FileFailure> replaceWholeFile(const QString& path, const QByteArray& content);

struct FileStart {
    QByteArray bytes; // at most the size asked for; fewer when the file is shorter
    std::optional<FileFailure> failure;
};

FileStart readFileStart(const QString& path, qsizetype size);

} // namespace velinor
