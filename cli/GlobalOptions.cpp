/*
 * Holds the option rules that commands share and settles the language of the messages. A --lang
 * code goes through languageFromCode, which may find nothing, while a locale goes through
 * languageFromLocale, which falls back to English. messagesLocale supplies that locale from the
 * environment.
 */
#include "GlobalOptions.h"

#include "lang/TextTable.h"

namespace velinor::cli {

std::vector<OptionRule> globalOptionRules()
{
    // The true after a name marks an option that takes a value, as --lang does with pl; the others
    // stand alone.
    return {
        {QStringLiteral("--json")},
        {QStringLiteral("--lang"), true},
        {QStringLiteral("--help")},
        {QStringLiteral("-h")},
        {QStringLiteral("--version")},
    };
}

std::vector<OptionRule> withCableOptions(std::vector<OptionRule> rules)
{
    rules.push_back({QStringLiteral("--driver"), true});
    rules.push_back({QStringLiteral("--trace"), true}); // FILE: every driver call, its time, bytes and status
    return rules;
}

// The comparison is exact and case-sensitive: "pl" is found, "PL" and "pl_PL" are not.
std::optional<int> languageFromCode(const QString& code)
{
    if (code == QLatin1String("pl"))
        return kPolish;
    if (code == QLatin1String("en"))
        return kEnglish;
    if (code == QLatin1String("de"))
        return kGerman;
    if (code == QLatin1String("ru"))
        return kRussian;
    if (code == QLatin1String("cs"))
        return kCzech;
    if (code == QLatin1String("sk"))
        return kSlovak;
    return std::nullopt;
}

int languageFromLocale(const QString& locale)
{
    // Only the first two characters count: pl_PL.UTF-8 is looked up as "pl", while the locale "C"
    // matches no code and gives English.
    return languageFromCode(locale.left(2)).value_or(kEnglish);
}

QString messagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        // A variable set to an empty text counts as unset, so an empty LC_ALL still lets LANG
        // decide.
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace velinor::cli
