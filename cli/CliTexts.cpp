/*
 * Keeps velinor's own messages in one constant table and gives out the one that fits a message key
 * and a language number. Each row pairs its CliText with the Polish, English and German wording,
 * in that order. Console::text passes its language number here, and the texts come back with their
 * %1, %2 and %3 still open, for the caller to fill. A finished text can then go to Console::fail,
 * note or warn, which add the "velinor: " prefix and the line end. The table does not change at
 * run time, so the order of calls does not matter.
 */
#include "CliTexts.h"

#include "lang/ThreeLanguageTexts.h"

namespace velinor::cli {

namespace {

using CliTextRow = ThreeLanguageText<CliText>;

// The array's size and type are deduced from its rows, so each row spells out CliTextRow. A
// placeholder keeps its meaning across the three wordings, because callers pass their values in
// one fixed order: for kNumberOutOfRange, arg(256) gives "Apartment number 256 is outside 1 to
// 255." Limits, suffixes and panel names stand in the wording itself, so changing one, such as the
// 50 characters of a description, means editing all three languages. Spaces at the ends count:
// kActivePanel ends with one and kActivePanelMeaning starts with one, which keeps them apart from
// the text joined to them.
constexpr std::array kRows = {
    CliTextRow{CliText::kSeeHelp, "Zobacz velinor --help.", "See velinor --help.", "Siehe velinor --help."},
    CliTextRow{CliText::kUnknownOption, "Nieznana opcja %1.", "Unknown option %1.", "Unbekannte Option %1."},
    CliTextRow{CliText::kMissingValue, "Opcja %1 wymaga wartości.", "Option %1 needs a value.",
               "Option %1 braucht einen Wert."},
    CliTextRow{CliText::kUnwantedValue, "Opcja %1 nie przyjmuje wartości.", "Option %1 takes no value.",
               "Option %1 nimmt keinen Wert."},
    CliTextRow{CliText::kGivenTwice, "Opcja %1 podana dwa razy.", "Option %1 is given twice.",
               "Option %1 ist zweimal angegeben."},
    CliTextRow{CliText::kNoCommand, "Nie podano polecenia.", "No command given.", "Kein Befehl angegeben."},
    CliTextRow{CliText::kUnknownCommand, "Nieznane polecenie %1.", "Unknown command %1.", "Unbekannter Befehl %1."},
    CliTextRow{CliText::kMissingArgument, "Polecenie %1 wymaga: %2.", "Command %1 needs %2.",
               "Befehl %1 braucht %2."},
    CliTextRow{CliText::kUnexpectedArgument, "Zbędny argument %1.", "Unexpected argument %1.",
               "Unerwartetes Argument %1."},
    CliTextRow{CliText::kUnknownLanguage, "Nieznany język %1; dostępne: pl, en, de.",
               "Unknown language %1; use pl, en or de.", "Unbekannte Sprache %1; möglich sind pl, en, de."},
    CliTextRow{CliText::kUnknownPanel, "Nieznany panel %1; dostępne: deka, nona, hexa, duo.",
               "Unknown panel %1; use deka, nona, hexa or duo.",
               "Unbekanntes Panel %1; möglich sind deka, nona, hexa, duo."},
    CliTextRow{CliText::kNotAButtonSetting, "%1 nie ma postaci PRZYCISK=NUMER ani PRZYCISK=off.",
               "%1 is not BUTTON=NUMBER or BUTTON=off.", "%1 hat nicht die Form TASTE=NUMMER oder TASTE=off."},
    CliTextRow{CliText::kNumberOutOfRange, "Numer lokalu %1 jest poza zakresem 1 do 255.",
               "Apartment number %1 is outside 1 to 255.", "Wohnungsnummer %1 liegt außerhalb von 1 bis 255."},
    CliTextRow{CliText::kButtonNotOnPanel, "Panel %1 nie ma przycisku %2; jego przyciski to 1 do %3.",
               "The %1 panel has no button %2; its buttons are 1 to %3.",
               "Das Panel %1 hat keine Taste %2; seine Tasten sind 1 bis %3."},
    CliTextRow{CliText::kDownWithoutFrom, "Opcja --down działa tylko razem z --from.",
               "Option --down numbers only together with --from.", "Option --down wirkt nur zusammen mit --from."},
    CliTextRow{CliText::kDescriptionTooLong, "Opis ma %1 znaków, a mieści się najwyżej 50.",
               "The description has %1 characters; at most 50 fit.",
               "Die Beschreibung hat %1 Zeichen; höchstens 50 passen."},
    CliTextRow{CliText::kUnknownSuffix, "Nazwa %1 nie kończy się na .kesto, .velinor, .json ani .csv.",
               "%1 does not end in .kesto, .velinor, .json or .csv.",
               "%1 endet nicht auf .kesto, .velinor, .json oder .csv."},
    CliTextRow{CliText::kCannotRead, "Nie można odczytać %1: %2.", "Cannot read %1: %2.",
               "%1 kann nicht gelesen werden: %2."},
    CliTextRow{CliText::kCheckReadable, "Sprawdź nazwę pliku i prawo do jego odczytu.",
               "Check the file's name and that you may read it.",
               "Prüfen Sie den Dateinamen und ob Sie die Datei lesen dürfen."},
    CliTextRow{CliText::kCannotWrite, "Nie można zapisać %1: %2.", "Cannot write %1: %2.",
               "%1 kann nicht geschrieben werden: %2."},
    CliTextRow{CliText::kCheckWritable,
               "Sprawdź, czy folder istnieje i czy wolno w nim pisać; nic nie zostało zapisane.",
               "Check that the folder exists and that you may write there; nothing was written.",
               "Prüfen Sie, ob der Ordner existiert und Sie dort schreiben dürfen; nichts wurde geschrieben."},
    CliTextRow{CliText::kChooseSettingsFile,
               "Wybierz plik ustawień zapisany przez Mod Velinor albo plik JSON lub CSV z velinor.",
               "Choose a settings file saved by Mod Velinor, or a JSON or CSV file of velinor.",
               "Wählen Sie eine von Mod Velinor gespeicherte Einstellungsdatei oder eine JSON- oder CSV-Datei von velinor."},
    CliTextRow{CliText::kTooLarge, "%1 jest za duży na plik ustawień JSON lub CSV.",
               "%1 is too large for a JSON or CSV file of settings.",
               "%1 ist zu groß für eine JSON- oder CSV-Datei mit Einstellungen."},
    CliTextRow{CliText::kNoJsonObject, "%1 nie jest poprawnym obiektem JSON: %2.", "%1 is no valid JSON object: %2.",
               "%1 ist kein gültiges JSON-Objekt: %2."},
    CliTextRow{CliText::kNotCsvLine, "%1 nie ma trzech pól field,button,value (jest: %2).",
               "%1 does not hold the three fields field,button,value (found: %2).",
               "%1 enthält nicht die drei Felder field,button,value (gefunden: %2)."},
    CliTextRow{CliText::kMissingKey, "W %1 brakuje klucza %2.", "%1 lacks the key %2.", "In %1 fehlt der Schlüssel %2."},
    CliTextRow{CliText::kExtraKey, "%1 ma nieznany klucz %2.", "%1 has an unknown key %2.",
               "%1 hat einen unbekannten Schlüssel %2."},
    CliTextRow{CliText::kKeyTwice, "%1 podaje klucz %2 dwa razy.", "%1 gives the key %2 twice.",
               "%1 gibt den Schlüssel %2 zweimal an."},
    CliTextRow{CliText::kNoSuchButton, "%1 podaje przycisk %2, którego panel nie ma.",
               "%1 gives button %2, which its panel does not have.",
               "%1 gibt die Taste %2 an, die das Panel nicht hat."},
    CliTextRow{CliText::kCallNumberOutOfRange, "%1: %2 ma wartość %3, poza zakresem 1 do 255 (lub off).",
               "%1: %2 is %3, outside 1 to 255 (or off).", "%1: %2 ist %3, außerhalb von 1 bis 255 (oder off)."},
    CliTextRow{CliText::kBadValue, "%1: %2 nie może mieć wartości %3.", "%1: %2 cannot be %3.",
               "%1: %2 darf nicht %3 sein."},
    CliTextRow{CliText::kOtherSchema, "%1 ma schemat %2; velinor czyta velinor/1.",
               "%1 is of schema %2; velinor reads velinor/1.", "%1 hat das Schema %2; velinor liest velinor/1."},
    CliTextRow{CliText::kFieldTooLong, "%1: opis jest dłuższy niż 50 znaków.",
               "%1: the description is longer than 50 characters.", "%1: die Beschreibung ist länger als 50 Zeichen."},
    CliTextRow{CliText::kCorrectFile, "Popraw plik; nic nie zostało zapisane.", "Correct the file; nothing was written.",
               "Berichtigen Sie die Datei; nichts wurde geschrieben."},
    CliTextRow{CliText::kAtLine, "%1, wiersz %2", "%1, line %2", "%1, Zeile %2"},
    CliTextRow{CliText::kActivePanel, "Aktywny panel: ", "Active panel: ", "Aktives Panel: "},
    CliTextRow{CliText::kActivePanelMeaning, " (aktywny przy zapisie pliku; program otworzy plik na nim)",
               " (active when the file was saved; the window opens the file on it)",
               " (beim Speichern aktiv; das Programm öffnet die Datei darauf)"},
    CliTextRow{CliText::kNoActivePanel, "nie zapisany (w jego miejscu plik ma %1); program otworzy plik na panelu %2",
               "not recorded (the file holds %1 in its place); the window opens the file on the %2 panel",
               "nicht gespeichert (die Datei enthält dort %1); das Programm öffnet die Datei auf dem Panel %2"},
    CliTextRow{CliText::kActive, "aktywny", "active", "aktiv"},
    CliTextRow{CliText::kButton, "Przycisk", "Button", "Taste"},
    CliTextRow{CliText::kApartment, "Lokal", "Apartment", "Wohnung"},
    CliTextRow{CliText::kOff, "wył.", "off", "aus"},
    CliTextRow{CliText::kSaved, "Zapisano %1.", "Saved %1.", "%1 gespeichert."},
};

} // namespace

// Hands out the wording with its placeholders unfilled, so a caller must follow with arg() when
// the text has any. Passing several values in one arg() call, as CableAccess does with a path and
// a reason, replaces them in one pass: a path such as "a%2.txt" then keeps its "%2", where chained
// calls would put the reason into it. Advice texts need a full stop of their own, since
// Console::fail adds a missing one only to the part that says what failed.
QString cliText(CliText text, int language)
{
    // kRows is visible only in this file, so other code reaches its texts through this call. The
    // language number goes through unchanged and is not checked here. Console takes the same
    // number from its text table, which keeps velinor's messages and the table's texts in one
    // language within a line, as in the driver messages of CableAccess that join a slot text and a
    // CliText.
    return textIn(kRows, text, language);
}

} // namespace velinor::cli
