/*
 * Reads the "key=value" lines a driver gives about its last failed open into a DriverOpenFailure,
 * which counts only if it has a kind.
 */
#include "link/DriverOpenFailure.h"

#include <QList>

namespace velinor {

std::optional<DriverOpenFailure> parseDriverOpenFailure(const QByteArray& text)
{
    DriverOpenFailure failure;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // indexOf() gives -1 without a '=' and 0 for an empty key; the empty piece after a final
        // newline is skipped here too.
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        // Only the first '=' divides, so a value may hold more of them.
        const QString value = QString::fromLocal8Bit(line.mid(equals + 1));
        if (key == "kind")
            failure.kind = value;
        else if (key == "node")
            failure.node = value;
        else if (key == "reason")
            failure.reason = value;
        else if (key == "holder-pid")
            failure.holderPid = value.toLongLong();
        else if (key == "holder-name")
            failure.holderName = value;
    }
    if (failure.kind.isEmpty())
        return std::nullopt;
    return failure;
}

} // namespace velinor
