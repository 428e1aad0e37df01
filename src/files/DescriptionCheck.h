#pragma once

#include <QString>

#include <optional>

namespace velinor {

// Why a description given as text (a command line, a JSON or CSV file) cannot be stored as it
// stands in a settings file's description field.
enum class DescriptionFault {
    kControlCharacter, // a newline, an escape, any C0 or C1 control, or DEL
    kNotInCodePage,    // a character Windows-1250 cannot hold (Cyrillic, CJK, emoji, ...)
    kTooLong,          // more bytes than the field holds
};

struct DescriptionProblem {
    DescriptionFault fault;
    char32_t character = 0; // the character at fault
    int position = 0;       // its place, counted in characters from 1
    int storedBytes = 0;    // for kTooLong: how many the description would take
};

struct CheckedDescription {
    QString text; // composed (NFC), as it will be stored
    std::optional<DescriptionProblem> problem;
};

// Composes the text (a decomposed "é" becomes the one character Windows-1250 holds), then
// checks every character and the length in the field's bytes.
CheckedDescription checkedDescription(const QString& given);

// "U+001B", as the Unicode standard names a character.
QString codePointName(char32_t character);

} // namespace velinor
