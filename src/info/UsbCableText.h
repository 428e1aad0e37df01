#pragma once

#include <QStringList>

namespace velinor {

// The USB-cable window's instructions, line by line: installing the cable's driver and
// connecting a device, in Polish and in English.
QStringList usbCableInstructionsPolish();
QStringList usbCableInstructionsEnglish();

} // namespace velinor
