#pragma once

#include "lang/FileFailure.h"

#include <QString>

namespace velinor {

// The error a settings file gets when the system refuses it: the operation, the file's full
// path and the system's reason, worded as the platform words its own file errors.
QString fileErrorText(FileOperation operation, const QString& path, const QString& reason);

// The box a failed save or open shows: the system's error as above, or for a file that is no
// regular file, why the program keeps off it, in the program's language.
QString fileFailureText(const FileFailure& failure, const QString& path, int language);

} // namespace velinor
