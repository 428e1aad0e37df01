#pragma once

#include "protocol/DeviceCommand.h"

#include <QString>

namespace velinor {

class TextTable;

// The message of a device command that finds no free cable: text 133, and when the cable is
// plugged in but another program holds it, a line that says so, since the lamp alone cannot.
QString noCableText(const TextTable& Teksty, CableState cable);

} // namespace velinor
