#include "GlobalOptions.h"

#include "lang/TextTable.h"

namespace velinor::cli {

std::vector<OptionRule> globalOptionRules()
{
    return {
        {QStringLiteral("--json")},
        {QStringLiteral("--driver"), true},
        {QStringLiteral("--lang"), true},
        {QStringLiteral("--trace"), true}, // FILE: every driver call, its time, bytes and status
        {QStringLiteral("--help")},
        {QStringLiteral("-h")},
        {QStringLiteral("--version")},
    };
}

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
    return languageFromCode(locale.left(2)).value_or(kEnglish);
}

} // namespace velinor::cli
