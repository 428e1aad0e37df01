#pragma once

#include <QString>

namespace velinor {

enum class FileOperation {
    kOpen,
    kCreate,
    kWrite,
};

enum class FileFault {
    kSystemRefused,  // the system's reason says why
    kNotRegularFile, // a device, a pipe, a socket or a folder, which a save would destroy
};

// What the system refused, and why in its own words; or what the program refused itself.
struct FileFailure {
    FileOperation operation;
    QString reason;
    FileFault fault = FileFault::kSystemRefused;
};

// The error a settings file gets when the system refuses it: the operation, the file's full
// path and the system's reason, worded as the platform words its own file errors.
QString fileErrorText(FileOperation operation, const QString& path, const QString& reason);

// The box a failed save or open shows: the system's error as above, or for a file that is no
// regular file, why the program keeps off it, in the program's language.
QString fileFailureText(const FileFailure& failure, const QString& path, int language);

} // namespace velinor
