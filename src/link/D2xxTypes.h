#pragma once

// The types, status codes and calls of a D2XX-compatible cable driver, declared as the chip
// maker publishes them: 32-bit unsigned statuses and counts on every platform, a pointer for
// the handle, and the stdcall convention on 32-bit Windows. The program binds the calls by
// name at run time; the module simulator exports them.

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define D2XX_CALL __stdcall
#else
#define D2XX_CALL
#endif

namespace d2xx {

using FT_STATUS = std::uint32_t;
using FT_HANDLE = void*;
using DWORD = std::uint32_t;
using ULONG = std::uint32_t;

enum : FT_STATUS {
    FT_OK = 0,
    FT_INVALID_HANDLE = 1,
    FT_DEVICE_NOT_FOUND = 2,
    FT_DEVICE_NOT_OPENED = 3,
    FT_IO_ERROR = 4,
    FT_INSUFFICIENT_RESOURCES = 5,
    FT_INVALID_PARAMETER = 6,
};

// Flag of FT_OpenEx: the argument is the device's USB description string.
constexpr DWORD FT_OPEN_BY_DESCRIPTION = 2;
// Mask bit of FT_Purge: the receive buffer.
constexpr ULONG FT_PURGE_RX = 1;

using FT_OpenEx_t = FT_STATUS(D2XX_CALL*)(void* pArg1, DWORD Flags, FT_HANDLE* pHandle);
using FT_Close_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle);
using FT_Read_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, void* lpBuffer, DWORD dwBytesToRead,
                                        DWORD* lpBytesReturned);
using FT_Write_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, void* lpBuffer, DWORD dwBytesToWrite,
                                         DWORD* lpBytesWritten);
using FT_SetBaudRate_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, ULONG BaudRate);
using FT_SetTimeouts_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, ULONG ReadTimeout, ULONG WriteTimeout);
using FT_SetRts_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle);
using FT_ClrRts_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle);
using FT_GetQueueStatus_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, DWORD* dwRxBytes);
using FT_Purge_t = FT_STATUS(D2XX_CALL*)(FT_HANDLE ftHandle, ULONG Mask);

} // namespace d2xx
