// The driver calls the program binds by name, passed on to the driver, and the driver's
// own call that tells why the last open failed.

#include "TtyDriver.h"
#include "link/D2xxExports.h"
#include "link/KestoTtyExport.h"

using velinor::tty::TtyDriver;

D2XX_EXPORTS_FORWARDING_TO(TtyDriver);
D2XX_QUEUE_EXPORTS_FORWARDING_TO(TtyDriver);

D2XX_EXPORT d2xx::DWORD D2XX_CALL KestoTty_OpenFailure(char* buffer, d2xx::DWORD size)
{
    return TtyDriver::instance().lastOpenFailure(buffer, size);
}
static_assert(std::is_same_v<decltype(&KestoTty_OpenFailure), d2xx::KestoTty_OpenFailure_t>);
