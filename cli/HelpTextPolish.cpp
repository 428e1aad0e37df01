// velinor's help in Polish.
#include "HelpTexts.h"

namespace velinor::cli {

// One static object serves every call and lives until the program ends, so the caller may keep the
// reference and the pointers in it and frees nothing. Command words, option names, exit codes,
// JSON keys and CSV field names stay untranslated, because users type them and scripts read them;
// the prose and placeholders such as PLIK, WEJŚCIE and WYJŚCIE are Polish. The struct holds plain
// text only, so a changed option or exit code has to be carried into each language's function by
// hand. When checking the line width, count characters: ż or ś takes two bytes in UTF-8.
const HelpTexts& polishHelp()
{
    // The designators must keep the order of the fields in HelpTexts, and one left out still
    // compiles but leaves a null pointer. In commands the position alone ties a text to its
    // command: index 0 is status, 2 is write, 6 is convert. A swapped pair compiles unnoticed, and
    // an eighth entry does not compile. Each raw literal begins its text right after the opening
    // bracket, so no empty line comes first, and closes on a line of its own, so the text ends
    // with a newline. The show entry needs the raw form: its \n, \t and \xHH are to be printed as
    // written.
    static const HelpTexts texts{
        .usage = R"help(Użycie: velinor [OPCJE] POLECENIE [ARGUMENTY]
        velinor help [POLECENIE]
)help",
        .summary = "Moduły przycisków wywołania i pliki ustawień Mod Velinor, bez okna programu.\n",
        .cableCommands = "Polecenia dla modułu podłączonego kablem Kesto-USB:\n",
        .fileCommands = "Polecenia dla plików ustawień:\n",
        .commands = {
            R"help(  status               Czy kabel jest podłączony i jaki moduł jest na nim
                       (rodzaj i kod); niczego nie zmienia.
)help",
            R"help(  read [-o PLIK [--description TEKST]]
                       Odczytuje moduł i wypisuje jego przyciski oraz lokale, do
                       których dzwonią; -o zapisuje plik ustawień (lub .json,
                       .csv) tak, jak zapisuje go okno po takim samym odczycie,
                       z podanym opisem.
)help",
            R"help(  write PLIK [--backup PLIK] [--yes] [--force] [--no-verify]
                       Zapisuje do podłączonego modułu jego panel z pliku
                       ustawień (albo z pliku JSON lub CSV), potem odczytuje
                       moduł i porównuje. --backup najpierw zapisuje
                       dotychczasową zawartość modułu do nowego pliku. Moduł
                       innego rodzaju niż aktywny panel pliku jest zapisywany
                       tylko z --yes; skrócony plik ustawień albo kopia zapasowa
                       w miejsce istniejącego pliku tylko z --force. --no-verify
                       pomija odczyt kontrolny.
  write PLIK --each [--step N] [--yes] [--no-verify]
                       Programowanie seryjne: czeka na moduł, zapisuje go,
                       wypisuje jeden wiersz, czeka, aż odpowie następny moduł,
                       i tak dalej aż do Ctrl-C. Z --step N numery lokali
                       każdego następnego modułu są o N wyższe niż poprzedniego
                       (wyłączone pozostają wyłączone; przekroczenie 255 kończy
                       serię przed tym modułem z kodem 9).
                       Moduł podłączony ponownie, który ma już to, co seria
                       zapisała we wcześniejszym module, zostaje bez zmian,
                       z uwagą. Moduł, którego zapis się nie udał, po ponownym
                       podłączeniu dostaje te same numery.
)help",
            R"help(  reset --yes          Przywraca ustawienia fabryczne modułu (bez --yes
                       odmawia).
)help",
            R"help(  show PLIK            Wypisuje plik ustawień: jego opis, aktywny panel i tabelę
                       przycisk -> lokal wszystkich czterech paneli. Znaki
                       sterujące w opisie są pokazywane jako \n, \t lub \xHH.
)help",
            R"help(  set PLIK [--panel deka|nona|hexa|duo] [--from N [--down]]
           [--button B=N|off ...] [--description TEKST] [-o WYJŚCIE]
                       Tworzy PLIK (gdy go nie ma) albo go zmienia i zapisuje
                       tak, jak zapisuje okno: --panel czyni panel aktywnym,
                       pozostałe opcje zmieniają aktywny panel. --from numeruje
                       go od N w górę od przycisku 1, a z --down od górnego
                       przycisku, jak strzałki sortowania; --button ustawia
                       jeden przycisk (można powtarzać); -o zapisuje do WYJŚCIE
                       zamiast do PLIK.
)help",
            R"help(  convert WEJŚCIE WYJŚCIE
                       Plik ustawień <-> JSON <-> CSV według rozszerzenia
                       WYJŚCIE (.kesto lub .velinor, .json, .csv); rodzaj
                       WEJŚCIE jest rozpoznawany po zawartości.
)help",
        },
        .fileForms = R"help(PLIK i WEJŚCIE mogą być plikiem ustawień albo plikiem JSON lub CSV zapisanym
przez velinor. set zapisuje plik o nazwie kończącej się na .json lub .csv w tej
postaci, o każdej innej jako plik ustawień. Opcja pliku nigdy nie wskazuje pliku
wejściowego, a --backup bez --force nigdy nie zastępuje istniejącego pliku.
Zastępowany bywa tylko zwykły plik: -o lub --backup wskazujące urządzenie,
potok, gniazdo lub folder kończą się kodem 8. --trace tylko dopisuje wiersze,
więc może wskazywać także potok lub terminal.

Opis (--description, JSON, CSV) to najwyżej 50 znaków, które plik ustawień może
przechować (Windows-1250), bez znaków sterujących; jest zapisywany w postaci
znormalizowanej NFC.

Ustawienia jako JSON: {"schema": "velinor/1", "description": TEKST,
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: plik nie wskazuje),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"},
  "hexa": {"1".."6"}, "duo": {"1", "2"}}, "unusedBytes": HEX}; przycisk to 1 do
  255 albo null, gdy jest wyłączony; unusedBytes to 36 bajtów, które plik
  ustawień przechowuje obok paneli ("" dla zer).
Ustawienia jako CSV: wiersz nagłówka "field,button,value", potem jeden wiersz na
  klucz: "schema,,velinor/1", "description,,TEKST", "activePanel,,deka",
  "deka,1,101", "duo,2,off", ..., "unusedBytes,,HEX". Odczyt z separatorami ",",
  ";" lub tabulatorem (rozpoznanymi po nagłówku), w UTF-8 (z BOM lub bez) albo
  Windows-1250, z końcami wierszy LF lub CRLF, odstępy wokół pól są pomijane;
  zapis w UTF-8 z BOM, a opis zaczynający się od = + - @ za apostrofem, aby
  arkusze kalkulacyjne traktowały go jako tekst (odczyt usuwa apostrof).
)help",
        .cableOptionsHeading = "Opcje poleceń dla modułu:\n",
        .cableOptions = R"help(  --driver BIBLIOTEKA  Biblioteka sterownika kabla (domyślnie:
                       MOD_VELINOR_DRIVER, w innym razie biblioteka systemu),
                       szukana tak, jak szuka jej mod-velinor.
  --trace PLIK         Dopisuje do PLIK każde wywołanie sterownika kabla, po
                       jednym wierszu: milisekundy od startu, wywołanie,
                       out|in|-, bajty szesnastkowo, status (np. 15 FT_Read in
                       FD FT_OK). PLIK nie może być plikiem ustawień.
)help",
        .commonOptionsHeading = "Opcje każdego polecenia:\n",
        .commonOptions = R"help(  --json               Wypisuje wyniki jako JSON (schemat "velinor/1"): show
                       wypisuje ustawienia, set i convert wypisują {"schema":
                       "velinor/1", "written": WYJŚCIE}, polecenia dla modułu
                       {"schema", "module": {"code", "kind", "panel"}, ...}
                       (seria po jednym obiekcie na moduł). Błędy pozostają
                       jednym wierszem na standardowym wyjściu błędów.
  --lang pl|en|de|cs|sk|ru
                       Język komunikatów: polski, angielski, niemiecki, czeski,
                       słowacki lub rosyjski (domyślnie: według LC_ALL,
                       LC_MESSAGES lub LANG, w innym razie angielski).
  -h, --help           Wypisuje pomoc i kończy; z poleceniem tylko pomoc do
                       niego.
  --version            Wypisuje wersję i kończy.
  --                   Każde dalsze słowo jest argumentem, nie opcją.
)help",
        .exitStatus = R"help(Kod wyjścia:
  0  gotowe
  2  błędne użycie: nieznana opcja, brakujący lub błędny argument, opcja pliku,
     która zniszczyłaby plik
  3  brak kabla lub biblioteki sterownika
  4  żaden moduł nie odpowiedział albo moduł nie jest obsługiwany
  5  moduł odmówił
  6  błąd transmisji
  7  odczyt kontrolny wykazał różnicę
  8  pliku nie można odczytać, nie jest plikiem ustawień albo nie można go
     zapisać; albo zawiodło standardowe wyjście lub standardowe wyjście błędów
  9  seria skończyła się, bo numery następnego modułu przekroczyłyby 255
  130  przerwano klawiszami Ctrl-C podczas polecenia dla modułu (129 sygnałem
       SIGHUP, 131 SIGQUIT, 143 SIGTERM); komunikat mówi, czy moduł ma
       poprzednie ustawienia, nowe, czy (wiadomo to tylko po odczycie) w całości
       jedne z nich
Przy niepowodzeniu na standardowe wyjście błędów trafia jeden wiersz: co się nie
udało i co zrobić. Seria przerwana klawiszami Ctrl-C między modułami kończy się
kodem 0, gdy każdy nieudany zapis naprawił późniejszy zapis tych samych
numerów, w innym razie kodem ostatniego niepowodzenia.
)help",
        .commandUsage = "Użycie: velinor [OPCJE] %1 ...\n",
        .optionsHeading = "Opcje:\n",
        .seeWholeHelp = "Postaci plików i kody wyjścia opisuje velinor --help.\n",
    };
    // Parts of the text mirror code and must change with it. Exit code 130 is 128 plus 2 for
    // SIGINT, as interruptedExitCode() adds it up; 129, 131 and 143 come from 1, 3 and 15 in the
    // same way. The read entry nests --description inside -o because read() refuses it alone. Both
    // forms of write share one string, since commands has one slot per command. Descriptions start
    // after 23 columns; "  convert WEJŚCIE WYJŚCIE" already takes 25, so its description begins on
    // the next line. The %1 in commandUsage is returned unfilled, for the command's name.
    return texts;
}

} // namespace velinor::cli
