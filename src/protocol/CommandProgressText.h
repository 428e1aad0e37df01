#pragma once

#include "protocol/DeviceCommand.h"

#include <QString>

namespace velinor {

// What a device command is doing, as one short line: "Writing, attempt 2 of 4…". The window
// shows it on its status line, velinor on a terminal's standard error.
QString commandProgressText(const CommandProgress& progress, int Nr_Jezyka);

} // namespace velinor
