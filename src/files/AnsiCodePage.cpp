/*
 * Converts text to and from Windows-1250 through iconv, and keeps going where a character has no
 * counterpart. toAnsi() works one code point at a time, so a failure affects that character alone:
 * it tries the exact character, then plainLetters(), then a question mark. fromAnsi() converts the
 * longest run it can, replaces the byte that stopped it and resumes behind it. Each call opens its
 * own Conversion, and both fall back to asciiOnly() when iconv offers none.
 */
#include "files/AnsiCodePage.h"

#include <QList>
#include <QtGlobal>

#include <iconv.h>

#include <optional>

namespace velinor {

namespace {

constexpr char kCodePage[] = "WINDOWS-1250";
constexpr char kUtf8[] = "UTF-8";
constexpr char kUnknown = '?';

// One direction of the C library's conversion. Without the code page's tables every
// character outside ASCII becomes "?", so the program still runs, and says why.
class Conversion {
public:
    Conversion(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (!available())
            qWarning("Mod Velinor: no conversion from %s to %s in the C library; "
                     "letters outside ASCII become '?'", from, to);
    }
    ~Conversion()
    {
        if (available())
            iconv_close(handle_);
    }
    // The destructor closes the handle, so a copy would close it twice.
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool available() const { return handle_ != iconv_t(-1); }

    // Converts as much as it can; stops before the first sequence that has no equivalent
    // and says how many input bytes it took.
    QByteArray convert(const QByteArray& input, qsizetype& consumed) const
    {
        // Puts the handle back in its initial state, since one Conversion serves many calls and an
        // earlier one may have stopped midway.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        QByteArray output(input.size() * 4 + 4, Qt::Uninitialized);
        char* in = const_cast<char*>(input.constData());
        std::size_t inLeft = std::size_t(input.size());
        char* out = output.data();
        std::size_t outLeft = std::size_t(output.size());
        iconv(handle_, &in, &inLeft, &out, &outLeft);
        // iconv() leaves inLeft counting from the sequence it could not convert, so a consumed
        // count below the input size is how callers notice a stop.
        consumed = input.size() - qsizetype(inLeft);
        output.truncate(output.size() - qsizetype(outLeft));
        return output;
    }

    std::optional<QByteArray> convertWhole(const QByteArray& input) const
    {
        qsizetype consumed = 0;
        QByteArray output = convert(input, consumed);
        if (consumed != input.size())
            return std::nullopt;
        return output;
    }

private:
    iconv_t handle_;
};

QByteArray asciiOnly(const QByteArray& bytes)
{
    QByteArray plain = bytes;
    for (char& byte : plain) {
        if (static_cast<unsigned char>(byte) > 0x7F)
            byte = kUnknown;
    }
    return plain;
}

// The character's plain letters: its compatibility decomposition without the accents.
QByteArray plainLetters(const Conversion& toCodePage, char32_t character)
{
    QByteArray result;
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    for (char32_t part : decomposed.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        // One part without an equivalent voids the whole result, so the caller writes a single
        // question mark instead of a fragment.
        const std::optional<QByteArray> converted = toCodePage.convertWhole(QString::fromUcs4(&part, 1).toUtf8());
        if (!converted)
            return {};
        result += *converted;
    }
    return result;
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    const Conversion toCodePage(kCodePage, kUtf8);
    if (!toCodePage.available())
        return asciiOnly(text.toUtf8());

    QByteArray result;
    for (char32_t character : text.toUcs4()) {
        const std::optional<QByteArray> converted =
            toCodePage.convertWhole(QString::fromUcs4(&character, 1).toUtf8());
        if (converted) {
            result += *converted;
            continue;
        }
        const QByteArray plain = plainLetters(toCodePage, character);
        result += plain.isEmpty() ? QByteArray(1, kUnknown) : plain;
    }
    return result;
}

QString fromAnsi(const QByteArray& bytes)
{
    const Conversion fromCodePage(kUtf8, kCodePage);
    if (!fromCodePage.available())
        return QString::fromLatin1(asciiOnly(bytes));

    QByteArray utf8;
    QByteArray rest = bytes;
    // With the bytes 41 81 42 (hex), the first pass takes 41 and stops, 81 becomes a question mark
    // and is skipped, and the second pass takes 42, giving "A?B". Every pass removes at least one
    // byte, so the loop ends.
    while (!rest.isEmpty()) {
        qsizetype consumed = 0;
        utf8 += fromCodePage.convert(rest, consumed);
        if (consumed < rest.size()) {
            utf8 += kUnknown; // a byte with no character in the code page
            ++consumed;
        }
        rest.remove(0, consumed);
    }
    return QString::fromUtf8(utf8);
}

} // namespace velinor
