#pragma once

#include "Console.h"

#include "protocol/ModuleWorkflow.h"

#include <QJsonObject>

namespace velinor::cli {

// The module found, for the messages: "Deka-S (code 10)".
QString moduleName(const Console& console, int code);
// The module found, for --json: {"code": 10, "kind": "Deka-S", "panel": "deka"}.
QJsonObject moduleObject(int code);

// A panel of a block's file view for --json: {"1": 11, "2": null, ...}, null for off.
QJsonObject buttonsObject(const BasicDataBlock& block, int panel);

// The failures of the RTS flip on the way to the module, each as a warning line.
void warnRtsFailures(const Console& console, const FoundModule& found);

// A workflow that did not end done, told in one line: the search, the read, the write or the
// stop request; its exit code.
ExitCode failWorkflow(const Console& console, const WorkflowOutcome& outcome);

// Ctrl-C: what the module holds, as far as is known, then exit 130.
enum class InterruptedAt { kBeforeWriting, kDuringWrite, kAfterWriting };
ExitCode failInterrupted(const Console& console, InterruptedAt when, const BlockWrite& write = {});

} // namespace velinor::cli
