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
    OwnTextRow{OwnText::kWriteOtherPanel,
               "Podłączony moduł to %1, a wybrany jest panel %2.\r\nZapisać do modułu ustawienia z panelu %3?",
               "The connected module is %1, but the chosen panel is %2.\r\nWrite the settings of the %3 panel to the module?",
               "Das angeschlossene Modul ist %1, ausgewählt ist aber das Panel %2.\r\n"
               "Die Einstellungen des Panels %3 in das Modul schreiben?"},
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
