#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velinor {

// The single-byte code pages of Polish systems. Settings files carry their description in
// the Windows one, Windows-1250, which holds every Polish, Czech, Slovak and German letter;
// web pages come in it or in its standard cousin, ISO-8859-2.
enum class CodePage { Windows1250, Iso8859_2 };

// The character's byte in Windows-1250; none when the code page lacks it.
std::optional<char> windows1250Byte(char32_t character);

// Into Windows-1250. A character the code page lacks becomes its plain letter when it has one
// ("ñ" gives "n"), otherwise "?".
QByteArray toAnsi(const QString& text);

// The characters of the text that toAnsi would turn into "?": neither the code page nor its
// plain letters hold them (Cyrillic, Greek, Chinese). Empty when the whole text fits.
QString charactersAnsiLacks(const QString& text);

// From Windows-1250.
QString fromAnsi(const QByteArray& bytes);

// A byte the code page leaves undefined becomes "?".
QString fromCodePage(CodePage codePage, const QByteArray& bytes);

} // namespace velinor
