/*
 * Holds the program's own messages as constant rows of Polish, English and German, and hands them
 * out by id and language number. ownText passes the row array to textIn, which searches it by id,
 * so the order of the rows is free and need not follow the enum. Markers such as %1 stay in the
 * returned text for the caller to fill, and an & in a button text marks its shortcut key. Nothing
 * here changes after start, so a call depends on its two arguments alone and a new language number
 * takes effect at the next call.
 */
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
    OwnTextRow{OwnText::kRecentFiles, "Ostatnie pliki", "Recent files", "Zuletzt verwendete Dateien"},
    OwnTextRow{OwnText::kRecentFileGone,
               "Pliku %1 już nie ma. Usunięto go z listy ostatnich plików.",
               "The file %1 is no longer there. It has been taken off the recent files.",
               "Die Datei %1 ist nicht mehr vorhanden. Sie wurde aus der Liste der zuletzt verwendeten Dateien "
               "entfernt."},
    OwnTextRow{OwnText::kCableHeld,
               "Kabel jest podłączony, ale używa go inny program. Zamknij ten program (np. terminal portu "
               "szeregowego lub drugą kopię Mod Velinor) i spróbuj ponownie.",
               "The cable is plugged in, but another program holds it. Close that program (a serial terminal, "
               "another copy of Mod Velinor) and try again.",
               "Das Kabel ist angeschlossen, wird aber von einem anderen Programm belegt. Schließen Sie dieses "
               "Programm (ein Terminal für die serielle Schnittstelle, eine zweite Kopie von Mod Velinor) und "
               "versuchen Sie es erneut."},
    OwnTextRow{OwnText::kSaveToFileTip, "Zapisuje ustawienia do pliku na dysku",
               "Saves the settings to a file on the disk", "Speichert die Einstellungen in einer Datei"},
    OwnTextRow{OwnText::kWriteToModuleTip, "Zapisuje ustawienia do modułu podłączonego kablem",
               "Writes the settings to the module on the cable",
               "Schreibt die Einstellungen in das am Kabel angeschlossene Modul"},
    OwnTextRow{OwnText::kSortUpwardsTip,
               "Numeruje przyciski aktywnego modułu od numeru początkowego, od dolnego przycisku w górę",
               "Numbers the active module's buttons from the start number, from the bottom button up",
               "Nummeriert die Tasten des aktiven Moduls ab der Startnummer, von der unteren Taste aufwärts"},
    OwnTextRow{OwnText::kSortDownwardsTip,
               "Numeruje przyciski aktywnego modułu od numeru początkowego, od górnego przycisku w dół",
               "Numbers the active module's buttons from the start number, from the top button down",
               "Nummeriert die Tasten des aktiven Moduls ab der Startnummer, von der oberen Taste abwärts"},
    OwnTextRow{OwnText::kDescriptionTip, "Krótki opis zapisywany w pliku ustawień: najwyżej %1 znaków",
               "A short description kept in the settings file: at most %1 characters",
               "Eine kurze Beschreibung, die in der Einstellungsdatei gespeichert wird: höchstens %1 Zeichen"},
    OwnTextRow{OwnText::kLampTip,
               "Zielona: kabel podłączony i wolny.\nCzerwona: nie widać kabla albo używa go inny program.\n"
               "Szara: jeszcze nie sprawdzono albo nie ma sterownika kabla (tylko pliki).",
               "Green: the cable is plugged in and free.\nRed: no cable is seen, or another program holds it.\n"
               "Grey: not looked yet, or no cable driver (files only).",
               "Grün: das Kabel ist angeschlossen und frei.\nRot: kein Kabel zu sehen, oder ein anderes Programm "
               "belegt es.\nGrau: noch nicht geprüft, oder kein Kabeltreiber (nur Dateien)."},
    OwnTextRow{OwnText::kVersion, "Wersja %1", "Version %1", "Version %1"},
    OwnTextRow{OwnText::kUsbWindowCaption, "Kabel Kesto-USB", "The Kesto-USB cable", "Das Kesto-USB-Kabel"},
    OwnTextRow{OwnText::kSaveChangesToFile, "Zapisać zmiany w pliku %1?", "Save the changes to %1?",
               "Die Änderungen an %1 speichern?"},
    OwnTextRow{OwnText::kSaveChangesToNewSettings, "Zapisać zmiany w nowych ustawieniach?",
               "Save the changes to the new settings?", "Die Änderungen an den neuen Einstellungen speichern?"},
    OwnTextRow{OwnText::kSaveButton, "&Zapisz", "&Save", "&Speichern"},
    OwnTextRow{OwnText::kDiscardButton, "&Nie zapisuj", "&Don't save", "&Nicht speichern"},
    OwnTextRow{OwnText::kCancelButton, "&Anuluj", "&Cancel", "&Abbrechen"},
    OwnTextRow{OwnText::kClosesAfterCommand, "Okno zamknie się po zakończeniu polecenia.",
               "The window closes when the command ends.", "Das Fenster schließt sich, wenn der Befehl endet."},
    OwnTextRow{OwnText::kNotSettingsFile,
               "Plik %1 nie jest plikiem ustawień modułów i nie został otwarty.",
               "The file %1 is not a settings file of the modules and has not been opened.",
               "Die Datei %1 ist keine Einstellungsdatei der Module und wurde nicht geöffnet."},
    OwnTextRow{OwnText::kShortSettingsFile,
               "Plik %1 ma tylko %2 bajtów; cały plik ustawień ma %3. Przyciski, których w nim brak, będą "
               "wyłączone („wył.”).\r\nOtworzyć go mimo to?",
               "The file %1 has only %2 bytes; a whole settings file has %3. The buttons it lacks will be "
               "\"off\".\r\nOpen it anyway?",
               "Die Datei %1 hat nur %2 Bytes; eine vollständige Einstellungsdatei hat %3. Die fehlenden Tasten "
               "werden „aus“ sein.\r\nTrotzdem öffnen?"},
    OwnTextRow{OwnText::kManual, "Instrukcja programu", "Manual", "Handbuch"},
    OwnTextRow{OwnText::kPrint, "&Drukuj…", "&Print…", "&Drucken…"},
    OwnTextRow{OwnText::kFind, "Szukaj:", "Find:", "Suchen:"},
    OwnTextRow{OwnText::kFindNext, "&Następne", "Find &next", "&Weitersuchen"},
    OwnTextRow{OwnText::kClose, "Za&mknij", "&Close", "S&chließen"},
};

} // namespace

// A row must exist for the id before it is asked for: textIn checks this with Q_ASSERT_X alone,
// which release builds normally drop, and then reads through the iterator it found. Some rows
// depend on each other. kShortSettingsFile quotes the word of kOff in each language (wył., off,
// aus), so the two change together. The keys marked with & differ within one window: the manual's
// buttons use D, N, M in Polish, P, N, C in English and D, W, C in German. A translation must keep
// the same % markers as the other languages, since the caller fills them without knowing which one
// it got.
QString ownText(OwnText text, int Nr_Jezyka)
{
    // The search runs from the first row and stops at the first match, so a second row with the
    // same id would never be shown. The language is chosen after that: kOff gives "wył." for
    // kPolish, "aus" for kGerman and "off" for any other number, be it kEnglish, kCzech or 9. The
    // bytes are decoded as UTF-8 into a new QString on each call, so the caller may fill it
    // freely. For example, kReadingAttempt in English with 2 and 5 put in reads "Reading, attempt
    // 2 of 5…". With chained arg() calls, a later call also sees markers inside text put in
    // earlier, such as a path containing %2.
    return textIn(kRows, text, Nr_Jezyka);
}

} // namespace velinor
