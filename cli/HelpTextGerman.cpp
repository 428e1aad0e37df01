// velinor's help in German.
#include "HelpTexts.h"

namespace velinor::cli {

// Supplies the German pieces. Not all of them appear in both forms of the help: commandHelpText
// prints commandUsage, one entry of commands, optionsHeading, cableOptions for a command on the
// cable, commonOptions and seeWholeHelp. The summary, the section headings, fileForms and
// exitStatus come only with the whole help, which is why seeWholeHelp points there. An entry of
// commands therefore has to make sense without the others around it. The entries are fetched by
// their index in kCommands, so "convert" has to stay the last of the seven, at index 6.
const HelpTexts& germanHelp()
{
    // Three layouts are set by hand and move with the wording. The second line of usage is
    // indented by 8 blanks, the width of "Aufruf: ", so that both calls stand under each other.
    // The second line of the set entry is indented by 12, the width of "  set DATEI ".
    // Descriptions start after 23 columns: "--driver BIBLIOTHEK" with its indent fills 21, so two
    // blanks follow. German wording runs long, so a changed sentence often needs its paragraph
    // wrapped again to stay within 80 columns, counted in characters: "für" is 3 columns but 4
    // bytes in the UTF-8 that fromUtf8 expects.
    static const HelpTexts texts{
        .usage = R"help(Aufruf: velinor [OPTIONEN] BEFEHL [ARGUMENTE]
        velinor help [BEFEHL]
)help",
        .summary = "Die Ruftastenmodule und Einstellungsdateien von Mod Velinor, ohne Fenster.\n",
        .cableCommands = "Befehle für das Modul am Kesto-USB-Kabel:\n",
        .fileCommands = "Befehle für Einstellungsdateien:\n",
        .commands = {
            R"help(  status               Ob das Kabel angeschlossen ist und welches Modul daran
                       hängt (Art und Code); ändert nichts.
)help",
            R"help(  read [-o DATEI [--description TEXT]]
                       Liest das Modul und gibt seine Tasten und die Wohnungen
                       aus, die sie rufen; -o speichert eine Einstellungsdatei
                       (oder .json, .csv) so, wie das Fenster sie nach demselben
                       Lesen speichert, mit der angegebenen Beschreibung.
)help",
            R"help(  write DATEI [--backup DATEI] [--yes] [--force] [--no-verify]
                       Schreibt das Panel des angeschlossenen Moduls aus einer
                       Einstellungsdatei (oder einer JSON- oder CSV-Datei),
                       liest es dann zurück und vergleicht. --backup speichert
                       zuerst, was das Modul enthielt, in eine neue Datei. Ein
                       Modul einer anderen Art als das aktive Panel der Datei
                       wird nur mit --yes geschrieben; eine gekürzte
                       Einstellungsdatei oder eine Sicherung über eine
                       vorhandene Datei nur mit --force. --no-verify lässt das
                       Zurücklesen weg.
  write DATEI --each [--step N] [--yes] [--no-verify]
                       Serienprogrammierung: auf ein Modul warten, es schreiben,
                       eine Zeile ausgeben, warten, bis ein weiteres Modul
                       antwortet, und so weiter bis Strg+C. Mit --step N sind
                       die Wohnungen jedes nächsten Moduls die des vorigen plus
                       N (aus bleibt aus; über 255 beendet die Serie vor diesem
                       Modul, mit Exit-Status 9).
                       Ein erneut angeschlossenes Modul, das schon hält, was
                       die Serie in ein früheres schrieb, bleibt unverändert,
                       mit einem Hinweis. Ein Modul, dessen Schreiben
                       fehlschlug, bekommt beim erneuten Anschließen dieselben
                       Nummern.
)help",
            R"help(  reset --yes          Stellt die Werkseinstellungen des Moduls wieder her (ohne
                       --yes abgelehnt).
)help",
            R"help(  show DATEI           Gibt eine Einstellungsdatei aus: ihre Beschreibung, ihr
                       aktives Panel und die Tabelle Taste -> Wohnung aller vier
                       Panels. Steuerzeichen der Beschreibung werden als \n, \t
                       oder \xHH gezeigt.
)help",
            R"help(  set DATEI [--panel deka|nona|hexa|duo] [--from N [--down]]
            [--button B=N|off ...] [--description TEXT] [-o AUS]
                       Legt DATEI an (wenn es sie nicht gibt) oder ändert sie
                       und speichert sie so, wie das Fenster speichert: --panel
                       macht ein Panel aktiv, die übrigen Optionen ändern das
                       aktive Panel. --from nummeriert es ab N aufwärts ab
                       Taste 1, mit --down ab seiner obersten Taste, wie die
                       Pfeile zum Sortieren; --button setzt eine Taste
                       (wiederholbar); -o speichert nach AUS statt nach DATEI.
)help",
            R"help(  convert EIN AUS      Einstellungsdatei <-> JSON <-> CSV nach der Endung von
                       AUS (.kesto oder .velinor, .json, .csv); EIN wird nach
                       seinem Inhalt beurteilt.
)help",
        },
        .fileForms = R"help(DATEI und EIN können eine Einstellungsdatei oder eine von velinor geschriebene
JSON- oder CSV-Datei sein. set speichert einen Namen, der auf .json oder .csv
endet, in dieser Form, jeden anderen als Einstellungsdatei. Eine Dateioption
nennt nie die Eingabedatei, und --backup ersetzt ohne --force nie eine Datei.
Ersetzt wird nur eine gewöhnliche Datei: -o oder --backup mit einem Gerät,
einer Pipe, einem Socket oder einem Ordner endet mit Exit-Status 8. --trace
hängt nur Zeilen an und darf daher auch eine Pipe oder ein Terminal nennen.

Eine Beschreibung (--description, JSON, CSV) hat höchstens 50 Zeichen, die eine
Einstellungsdatei fassen kann (Windows-1250), keine Steuerzeichen; sie wird in
normalisierter Form (NFC) gespeichert.

Einstellungen als JSON: {"schema": "velinor/1", "description": TEXT,
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: die Datei nennt keins),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"},
  "hexa": {"1".."6"}, "duo": {"1", "2"}}, "unusedBytes": HEX}; eine Taste ist 1
  bis 255 oder null für aus; unusedBytes sind die 36 Bytes, die eine
  Einstellungsdatei neben den Panels hält ("" für Nullen).
Einstellungen als CSV: die Kopfzeile "field,button,value", dann eine Zeile je
  Schlüssel: "schema,,velinor/1", "description,,TEXT", "activePanel,,deka",
  "deka,1,101", "duo,2,off", ..., "unusedBytes,,HEX". Gelesen mit den
  Trennzeichen ",", ";" oder Tabulator (aus der Kopfzeile erkannt), in UTF-8
  (mit oder ohne Byte-Order-Mark) oder Windows-1250, LF oder CRLF, Leerzeichen
  um die Felder werden übergangen; geschrieben in UTF-8 mit Byte-Order-Mark,
  eine Beschreibung, die mit = + - @ beginnt, hinter einem Apostroph, damit
  Tabellenkalkulationen sie als Text behalten (beim Lesen fällt der Apostroph
  weg).
)help",
        .cableOptionsHeading = "Optionen der Modulbefehle:\n",
        .cableOptions = R"help(  --driver BIBLIOTHEK  Die Treiberbibliothek des Kabels (Vorgabe:
                       MOD_VELINOR_DRIVER, sonst die der Plattform), gesucht,
                       wie mod-velinor sie sucht.
  --trace DATEI        Hängt jeden Aufruf des Kabeltreibers an DATEI an, eine
                       Zeile je Aufruf: Millisekunden seit dem Start, der
                       Aufruf, out|in|-, die Bytes hexadezimal, der Status (z.
                       B. 15 FT_Read in FD FT_OK). DATEI darf keine
                       Einstellungsdatei sein.
)help",
        .commonOptionsHeading = "Optionen jedes Befehls:\n",
        .commonOptions = R"help(  --json               Gibt die Ergebnisse als JSON aus (Schema "velinor/1"):
                       show gibt die Einstellungen aus, set und convert
                       {"schema": "velinor/1", "written": AUS}, die Modulbefehle
                       {"schema", "module": {"code", "kind", "panel"}, ...}
                       (eine Serie ein Objekt je Modul). Fehler bleiben eine
                       Zeile auf der Standardfehlerausgabe.
  --lang pl|en|de|cs|sk|ru
                       Sprache der Meldungen: Polnisch, Englisch, Deutsch,
                       Tschechisch, Slowakisch oder Russisch (Vorgabe: aus
                       LC_ALL, LC_MESSAGES oder LANG, sonst Englisch).
  -h, --help           Gibt die Hilfe aus und endet; mit einem Befehl dessen
                       eigene.
  --version            Gibt die Version aus und endet.
  --                   Jedes Wort danach ist ein Argument, keine Option.
)help",
        .exitStatus = R"help(Exit-Status:
  0  erledigt
  2  Aufruf: eine unbekannte Option, ein fehlendes oder falsches Argument, eine
     Dateioption, die eine Datei zerstören würde
  3  kein Kabel oder keine Treiberbibliothek
  4  kein Modul hat geantwortet, oder das Modul wird nicht unterstützt
  5  vom Modul abgelehnt
  6  Übertragungsfehler
  7  das Zurücklesen fand einen Unterschied
  8  eine Datei konnte nicht gelesen werden, ist keine Einstellungsdatei oder
     konnte nicht geschrieben werden; oder die Standardausgabe oder die
     Standardfehlerausgabe versagte
  9  eine Serie endete, weil die Nummern des nächsten Moduls 255 überschreiten
     würden
  130  durch Strg+C während eines Modulbefehls unterbrochen (129 durch SIGHUP,
       131 durch SIGQUIT, 143 durch SIGTERM); die Meldung sagt, ob das Modul
       seine bisherigen Einstellungen enthält, die neuen oder (nur durch Lesen
       zu erfahren) eines von beiden ganz
Ein Fehler gibt eine Zeile auf der Standardfehlerausgabe aus: was fehlschlug und
was zu tun ist. Eine durch Strg+C zwischen zwei Modulen beendete Serie endet mit
0, wenn jeder fehlgeschlagene Schreibvorgang durch ein späteres Schreiben
derselben Nummern gutgemacht wurde, sonst mit dem Code des letzten Fehlers.
)help",
        .commandUsage = "Aufruf: velinor [OPTIONEN] %1 ...\n",
        .optionsHeading = "Optionen:\n",
        .seeWholeHelp = "velinor --help beschreibt die Dateiformen und den Exit-Status.\n",
    };
    // Returned by reference, which holds because the object is static and outlives each caller.
    // The %1 in its commandUsage is still in place here: commandHelpText fills it in a QString of
    // its own, so "Aufruf: velinor [OPTIONEN] read ..." for one command leaves the shared text
    // unchanged for the next.
    return texts;
}

} // namespace velinor::cli
