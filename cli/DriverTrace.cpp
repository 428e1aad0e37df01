/*
 * Writes the driver trace, one text line per call, stamped with the milliseconds of the caller's
 * start timer. create opens the file and passes it to the private constructor, so a DriverTrace is
 * only made around a file that did open. record builds its line with driverTraceLine and writes it
 * straight through. A failed write is kept in failure_, which then ends the writing for the rest
 * of the run.
 */
#include "DriverTrace.h"

#include "link/FtErrorText.h"

#include <QFileInfo>
#include <QStringList>

namespace velinor::cli {

namespace {

QString directionName(DriverDirection direction)
{
    switch (direction) {
    case DriverDirection::kOut:
        return QStringLiteral("out");
    case DriverDirection::kIn:
        return QStringLiteral("in");
    case DriverDirection::kNone:
        break;
    }
    return QStringLiteral("-");
}

} // namespace

QString driverTraceLine(qint64 elapsedMs, const DriverCall& call)
{
    QStringList fields{QString::number(elapsedMs), call.call, directionName(call.direction)};
    // The bytes become upper-case hex pairs parted by blanks, the same blank that parts the
    // fields, so a reader finds the status as the last field and the bytes between it and the
    // direction. Without bytes the field is left out, since an empty one would put two blanks in a
    // row.
    if (!call.bytes.isEmpty())
        fields.append(QString::fromLatin1(call.bytes.toHex(' ').toUpper()));
    fields.append(ftStatusName(call.status));
    return fields.join(QLatin1Char(' '));
}

std::variant<DriverTrace, FileFailure> DriverTrace::create(const QString& path, const QElapsedTimer& programStart)
{
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: each line reaches the file when its call returns. A pipe or a terminal has no
    // end to append at, and is written as it is.
    const QFileInfo existing(path);
    // A path that does not exist yet takes the Append branch, which creates the file; ExistingOnly
    // is for a node that is there but is no regular file, and keeps the open from creating one.
    const QIODevice::OpenMode where = existing.exists() && !existing.isFile() ? QIODevice::ExistingOnly : QIODevice::Append;
    if (!file->open(QIODevice::WriteOnly | where | QIODevice::Unbuffered))
        return FileFailure{FileOperation::kCreate, file->errorString()};
    return DriverTrace(std::move(file), programStart);
}

DriverTrace::DriverTrace(std::unique_ptr<QFile> file, const QElapsedTimer& programStart)
    : file_(std::move(file)), programStart_(programStart)
{
}

void DriverTrace::record(const DriverCall& call)
{
    if (failure_)
        return;
    const QByteArray line = driverTraceLine(programStart_.elapsed(), call).toLatin1() + '\n';
    // A short write counts as a failure just as -1 does, because it leaves a cut line. The size
    // compared includes the line end: "12 FT_Write out 1F 01 21 FT_OK" must report 31 bytes.
    if (file_->write(line) != line.size())
        failure_ = FileFailure{FileOperation::kWrite, file_->errorString()};
}

} // namespace velinor::cli
