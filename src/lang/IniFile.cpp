#include "lang/IniFile.h"

#include "lang/FileStorage.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtEndian>

namespace velinor {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr char kUtf16Mark[] = "\xFF\xFE";
constexpr qsizetype kUtf16UnitSize = 2;

// The file's text with one character per code unit, so that whatever it holds comes back
// unchanged: a byte file as Latin-1 (its UTF-8 or code-page text is never decoded), a UTF-16
// file unit by unit.
struct IniText {
    QByteArray mark; // the byte-order mark the file starts with
    bool utf16 = false;
    QString text;
    QByteArray tail; // an odd last byte of a UTF-16 file

    // Our own text as the file holds it, and back.
    QString toFile(const QString& own) const { return utf16 ? own : QString::fromLatin1(own.toUtf8()); }
    QString fromFile(const QString& inFile) const { return utf16 ? inFile : QString::fromUtf8(inFile.toLatin1()); }
};

IniText decode(const QByteArray& ini)
{
    IniText decoded;
    if (ini.startsWith(kUtf16Mark)) {
        decoded.mark = ini.left(sizeof kUtf16Mark - 1);
        decoded.utf16 = true;
        const QByteArray body = ini.mid(decoded.mark.size());
        const qsizetype units = body.size() / kUtf16UnitSize;
        decoded.text.resize(units);
        for (qsizetype i = 0; i < units; ++i)
            decoded.text[i] = QChar(qFromLittleEndian<quint16>(body.constData() + i * kUtf16UnitSize));
        decoded.tail = body.mid(units * kUtf16UnitSize);
        return decoded;
    }
    if (ini.startsWith(kUtf8Mark))
        decoded.mark = ini.left(sizeof kUtf8Mark - 1);
    decoded.text = QString::fromLatin1(ini.mid(decoded.mark.size()));
    return decoded;
}

QByteArray encode(const IniText& decoded)
{
    if (!decoded.utf16)
        return decoded.mark + decoded.text.toLatin1();
    QByteArray body(decoded.text.size() * kUtf16UnitSize, '\0');
    for (qsizetype i = 0; i < decoded.text.size(); ++i)
        qToLittleEndian<quint16>(decoded.text[i].unicode(), body.data() + i * kUtf16UnitSize);
    return decoded.mark + body + decoded.tail;
}

// A line of the text: where it starts, its length, and the length of its line end (CR LF, LF,
// a lone CR, or none for a last line without one).
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype endLength = 0;

    qsizetype next() const { return start + length + endLength; }
};

QList<Line> splitLines(const QString& text)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype endLength = 0;
        if (end < text.size())
            endLength = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        lines.append({start, end - start, endLength});
        start = end + endLength;
    }
    return lines;
}

// New lines end as the file's first line does; a file without line ends gets LF.
QString lineEndOf(const QString& text, const QList<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.endLength > 0)
            return text.mid(line.start + line.length, line.endLength);
    }
    return QStringLiteral("\n");
}

// Blanks only: a byte file's text is Latin-1 here, where 0xA0 may be part of a UTF-8 letter.
QString trimmedBlanks(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = trimmedBlanks(line);
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmedBlanks(trimmed.mid(1, trimmed.size() - 2));
    return std::nullopt;
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> keyName(const QString& line)
{
    const QString trimmed = trimmedBlanks(line);
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return trimmedBlanks(trimmed.left(equals));
}

QString valueOf(const QString& line)
{
    return trimmedBlanks(line.mid(line.indexOf(u'=') + 1));
}

// Where key stands in the first section of that name, by line number, -1 for missing.
struct Place {
    qsizetype section = -1;
    qsizetype lastEntry = -1; // the section's last line that is not blank, or its header
    qsizetype key = -1;
};

Place find(const IniText& decoded, const QList<Line>& lines, const QString& section, const QString& key)
{
    const QString wantedSection = decoded.toFile(section);
    const QString wantedKey = decoded.toFile(key);
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = decoded.text.mid(lines[i].start, lines[i].length);
        if (const auto name = sectionName(line)) {
            if (inSection)
                return place; // the section ended without the key
            inSection = name->compare(wantedSection, Qt::CaseInsensitive) == 0;
            if (inSection)
                place.section = place.lastEntry = i;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto name = keyName(line); name && name->compare(wantedKey, Qt::CaseInsensitive) == 0) {
            place.key = i;
            return place;
        }
        if (!trimmedBlanks(line).isEmpty())
            place.lastEntry = i;
    }
    return place;
}

// Inserts lines after a line; a last line without a line end gets one first.
void insertAfter(QString& text, const Line& line, const QString& lineEnd, const QString& inserted)
{
    text.insert(line.next(), line.endLength > 0 ? inserted : lineEnd + inserted);
}

} // namespace

std::optional<QString> iniValue(const QByteArray& ini, const QString& section, const QString& key)
{
    const IniText decoded = decode(ini);
    const QList<Line> lines = splitLines(decoded.text);
    const Place place = find(decoded, lines, section, key);
    if (place.key < 0)
        return std::nullopt;
    const Line& line = lines[place.key];
    return decoded.fromFile(valueOf(decoded.text.mid(line.start, line.length)));
}

QByteArray iniWithValue(const QByteArray& ini, const QString& section, const QString& key, const QString& value)
{
    IniText decoded = decode(ini);
    const QList<Line> lines = splitLines(decoded.text);
    const QString lineEnd = lineEndOf(decoded.text, lines);
    const QString entry = decoded.toFile(key + QLatin1Char('=') + value);
    const Place place = find(decoded, lines, section, key);

    if (place.key >= 0) {
        const Line& line = lines[place.key];
        if (valueOf(decoded.text.mid(line.start, line.length)) == decoded.toFile(value))
            return ini;
        decoded.text.replace(line.start, line.length, line.endLength > 0 ? entry : entry + lineEnd);
    } else if (place.section >= 0) {
        insertAfter(decoded.text, lines[place.lastEntry], lineEnd, entry + lineEnd);
    } else {
        const QString added = decoded.toFile(QLatin1Char('[') + section + QLatin1Char(']')) + lineEnd + entry + lineEnd;
        if (lines.isEmpty())
            decoded.text = added;
        else
            insertAfter(decoded.text, lines.last(), lineEnd, added);
    }
    return encode(decoded);
}

std::optional<QString> IniFile::read(const QString& section, const QString& key) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return iniValue(file.readAll(), section, key);
}

std::optional<QString> IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    QByteArray content;
    const bool existed = QFileInfo::exists(path_);
    if (existed) {
        // Closed again before the file is replaced: Windows refuses to replace an open file.
        QFile existing(path_);
        if (!existing.open(QIODevice::ReadOnly))
            return existing.errorString();
        content = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return existing.errorString();
    }

    const QByteArray changed = iniWithValue(content, section, key, value);
    if (existed && changed == content)
        return std::nullopt;
    if (const std::optional<FileFailure> failure = saveWholeFile(path_, changed))
        return failure->reason;
    return std::nullopt;
}

} // namespace velinor
