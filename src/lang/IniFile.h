#pragma once

#include <QString>

#include <optional>

namespace velinor {

// Key-by-key access to an INI file, in the way Windows profile files behave: section and key
// names match without regard to case, and a write changes only the one line it needs, so
// every other section, key, comment and line ending stays exactly as it was.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // The value of key in section, trimmed; nothing when the file, section or key is missing.
    std::optional<QString> read(const QString& section, const QString& key) const;

    // Creates the file and the section when missing. The file is replaced in one step, so a
    // failed write leaves the old one whole. Returns the system's reason on failure.
    std::optional<QString> write(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};

} // namespace velinor
