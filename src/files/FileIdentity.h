#pragma once

#include <QString>

namespace velinor {

// Whether two paths name one file: the same path in other words ("./f", an absolute path), a
// symbolic link to it, or a hard link to it. Paths of files that do not exist yet name one
// file when they lead to one name in one folder.
bool namesSameFile(const QString& first, const QString& second);

} // namespace velinor
