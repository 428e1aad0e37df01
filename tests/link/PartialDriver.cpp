// A cable driver that lacks one of the calls the program binds: FT_ClrRts.
#include "link/D2xxTypes.h"

using namespace d2xx;

// extern "C" keeps the plain name that the loader looks up, and default visibility exports it even
// when the build hides symbols.
#define EXPORTED extern "C" __attribute__((visibility("default")))

// Reports no device and leaves the handle unwritten; the calls below refuse whatever handle they
// are given.
EXPORTED FT_STATUS FT_OpenEx(void*, DWORD, FT_HANDLE*)
{
    return FT_DEVICE_NOT_FOUND;
}

EXPORTED FT_STATUS FT_Close(FT_HANDLE)
{
    return FT_INVALID_HANDLE;
}

EXPORTED FT_STATUS FT_Read(FT_HANDLE, void*, DWORD, DWORD*)
{
    return FT_INVALID_HANDLE;
}

EXPORTED FT_STATUS FT_Write(FT_HANDLE, void*, DWORD, DWORD*)
{
    return FT_INVALID_HANDLE;
}

EXPORTED FT_STATUS FT_SetBaudRate(FT_HANDLE, ULONG)
{
    return FT_INVALID_HANDLE;
}

EXPORTED FT_STATUS FT_SetTimeouts(FT_HANDLE, ULONG, ULONG)
{
    return FT_INVALID_HANDLE;
}

EXPORTED FT_STATUS FT_SetRts(FT_HANDLE)
{
    return FT_INVALID_HANDLE;
}
