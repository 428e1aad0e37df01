/*
 * Builds the keypad reference as a list of text lines, a blank entry standing for an empty line.
 * The Polish text is written out in full, while the German and English ones are word tables that
 * one shared builder lays out in the same pattern. Each of the three comes to 23 lines: a blank,
 * the heading, a blank, ten function lines and two more after each of P1 to P5. A function added
 * or moved therefore has to change in the Polish list, in both tables and in the builder's loop.
 */
#include "info/HelpText.h"

#include "lang/TextTable.h"

namespace velinor {

namespace {

// What the number keyed in after P1 to P5 selects.
const QString kOneApartment = QStringLiteral("\tX- lokal o numerze X");
// Goes with P1 alone; after P2 to P5 the same 0 means all apartments.
const QString kAdministrator = QStringLiteral("\t0 - administrator");
const QString kAllApartments = QStringLiteral("\t0 - wszystkie lokale jednocześnie");

} // namespace

// The shared selector lines are namespace-scope QStrings set up at program start, so this must not
// be called while another file's static objects are being built.
QStringList keypadReferencePolish()
{
    return {
        QString(),
        QStringLiteral("  PROGRAMOWANIE PANELU DOMIRA-P Z KLAWIATURY"),
        QString(),
        QStringLiteral("P0 OTWARCIE SERWISOWE ELEKTROZACZEPU"),
        QStringLiteral("P1 ZMIANA KODU OTWIERANIA (INDYWIDUALNEGO, ADMINISTRATORA)"),
        kOneApartment,
        kAdministrator,
        QStringLiteral("P2 USTAWIANIE CICHEGO LUB GŁOŚNEGO DZWONIENIA"),
        kOneApartment,
        kAllApartments,
        QStringLiteral("P3 USTAWIENIE LICZBY DZWONKÓW DZWONIENIA, ZEZWOLENIE NA DZWONIENIE DO LOKALU"),
        kOneApartment,
        kAllApartments,
        QStringLiteral("P4 WŁĄCZANIE - WYŁĄCZANIE PODZWANIANIA DO LOKALU PO OTWIERANIU DRZWI"),
        kOneApartment,
        kAllApartments,
        QStringLiteral("P5 USTAWIANIE JEDNEGO Z CZTERECH SYGNAŁÓW DZWONIENIA"),
        kOneApartment,
        kAllApartments,
        QStringLiteral("P6 SERWISOWE OTWIERANIE I WYWOŁANIE UNIFONU Z LOKALU"),
        QStringLiteral("P7 ZMIANA HASŁA INSTALATORA"),
        QStringLiteral("P8 USTAWIANIE ADRESU DZWONIENIA PRZYCISKU"),
        QStringLiteral("P9 WPISANIE NOWEJ TABELI KODÓW OTWIERANIA"),
    };
}

namespace {

// The reference in another language, in the Polish one's order: its heading, then the ten
// functions, P1 to P5 each followed by what the number keyed in selects.
struct KeypadWords {
    const char* heading;
    // The index is the digit after P, and the builder picks the selector lines by it, so the order
    // matters. An entry left out would be a null pointer and show as a blank line.
    const char* functions[10];
    const char* oneApartment;
    // Follows P1 only; allApartments takes its place after P2 to P5.
    const char* administrator;
    const char* allApartments;
};

// Function 1 gives its own line, then oneApartment and administrator; function 2 gives its line,
// then oneApartment and allApartments; functions 0 and 6 to 9 give one line each.
QStringList keypadReferenceIn(const KeypadWords& words)
{
    // The tables hold UTF-8 bytes: read as Latin-1, the German "Ü" would turn into two wrong
    // characters.
    const auto line = [](const char* text) { return QString::fromUtf8(text); };
    QStringList lines{QString(), line(words.heading), QString()};
    for (int function = 0; function < 10; ++function) {
        lines.append(line(words.functions[function]));
        if (function >= 1 && function <= 5) {
            lines.append(line(words.oneApartment));
            lines.append(line(function == 1 ? words.administrator : words.allApartments));
        }
    }
    return lines;
}

// Filled by position: the last three texts have the same type, so swapping two of them still
// compiles and puts the wrong line under a function.
constexpr KeypadWords kEnglishKeypad{
    "  PROGRAMMING THE DOMIRA-P PANEL FROM ITS KEYPAD",
    {
        "P0 SERVICE OPENING OF THE DOOR STRIKE",
        "P1 CHANGING THE OPENING CODE (A TENANT'S OWN, THE ADMINISTRATOR'S)",
        "P2 SETTING QUIET OR LOUD RINGING",
        "P3 SETTING THE NUMBER OF RINGS, ALLOWING CALLS TO THE APARTMENT",
        "P4 RING-BACK TO THE APARTMENT AFTER THE DOOR HAS BEEN OPENED, ON - OFF",
        "P5 SETTING ONE OF FOUR RINGING SIGNALS",
        "P6 SERVICE OPENING AND CALLING THE HANDSET OF AN APARTMENT",
        "P7 CHANGING THE INSTALLER PASSWORD",
        "P8 SETTING THE CALL ADDRESS OF A BUTTON",
        "P9 ENTERING A NEW TABLE OF OPENING CODES",
    },
    "\tX- apartment number X",
    "\t0 - administrator",
    "\t0 - all apartments at once",
};

constexpr KeypadWords kGermanKeypad{
    "  PROGRAMMIERUNG DES PANELS DOMIRA-P ÜBER SEINE TASTATUR",
    {
        "P0 SERVICE-ÖFFNUNG DES TÜRÖFFNERS",
        "P1 ÄNDERN DES ÖFFNUNGSCODES (EIGENER CODE DER WOHNUNG, CODE DES VERWALTERS)",
        "P2 EINSTELLEN VON LEISEM ODER LAUTEM KLINGELN",
        "P3 EINSTELLEN DER ANZAHL DER KLINGELTÖNE, FREIGABE DES KLINGELNS ZUR WOHNUNG",
        "P4 RÜCKRUF ZUR WOHNUNG NACH DEM ÖFFNEN DER TÜR EIN - AUS",
        "P5 EINSTELLEN EINES VON VIER KLINGELSIGNALEN",
        "P6 SERVICE-ÖFFNUNG UND RUF DES HÖRERS EINER WOHNUNG",
        "P7 ÄNDERN DES INSTALLATEUR-PASSWORTS",
        "P8 EINSTELLEN DER RUFADRESSE EINER TASTE",
        "P9 EINGABE EINER NEUEN TABELLE DER ÖFFNUNGSCODES",
    },
    "\tX- Wohnung Nummer X",
    "\t0 - Verwalter",
    "\t0 - alle Wohnungen zugleich",
};

} // namespace

QStringList keypadReference(int language)
{
    // Any number other than the Polish and German ones, an unknown one included, ends in the
    // English text, so the list is never empty.
    switch (language) {
    case kPolish:
        return keypadReferencePolish();
    case kGerman:
        return keypadReferenceIn(kGermanKeypad);
    default:
        return keypadReferenceIn(kEnglishKeypad);
    }
}

} // namespace velinor
