// velinor's help in Slovak.
#include "HelpTexts.h"

namespace velinor::cli {

// The returned reference is to a single static object, so it stays valid for the whole run and
// repeated calls cost nothing. A placeholder has to be spelled alike in a command's usage line and
// in its description: the set entry, for one, says that -o saves to VÝSTUP instead of SÚBOR, which
// makes sense only if both words stand in the line above. The --lang entry lists six codes, one
// for each function declared in HelpTexts.h, so a further language needs a new function there and
// a longer list in the help of every language.
const HelpTexts& slovakHelp()
{
    // Fields are named in the order HelpTexts declares them, as designated initialisers require; a
    // forgotten one would be null, not empty. The seven commands have no names here, so they must
    // stay in the order the header gives. Two kinds of literal are mixed: reset fits on one line
    // and is an ordinary literal, where \n is a real line break, while show is raw, where \n
    // prints as a backslash and an n. Moving a text from one kind to the other means changing its
    // line breaks too. Quotes in the JSON and CSV examples need no escaping in the raw form.
    static const HelpTexts texts{
        .usage = R"help(Použitie: velinor [VOĽBY] PRÍKAZ [ARGUMENTY]
          velinor help [PRÍKAZ]
)help",
        .summary = "Tlačidlové moduly a súbory nastavení Mod Velinor bez okna programu.\n",
        .cableCommands = "Príkazy pre modul pripojený káblom Kesto-USB:\n",
        .fileCommands = "Príkazy pre súbory nastavení:\n",
        .commands = {
            R"help(  status               Či je kábel pripojený a aký modul je na ňom (druh a kód);
                       nič nemení.
)help",
            R"help(  read [-o SÚBOR [--description TEXT]]
                       Načíta modul a vypíše jeho tlačidlá a byty, ktoré volajú;
                       -o uloží súbor nastavení (alebo .json, .csv) rovnako, ako
                       ho po rovnakom načítaní uloží okno, so zadaným popisom.
)help",
            R"help(  write SÚBOR [--backup SÚBOR] [--yes] [--force] [--no-verify]
                       Zapíše do pripojeného modulu jeho panel zo súboru
                       nastavení (alebo zo súboru JSON či CSV), potom modul
                       načíta späť a porovná. --backup najprv uloží doterajší
                       obsah modulu do nového súboru. Modul iného druhu, ako je
                       aktívny panel súboru, sa zapíše len s --yes; skrátený
                       súbor nastavení alebo záloha cez existujúci súbor len
                       s --force. --no-verify vynechá kontrolné čítanie.
  write SÚBOR --each [--step N] [--yes] [--no-verify]
                       Sériové programovanie: počká na modul, zapíše ho, vypíše
                       jeden riadok, počká, kým odpovie ďalší modul, a tak ďalej
                       až do Ctrl-C. S --step N má každý ďalší modul čísla bytov
                       o N vyššie ako predchádzajúci (vypnuté zostáva vypnuté;
                       prekročenie 255 ukončí sériu pred týmto modulom
                       s kódom 9).
                       Znovu pripojený modul, ktorý už má to, čo séria
                       zapísala do skoršieho modulu, zostane bez zmeny,
                       s poznámkou. Modul, ktorého zápis zlyhal, dostane po
                       opätovnom pripojení tie isté čísla.
)help",
            "  reset --yes          Obnoví výrobné nastavenia modulu (bez --yes odmietne).\n",
            R"help(  show SÚBOR           Vypíše súbor nastavení: jeho popis, aktívny panel
                       a tabuľku tlačidlo -> byt všetkých štyroch panelov.
                       Riadiace znaky v popise sa zobrazia ako \n, \t alebo
                       \xHH.
)help",
            R"help(  set SÚBOR [--panel deka|nona|hexa|duo] [--from N [--down]]
            [--button B=N|off ...] [--description TEXT] [-o VÝSTUP]
                       Vytvorí SÚBOR (ak neexistuje) alebo ho upraví a uloží
                       rovnako ako okno: --panel nastaví aktívny panel, ostatné
                       voľby upravujú aktívny panel. --from ho očísluje od N
                       nahor od tlačidla 1, s --down od horného tlačidla,
                       rovnako ako ovládacie prvky číslovania; --button nastaví
                       jedno tlačidlo (dá sa opakovať); -o uloží do VÝSTUP
                       namiesto do SÚBOR.
)help",
            R"help(  convert VSTUP VÝSTUP Súbor nastavení <-> JSON <-> CSV podľa prípony VÝSTUP
                       (.kesto alebo .velinor, .json, .csv); VSTUP sa posúdi
                       podľa obsahu.
)help",
        },
        .fileForms = R"help(SÚBOR a VSTUP môže byť súbor nastavení alebo súbor JSON či CSV zapísaný
programom velinor. set uloží názov končiaci na .json alebo .csv v tomto formáte,
akýkoľvek iný ako súbor nastavení. Voľba pre súbor nikdy neoznačuje vstupný
súbor a --backup nikdy bez --force nenahradí existujúci súbor.
Nahradený býva len obyčajný súbor: -o alebo --backup s cestou k zariadeniu,
rúre, soketu alebo priečinku skončí s kódom 8. --trace riadky len pridáva,
preto smie viesť aj do rúry alebo na terminál.

Popis (--description, JSON, CSV) má najviac 50 znakov, ktoré súbor nastavení
dokáže uložiť (Windows-1250), bez riadiacich znakov; ukladá sa v normalizovanom
tvare NFC.

Nastavenia ako JSON: {"schema": "velinor/1", "description": TEXT,
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: súbor žiadny neuvádza),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"},
  "hexa": {"1".."6"}, "duo": {"1", "2"}}, "unusedBytes": HEX}; tlačidlo je 1 až
  255, alebo null pre vypnuté; unusedBytes je 36 bajtov, ktoré súbor nastavení
  uchováva popri paneloch ("" pre nuly).
Nastavenia ako CSV: hlavička "field,button,value", potom jeden riadok na kľúč:
  "schema,,velinor/1", "description,,TEXT", "activePanel,,deka", "deka,1,101",
  "duo,2,off", ..., "unusedBytes,,HEX". Číta sa s oddeľovačmi ",", ";" alebo
  tabulátor (rozpozná sa podľa hlavičky), v UTF-8 (s BOM aj bez neho) alebo
  Windows-1250, s koncami riadkov LF alebo CRLF, medzery okolo polí sa ignorujú;
  zapisuje sa v UTF-8 s BOM a popis začínajúci znakom = + - @ za apostrofom, aby
  ho tabuľkové procesory brali ako text (pri čítaní sa apostrof odstráni).
)help",
        .cableOptionsHeading = "Voľby príkazov pre modul:\n",
        .cableOptions = R"help(  --driver KNIŽNICA    Knižnica ovládača kábla (predvolená: MOD_VELINOR_DRIVER,
                       inak vlastná knižnica systému), hľadaná rovnako, ako ju
                       hľadá mod-velinor.
  --trace SÚBOR        Pripíše do SÚBOR každé volanie ovládača kábla, jeden
                       riadok na volanie: milisekundy od spustenia, volanie,
                       out|in|-, bajty šestnástkovo, stav (napr. 15 FT_Read in
                       FD FT_OK). SÚBOR nesmie byť súbor nastavení.
)help",
        .commonOptionsHeading = "Voľby všetkých príkazov:\n",
        .commonOptions = R"help(  --json               Vypíše výsledky ako JSON (schéma "velinor/1"): show
                       vypíše nastavenia, set a convert vypíšu {"schema":
                       "velinor/1", "written": VÝSTUP}, príkazy pre modul
                       {"schema", "module": {"code", "kind", "panel"}, ...}
                       (séria jeden objekt na modul). Chyby zostávajú jedným
                       riadkom na štandardnom chybovom výstupe.
  --lang pl|en|de|cs|sk|ru
                       Jazyk hlásení: poľština, angličtina, nemčina, čeština,
                       slovenčina alebo ruština (predvolený: podľa LC_ALL,
                       LC_MESSAGES alebo LANG, inak angličtina).
  -h, --help           Vypíše pomocníka a skončí; s príkazom len pomocníka
                       k nemu.
  --version            Vypíše verziu a skončí.
  --                   Každé ďalšie slovo je argument, nie voľba.
)help",
        .exitStatus = R"help(Návratový kód:
  0  hotovo
  2  chybné použitie: neznáma voľba, chýbajúci alebo chybný argument, voľba pre
     súbor, ktorá by súbor zničila
  3  chýba kábel alebo knižnica ovládača
  4  žiadny modul neodpovedal alebo modul nie je podporovaný
  5  modul odmietol
  6  chyba prenosu
  7  kontrolné čítanie zistilo rozdiel
  8  súbor nie je možné načítať, nie je súborom nastavení alebo ho nie je možné
     zapísať; alebo zlyhal štandardný výstup či štandardný chybový výstup
  9  séria skončila, pretože čísla ďalšieho modulu by prekročili 255
  130  prerušené klávesmi Ctrl-C počas príkazu pre modul (129 signálom SIGHUP,
       131 SIGQUIT, 143 SIGTERM); hlásenie uvedie, či má modul predchádzajúce
       nastavenia, nové, alebo (to sa zistí len načítaním) celé jedny z nich
Pri zlyhaní sa na štandardný chybový výstup vypíše jeden riadok: čo zlyhalo a čo
robiť. Séria ukončená klávesmi Ctrl-C medzi modulmi skončí s kódom 0, ak
každý nevydarený zápis napravil neskorší zápis tých istých čísel, inak
s kódom posledného zlyhania.
)help",
        .commandUsage = "Použitie: velinor [VOĽBY] %1 ...\n",
        .optionsHeading = "Voľby:\n",
        .seeWholeHelp = "Formáty súborov a návratové kódy opisuje velinor --help.\n",
    };
    // The layout is counted by hand in characters. "Použitie: " is 10 wide, so the second usage
    // line is indented by 10. "  set SÚBOR " is 12 wide, and so is the indent before [--button.
    // Descriptions start after 23 columns, which "  convert VSTUP VÝSTUP " fills exactly, so its
    // description can begin on the same line; a placeholder longer by one letter would push it out
    // of line. The limit described for --step works like this: a module with 250 on a button and a
    // step of 10 would need 260 on the next one, which is over 255, so the series ends with code
    // 9.
    return texts;
}

} // namespace velinor::cli
