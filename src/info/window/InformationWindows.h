#pragma once

#include "info/MakerAddresses.h"

class QWidget;

namespace velinor {

class TextTable;

// Creates the four windows that the Info menu opens, hidden and owned by the main window,
// in their order: version check, about, help, USB cable. They read the language from the
// main window's text table whenever they are shown.
void createInformationWindows(QWidget* owner, const TextTable& Teksty, const MakerAddresses& addresses);

} // namespace velinor
