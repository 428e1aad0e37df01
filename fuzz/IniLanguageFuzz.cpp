// INI files as users and other programs leave them: writing the language changes its value and
// nothing else. The first input byte picks the language, the rest is the file.
#include "FuzzCheck.h"
#include "lang/IniFile.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace velinor;

namespace {

const QString kSection = QStringLiteral("Mod_Velinor");
const QString kLanguageKey = QStringLiteral("Jezyk");
constexpr int kLanguages = 6;

// IniFile reads and writes a file, so the bytes go through one in a folder of our own.
class IniBytes {
public:
    IniBytes() : path_(folder_.filePath(QStringLiteral("Mod_Velinor.ini"))) {}

    QByteArray afterWriting(const QByteArray& before, int language) const
    {
        lay(before);
        check(!IniFile(path_).write(kSection, kLanguageKey, QString::number(language)),
              "the language is written to a writable file");
        QFile file(path_);
        check(file.open(QIODevice::ReadOnly), "the written file can be read");
        return file.readAll();
    }

    std::optional<QString> language(const QByteArray& content) const
    {
        lay(content);
        return IniFile(path_).read(kSection, kLanguageKey);
    }

private:
    void lay(const QByteArray& content) const
    {
        QFile file(path_);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size(),
              "the fuzz input is laid down as a file");
    }

    QTemporaryDir folder_;
    QString path_;
};

// The file's lines, each with its line break. A last line without one is given one, as the
// writer may add it when it appends.
QList<QByteArray> lines(QByteArray content)
{
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += '\n';
    QList<QByteArray> result;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = content.indexOf('\n', start) + 1;
        result.append(content.mid(start, end - start));
        start = end;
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
    static const IniBytes ini;
    const int language = data[0] % kLanguages;
    const int other = (language + 1) % kLanguages;
    const QByteArray before(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QByteArray written = ini.afterWriting(before, language);
    check(ini.language(written) == QString::number(language), "the language reads back as written");
    check(ini.afterWriting(written, language) == written, "writing the same language again changes no byte");
    check(changesOnlyTheLanguageLine(before, written), "every line but the language's is kept");

    const QByteArray writtenOther = ini.afterWriting(before, other);
    check(differingBytes(written, writtenOther) == 1, "two languages differ in the value's byte alone");
    check(ini.afterWriting(written, other) == writtenOther, "a second choice leaves what the first one would");
    return 0;
}
