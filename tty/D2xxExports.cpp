// The eight driver calls the program binds by name, passed on to the driver.

#include "TtyDriver.h"
#include "link/D2xxExports.h"

using velinor::tty::TtyDriver;

D2XX_EXPORTS_FORWARDING_TO(TtyDriver);
