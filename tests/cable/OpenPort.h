/*
 * Gives a test an open, configured port for its own lifetime, ending the run with qFatal if that
 * cannot be had, since a constructor has no status to return.
 */
#pragma once

#include "FakeSysfs.h"
#include "PseudoTerminal.h"
#include "TtyDriver.h"

// The cable on a pseudo-terminal, opened through the driver as the program opens it: 9600
// baud, the given read time-out.
class OpenPort {
public:
    explicit OpenPort(unsigned readTimeoutMs = 500)
    {
        sysfs_.addPort(QStringLiteral("ttyUSB0"), QStringLiteral("0403"), QStringLiteral("TARVELKESTO"),
                       module.slavePath());
        sysfs_.pointDriverHere();
        if (driver.open(handle) != d2xx::FT_OK || driver.calls().FT_SetBaudRate(handle, 9600) != d2xx::FT_OK
            || driver.calls().FT_SetTimeouts(handle, readTimeoutMs, 500) != d2xx::FT_OK)
            qFatal("cannot open the cable on the pseudo-terminal");
    }
    ~OpenPort()
    {
        // A test that closes the handle itself sets it to null, so that it is not closed again
        // here.
        if (handle)
            driver.calls().FT_Close(handle);
    }

    // Asks for as many bytes as the buffer already holds, so size it first.
    d2xx::FT_STATUS read(QByteArray& buffer, d2xx::DWORD& got)
    {
        return driver.calls().FT_Read(handle, buffer.data(), d2xx::DWORD(buffer.size()), &got);
    }

    PseudoTerminal module;
    TtyDriver driver;
    d2xx::FT_HANDLE handle = nullptr;

private:
    FakeSysfs sysfs_;
};
