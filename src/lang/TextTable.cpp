#include "lang/TextTable.h"

namespace velinor {

namespace {

// Russian and Czech were never translated: they show "?" and the slot number.
QString placeholder(int slot)
{
    return QLatin1Char('?') + QString::number(slot);
}

} // namespace

void TextTable::Wczytaj_WJ_do_tablicy()
{
    for (const FilledSlot& row : filledSlots()) {
        Tablica_WJ[kPolish].FM[row.slot] = QString::fromUtf8(row.polish);
        Tablica_WJ[kEnglish].FM[row.slot] = QString::fromUtf8(row.english);
        Tablica_WJ[kGerman].FM[row.slot] = QString::fromUtf8(row.german);
        Tablica_WJ[kRussian].FM[row.slot] = placeholder(row.slot);
        Tablica_WJ[kCzech].FM[row.slot] = placeholder(row.slot);
        Tablica_WJ[kSlovak].FM[row.slot] = QString::fromUtf8(row.slovak);
    }
}

} // namespace velinor
