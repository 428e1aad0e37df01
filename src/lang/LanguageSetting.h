#pragma once

#include "lang/IniFile.h"

#include <QString>

#include <optional>

namespace velinor {

// Where the program's INI file lives. Run from its build folder or an unpacked copy, the
// program keeps it beside itself, as installers expect, when it can write it there. An
// installed program keeps it in the user's configuration folder, always: run as root it could
// write its bin folder, and every user would then read root's language and keep none of their
// own. So does a program whose folder cannot take it.
// installedProgram: programDir is the bin folder of an installed tree; writable: the INI can be
// written beside the program (the folder takes new files, or the INI is there and writable).
QString iniFilePath(const QString& programDir, const QString& userConfigDir, bool installedProgram, bool writable);

// The same, with what the program's folder allows looked up on disk.
QString iniFilePath(const QString& programDir, const QString& userConfigDir);

// The language number kept in the INI file, section "Mod_Velinor", key "Jezyk".
class LanguageSetting {
public:
    explicit LanguageSetting(QString iniPath) : ini_(std::move(iniPath)) {}

    const QString& path() const { return ini_.path(); }

    // A missing file or key, a value that is not a whole number, or one outside 0 to 5 gives English.
    int read() const;

    // Returns the system's reason when the file cannot be written.
    std::optional<QString> write(int language) const;

private:
    IniFile ini_;
};

} // namespace velinor
