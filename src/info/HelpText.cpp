#include "info/HelpText.h"

namespace velinor {

namespace {

// What the number keyed in after P1 to P5 selects.
const QString kOneApartment = QStringLiteral("\tX- lokal o numerze X");
const QString kAdministrator = QStringLiteral("\t0 - administrator");
const QString kAllApartments = QStringLiteral("\t0 - wszystkie lokale jednocześnie");

} // namespace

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

QStringList keypadReferenceOtherLanguages()
{
    return {QStringLiteral("Function"), QString()};
}

} // namespace velinor
