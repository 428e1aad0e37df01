#include "lang/OwnTexts.h"

#include "lang/TranslatedTexts.h"

namespace velinor {

namespace {

using OwnTextRow = TranslatedText<OwnText>;

// Blanks at the ends belong to the texts, as in the text table.
constexpr std::array kRows = {
    OwnTextRow{OwnText::kSettingsFileFor, "Plik ustawień dla: ", "Settings file for: ", "Einstellungsdatei für: ",
               "Файл настроек для: ",
               "Soubor nastavení pro: ",
               "Súbor nastavení pre: "},
    OwnTextRow{OwnText::kLanguageNotSaved,
               "Wybranego języka nie można zachować do następnego uruchomienia, bo program nie może zapisać "
               "poniższego pliku. Nadaj temu użytkownikowi prawo zapisu do pliku lub do jego folderu.",
               "The chosen language cannot be kept for the next start, because the program cannot write the "
               "file below. Give this user the right to write the file or its folder.",
               "Die gewählte Sprache kann nicht für den nächsten Start gespeichert werden, weil das Programm die "
               "folgende Datei nicht schreiben kann. Geben Sie diesem Benutzer Schreibrechte für die Datei oder "
               "ihren Ordner.",
               "Выбранный язык не удастся сохранить до следующего запуска: программа не может записать указанный ниже файл. Дайте этому пользователю право записи в файл или в его папку.",
               "Zvolený jazyk nelze zachovat pro příští spuštění, protože program nemůže zapsat níže uvedený soubor. Dejte tomuto uživateli právo zápisu do souboru nebo do jeho složky.",
               "Zvolený jazyk nie je možné zachovať pre ďalšie spustenie, pretože program nemôže zapísať nižšie uvedený súbor. Dajte tomuto používateľovi právo zápisu do súboru alebo do jeho priečinka."},
    OwnTextRow{OwnText::kWriteOtherPanel,
               "Podłączony moduł to %1, a wybrany jest panel %2.\r\nZapisać do modułu ustawienia z panelu %3?",
               "The connected module is %1, but the chosen panel is %2.\r\nWrite the settings of the %3 panel to the module?",
               "Das angeschlossene Modul ist %1, ausgewählt ist aber das Panel %2.\r\n"
               "Die Einstellungen des Panels %3 in das Modul schreiben?",
               "Подключен модуль %1, а выбрана панель %2.\r\nЗаписать в модуль настройки панели %3?",
               "Připojený modul je %1, ale zvolený je panel %2.\r\nZapsat do modulu nastavení panelu %3?",
               "Pripojený modul je %1, ale zvolený je panel %2.\r\nZapísať do modulu nastavenia panelu %3?"},
    OwnTextRow{OwnText::kIdentifyingModule, "Rozpoznawanie modułu…", "Identifying the module…", "Modul wird erkannt…",
               "Определение модуля…",
               "Rozpoznávání modulu…",
               "Rozpoznávanie modulu…"},
    OwnTextRow{OwnText::kReadingAttempt, "Odczyt, próba %1 z %2…", "Reading, attempt %1 of %2…",
               "Lesen, Versuch %1 von %2…",
               "Чтение, попытка %1 из %2…",
               "Čtení, pokus %1 z %2…",
               "Čítanie, pokus %1 z %2…"},
    OwnTextRow{OwnText::kWritingAttempt, "Zapis, próba %1 z %2…", "Writing, attempt %1 of %2…",
               "Schreiben, Versuch %1 von %2…",
               "Запись, попытка %1 из %2…",
               "Zápis, pokus %1 z %2…",
               "Zápis, pokus %1 z %2…"},
    OwnTextRow{OwnText::kReadingBackAttempt, "Odczyt kontrolny, próba %1 z %2…", "Reading back, attempt %1 of %2…",
               "Zurücklesen, Versuch %1 von %2…",
               "Контрольное чтение, попытка %1 из %2…",
               "Kontrolní čtení, pokus %1 z %2…",
               "Kontrolné čítanie, pokus %1 z %2…"},
    OwnTextRow{OwnText::kModuleHoldsNewSettings, "Odczyt kontrolny: moduł ma zapisane nowe ustawienia.",
               "Read back: the module holds the new settings.",
               "Zurückgelesen: Das Modul enthält die neuen Einstellungen.",
               "Контрольное чтение: в модуле записаны новые настройки.",
               "Kontrolní čtení: modul má zapsané nové nastavení.",
               "Kontrolné čítanie: modul má zapísané nové nastavenia."},
    OwnTextRow{OwnText::kModuleHoldsOldSettings, "Odczyt kontrolny: moduł ma nadal swoje poprzednie ustawienia.",
               "Read back: the module still holds its old settings.",
               "Zurückgelesen: Das Modul enthält noch seine alten Einstellungen.",
               "Контрольное чтение: в модуле остались прежние настройки.",
               "Kontrolní čtení: modul má stále své předchozí nastavení.",
               "Kontrolné čítanie: modul má stále svoje predchádzajúce nastavenia."},
    OwnTextRow{OwnText::kModuleHoldsOtherSettings, "Odczyt kontrolny: moduł ma inne ustawienia niż nowe.",
               "Read back: the module holds other settings than the new ones.",
               "Zurückgelesen: Das Modul enthält andere Einstellungen als die neuen.",
               "Контрольное чтение: в модуле другие настройки, не новые.",
               "Kontrolní čtení: modul má jiné nastavení než nové.",
               "Kontrolné čítanie: modul má iné nastavenia ako nové."},
    OwnTextRow{OwnText::kButton, "Przycisk", "Button", "Taste",
               "Кнопка",
               "Tlačítko",
               "Tlačidlo"},
    OwnTextRow{OwnText::kApartment, "Lokal", "Apartment", "Wohnung",
               "Квартира",
               "Byt",
               "Byt"},
    OwnTextRow{OwnText::kOff, "wył.", "off", "aus",
               "выкл.",
               "vyp.",
               "vyp."},
    OwnTextRow{OwnText::kPrintSheet, "Drukuj kartę instalacji…", "Print sheet…", "Anlagenblatt drucken…",
               "Печать монтажного листа…",
               "Tisk instalačního listu…",
               "Tlač inštalačného listu…"},
    OwnTextRow{OwnText::kSheetPdf, "Zapisz kartę instalacji jako PDF…", "Save sheet as PDF…",
               "Anlagenblatt als PDF speichern…",
               "Сохранить монтажный лист в PDF…",
               "Uložit instalační list jako PDF…",
               "Uložiť inštalačný list ako PDF…"},
    OwnTextRow{OwnText::kSheetPdfFilter, "Dokumenty PDF (*.pdf)", "PDF documents (*.pdf)", "PDF-Dokumente (*.pdf)",
               "Документы PDF (*.pdf)",
               "Dokumenty PDF (*.pdf)",
               "Dokumenty PDF (*.pdf)"},
    OwnTextRow{OwnText::kInstallationSheet, "Karta instalacji", "Installation sheet", "Anlagenblatt",
               "Монтажный лист",
               "Instalační list",
               "Inštalačný list"},
    OwnTextRow{OwnText::kDescription, "Opis", "Description", "Beschreibung",
               "Описание",
               "Popis",
               "Popis"},
    OwnTextRow{OwnText::kModule, "Moduł", "Module", "Modul",
               "Модуль",
               "Modul",
               "Modul"},
    OwnTextRow{OwnText::kFile, "Plik", "File", "Datei",
               "Файл",
               "Soubor",
               "Súbor"},
    OwnTextRow{OwnText::kNotSaved, "nie zapisano", "not saved", "nicht gespeichert",
               "не сохранен",
               "neuloženo",
               "neuložené"},
    OwnTextRow{OwnText::kDate, "Data", "Date", "Datum",
               "Дата",
               "Datum",
               "Dátum"},
    OwnTextRow{OwnText::kTerminal, "Zacisk", "Terminal", "Klemme",
               "Клемма",
               "Svorka",
               "Svorka"},
    OwnTextRow{OwnText::kSheetNotPrinted, "Nie udało się wydrukować karty instalacji na drukarce %1.",
               "The installation sheet could not be printed on the printer %1.",
               "Das Anlagenblatt konnte auf dem Drucker %1 nicht gedruckt werden.",
               "Не удалось напечатать монтажный лист на принтере %1.",
               "Instalační list se nepodařilo vytisknout na tiskárně %1.",
               "Inštalačný list sa nepodarilo vytlačiť na tlačiarni %1."},
    OwnTextRow{OwnText::kNotes, "Uwagi", "Notes", "Bemerkungen",
               "Примечания",
               "Poznámky",
               "Poznámky"},
    OwnTextRow{OwnText::kRecentFiles, "Ostatnie pliki", "Recent files", "Zuletzt verwendete Dateien",
               "Последние файлы",
               "Naposledy otevřené soubory",
               "Naposledy otvorené súbory"},
    OwnTextRow{OwnText::kRecentFileGone,
               "Pliku %1 już nie ma. Usunięto go z listy ostatnich plików.",
               "The file %1 is no longer there. It has been taken off the recent files.",
               "Die Datei %1 ist nicht mehr vorhanden. Sie wurde aus der Liste der zuletzt verwendeten Dateien "
               "entfernt.",
               "Файл %1 больше не существует. Он удален из списка последних файлов.",
               "Soubor %1 už neexistuje. Byl odebrán ze seznamu naposledy otevřených souborů.",
               "Súbor %1 už neexistuje. Bol odstránený zo zoznamu naposledy otvorených súborov."},
    OwnTextRow{OwnText::kCableHeld,
               "Kabel jest podłączony, ale używa go inny program. Zamknij ten program (np. terminal portu "
               "szeregowego lub drugą kopię Mod Velinor) i spróbuj ponownie.",
               "The cable is plugged in, but another program holds it. Close that program (a serial terminal, "
               "another copy of Mod Velinor) and try again.",
               "Das Kabel ist angeschlossen, wird aber von einem anderen Programm belegt. Schließen Sie dieses "
               "Programm (ein Terminal für die serielle Schnittstelle, eine zweite Kopie von Mod Velinor) und "
               "versuchen Sie es erneut.",
               "Кабель подключен, но его занимает другая программа. Закройте ту программу (например, терминал последовательного порта или вторую копию Mod Velinor) и повторите попытку.",
               "Kabel je připojen, ale používá ho jiný program. Zavřete tento program (např. terminál sériového portu nebo druhou kopii Mod Velinor) a zkuste to znovu.",
               "Kábel je pripojený, ale používa ho iný program. Zatvorte tento program (napr. terminál sériového portu alebo druhú kópiu Mod Velinor) a skúste to znova."},
    OwnTextRow{OwnText::kSaveToFileTip, "Zapisuje ustawienia do pliku na dysku",
               "Saves the settings to a file on the disk", "Speichert die Einstellungen in einer Datei",
               "Сохраняет настройки в файл на диске",
               "Uloží nastavení do souboru na disku",
               "Uloží nastavenia do súboru na disku"},
    OwnTextRow{OwnText::kWriteToModuleTip, "Zapisuje ustawienia do modułu podłączonego kablem",
               "Writes the settings to the module on the cable",
               "Schreibt die Einstellungen in das am Kabel angeschlossene Modul",
               "Записывает настройки в модуль, подключенный кабелем",
               "Zapíše nastavení do modulu připojeného kabelem",
               "Zapíše nastavenia do modulu pripojeného káblom"},
    OwnTextRow{OwnText::kSortUpwardsTip,
               "Numeruje przyciski aktywnego modułu od numeru początkowego, od dolnego przycisku w górę",
               "Numbers the active module's buttons from the start number, from the bottom button up",
               "Nummeriert die Tasten des aktiven Moduls ab der Startnummer, von der unteren Taste aufwärts",
               "Нумерует кнопки активного модуля с начального номера, от нижней кнопки вверх",
               "Očísluje tlačítka aktivního modulu od počátečního čísla, od spodního tlačítka nahoru",
               "Očísluje tlačidlá aktívneho modulu od počiatočného čísla, od spodného tlačidla nahor"},
    OwnTextRow{OwnText::kSortDownwardsTip,
               "Numeruje przyciski aktywnego modułu od numeru początkowego, od górnego przycisku w dół",
               "Numbers the active module's buttons from the start number, from the top button down",
               "Nummeriert die Tasten des aktiven Moduls ab der Startnummer, von der oberen Taste abwärts",
               "Нумерует кнопки активного модуля с начального номера, от верхней кнопки вниз",
               "Očísluje tlačítka aktivního modulu od počátečního čísla, od horního tlačítka dolů",
               "Očísluje tlačidlá aktívneho modulu od počiatočného čísla, od horného tlačidla nadol"},
    OwnTextRow{OwnText::kDescriptionTip, "Krótki opis zapisywany w pliku ustawień: najwyżej %1 znaków",
               "A short description kept in the settings file: at most %1 characters",
               "Eine kurze Beschreibung, die in der Einstellungsdatei gespeichert wird: höchstens %1 Zeichen",
               "Краткое описание, сохраняемое в файле настроек: не более %1 знаков",
               "Krátký popis ukládaný do souboru nastavení: nejvýše %1 znaků",
               "Krátky popis ukladaný do súboru nastavení: najviac %1 znakov"},
    OwnTextRow{OwnText::kDescriptionLetters,
               "Plik ustawień zapisuje opis w środkowoeuropejskim kodowaniu (Windows-1250): "
               "mieszczą się w nim litery łacińskie, cyrylica nie. Wpisz opis literami łacińskimi.",
               "The settings file keeps the description in the Central European code page (Windows-1250): "
               "it holds Latin letters, not Cyrillic ones. Type the description in Latin letters.",
               "Die Einstellungsdatei speichert die Beschreibung in der mitteleuropäischen Codepage (Windows-1250): "
               "Sie fasst lateinische Buchstaben, keine kyrillischen. Geben Sie die Beschreibung in lateinischen "
               "Buchstaben ein.",
               "Файл настроек хранит описание в центральноевропейской кодировке (Windows-1250): в ней есть "
               "латинские буквы, но нет кириллицы. Введите описание латинскими буквами.",
               "Soubor nastavení ukládá popis ve středoevropském kódování (Windows-1250): vejdou se do něj "
               "latinková písmena, azbuka ne. Napište popis latinkou.",
               "Súbor nastavení ukladá popis v stredoeurópskom kódovaní (Windows-1250): zmestia sa doň "
               "písmená latinky, azbuka nie. Napíšte popis latinkou."},
    OwnTextRow{OwnText::kLampTip,
               "Zielona: kabel podłączony i wolny.\nCzerwona: nie widać kabla albo używa go inny program.\n"
               "Szara: jeszcze nie sprawdzono albo nie ma sterownika kabla (tylko pliki).",
               "Green: the cable is plugged in and free.\nRed: no cable is seen, or another program holds it.\n"
               "Grey: not looked yet, or no cable driver (files only).",
               "Grün: das Kabel ist angeschlossen und frei.\nRot: kein Kabel zu sehen, oder ein anderes Programm "
               "belegt es.\nGrau: noch nicht geprüft, oder kein Kabeltreiber (nur Dateien).",
               "Зеленый: кабель подключен и свободен.\nКрасный: кабель не найден или его занимает другая программа.\nСерый: еще не проверено или нет драйвера кабеля (только файлы).",
               "Zelená: kabel je připojen a volný.\nČervená: kabel není vidět nebo ho používá jiný program.\nŠedá: ještě nezkontrolováno nebo chybí ovladač kabelu (jen soubory).",
               "Zelená: kábel je pripojený a voľný.\nČervená: kábel nie je vidieť alebo ho používa iný program.\nSivá: ešte nezistené alebo chýba ovládač kábla (len súbory)."},
    OwnTextRow{OwnText::kVersion, "Wersja %1", "Version %1", "Version %1",
               "Версия %1",
               "Verze %1",
               "Verzia %1"},
    OwnTextRow{OwnText::kUsbWindowCaption, "Kabel Kesto-USB", "The Kesto-USB cable", "Das Kesto-USB-Kabel",
               "Кабель Kesto-USB",
               "Kabel Kesto-USB",
               "Kábel Kesto-USB"},
};

} // namespace

QString ownText(OwnText text, int Nr_Jezyka)
{
    return textIn(kRows, text, Nr_Jezyka);
}

QStringList ownTextsLackingLanguages()
{
    return rowsLackingLanguages(kRows, QStringLiteral("OwnText"));
}

} // namespace velinor
