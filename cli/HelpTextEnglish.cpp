// velinor's help in English.
#include "HelpTexts.h"

namespace velinor::cli {

// Supplies the English pieces, which helpIn also uses for a language number it does not know, so
// they are what a user with the locale "C" reads. Option words, panel names, JSON keys and the CSV
// header are typed or parsed as they stand and are the same in the other languages; only the prose
// and placeholders such as FILE, IN, OUT and LIBRARY are translated. The entries of commands
// follow the order of kCommands, where "show" is at index 4, since the description is fetched by
// that index. A change of behaviour told here has to be told in the other languages too.
const HelpTexts& englishHelp()
{
    // The fields are named but must still follow the order in which HelpTexts declares them, or
    // the code does not compile. A field left out does compile and takes its default, so its
    // section could go missing unnoticed. The numbers in exitStatus repeat ExitCode and change
    // with it: 9 is kSeriesPast255, and an end by a signal is 128 plus its number, so SIGTERM, 15,
    // gives 143. The example in cableOptions, 15 FT_Read in FD FT_OK, has the fields of
    // driverTraceLine in its order: time, call, direction, bytes, status.
    static const HelpTexts texts{
        .usage = R"help(Usage: velinor [OPTIONS] COMMAND [ARGUMENTS]
       velinor help [COMMAND]
)help",
        .summary = "The call-button modules and settings files of Mod Velinor, without the window.\n",
        .cableCommands = "Commands on the module behind the Kesto-USB cable:\n",
        .fileCommands = "Commands on settings files:\n",
        .commands = {
            R"help(  status               Whether the cable is plugged in, and the module on it
                       (kind and code); changes nothing.
)help",
            R"help(  read [-o FILE [--description TEXT]]
                       Read the module and print its buttons and the apartments
                       they call; -o saves a settings file (or .json, .csv) as
                       the window saves it after the same read, with the
                       description given.
)help",
            R"help(  write FILE [--backup FILE] [--yes] [--force] [--no-verify]
                       Write the connected module's panel from a settings file
                       (or a JSON or CSV file), then read it back and compare.
                       --backup first saves what the module held, to a new
                       file. A module of another kind than the file's active
                       panel is written only with --yes; a settings file cut
                       short, or a backup over a file that exists, only with
                       --force. --no-verify leaves out the read-back.
  write FILE --each [--step N] [--yes] [--no-verify]
                       Series programming: wait for a module, write it, print
                       one line, wait until another module answers, and go on
                       until Ctrl-C. With --step N every next module's
                       apartments are the previous ones plus N (off stays off;
                       past 255 ends the series before that module, exit 9).
                       A module plugged in again that holds what the series
                       wrote to an earlier one is left as it is, with a note.
                       A failed module gets the same numbers when it is
                       plugged in again.
)help",
            R"help(  reset --yes          Restore the module's factory settings (refused without
                       --yes).
)help",
            R"help(  show FILE            Print a settings file: its description, its active panel
                       and the button -> apartment table of all four panels.
                       Control characters of the description are shown as
                       \n, \t or \xHH.
)help",
            R"help(  set FILE [--panel deka|nona|hexa|duo] [--from N [--down]]
           [--button B=N|off ...] [--description TEXT] [-o OUT]
                       Create FILE (when it does not exist) or edit it, and save
                       it as the window saves: --panel makes a panel active, and
                       the other options edit the active panel. --from numbers
                       it from N upwards from button 1, or with --down from its
                       top button, as the sorting controls do; --button sets one
                       button (repeatable); -o saves to OUT instead of FILE.
)help",
            R"help(  convert IN OUT       Settings file <-> JSON <-> CSV, by the suffix of OUT
                       (.kesto or .velinor, .json, .csv); IN is judged by its
                       content.
)help",
        },
        .fileForms = R"help(FILE and IN may be a settings file, or a JSON or CSV file written by velinor.
set saves a name that ends in .json or .csv in that form, any other as a
settings file. A file option never names the input file, and --backup never
replaces a file without --force. Only a regular file is ever replaced: -o or
--backup naming a device, a pipe, a socket or a folder ends with exit code 8.
--trace only adds lines, so it may also name a pipe or a terminal.

A description (--description, JSON, CSV) is at most 50 characters that a
settings file can hold (Windows-1250), no control characters; it is stored in
its composed form (NFC).

Settings as JSON: {"schema": "velinor/1", "description": TEXT,
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: the file records none),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"},
  "hexa": {"1".."6"}, "duo": {"1", "2"}}, "unusedBytes": HEX}; a button is 1 to
  255, or null for off; unusedBytes are the 36 bytes a settings file keeps
  beside the panels ("" for zeros).
Settings as CSV: the header line "field,button,value", then one line per key:
  "schema,,velinor/1", "description,,TEXT", "activePanel,,deka", "deka,1,101",
  "duo,2,off", ..., "unusedBytes,,HEX". Read with ",", ";" or tab separators
  (judged from the header), in UTF-8 (with or without a byte-order mark) or
  Windows-1250, LF or CRLF, blanks around fields ignored; written in UTF-8 with
  a byte-order mark, a description starting with = + - @ behind an apostrophe
  so that spreadsheets keep it text (reading takes the apostrophe off).
)help",
        .cableOptionsHeading = "Options of the module commands:\n",
        .cableOptions = R"help(  --driver LIBRARY     The cable driver library (default: MOD_VELINOR_DRIVER,
                       else the platform's own), looked for as mod-velinor
                       looks for it.
  --trace FILE         Add every call to the cable driver to FILE, one line
                       each: milliseconds since the start, the call, out|in|-,
                       the bytes in hex, the status (e.g. 15 FT_Read in FD
                       FT_OK). FILE may not be a settings file.
)help",
        .commonOptionsHeading = "Options of every command:\n",
        .commonOptions = R"help(  --json               Print results as JSON (schema "velinor/1"): show prints
                       the settings, set and convert print {"schema":
                       "velinor/1", "written": OUT}, the module commands
                       {"schema", "module": {"code", "kind", "panel"}, ...}
                       (a series one object per module). Errors stay one line
                       on standard error.
  --lang pl|en|de|cs|sk|ru
                       Language of the messages: Polish, English, German,
                       Czech, Slovak or Russian (default: from LC_ALL,
                       LC_MESSAGES or LANG, else English).
  -h, --help           Print the help and stop; with a command, its own.
  --version            Print the version and stop.
  --                   Every word after it is an argument, not an option.
)help",
        .exitStatus = R"help(Exit status:
  0  done
  2  usage: an unknown option, a missing or wrong argument, a file option that
     would destroy a file
  3  no cable, or no driver library
  4  no module answered, or the module is not supported
  5  refused by the module
  6  transmission error
  7  verify found a difference
  8  a file could not be read, is not a settings file, or could not be
     written; or standard output or standard error failed
  9  a series ended because the next module's numbers would pass 255
  130  interrupted by Ctrl-C during a module command (129 by SIGHUP, 131 by
       SIGQUIT, 143 by SIGTERM); the message says whether the module holds
       its previous settings, the new ones, or (known only by reading it)
       either of them whole
A failure prints one line on standard error: what failed, and what to do. A
series ended by Ctrl-C between modules exits 0 when every failed write was made
good by a later write of the same numbers, else with the code of the last
failure.
)help",
        .commandUsage = "Usage: velinor [OPTIONS] %1 ...\n",
        .optionsHeading = "Options:\n",
        .seeWholeHelp = "velinor --help tells the file forms and the exit status.\n",
    };
    // Callers share this one object and only read it; being const and static, it stays valid for
    // the whole run, so helpText can hold a reference to it while it joins the pieces. The first
    // call builds it, and the language guarantees that this happens once even if two threads
    // arrive together.
    return texts;
}

} // namespace velinor::cli
