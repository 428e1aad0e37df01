/*
 * Converts between Unicode text and two single-byte code pages. Both directions rest on
 * characterOf, which reads the tables: decoding calls it once for each byte, and encoding searches
 * it for the byte that gives the wanted character. toAnsi and charactersAnsiLacks make the same
 * two tries, the exact byte and then the plain letters, so the one reports just what the other
 * replaces by "?".
 */
#include "lang/AnsiCodePage.h"

#include <QList>

#include <array>
#include <optional>

namespace velinor {

namespace {

constexpr char kUnknown = '?';

// Our own tables: the C libraries' conversions are not on every system. Bytes below 0x80 are
// ASCII in both code pages, and from 0xC0 up they hold the same letters; 0 marks a byte that
// the code page leaves undefined.
using Characters = std::array<char16_t, 64>;

constexpr Characters kWindows1250From80 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
};

// 0x80 to 0x9F are the control characters of that range.
constexpr Characters kIso8859_2From80 = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, // 80
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097, // 90
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, // 98
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, // A0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, // A8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, // B0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, // B8
};

constexpr Characters kBothFromC0 = {
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Gives 0 for an undefined byte, which callers must tell apart from byte 0. Byte 0xB9 is entry 57
// of its table: 0x0105 (ą) in Windows-1250, but 0x0161 (š) in ISO-8859-2.
char16_t characterOf(CodePage codePage, unsigned char code)
{
    if (code < 0x80)
        return code;
    if (code >= 0xC0)
        return kBothFromC0[code - 0xC0];
    return (codePage == CodePage::Windows1250 ? kWindows1250From80 : kIso8859_2From80)[code - 0x80];
}

} // namespace

std::optional<char> windows1250Byte(char32_t character)
{
    if (character < 0x80)
        return char(character);
    // The 0 of an undefined byte cannot match here, because characters below 0x80 have already
    // returned.
    for (unsigned code = 0x80; code <= 0xFF; ++code) {
        if (characterOf(CodePage::Windows1250, static_cast<unsigned char>(code)) == character)
            return char(code);
    }
    return std::nullopt;
}

namespace {

// The character's plain letters: its compatibility decomposition without the accents.
QByteArray plainLetters(char32_t character)
{
    QByteArray result;
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    for (char32_t part : decomposed.toUcs4()) {
        // "ñ" comes apart into "n" and a combining tilde, and the tilde is dropped here.
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        const std::optional<char> byte = windows1250Byte(part);
        // One part without a byte spoils the whole: "½" comes apart into 1, a fraction slash and
        // 2, and the code page lacks that slash, so the answer is empty and not "12".
        if (!byte)
            return {};
        result += *byte;
    }
    return result;
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    QByteArray result;
    // Goes by code points, so an emoji that takes two QChars gives one "?" and not two.
    for (char32_t character : text.toUcs4()) {
        if (const std::optional<char> byte = windows1250Byte(character)) {
            result += *byte;
            continue;
        }
        const QByteArray plain = plainLetters(character);
        result += plain.isEmpty() ? QByteArray(1, kUnknown) : plain;
    }
    return result;
}

QString charactersAnsiLacks(const QString& text)
{
    // Keeps the order of the text and its repeats: a character lacking twice is listed twice.
    QString lacking;
    for (char32_t character : text.toUcs4()) {
        if (!windows1250Byte(character) && plainLetters(character).isEmpty())
            lacking += QString::fromUcs4(&character, 1);
    }
    return lacking;
}

QString fromAnsi(const QByteArray& bytes)
{
    return fromCodePage(CodePage::Windows1250, bytes);
}

QString fromCodePage(CodePage codePage, const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const char16_t character = characterOf(codePage, static_cast<unsigned char>(byte));
        // A 0 from the table means undefined, except for byte 0 itself, which stays a NUL; byte
        // 0x81 in Windows-1250 becomes "?".
        text += QChar(character != 0 || byte == 0 ? character : char16_t(kUnknown));
    }
    return text;
}

} // namespace velinor
