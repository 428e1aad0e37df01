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
    OwnTextRow{OwnText::kWriteOtherPanel,
               "Podłączony moduł to %1, a wybrany jest panel %2.\r\nZapisać do modułu ustawienia z panelu %3?",
               "The connected module is %1, but the chosen panel is %2.\r\nWrite the settings of the %3 panel to the module?",
               "Das angeschlossene Modul ist %1, ausgewählt ist aber das Panel %2.\r\n"
               "Die Einstellungen des Panels %3 in das Modul schreiben?"},
    OwnTextRow{OwnText::kIdentifyingModule, "Rozpoznawanie modułu…", "Identifying the module…", "Modul wird erkannt…"},
    OwnTextRow{OwnText::kReadingAttempt, "Odczyt, próba %1 z %2…", "Reading, attempt %1 of %2…",
               "Lesen, Versuch %1 von %2…"},
    OwnTextRow{OwnText::kWritingAttempt, "Zapis, próba %1 z %2…", "Writing, attempt %1 of %2…",
               "Schreiben, Versuch %1 von %2…"},
    OwnTextRow{OwnText::kReadingBackAttempt, "Odczyt kontrolny, próba %1 z %2…", "Reading back, attempt %1 of %2…",
               "Zurücklesen, Versuch %1 von %2…"},
    OwnTextRow{OwnText::kModuleHoldsNewSettings, "Odczyt kontrolny: moduł ma zapisane nowe ustawienia.",
               "Read back: the module holds the new settings.",
               "Zurückgelesen: Das Modul enthält die neuen Einstellungen."},
    OwnTextRow{OwnText::kModuleHoldsOldSettings, "Odczyt kontrolny: moduł ma nadal swoje poprzednie ustawienia.",
               "Read back: the module still holds its old settings.",
               "Zurückgelesen: Das Modul enthält noch seine alten Einstellungen."},
    OwnTextRow{OwnText::kModuleHoldsOtherSettings, "Odczyt kontrolny: moduł ma inne ustawienia niż nowe.",
               "Read back: the module holds other settings than the new ones.",
               "Zurückgelesen: Das Modul enthält andere Einstellungen als die neuen."},
    OwnTextRow{OwnText::kButton, "Przycisk", "Button", "Taste"},
    OwnTextRow{OwnText::kApartment, "Lokal", "Apartment", "Wohnung"},
    OwnTextRow{OwnText::kOff, "wył.", "off", "aus"},
    OwnTextRow{OwnText::kPrintSheet, "Drukuj kartę instalacji…", "Print sheet…", "Anlagenblatt drucken…"},
    OwnTextRow{OwnText::kSheetPdf, "Zapisz kartę instalacji jako PDF…", "Save sheet as PDF…",
               "Anlagenblatt als PDF speichern…"},
    OwnTextRow{OwnText::kSheetPdfFilter, "Dokumenty PDF (*.pdf)", "PDF documents (*.pdf)", "PDF-Dokumente (*.pdf)"},
    OwnTextRow{OwnText::kInstallationSheet, "Karta instalacji", "Installation sheet", "Anlagenblatt"},
    OwnTextRow{OwnText::kDescription, "Opis", "Description", "Beschreibung"},
    OwnTextRow{OwnText::kModule, "Moduł", "Module", "Modul"},
    OwnTextRow{OwnText::kFile, "Plik", "File", "Datei"},
    OwnTextRow{OwnText::kNotSaved, "nie zapisano", "not saved", "nicht gespeichert"},
    OwnTextRow{OwnText::kDate, "Data", "Date", "Datum"},
    OwnTextRow{OwnText::kTerminal, "Zacisk", "Terminal", "Klemme"},
    OwnTextRow{OwnText::kSheetNotPrinted, "Nie udało się wydrukować karty instalacji na drukarce %1.",
               "The installation sheet could not be printed on the printer %1.",
               "Das Anlagenblatt konnte auf dem Drucker %1 nicht gedruckt werden."},
    OwnTextRow{OwnText::kNotes, "Uwagi", "Notes", "Bemerkungen"},
};

} // namespace

QString ownText(OwnText text, int Nr_Jezyka)
{
    return textIn(kRows, text, Nr_Jezyka);
}

} // namespace velinor
