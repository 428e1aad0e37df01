#include "lang/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace velinor {

namespace {

struct Lines {
    QList<QByteArray> items; // without their '\n'; a '\r' before it stays in the line
    bool crlf = false;       // new lines follow the file's own line ending
};

Lines splitLines(const QByteArray& content)
{
    Lines lines;
    lines.crlf = content.contains("\r\n");
    lines.items = content.split('\n');
    if (!lines.items.isEmpty() && lines.items.last().isEmpty())
        lines.items.removeLast(); // the file ended with a line break
    return lines;
}

std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

bool sameName(const QByteArray& a, const QString& b)
{
    return QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QByteArray> keyName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return std::nullopt;
    return trimmed.left(equals).trimmed();
}

// Where key stands in section: the line of the key, or the line after the section's last
// entry when the key is missing, or nothing when the section itself is missing.
struct Position {
    qsizetype line = -1;
    bool keyFound = false;
};

std::optional<Position> find(const Lines& lines, const QString& section, const QString& key)
{
    std::optional<Position> position;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.items.size(); ++i) {
        const QByteArray& line = lines.items[i];
        if (const auto name = sectionName(line)) {
            if (position && inSection)
                return position; // the wanted section ended without the key
            inSection = sameName(*name, section);
            if (inSection)
                position = Position{i + 1, false};
            continue;
        }
        if (!inSection)
            continue;
        if (const auto name = keyName(line); name && sameName(*name, key))
            return Position{i, true};
        if (!line.trimmed().isEmpty())
            position->line = i + 1;
    }
    return position;
}

} // namespace

std::optional<QString> IniFile::read(const QString& section, const QString& key) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Lines lines = splitLines(file.readAll());
    const auto position = find(lines, section, key);
    if (!position || !position->keyFound)
        return std::nullopt;
    const QByteArray line = lines.items[position->line];
    return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
}

std::optional<QString> IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    QByteArray content;
    QFile existing(path_);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return existing.errorString();
        content = existing.readAll();
        existing.close();
    }

    Lines lines = splitLines(content);
    const QByteArray lineEnd = lines.crlf ? "\r" : "";
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8() + lineEnd;
    const auto position = find(lines, section, key);
    if (!position) {
        lines.items.append('[' + section.toUtf8() + ']' + lineEnd);
        lines.items.append(entry);
    } else if (position->keyFound) {
        lines.items[position->line] = entry;
    } else {
        lines.items.insert(position->line, entry);
    }

    QByteArray output;
    for (const QByteArray& line : lines.items)
        output += line + '\n';

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(output) != output.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace velinor
