#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velinor {

// An INI file's bytes, read and changed as the Windows profile functions do: section and key
// names match without regard to case, lines end in CR LF, LF or a lone CR, and a file that
// starts with the UTF-16 byte-order mark (FF FE) is UTF-16 little-endian throughout. A UTF-8
// byte-order mark is kept; any other file is taken byte by byte.

// The value of key in section, trimmed; nothing when the section or the key is missing.
std::optional<QString> iniValue(const QByteArray& ini, const QString& section, const QString& key);

// The bytes with key in section set to value. Only the key's own line is replaced, or, when
// the key or its section is missing, new lines are inserted in one place (after the section's
// last entry, or at the end); every other byte stays as it was, and new lines end as the
// file's first line does. A value already there leaves the bytes as they are.
QByteArray iniWithValue(const QByteArray& ini, const QString& section, const QString& key, const QString& value);

// Key-by-key access to an INI file on disk.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // Nothing when the file cannot be read, or its section or key is missing.
    std::optional<QString> read(const QString& section, const QString& key) const;

    // Creates the file and the section when missing; a file that holds the value already is
    // not touched. The file is replaced in one step, so a failed write leaves the old one
    // whole. Returns the system's reason on failure.
    std::optional<QString> write(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};

} // namespace velinor
