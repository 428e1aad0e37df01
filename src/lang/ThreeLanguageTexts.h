#pragma once

#include "lang/TextTable.h"

#include <QString>

#include <algorithm>
#include <array>

namespace velinor {

// One text of our own, beside the text table, in the three languages the program speaks in
// full; Russian, Czech and Slovak show the English one.
template <typename Id>
struct ThreeLanguageText {
    Id id;
    const char* polish;
    const char* english;
    const char* german;
};

template <typename Id, std::size_t Count>
QString textIn(const std::array<ThreeLanguageText<Id>, Count>& rows, Id id, int Nr_Jezyka)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& each) { return each.id == id; });
    Q_ASSERT_X(row != rows.end(), "textIn", "a text without its row");
    switch (Nr_Jezyka) {
    case kPolish:
        return QString::fromUtf8(row->polish);
    case kGerman:
        return QString::fromUtf8(row->german);
    default:
        return QString::fromUtf8(row->english);
    }
}

} // namespace velinor
