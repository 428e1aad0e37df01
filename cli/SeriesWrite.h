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

// Series programming: waits for a module, writes it as a single write does (a module of another
// kind than the file's active panel is skipped with a line, unless allowed), reports one line,
// and waits until another
// module answers (another kind, or one whose numbers are not the ones just written; a module
// whose write failed must be unplugged first), until Ctrl-C. Ends with 0 when every module was
// written, else with the code of the last failure; Ctrl-C during a write ends with 130.
ExitCode writeSeries(const Console& console, CableLink& link, const SettingsFileContent& content, SeriesOptions options);

} // namespace velinor::cli
