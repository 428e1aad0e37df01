#pragma once

#include "Console.h"

#include "protocol/ModuleWorkflow.h"

#include <QJsonObject>

namespace velinor::cli {

// The module found, for the messages: "Deka-S (code 10)".
QString moduleName(const Console& console, int code);
// The module found, for --json: {"code": 10, "kind": "Deka-S", "panel": "deka"}.
QJsonObject moduleObject(int code);

// One line of --json: "buttons", then the object's members; the buttons are a panel of a block's file view in
// button order ({"1":11,"2":null,...,"10":255}, null for off), which a JSON object of Qt would
// sort as text ("1", "10", "2").
QByteArray jsonLineWithButtons(const QJsonObject& object, const BasicDataBlock& block, int panel);

// The failures of the RTS flip on the way to the module, each as a warning line.
void warnRtsFailures(const Console& console, const FoundModule& found);

// A workflow that did not end done, told in one line: the search, the read, the write or the
// stop request (what the module holds, as far as is known, with 128 + the signal's number);
// its exit code.
ExitCode failWorkflow(const Console& console, const WorkflowOutcome& outcome);
// A read or a write that failed, told as what, with what to do next; its exit code.
ExitCode failTransfer(const Console& console, const WorkflowOutcome& outcome, const QString& what);

// The command's steps on the terminal's progress line.
ProgressReport progressOn(const Console& console);
void showProgress(const Console& console, DeviceCommand& command);

} // namespace velinor::cli
