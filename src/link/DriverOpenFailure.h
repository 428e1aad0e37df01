#pragma once

#include "link/KestoTtyExport.h"

#include <QString>

#include <optional>

namespace velinor {

// What a driver told of its last failed open.
struct DriverOpenFailure {
    QString kind;
    QString node;       // the cable's port, /dev/ttyUSB0
    QString reason;     // the system's own words
    qint64 holderPid = 0; // the program that holds the port, where the system tells it
    QString holderName;

    bool operator==(const DriverOpenFailure&) const = default;
};

// The driver's text read back into its fields; nothing when it tells no kind.
std::optional<DriverOpenFailure> parseDriverOpenFailure(const QByteArray& text);

} // namespace velinor
