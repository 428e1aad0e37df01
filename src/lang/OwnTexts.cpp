#include "lang/OwnTexts.h"

#include "lang/TextTable.h"

#include <array>

namespace velinor {

namespace {

struct OwnTextRow {
    OwnText text;
    const char* polish;
    const char* english;
    const char* german;
};

// Blanks at the ends belong to the texts, as in the text table.
constexpr std::array kRows = {
    OwnTextRow{OwnText::kSettingsFileFor, "Plik ustawień dla: ", "Settings file for: ", "Einstellungsdatei für: "},
};

} // namespace

QString ownText(OwnText text, int Nr_Jezyka)
{
    for (const OwnTextRow& row : kRows) {
        if (row.text != text)
            continue;
        switch (Nr_Jezyka) {
        case kPolish:
            return QString::fromUtf8(row.polish);
        case kGerman:
            return QString::fromUtf8(row.german);
        default:
            return QString::fromUtf8(row.english);
        }
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace velinor
