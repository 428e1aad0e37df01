#pragma once

#include "lang/FileStorage.h"
#include "link/DriverCall.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace velinor::cli {

// One line of --trace, without its line end: "<ms> <call> <out|in|-> <bytes> <status>", e.g.
// "12 FT_Write out 1F 01 21 FT_OK"; a call that moved no bytes has no bytes field.
QString driverTraceLine(qint64 elapsedMs, const DriverCall& call);

// --trace FILE: every driver call of the run, one line each, written as the call returns, so
// that a run that hangs or is stopped leaves every call up to that moment.
class DriverTrace {
public:
    // Creates the file, or adds to the end of it. The lines count the milliseconds of programStart.
    static std::variant<DriverTrace, FileFailure> create(const QString& path, const QElapsedTimer& programStart);

    // Writes the call's line. The link's trace calls it for as long as this lives:
    // link.setCallTrace([&trace](const DriverCall& call) { trace.record(call); }).
    void record(const DriverCall& call);

    // The first line the system refused to write; no later line is tried.
    const std::optional<FileFailure>& failure() const { return failure_; }

private:
    DriverTrace(std::unique_ptr<QFile> file, const QElapsedTimer& programStart);

    std::unique_ptr<QFile> file_;
    QElapsedTimer programStart_;
    std::optional<FileFailure> failure_;
};

} // namespace velinor::cli
