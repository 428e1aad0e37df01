#pragma once

#include <QString>

namespace velinor {

// The folders the program keeps its INI file in, its own and the user's configuration folder,
// and the one its file dialogs fall back on when the program's folder is read-only.
struct ProgramFolders {
    QString programDir;
    QString userConfigDir;
    QString documentsDir;
};

} // namespace velinor
