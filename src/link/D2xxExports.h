/*
 * Generates the C entry points of a driver library from one class, which the macro's user names.
 * Each export hands its arguments to the class's single instance and returns that method's status
 * unchanged, so no state is kept here. The receive-buffer pair has a macro of its own because a
 * driver may lack it: CableLink::drainInput tests both pointers before use and, with only
 * FT_GetQueueStatus present, reads the queued bytes away instead of purging. A library that has
 * the pair uses both macros with the same class, so that all calls reach the same instance.
 */
#pragma once

// The eight driver calls, exported by a driver library of our own under the names the program
// binds, each passed on to `Driver::instance()`: open, close, read, write, setBaudRate,
// setTimeouts and driveRts(handle, level). Used once, at file scope, in each such library,
// which is built with hidden visibility so that these are its only driver names.

#include "link/D2xxTypes.h"

#include <type_traits>

// Marked for export: the library's only names on Windows, where an export table lists them,
// and elsewhere, where everything else is hidden.
#if defined(_WIN32)
#define D2XX_EXPORT extern "C" __declspec(dllexport)
#else
// C linkage keeps the plain function name in the symbol table, without C++ mangling, so that a
// lookup by a name such as "FT_OpenEx" finds it. The visibility attribute overrides the hidden
// default for this one function; without it the export would be missing from the library's dynamic
// symbols and the lookup would fail. The macro stands before the return type of each export, so a
// function added without it stays out of reach of the program.
#define D2XX_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Driver must be a type with a static instance() whose methods take these arguments in this order.
// FT_SetRts and FT_ClrRts share one method: CableLink::Ustaw_RTS ends in driveRts(handle, true),
// Kasuj_RTS in driveRts(handle, false). The asserts compare whole function types, so a changed
// parameter, return type or added noexcept stops the build instead of making a call through a
// mismatched pointer. The last assert has no semicolon, which the line using the macro supplies.
// Inside the body, comments need the block form, as a line comment would swallow the continued
// lines after it.
#define D2XX_EXPORTS_FORWARDING_TO(Driver)                                                                         \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_OpenEx(void* pArg1, d2xx::DWORD Flags, d2xx::FT_HANDLE* pHandle)     \
    {                                                                                                              \
        return Driver::instance().open(pArg1, Flags, pHandle);                                                     \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_Close(d2xx::FT_HANDLE ftHandle)                                       \
    {                                                                                                              \
        return Driver::instance().close(ftHandle);                                                                 \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_Read(d2xx::FT_HANDLE ftHandle, void* lpBuffer, d2xx::DWORD dwBytesToRead, \
                                                  d2xx::DWORD* lpBytesReturned)                                    \
    {                                                                                                              \
        return Driver::instance().read(ftHandle, lpBuffer, dwBytesToRead, lpBytesReturned);                        \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_Write(d2xx::FT_HANDLE ftHandle, void* lpBuffer,                      \
                                                   d2xx::DWORD dwBytesToWrite, d2xx::DWORD* lpBytesWritten)        \
    {                                                                                                              \
        return Driver::instance().write(ftHandle, lpBuffer, dwBytesToWrite, lpBytesWritten);                       \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_SetBaudRate(d2xx::FT_HANDLE ftHandle, d2xx::ULONG BaudRate)          \
    {                                                                                                              \
        return Driver::instance().setBaudRate(ftHandle, BaudRate);                                                 \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_SetTimeouts(d2xx::FT_HANDLE ftHandle, d2xx::ULONG ReadTimeout,       \
                                                         d2xx::ULONG WriteTimeout)                                 \
    {                                                                                                              \
        return Driver::instance().setTimeouts(ftHandle, ReadTimeout, WriteTimeout);                                \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_SetRts(d2xx::FT_HANDLE ftHandle)                                      \
    {                                                                                                              \
        return Driver::instance().driveRts(ftHandle, true);                                                        \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_ClrRts(d2xx::FT_HANDLE ftHandle)                                      \
    {                                                                                                              \
        return Driver::instance().driveRts(ftHandle, false);                                                       \
    }                                                                                                              \
    /* The program casts what it looks up to these pointer types, so the exports must match them. */              \
    static_assert(std::is_same_v<decltype(&FT_OpenEx), d2xx::FT_OpenEx_t>);                                        \
    static_assert(std::is_same_v<decltype(&FT_Close), d2xx::FT_Close_t>);                                          \
    static_assert(std::is_same_v<decltype(&FT_Read), d2xx::FT_Read_t>);                                            \
    static_assert(std::is_same_v<decltype(&FT_Write), d2xx::FT_Write_t>);                                          \
    static_assert(std::is_same_v<decltype(&FT_SetBaudRate), d2xx::FT_SetBaudRate_t>);                              \
    static_assert(std::is_same_v<decltype(&FT_SetTimeouts), d2xx::FT_SetTimeouts_t>);                              \
    static_assert(std::is_same_v<decltype(&FT_SetRts), d2xx::FT_SetRts_t>);                                        \
    static_assert(std::is_same_v<decltype(&FT_ClrRts), d2xx::FT_ClrRts_t>)

// The two receive-buffer calls, for a driver library that has them: queueStatus(handle, count)
// and purge(handle, mask).
#define D2XX_QUEUE_EXPORTS_FORWARDING_TO(Driver)                                                                   \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_GetQueueStatus(d2xx::FT_HANDLE ftHandle, d2xx::DWORD* dwRxBytes)     \
    {                                                                                                              \
        return Driver::instance().queueStatus(ftHandle, dwRxBytes);                                                \
    }                                                                                                              \
    D2XX_EXPORT d2xx::FT_STATUS D2XX_CALL FT_Purge(d2xx::FT_HANDLE ftHandle, d2xx::ULONG Mask)                    \
    {                                                                                                              \
        return Driver::instance().purge(ftHandle, Mask);                                                           \
    }                                                                                                              \
    static_assert(std::is_same_v<decltype(&FT_GetQueueStatus), d2xx::FT_GetQueueStatus_t>);                        \
    static_assert(std::is_same_v<decltype(&FT_Purge), d2xx::FT_Purge_t>)
