#pragma once

#include <QString>

namespace velinor {

enum class FileOperation {
    kOpen,
    kCreate,
    kWrite,
};

// The error a settings file gets when the system refuses it: the operation, the file's full
// path and the system's reason, worded as the platform words its own file errors.
QString fileErrorText(FileOperation operation, const QString& path, const QString& reason);

} // namespace velinor
