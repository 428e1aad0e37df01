#pragma once

#include "link/D2xxLibrary.h"

#include <QByteArray>

// The Linux cable driver, loaded by path as the program loads it, with its calls at hand.
class TtyDriver {
public:
    TtyDriver()
    {
        if (library_.load(QStringLiteral(KESTO_TTY_LIBRARY)).status != velinor::DriverLoadStatus::kLoaded)
            qFatal("cannot load kesto-tty");
    }

    d2xx::FT_STATUS open(d2xx::FT_HANDLE& handle)
    {
        char description[] = "TARVELKESTO";
        return library_.FT_OpenEx(description, d2xx::FT_OPEN_BY_DESCRIPTION, &handle);
    }

    velinor::D2xxLibrary& calls() { return library_; }

    d2xx::FT_STATUS write(d2xx::FT_HANDLE handle, QByteArray bytes)
    {
        d2xx::DWORD written = 0;
        return library_.FT_Write(handle, bytes.data(), d2xx::DWORD(bytes.size()), &written);
    }

private:
    velinor::D2xxLibrary library_;
};
