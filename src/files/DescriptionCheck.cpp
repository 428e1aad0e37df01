/*
 * Normalizes a description first and then checks the result, so positions and length refer to the
 * composed text. The first faulty character ends the check; the length is looked at only when all
 * characters have passed, which lets the character count stand for bytes.
 */
#include "files/DescriptionCheck.h"

#include "lang/AnsiCodePage.h"
#include "files/SettingsFileCodec.h"

#include <QList>

namespace velinor {

namespace {

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

} // namespace

CheckedDescription checkedDescription(const QString& given)
{
    CheckedDescription checked{given.normalized(QString::NormalizationForm_C), std::nullopt};
    const QList<uint> characters = checked.text.toUcs4();
    for (qsizetype index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        // For "ab" followed by a newline, index 2 gives position 3.
        const int position = int(index) + 1;
        if (isControl(character)) {
            checked.problem = DescriptionProblem{DescriptionFault::kControlCharacter, character, position};
            return checked;
        }
        if (!windows1250Byte(character)) {
            checked.problem = DescriptionProblem{DescriptionFault::kNotInCodePage, character, position};
            return checked;
        }
    }
    // Each character Windows-1250 holds takes one byte.
    if (characters.size() > kDescriptionLimit)
        checked.problem = DescriptionProblem{DescriptionFault::kTooLong, 0, 0, int(characters.size())};
    return checked;
}

QString codePointName(char32_t character)
{
    // Four digits are a minimum: 0x1B gives U+001B, while 0x1F600 keeps its five digits.
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace velinor
