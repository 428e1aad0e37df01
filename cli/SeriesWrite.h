#pragma once

#include "Console.h"

#include "files/SettingsFileCodec.h"

namespace velinor {
class CableLink;
}

namespace velinor::cli {

struct SeriesOptions {
    int step = 0;        // each next module's call numbers are the previous one's plus this
    bool verify = true;  // each module is read back after its write
    bool otherPanelAllowed = false; // a module of another kind than the file's active panel is written too
};

// Series programming: the core's series from a settings file, one line per module written (a
// module of another kind than the file's active panel is skipped with a line, unless allowed;
// one that holds what the series wrote to an earlier module, with a note), until Ctrl-C. Ends
// with 0 when every failed write was made good by a later one with the same numbers, else with
// the code of the last failure; Ctrl-C during a write ends with 130.
ExitCode writeSeries(const Console& console, CableLink& link, const SettingsFileContent& content, SeriesOptions options);

} // namespace velinor::cli
