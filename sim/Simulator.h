#pragma once

#include "CableState.h"
#include "CallModule.h"
#include "ReplyQueue.h"
#include "ReplyScript.h"
#include "SimClock.h"
#include "SimTrace.h"
#include "StateFile.h"
#include "link/D2xxTypes.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velinor::sim {

using d2xx::DWORD;
using d2xx::FT_HANDLE;
using d2xx::FT_STATUS;
using d2xx::ULONG;

// The cable and the module behind it, in one place guarded by one mutex. The driver calls
// live in SimulatorDriver.cpp, the set-up and inspection calls in SimulatorSetup.cpp.
class Simulator {
public:
    static Simulator& instance();

    FT_STATUS open(void* description, DWORD flags, FT_HANDLE* handle);
    FT_STATUS close(FT_HANDLE handle);
    FT_STATUS read(FT_HANDLE handle, void* buffer, DWORD wanted, DWORD* got);
    FT_STATUS write(FT_HANDLE handle, void* buffer, DWORD count, DWORD* written);
    FT_STATUS setBaudRate(FT_HANDLE handle, ULONG baud);
    FT_STATUS setTimeouts(FT_HANDLE handle, ULONG readMs, ULONG writeMs);
    FT_STATUS driveRts(FT_HANDLE handle, int level);
    FT_STATUS queueStatus(FT_HANDLE handle, DWORD* queued);
    FT_STATUS purge(FT_HANDLE handle, ULONG mask);

    void reset();
    void setCable(CableKind kind);
    void setPlugFile(const std::string& path);
    bool setTraceFile(const std::string& path);
    // Takes the module's memory from the file when it holds one of this module's kind, and
    // keeps it there at every FT_Close.
    void setStateFile(const std::string& path);
    void setIdentity(std::uint8_t answer);
    void changeBehaviour(const std::function<void(ModuleBehaviour&)>& change);
    void pullAfterBytes(long count);
    // One fault on the bytes to the module or from it, at `position` counted from now.
    void setWireFault(WireFaultKind kind, bool toModule, long position);
    bool moduleAwaitsData();
    void playScript(const std::uint8_t* bytes, std::size_t size);
    void setVirtualClock(bool on);
    double nowMs();
    void sleepMs(unsigned ms);
    ModuleBlock block();
    void setBlock(const ModuleBlock& block);
    int rts();
    int openHandles();
    std::vector<std::uint8_t> written();
    std::vector<std::uint8_t> delivered();
    bool dataAcknowledged();
    std::string trace();
    void clearTrace();

private:
    Simulator() = default;

    bool isOpen(FT_HANDLE handle) const;
    // Looks at the cable: absent, pulled or its plug file gone. Puts in the module the plug
    // file names; a handle open across such a change is lost, as the cable was out between.
    bool cableGone();
    bool lostCable(); // also marks the open handle as lost, for good
    void plugIn(const PlugLook& plug);
    void putOwnModuleBack();
    FT_STATUS traced(const std::string& call, FT_STATUS status, const std::string& after = {});

    std::mutex mutex_;
    SimClock clock_;
    CableState cable_;
    CallModule module_;
    // The simulator's own module while one the plug file names stands in for it.
    struct SetAside {
        std::uint8_t identity;
        ModuleBlock block;
    };
    std::optional<SetAside> ownModule_;
    ReplyQueue replies_;
    WireFault toModuleFault_;
    ReplyScript script_;
    SimTrace trace_;
    StateFile state_;
};

} // namespace velinor::sim
