/*
 * Turns a language number into a two-letter code through one switch, which keeps no state.
 */
#include "lang/LanguageCodes.h"

#include "lang/TextTable.h"

namespace velinor {

QString languageCode(int Nr_Jezyka)
{
    switch (Nr_Jezyka) {
    case kPolish:
        return QStringLiteral("pl");
    case kGerman:
        return QStringLiteral("de");
    case kRussian:
        return QStringLiteral("ru");
    case kCzech:
        return QStringLiteral("cs");
    case kSlovak:
        return QStringLiteral("sk");
    // kEnglish has no case of its own, so 1 lands here together with any number outside the table,
    // such as 9.
    default:
        return QStringLiteral("en");
    }
}

} // namespace velinor
