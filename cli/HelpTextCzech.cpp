// velinor's help in Czech.
#include "HelpTexts.h"

namespace velinor::cli {

// Supplies the Czech pieces that helpText joins into the whole help and commandHelpText picks from
// for one command. The entries of commands are found by position, not by name, and have to stay in
// the order status, read, write, reset, show, set, convert: "reset" is looked up at index 3 and
// prints whatever stands there. The write entry holds both forms, the plain one and --each,
// because kCommands has a single row for write. A missing comma between two entries would still
// compile, join them into one and shift all later ones by a place.
const HelpTexts& czechHelp()
{
    // HelpText.cpp decodes the pieces as UTF-8, so this file has to be saved in it. The limit of
    // 80 columns counts characters, not bytes: "Příkazy" takes 7 columns but 9 bytes. Descriptions
    // start after 23 columns; "convert VSTUP VÝSTUP" with its indent fills 22, which leaves one
    // blank. The raw strings close on a line of their own so that the text ends with a line end,
    // which the joining code relies on. They also keep the \n, \t and \xHH of the show entry as
    // visible characters, which an ordinary literal would turn into control characters.
    static const HelpTexts texts{
        .usage = R"help(Použití: velinor [VOLBY] PŘÍKAZ [ARGUMENTY]
         velinor help [PŘÍKAZ]
)help",
        .summary = "Tlačítkové moduly a soubory nastavení Mod Velinor bez okna programu.\n",
        .cableCommands = "Příkazy pro modul připojený kabelem Kesto-USB:\n",
        .fileCommands = "Příkazy pro soubory nastavení:\n",
        .commands = {
            R"help(  status               Zda je kabel připojen a jaký modul je na něm (druh
                       a kód); nic nemění.
)help",
            R"help(  read [-o SOUBOR [--description TEXT]]
                       Načte modul a vypíše jeho tlačítka a byty, které volají;
                       -o uloží soubor nastavení (nebo .json, .csv) stejně, jako
                       ho po stejném načtení uloží okno, se zadaným popisem.
)help",
            R"help(  write SOUBOR [--backup SOUBOR] [--yes] [--force] [--no-verify]
                       Zapíše do připojeného modulu jeho panel ze souboru
                       nastavení (nebo ze souboru JSON či CSV), pak modul načte
                       zpět a porovná. --backup nejdříve uloží dosavadní obsah
                       modulu do nového souboru. Modul jiného druhu, než je
                       aktivní panel souboru, se zapíše jen s --yes; zkrácený
                       soubor nastavení nebo záloha přes existující soubor jen
                       s --force. --no-verify vynechá kontrolní čtení.
  write SOUBOR --each [--step N] [--yes] [--no-verify]
                       Sériové programování: počká na modul, zapíše ho, vypíše
                       jeden řádek, počká, až odpoví další modul, a tak dále až
                       do Ctrl-C. S --step N má každý další modul čísla bytů o N
                       vyšší než předchozí (vypnuté zůstává vypnuté; překročení
                       255 ukončí sérii před tímto modulem s kódem 9).
                       Znovu připojený modul, který už má to, co série zapsala
                       do dřívějšího modulu, zůstane beze změny, s poznámkou.
                       Modul, jehož zápis selhal, dostane po opětovném
                       připojení stejná čísla.
)help",
            "  reset --yes          Obnoví tovární nastavení modulu (bez --yes odmítne).\n",
            R"help(  show SOUBOR          Vypíše soubor nastavení: jeho popis, aktivní panel
                       a tabulku tlačítko -> byt všech čtyř panelů. Řídicí znaky
                       v popisu se zobrazí jako \n, \t nebo \xHH.
)help",
            R"help(  set SOUBOR [--panel deka|nona|hexa|duo] [--from N [--down]]
             [--button B=N|off ...] [--description TEXT] [-o VÝSTUP]
                       Vytvoří SOUBOR (pokud neexistuje) nebo ho upraví a uloží
                       stejně jako okno: --panel nastaví aktivní panel, ostatní
                       volby upravují aktivní panel. --from ho očísluje od N
                       nahoru od tlačítka 1, s --down od horního tlačítka,
                       stejně jako ovládací prvky číslování; --button nastaví
                       jedno tlačítko (lze opakovat); -o uloží do VÝSTUP místo
                       do SOUBOR.
)help",
            R"help(  convert VSTUP VÝSTUP Soubor nastavení <-> JSON <-> CSV podle přípony VÝSTUP
                       (.kesto nebo .velinor, .json, .csv); VSTUP se posoudí
                       podle obsahu.
)help",
        },
        .fileForms = R"help(SOUBOR a VSTUP může být soubor nastavení, nebo soubor JSON či CSV zapsaný
programem velinor. set uloží název končící na .json nebo .csv v tomto formátu,
jakýkoli jiný jako soubor nastavení. Volba pro soubor nikdy neoznačuje vstupní
soubor a --backup nikdy bez --force nenahradí existující soubor.
Nahrazen bývá jen obyčejný soubor: -o nebo --backup s cestou k zařízení,
rouře, soketu nebo složce skončí s kódem 8. --trace řádky jen přidává, proto
smí vést i do roury nebo na terminál.

Popis (--description, JSON, CSV) má nejvýše 50 znaků, které soubor nastavení
dokáže uložit (Windows-1250), bez řídicích znaků; ukládá se v normalizovaném
tvaru NFC.

Nastavení jako JSON: {"schema": "velinor/1", "description": TEXT,
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: soubor žádný neuvádí),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"},
  "hexa": {"1".."6"}, "duo": {"1", "2"}}, "unusedBytes": HEX}; tlačítko je 1 až
  255, nebo null pro vypnuté; unusedBytes je 36 bajtů, které soubor nastavení
  uchovává vedle panelů ("" pro nuly).
Nastavení jako CSV: hlavička "field,button,value", pak jeden řádek na klíč:
  "schema,,velinor/1", "description,,TEXT", "activePanel,,deka", "deka,1,101",
  "duo,2,off", ..., "unusedBytes,,HEX". Čte se s oddělovači ",", ";" nebo
  tabulátor (rozpozná se podle hlavičky), v UTF-8 (s BOM i bez něj) nebo
  Windows-1250, s konci řádků LF nebo CRLF, mezery kolem polí se ignorují;
  zapisuje se v UTF-8 s BOM a popis začínající znakem = + - @ za apostrofem, aby
  ho tabulkové procesory braly jako text (při čtení se apostrof odstraní).
)help",
        .cableOptionsHeading = "Volby příkazů pro modul:\n",
        .cableOptions = R"help(  --driver KNIHOVNA    Knihovna ovladače kabelu (výchozí: MOD_VELINOR_DRIVER,
                       jinak vlastní knihovna systému), hledaná stejně, jako ji
                       hledá mod-velinor.
  --trace SOUBOR       Připíše do SOUBOR každé volání ovladače kabelu, jeden
                       řádek na volání: milisekundy od spuštění, volání,
                       out|in|-, bajty šestnáctkově, stav (např. 15 FT_Read in
                       FD FT_OK). SOUBOR nesmí být soubor nastavení.
)help",
        .commonOptionsHeading = "Volby všech příkazů:\n",
        .commonOptions = R"help(  --json               Vypíše výsledky jako JSON (schéma "velinor/1"): show
                       vypíše nastavení, set a convert vypíšou {"schema":
                       "velinor/1", "written": VÝSTUP}, příkazy pro modul
                       {"schema", "module": {"code", "kind", "panel"}, ...}
                       (série jeden objekt na modul). Chyby zůstávají jedním
                       řádkem na standardním chybovém výstupu.
  --lang pl|en|de|cs|sk|ru
                       Jazyk hlášení: polština, angličtina, němčina, čeština,
                       slovenština nebo ruština (výchozí: podle LC_ALL,
                       LC_MESSAGES nebo LANG, jinak angličtina).
  -h, --help           Vypíše nápovědu a skončí; s příkazem jen nápovědu k němu.
  --version            Vypíše verzi a skončí.
  --                   Každé další slovo je argument, ne volba.
)help",
        .exitStatus = R"help(Návratový kód:
  0  hotovo
  2  chybné použití: neznámá volba, chybějící nebo chybný argument, volba pro
     soubor, která by soubor zničila
  3  chybí kabel nebo knihovna ovladače
  4  žádný modul neodpověděl nebo modul není podporován
  5  modul odmítl
  6  chyba přenosu
  7  kontrolní čtení zjistilo rozdíl
  8  soubor nelze načíst, není souborem nastavení nebo ho nelze zapsat; nebo
     selhal standardní výstup či standardní chybový výstup
  9  série skončila, protože čísla dalšího modulu by přesáhla 255
  130  přerušeno klávesami Ctrl-C během příkazu pro modul (129 signálem SIGHUP,
       131 SIGQUIT, 143 SIGTERM); hlášení uvede, zda má modul předchozí
       nastavení, nové, nebo (to se zjistí jen načtením) celé jedno z nich
Při selhání se na standardní chybový výstup vypíše jeden řádek: co selhalo a co
dělat. Série ukončená klávesami Ctrl-C mezi moduly skončí s kódem 0, pokud
každý nezdařený zápis napravil pozdější zápis stejných čísel, jinak s kódem
posledního selhání.
)help",
        .commandUsage = "Použití: velinor [VOLBY] %1 ...\n",
        .optionsHeading = "Volby:\n",
        .seeWholeHelp = "Formáty souborů a návratové kódy popisuje velinor --help.\n",
    };
    // The object is static, so it is built on the first call and lives until the program ends.
    // That is why a reference may be handed out and passed on by helpIn, and why repeated calls
    // give the same texts without building them again.
    return texts;
}

} // namespace velinor::cli
