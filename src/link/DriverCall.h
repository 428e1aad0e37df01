#pragma once

#include "link/D2xxTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace velinor {

// Which way a driver call moved bytes over the cable.
enum class DriverDirection { kNone, kOut, kIn };

// One call the link made to the cable driver, for a trace of what went over the cable.
struct DriverCall {
    QString call; // as the driver exports it: FT_OpenEx, FT_Write, ...
    DriverDirection direction = DriverDirection::kNone;
    QByteArray bytes; // FT_Write: the bytes handed to the driver; FT_Read: the bytes it returned
    d2xx::FT_STATUS status = d2xx::FT_OK;
};

// Called on the thread that uses the link, right after each driver call returns.
using DriverCallTrace = std::function<void(const DriverCall&)>;

} // namespace velinor
