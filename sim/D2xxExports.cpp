// The eight driver calls the program binds by name, passed on to the simulator.

#include "SimExport.h"
#include "Simulator.h"

#include <type_traits>

using velinor::sim::Simulator;
using namespace d2xx;

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_OpenEx(void* pArg1, DWORD Flags, FT_HANDLE* pHandle)
{
    return Simulator::instance().open(pArg1, Flags, pHandle);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_Close(FT_HANDLE ftHandle)
{
    return Simulator::instance().close(ftHandle);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_Read(FT_HANDLE ftHandle, void* lpBuffer, DWORD dwBytesToRead,
                                             DWORD* lpBytesReturned)
{
    return Simulator::instance().read(ftHandle, lpBuffer, dwBytesToRead, lpBytesReturned);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_Write(FT_HANDLE ftHandle, void* lpBuffer, DWORD dwBytesToWrite,
                                              DWORD* lpBytesWritten)
{
    return Simulator::instance().write(ftHandle, lpBuffer, dwBytesToWrite, lpBytesWritten);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_SetBaudRate(FT_HANDLE ftHandle, ULONG BaudRate)
{
    return Simulator::instance().setBaudRate(ftHandle, BaudRate);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_SetTimeouts(FT_HANDLE ftHandle, ULONG ReadTimeout, ULONG WriteTimeout)
{
    return Simulator::instance().setTimeouts(ftHandle, ReadTimeout, WriteTimeout);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_SetRts(FT_HANDLE ftHandle)
{
    return Simulator::instance().driveRts(ftHandle, 1);
}

KESTO_SIM_EXPORT FT_STATUS D2XX_CALL FT_ClrRts(FT_HANDLE ftHandle)
{
    return Simulator::instance().driveRts(ftHandle, 0);
}

// The program casts what it looks up to these pointer types, so the exports must match them.
static_assert(std::is_same_v<decltype(&FT_OpenEx), FT_OpenEx_t>);
static_assert(std::is_same_v<decltype(&FT_Close), FT_Close_t>);
static_assert(std::is_same_v<decltype(&FT_Read), FT_Read_t>);
static_assert(std::is_same_v<decltype(&FT_Write), FT_Write_t>);
static_assert(std::is_same_v<decltype(&FT_SetBaudRate), FT_SetBaudRate_t>);
static_assert(std::is_same_v<decltype(&FT_SetTimeouts), FT_SetTimeouts_t>);
static_assert(std::is_same_v<decltype(&FT_SetRts), FT_SetRts_t>);
static_assert(std::is_same_v<decltype(&FT_ClrRts), FT_ClrRts_t>);
