/*
 * Answers Qt's lookups of its standard button texts from a fixed Slovak table. Qt calls translate
 * with a context and the English source text; a hit returns the Slovak text, and anything else
 * returns a null string, on which Qt asks the next translator installed.
 */
#include "lang/window/ButtonTexts.h"

#include "lang/TextTable.h"

#include <cstring>

namespace velinor {

namespace {

struct ButtonText {
    const char* english;
    const char* slovak;
};

// Qt's own texts of its standard buttons, as its platform theme names them.
constexpr ButtonText kSlovakButtons[] = {
    {"OK", "OK"},
    {"Save", "Uložiť"},
    {"Save All", "Uložiť všetko"},
    {"Open", "Otvoriť"},
    {"&Yes", "&Áno"},
    {"Yes to &All", "Áno &všetkým"},
    {"&No", "&Nie"},
    {"N&o to All", "N&ie všetkým"},
    {"Abort", "Prerušiť"},
    {"Retry", "Opakovať"},
    {"Ignore", "Ignorovať"},
    {"Close", "Zavrieť"},
    {"Cancel", "Zrušiť"},
    {"Discard", "Zahodiť"},
    {"Help", "Pomocník"},
    {"Apply", "Použiť"},
    {"Reset", "Obnoviť"},
    {"Restore Defaults", "Obnoviť predvolené"},
};

} // namespace

ButtonTexts::ButtonTexts(int language, QObject* parent) : QTranslator(parent), language_(language) {}

bool ButtonTexts::cover(int language)
{
    return language == kSlovak;
}

// A QTranslator with no file loaded reports itself empty, so the override answers by language
// instead.
bool ButtonTexts::isEmpty() const
{
    return !cover(language_);
}

QString ButtonTexts::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                               int /*n*/) const
{
    if (!cover(language_) || !context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0)
        return {};
    for (const ButtonText& button : kSlovakButtons) {
        // The ampersand is part of the key: "&Yes" finds "&Áno", while "Yes" finds nothing.
        if (std::strcmp(button.english, sourceText) == 0)
            return QString::fromUtf8(button.slovak);
    }
    return {};
}

} // namespace velinor
