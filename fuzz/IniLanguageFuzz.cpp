// INI files as users and other programs leave them: writing the language changes its value and
// nothing else. The first input byte picks the language, the rest is the file.
#include "FuzzCheck.h"
#include "lang/IniFile.h"

#include <QList>

#include <cstddef>
#include <cstdint>

using namespace velinor;

namespace {

const QString kSection = QStringLiteral("Mod_Velinor");
const QString kLanguageKey = QStringLiteral("Jezyk");
constexpr int kLanguages = 6;

QByteArray afterWriting(const QByteArray& before, int language)
{
    return iniWithValue(before, kSection, kLanguageKey, QString::number(language));
}

// The byte-order mark the file starts with, which the writer keeps in front of everything.
QByteArray markOf(const QByteArray& content)
{
    for (const QByteArray& mark : {QByteArrayLiteral("\xff\xfe"), QByteArrayLiteral("\xef\xbb\xbf")}) {
        if (content.startsWith(mark))
            return mark;
    }
    return {};
}

// The text after the mark as the writer sees it: bytes, or UTF-16 units after FF FE.
struct Units {
    Units(const QByteArray& text, int unitWidth) : bytes(text), width(unitWidth) {}

    qsizetype count() const { return bytes.size() / width; }
    char16_t at(qsizetype i) const
    {
        return width == 1 ? char16_t(quint8(bytes[i])) : char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8);
    }
    bool breaksAfter(qsizetype i) const { return at(i) == u'\n' || (at(i) == u'\r' && (i + 1 == count() || at(i + 1) != u'\n')); }

    const QByteArray& bytes;
    const int width;
};

// The line break the writer gives the lines it adds: the first line's, else LF.
QByteArray firstLineBreak(const Units& units)
{
    QString lineBreak = QStringLiteral("\n");
    for (qsizetype i = 0; i < units.count(); ++i) {
        if (units.breaksAfter(i)) {
            lineBreak = units.at(i) == u'\n' && i > 0 && units.at(i - 1) == u'\r' ? QStringLiteral("\r\n")
                                                                               : QString(QChar(units.at(i)));
            break;
        }
    }
    if (units.width == 1)
        return lineBreak.toLatin1();
    return QByteArray(reinterpret_cast<const char*>(lineBreak.utf16()), lineBreak.size() * 2);
}

// The file's lines after its mark, each with its line break (CR LF, LF or a lone CR). A last
// line without one is given the one the writer gives, as the writer may end it when it appends.
QList<QByteArray> lines(const QByteArray& file)
{
    const QByteArray mark = markOf(file);
    const int width = mark.startsWith('\xff') ? 2 : 1;
    const QByteArray text = file.mid(mark.size());
    const Units units(text, width);
    QByteArray content = text;
    if (units.count() > 0 && !units.breaksAfter(units.count() - 1))
        content += firstLineBreak(units);
    const Units all(content, width);
    QList<QByteArray> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.count(); ++i) {
        if (all.breaksAfter(i)) {
            result.append(content.mid(start * width, (i + 1 - start) * width));
            start = i + 1;
        }
    }
    return result;
}

// Between the lines both files share at their start and at their end, the write may have
// replaced the one language line, inserted it, or appended its section and it.
bool changesOnlyTheLanguageLine(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> old = lines(before);
    const QList<QByteArray> now = lines(after);
    qsizetype same = 0;
    while (same < old.size() && same < now.size() && old[same] == now[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < old.size() - same && sameAtEnd < now.size() - same
           && old[old.size() - 1 - sameAtEnd] == now[now.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    const qsizetype removed = old.size() - same - sameAtEnd;
    const qsizetype added = now.size() - same - sameAtEnd;
    return (removed == 0 && added <= 2) || (removed == 1 && added == 1);
}

qsizetype differingBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return -1;
    qsizetype count = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int language = data[0] % kLanguages;
    const int other = (language + 1) % kLanguages;
    const QByteArray before(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QByteArray written = afterWriting(before, language);
    check(iniValue(written, kSection, kLanguageKey) == QString::number(language), "the language reads back as written");
    check(afterWriting(written, language) == written, "writing the same language again changes no byte");
    // A UTF-16 file of an odd size keeps its odd byte last, behind any line the writer adds.
    check(markOf(written) == markOf(before), "the byte-order mark is kept");
    if (!markOf(before).startsWith('\xff') || before.size() % 2 == 0)
        check(changesOnlyTheLanguageLine(before, written), "every line but the language's is kept");

    // The writer's own line differs between two languages in the value's byte alone. A line
    // the file brought along (other blanks, other case) is only rewritten when its value changes.
    const QByteArray switched = afterWriting(written, other);
    check(differingBytes(afterWriting(switched, language), switched) == 1, "two languages differ in the value's byte alone");
    if (!iniValue(before, kSection, kLanguageKey))
        check(switched == afterWriting(before, other), "a second choice leaves what the first one would");
    return 0;
}
