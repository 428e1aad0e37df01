/*
 * Spreads the constant rows, which hold one slot in six languages, into one array per language, so
 * that text() needs only two index steps.
 */
#include "lang/TextTable.h"

namespace velinor {

void TextTable::Wczytaj_WJ_do_tablicy()
{
    // row.slot indexes FM unchecked, so it must lie in 0 to 180. A null text becomes an empty
    // QString, which counts as no text.
    for (const FilledSlot& row : filledSlots()) {
        Tablica_WJ[kPolish].FM[row.slot] = QString::fromUtf8(row.polish);
        Tablica_WJ[kEnglish].FM[row.slot] = QString::fromUtf8(row.english);
        Tablica_WJ[kGerman].FM[row.slot] = QString::fromUtf8(row.german);
        Tablica_WJ[kRussian].FM[row.slot] = QString::fromUtf8(row.russian);
        Tablica_WJ[kCzech].FM[row.slot] = QString::fromUtf8(row.czech);
        Tablica_WJ[kSlovak].FM[row.slot] = QString::fromUtf8(row.slovak);
    }
}

} // namespace velinor
