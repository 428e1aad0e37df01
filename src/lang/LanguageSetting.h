#pragma once

#include "lang/IniFile.h"

#include <QString>

#include <optional>

namespace velinor {

// Where the program's INI file lives: beside the executable, as installers expect, unless
// that folder cannot take it (a system-wide install), in which case the user's
// configuration folder holds it.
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
