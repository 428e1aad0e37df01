#pragma once

#include <QString>

namespace velinor {

// Whether this user may create files in folder. On Windows the folder's access rights are
// asked, not only its read-only flag, so that Program Files counts as closed to an ordinary user.
bool canCreateFilesIn(const QString& folder);

// Whether this user may write the existing file at path, asked in the same way.
bool canWriteFile(const QString& path);

} // namespace velinor
