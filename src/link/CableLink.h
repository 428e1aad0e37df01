#pragma once

#include "link/D2xxLibrary.h"
#include "link/DriverCall.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velinor {

// How the cable is opened and run; the module speaks at 9600 baud.
inline constexpr char kCableDescription[] = "TARVELKESTO";
constexpr d2xx::ULONG kBaudRate = 9600;
constexpr d2xx::ULONG kReadTimeoutMs = 500;
constexpr d2xx::ULONG kWriteTimeoutMs = 500;

// The RTS line as the program last drove it. kNeverDriven is the line as the driver has it when
// the cable is first opened: not asserted, as the chip maker's driver, which opens the cable
// without touching its lines, finds it after plug-in; kesto-tty on Linux puts RTS and DTR down
// at its first open of the port, which raised both. So the first flip, which sets RTS, changes it.
enum class RtsState { kNeverDriven, kSet, kCleared };

// A driver call that did not return FT_OK.
struct FtCallFailure {
    QString operation;
    d2xx::FT_STATUS status;
};

struct RtsOutcome {
    bool lineDriven = false; // the second open succeeded, so the recorded state changed
    std::vector<FtCallFailure> failures;
};

// The only way to the cable driver: binds it, opens and closes the cable, moves bytes and
// drives RTS. Open only within one handler of a window event. Protocol code takes its pauses
// here, so that tests can run it on a clock of their own.
class CableLink {
public:
    using Pause = std::function<void(int ms)>;

    CableLink();

    // Binds the driver library; anything but kLoaded puts the link in no-communication mode.
    DriverLoad Wczytaj_Sterownik(const QString& libraryFile);
    bool Tryb_bez_komunikacji() const { return noCommunication_; }
    // The library last bound and how its binding went.
    const QString& driverLibrary() const { return driverLibrary_; }
    const DriverLoad& driverLoad() const { return driverLoad_; }
    // Why the last open failed, in the driver's own words where it tells them (kesto-tty does).
    std::optional<DriverOpenFailure> driverOpenFailure() const;

    // 0 when the cable is plugged in and free; the line is then set up. An open link is
    // closed first, so each open is a fresh one.
    d2xx::FT_STATUS Otworz_USB();
    void Zamknij_USB();
    bool isOpen() const { return open_; }

    // Statuses and counts are left to the marker bytes of the replies: a closed link moves
    // nothing, and a short read leaves the buffer's tail as it was.
    void Wyslij_USB(const std::uint8_t* bytes, d2xx::DWORD count);
    void Odbierz_USB(std::uint8_t* buffer, d2xx::DWORD count);
    // Drops, without waiting, what an earlier exchange left in the receive buffer: a stray or
    // doubled byte must not pass for the next reply. Needs FT_GetQueueStatus or FT_Purge; a
    // driver with neither leaves the buffer as it is.
    void drainInput();

    // Close the link, and drive RTS through a handle of its own when the last poll saw the
    // cable. Both leave the link closed.
    RtsOutcome Ustaw_RTS(bool Kabel_Podlaczony);
    RtsOutcome Kasuj_RTS(bool Kabel_Podlaczony);
    RtsState rtsState() const { return rtsState_; }

    void pause(int ms) const;
    void setPause(Pause pause) { pause_ = std::move(pause); }

    // Asked between transactions, so that a command can be ended without cutting a frame.
    using StopRequest = std::function<bool()>;
    bool stopRequested() const { return stopRequest_ && stopRequest_(); }
    void setStopRequest(StopRequest stopRequest) { stopRequest_ = std::move(stopRequest); }

    // Told of every driver call the link makes, with the bytes it moved and the status it
    // returned, also where the link itself goes on regardless. None by default.
    void setCallTrace(DriverCallTrace trace) { callTrace_ = std::move(trace); }

    d2xx::FT_HANDLE Uchwyt_USB = nullptr;
    d2xx::FT_HANDLE Uchwyt_RTS = nullptr;

private:
    d2xx::FT_STATUS openByDescription(d2xx::FT_HANDLE& handle);
    RtsOutcome driveRts(bool Kabel_Podlaczony, RtsState wanted);
    // Gives the status back, after telling the trace of the call when one is set.
    d2xx::FT_STATUS traced(const char* call, d2xx::FT_STATUS status, DriverDirection direction = DriverDirection::kNone,
                           const std::uint8_t* bytes = nullptr, d2xx::DWORD count = 0) const
    {
        if (callTrace_)
            reportCall(call, status, direction, bytes, count);
        return status;
    }
    void reportCall(const char* call, d2xx::FT_STATUS status, DriverDirection direction, const std::uint8_t* bytes,
                    d2xx::DWORD count) const;

    D2xxLibrary driver_;
    QString driverLibrary_;
    DriverLoad driverLoad_{DriverLoadStatus::kNotFound, {}};
    bool loaded_ = false;
    bool noCommunication_ = false;
    bool open_ = false;
    RtsState rtsState_ = RtsState::kNeverDriven;
    Pause pause_;
    StopRequest stopRequest_;
    DriverCallTrace callTrace_;
};

} // namespace velinor
