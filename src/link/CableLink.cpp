#include "link/CableLink.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

namespace velinor {

using namespace d2xx;

CableLink::CableLink() : pause_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }) {}

DriverLoad CableLink::Wczytaj_Sterownik(const QString& libraryFile)
{
    open_ = false;
    Uchwyt_USB = nullptr;
    driverLibrary_ = libraryFile;
    driverLoad_ = driver_.load(libraryFile);
    loaded_ = driverLoad_.status == DriverLoadStatus::kLoaded;
    noCommunication_ = !loaded_;
    return driverLoad_;
}

std::optional<DriverOpenFailure> CableLink::driverOpenFailure() const
{
    if (!loaded_ || !driver_.KestoTty_OpenFailure)
        return std::nullopt;
    char told[2048] = {};
    driver_.KestoTty_OpenFailure(told, sizeof told);
    told[sizeof told - 1] = '\0'; // whatever the driver did, the text ends inside the buffer
    return parseDriverOpenFailure(QByteArray(told));
}

FT_STATUS CableLink::openByDescription(FT_HANDLE& handle)
{
    if (!loaded_)
        return FT_DEVICE_NOT_FOUND;
    // The driver takes a writable pointer but only reads the description.
    char description[sizeof kCableDescription];
    std::copy(std::begin(kCableDescription), std::end(kCableDescription), description);
    return traced("FT_OpenEx", driver_.FT_OpenEx(description, FT_OPEN_BY_DESCRIPTION, &handle));
}

FT_STATUS CableLink::Otworz_USB()
{
    // The link holds one handle: opening it again must not leave the first one holding the
    // cable, which would also make the new open fail as if another program had it.
    Zamknij_USB();
    const FT_STATUS status = openByDescription(Uchwyt_USB);
    if (status != FT_OK)
        return status;
    traced("FT_SetBaudRate", driver_.FT_SetBaudRate(Uchwyt_USB, kBaudRate));
    traced("FT_SetTimeouts", driver_.FT_SetTimeouts(Uchwyt_USB, kReadTimeoutMs, kWriteTimeoutMs));
    open_ = true;
    return FT_OK;
}

void CableLink::Zamknij_USB()
{
    if (!open_)
        return;
    traced("FT_Close", driver_.FT_Close(Uchwyt_USB));
    open_ = false;
}

void CableLink::Wyslij_USB(const std::uint8_t* bytes, DWORD count)
{
    if (!open_)
        return;
    DWORD written = 0;
    const FT_STATUS status = driver_.FT_Write(Uchwyt_USB, const_cast<std::uint8_t*>(bytes), count, &written);
    traced("FT_Write", status, DriverDirection::kOut, bytes, count);
}

void CableLink::Odbierz_USB(std::uint8_t* buffer, DWORD count)
{
    if (!open_)
        return;
    DWORD received = 0;
    const FT_STATUS status = driver_.FT_Read(Uchwyt_USB, buffer, count, &received);
    // A driver that claims more than the buffer holds must not make the trace read past it.
    traced("FT_Read", status, DriverDirection::kIn, buffer, std::min(received, count));
}

void CableLink::drainInput()
{
    if (!open_ || (!driver_.FT_GetQueueStatus && !driver_.FT_Purge))
        return;
    DWORD queued = 0;
    if (driver_.FT_GetQueueStatus
        && (traced("FT_GetQueueStatus", driver_.FT_GetQueueStatus(Uchwyt_USB, &queued)) != FT_OK || queued == 0))
        return;
    if (driver_.FT_Purge) {
        traced("FT_Purge", driver_.FT_Purge(Uchwyt_USB, FT_PURGE_RX));
        return;
    }
    // What is queued is there already, so reading it does not wait.
    std::vector<std::uint8_t> left(queued);
    Odbierz_USB(left.data(), queued);
}

RtsOutcome CableLink::Ustaw_RTS(bool Kabel_Podlaczony)
{
    return driveRts(Kabel_Podlaczony, RtsState::kSet);
}

RtsOutcome CableLink::Kasuj_RTS(bool Kabel_Podlaczony)
{
    return driveRts(Kabel_Podlaczony, RtsState::kCleared);
}

RtsOutcome CableLink::driveRts(bool Kabel_Podlaczony, RtsState wanted)
{
    RtsOutcome outcome;
    Zamknij_USB();
    if (!Kabel_Podlaczony)
        return outcome;
    if (const FT_STATUS status = openByDescription(Uchwyt_RTS); status != FT_OK) {
        outcome.failures.push_back({QStringLiteral("Open_USB_Device_By_Device_Description"), status});
        return outcome;
    }
    // Recorded before the line is driven, so that a failing call still turns the next flip round.
    rtsState_ = wanted;
    outcome.lineDriven = true;
    const bool set = wanted == RtsState::kSet;
    const FT_STATUS driven = set ? traced("FT_SetRts", driver_.FT_SetRts(Uchwyt_RTS))
                                 : traced("FT_ClrRts", driver_.FT_ClrRts(Uchwyt_RTS));
    if (driven != FT_OK)
        outcome.failures.push_back({set ? QStringLiteral("FT_SetRTS") : QStringLiteral("FT_ClrRTS"), driven});
    if (const FT_STATUS status = traced("FT_Close", driver_.FT_Close(Uchwyt_RTS)); status != FT_OK)
        outcome.failures.push_back({QStringLiteral("FT_Close"), status});
    return outcome;
}

void CableLink::reportCall(const char* call, FT_STATUS status, DriverDirection direction, const std::uint8_t* bytes,
                           DWORD count) const
{
    const QByteArray moved = bytes != nullptr ? QByteArray(reinterpret_cast<const char*>(bytes), count) : QByteArray();
    callTrace_({QString::fromLatin1(call), direction, moved, status});
}

void CableLink::pause(int ms) const
{
    pause_(ms);
}

} // namespace velinor
