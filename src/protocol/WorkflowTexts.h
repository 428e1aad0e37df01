#pragma once

#include "protocol/ModuleWorkflow.h"

#include <QStringList>

namespace velinor {

class TextTable;
struct SeriesModule;

// What the user is told when a read or a write ends, line by line, in the table's language: the
// window shows the lines one under another in its box, velinor joins them into sentences.
// The search's failures are each front end's own (the window knows its lamp, velinor its
// options), so these are the transfer's ends.
struct OutcomeLines {
    QStringList lines;
    bool success = false;
};
OutcomeLines readOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty);
OutcomeLines writeOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty);
// A workflow stopped on request: what the module holds, as far as is known.
OutcomeLines stoppedOutcomeLines(const WorkflowOutcome& outcome, const TextTable& Teksty);

// What became of one module of a series, the same for the window's table and velinor's line:
// written (and checked, when it was read back), left as it is for holding the numbers of an
// earlier module, not written for being of another kind than chosenPanel, or why its write
// failed.
OutcomeLines seriesModuleLines(const SeriesModule& module, int chosenPanel, const TextTable& Teksty);

// The box text of such lines: one under another.
QString boxText(const OutcomeLines& outcome);
// The same lines as sentences on one line, each ended by a full stop; empty lines left out.
QString sentenceText(const QStringList& lines);

} // namespace velinor
