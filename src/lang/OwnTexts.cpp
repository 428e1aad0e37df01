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
    OwnTextRow{OwnText::kLanguageNotSaved,
               "Wybranego języka nie można zachować do następnego uruchomienia, bo program nie może zapisać "
               "poniższego pliku. Nadaj temu użytkownikowi prawo zapisu do pliku lub do jego folderu.",
               "The chosen language cannot be kept for the next start, because the program cannot write the "
               "file below. Give this user the right to write the file or its folder.",
               "Die gewählte Sprache kann nicht für den nächsten Start gespeichert werden, weil das Programm die "
               "folgende Datei nicht schreiben kann. Geben Sie diesem Benutzer Schreibrechte für die Datei oder "
               "ihren Ordner."},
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
