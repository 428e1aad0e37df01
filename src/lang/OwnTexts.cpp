#include "lang/OwnTexts.h"

#include "lang/ThreeLanguageTexts.h"

namespace velinor {

namespace {

using OwnTextRow = ThreeLanguageText<OwnText>;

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
    return textIn(kRows, text, Nr_Jezyka);
}

} // namespace velinor
