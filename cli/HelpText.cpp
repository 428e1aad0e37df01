#include "HelpText.h"

namespace velinor::cli {

QString helpText()
{
    return QStringLiteral(R"(Usage: velinor [OPTIONS] COMMAND [ARGUMENTS]

The call-button modules and settings files of Mod Velinor, without the window.

Commands on the module behind the Kesto-USB cable:
  status               Whether the cable is plugged in, and the module on it (kind and
                       code); changes nothing.
  read [-o FILE] [--description TEXT]
                       Read the module and print its buttons and the apartments they call;
                       -o saves a settings file (or .json, .csv) as the window saves it
                       after the same read, with the description given.
  write FILE [--backup FILE] [--yes] [--force] [--no-verify]
                       Write the connected module's panel from a settings file (or a JSON
                       or CSV file), then read it back and compare. --backup saves what the
                       module held before the write. A module of another kind than the
                       file's active panel is written only with --yes; a settings file cut
                       short only with --force. --no-verify leaves out the read-back.
  write FILE --each [--step N] [--yes] [--no-verify]
                       Series programming: wait for a module, write it, print one line,
                       wait until another module answers, and go on until Ctrl-C. With
                       --step N every next module's apartments are the previous ones plus
                       N (off stays off; past 255 ends the series before that module).
  reset --yes          Restore the module's factory settings (refused without --yes).

Commands on settings files:
  show FILE            Print a settings file: its description, its active panel and
                       the button -> apartment table of all four panels.
  set FILE [--panel deka|nona|hexa|duo] [--from N [--down]]
           [--button B=N|off ...] [--description TEXT] [-o OUT]
                       Create FILE (when it does not exist) or edit it, and save it as
                       the window saves: --panel makes a panel active, and the other
                       options edit the active panel. --from numbers it from N upwards
                       from button 1, or with --down from its top button, as the
                       sorting controls do; --button sets one button (repeatable);
                       -o saves to OUT instead of FILE.
  convert IN OUT       Settings file <-> JSON <-> CSV, by the suffix of OUT (.kesto or
                       .velinor, .json, .csv); IN is judged by its content.

FILE and IN may be a settings file, or a JSON or CSV file written by velinor. set saves a
name that ends in .json or .csv in that form, any other as a settings file.

Options:
  --driver LIBRARY     The cable driver library (default: MOD_VELINOR_DRIVER, else the
                       platform's own), looked for as mod-velinor looks for it.
  --json               Print results as JSON (schema "velinor/1"): show prints the
                       settings, set and convert print {"schema": "velinor/1",
                       "written": OUT}, the module commands {"schema", "module":
                       {"code", "kind", "panel"}, ...} (a series one object per module).
                       Errors stay one line on standard error.
  --lang pl|en|de|cs|sk|ru
                       Language of the messages: Polish, English, German, Czech,
                       Slovak or Russian (default: from LC_ALL, LC_MESSAGES or LANG,
                       else English).
  --trace FILE         Write every call to the cable driver to FILE, one line each:
                       milliseconds since the start, the call, out|in|-, the bytes
                       in hex, the status (e.g. 15 FT_Read in FD FT_OK).
  -h, --help           Print this help and stop.
  --version            Print the version and stop.

Settings as JSON: {"schema": "velinor/1", "description": TEXT (at most 50 characters),
  "activePanel": "deka"|"nona"|"hexa"|"duo"|null (null: the file records none),
  "panels": {"deka": {"1": N, ... "10": N}, "nona": {"1".."9"}, "hexa": {"1".."6"},
  "duo": {"1", "2"}}, "unusedBytes": HEX}; a button is 1 to 255, or null for off;
  unusedBytes are the 36 bytes a settings file keeps beside the panels ("" for zeros).
Settings as CSV: the header line "field,button,value", then one line per key:
  "schema,,velinor/1", "description,,TEXT", "activePanel,,deka", "deka,1,101",
  "duo,2,off", ..., "unusedBytes,,HEX".

Exit status:
  0  done
  2  usage: an unknown option, a missing or wrong argument
  3  no cable, or no driver library
  4  no module answered, or the module is not supported
  5  refused by the module
  6  transmission error
  7  verify found a difference
  8  a file could not be read, is not a settings file, or could not be written
  130  interrupted by Ctrl-C during a module command; the message says whether the
       module holds its previous settings, the new ones, or (known only by reading it)
       either of them whole
A failure prints one line on standard error: what failed, and what to do. A series ended
by Ctrl-C between modules exits 0 when every module was written, else with the code of
the last failure.
)");
}

QString versionText()
{
    return QStringLiteral("velinor " VELINOR_VERSION "\n");
}

} // namespace velinor::cli
