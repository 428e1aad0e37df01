#pragma once

#include "CliTexts.h"
#include "ExitCodes.h"

#include "lang/TextTable.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velinor::cli {

// The system's words for a failed file operation, set inside a sentence of velinor's own: without
// the full stop that Windows ends them with.
QString systemReason(const QString& reason);

// Text from a file made safe for a terminal: control characters as \n, \r, \t, and \xHH for
// the others, so that none can move the cursor, clear the screen or fake a line of the output.
QString escapedControls(const QString& text);

// What every command speaks through: the language and --json chosen, the program's text table,
// standard output for results and one line on standard error for a failure.
class Console {
public:
    Console(int language, bool json);

    int language() const { return table_.Nr_Jezyka; }
    bool json() const { return json_; }

    QString text(CliText text) const { return cliText(text, language()); }
    QString slot(int slot) const { return table_.text(slot); }
    const TextTable& table() const { return table_; }

    void print(const QString& text) const;
    void printBytes(const QByteArray& bytes) const;

    // One line: what failed, then what to do (when there is something). Returns the code to
    // exit with.
    ExitCode fail(ExitCode code, const QString& what, const QString& whatToDo) const;
    // One line on standard error about what velinor is doing, beside the results.
    void note(const QString& what) const;
    // One line about something that went wrong on the way without ending the command.
    void warn(const QString& what) const;
    ExitCode usageError(const QString& what) const;

    // On a terminal, one line on standard error that the next one rewrites in place ("Writing,
    // attempt 2 of 4…"), gone before any other line; nothing when standard error is no terminal.
    void progress(const QString& step) const;

    // The command's exit code, unless standard output or standard error failed on the way: that
    // is told on standard error while it still works, and ends with the file error's code.
    ExitCode finish(ExitCode code) const;

private:
    void writeLine(QString line) const;

    TextTable table_;
    bool json_;
    mutable std::optional<QString> outputFailure_; // the system's reason
    mutable bool errorOutputFailed_ = false;
    bool errorOutputIsTerminal_ = false;
    mutable bool progressShown_ = false;
};

} // namespace velinor::cli
