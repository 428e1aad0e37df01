/*
 * Plays the D2XX driver calls against a simulated cable and module. A call on a handle takes the
 * mutex, refuses a handle that is not the open one, asks lostCable() where it needs the cable, and
 * leaves through traced(), which logs the status and passes it on. write() feeds bytes to module_,
 * whose answers land in replies_, and read() takes from there what is due on clock_. Both let go
 * of the mutex while they sleep on the real clock, so other threads can change the state
 * meanwhile.
 */
#include "Simulator.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace velinor::sim {

namespace {

constexpr const char* kCableDescription = "TARVELKESTO";

std::uintptr_t handleNumber(FT_HANDLE handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

} // namespace

bool Simulator::isOpen(FT_HANDLE handle) const
{
    // 0 stands for no open handle, so a null handle must not match it.
    return cable_.openHandle != 0 && handleNumber(handle) == cable_.openHandle;
}

bool Simulator::cableGone()
{
    // A change of module is acted on before the answer is worked out, so that open() finds the new
    // module in place. The change marks an open handle as lost even when the cable is in again by
    // now.
    const PlugLook plug = cable_.plugFile.look();
    if (plug.module != PlugLook::Module::kSame) {
        plugIn(plug);
        if (cable_.openHandle != 0)
            cable_.handleLost = true;
    }
    return !plug.pluggedIn || cable_.absentOrPulled();
}

// The mark outlives the cable's return: a handle that once met a missing cable keeps failing until
// it is closed and a new one opened.
bool Simulator::lostCable()
{
    if (cableGone())
        cable_.handleLost = true;
    return cable_.handleLost;
}

void Simulator::plugIn(const PlugLook& plug)
{
    if (plug.module == PlugLook::Module::kOwn) {
        putOwnModuleBack();
        return;
    }
    if (!ownModule_)
        ownModule_ = SetAside{module_.identity(), module_.block()};
    module_.replace(plug.identity, factoryBlock(plug.identity));
}

void Simulator::putOwnModuleBack()
{
    if (!ownModule_)
        return;
    module_.replace(ownModule_->identity, ownModule_->block);
    ownModule_.reset();
}

// Needs the mutex held. The time is taken as the call ends, so a read that waited 100 ms is logged
// at the end of its wait. A purge gives "FT_Purge 1 -> 0".
FT_STATUS Simulator::traced(const std::string& call, FT_STATUS status, const std::string& after)
{
    trace_.add(clock_.nowMs(), call + " -> " + std::to_string(status) + after);
    return status;
}

FT_STATUS Simulator::open(void* description, DWORD flags, FT_HANDLE* handle)
{
    std::lock_guard lock(mutex_);
    // The pointer is read as text only under this flag, since with other flags it need not point
    // to a string.
    const bool byDescription = flags == d2xx::FT_OPEN_BY_DESCRIPTION && description != nullptr;
    const std::string name = byDescription ? static_cast<const char*>(description) : "-";
    const std::string call = "FT_OpenEx " + name + ' ' + std::to_string(flags);
    if (description == nullptr || handle == nullptr)
        return traced(call, d2xx::FT_INVALID_PARAMETER);
    // Asked before the check for a held cable, so a cable that is out answers FT_DEVICE_NOT_FOUND
    // even when it is also set as held.
    if (!byDescription || name != kCableDescription || cableGone())
        return traced(call, d2xx::FT_DEVICE_NOT_FOUND);
    // The chip allows one open handle at a time, whether ours or another program's.
    if (cable_.kind == CableKind::Held || cable_.openHandle != 0)
        return traced(call, d2xx::FT_DEVICE_NOT_OPENED);
    // Numbers count up rather than being reused, so a handle closed earlier does not match the new
    // one.
    cable_.openHandle = ++cable_.lastHandle;
    cable_.handleLost = false;
    // Replies meant for the previous handle must not reach this one.
    replies_.clear();
    *handle = reinterpret_cast<FT_HANDLE>(cable_.openHandle);
    return traced(call, d2xx::FT_OK);
}

FT_STATUS Simulator::close(FT_HANDLE handle)
{
    std::lock_guard lock(mutex_);
    if (!isOpen(handle))
        return traced("FT_Close", d2xx::FT_INVALID_HANDLE);
    // There is no look at the cable here: a handle whose cable was pulled can still be closed,
    // which makes room for the next open(). A failed save is reported on stderr and does not
    // change the status.
    cable_.openHandle = 0;
    cable_.handleLost = false;
    // The simulator's own module is kept; one a plug file stands in is fresh each time.
    if (!ownModule_ && !state_.save(module_.identity(), module_.block()))
        std::fprintf(stderr, "kesto-sim: KESTO_SIM_STATE: cannot keep the module's memory\n");
    return traced("FT_Close", d2xx::FT_OK);
}

FT_STATUS Simulator::read(FT_HANDLE handle, void* buffer, DWORD wanted, DWORD* got)
{
    std::unique_lock lock(mutex_);
    const std::string call = "FT_Read " + std::to_string(wanted);
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (got == nullptr || (buffer == nullptr && wanted > 0))
        return traced(call, d2xx::FT_INVALID_PARAMETER);
    *got = 0;
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    module_.countRead(replies_);
    if (script_.playing()) {
        // The script speaks for the module: its answer is all that the cable holds for this read.
        replies_.clear();
        replies_.send(script_.next(wanted), clock_.nowMs(), 0.0);
    }
    // The time-out covers the whole read and does not start again with each byte. When it runs
    // out, the bytes that did arrive are returned with FT_OK.
    const double deadline = clock_.nowMs() + cable_.readTimeoutMs;
    std::size_t ready = replies_.readyCount(clock_.nowMs(), clock_.isVirtual());
    while (ready < wanted) {
        if (clock_.isVirtual()) {
            // No real wait, and ready is not counted again: with 3 of 5 bytes ready, the clock
            // moves on by the full time-out and the read returns 3.
            clock_.advanceVirtual(cable_.readTimeoutMs);
            break;
        }
        if (clock_.nowMs() >= deadline)
            break;
        // Sleep until the last byte wanted is due, or the time-out, whichever comes first.
        const double wake = replies_.size() >= wanted ? std::min(deadline, replies_.readyAtMs(wanted - 1)) : deadline;
        const auto moment = clock_.realMoment(wake);
        // Released so that other calls can run during the wait. The handle may be closed, the
        // simulator reset or the cable pulled by then, hence both checks are made again after
        // locking.
        lock.unlock();
        std::this_thread::sleep_until(moment);
        lock.lock();
        if (!isOpen(handle))
            return traced(call, d2xx::FT_INVALID_HANDLE);
        if (lostCable())
            return traced(call, d2xx::FT_IO_ERROR);
        ready = replies_.readyCount(clock_.nowMs(), clock_.isVirtual());
    }
    // More may be ready than was asked for; the smaller count keeps the copy within the caller's
    // buffer.
    const std::size_t count = std::min<std::size_t>(ready, wanted);
    replies_.take(count, static_cast<std::uint8_t*>(buffer));
    *got = static_cast<DWORD>(count);
    trace_.addDelivered(static_cast<std::uint8_t*>(buffer), count);
    // A scripted answer did not come from the module, so the module is told what the program read
    // and can act on it.
    if (script_.playing())
        module_.answered(static_cast<std::uint8_t*>(buffer), count);
    const std::string bytes = count > 0 ? hexBytes(static_cast<std::uint8_t*>(buffer), count) : "none";
    return traced(call, d2xx::FT_OK, " got " + bytes);
}

FT_STATUS Simulator::write(FT_HANDLE handle, void* buffer, DWORD count, DWORD* written)
{
    std::unique_lock lock(mutex_);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    const std::string call = "FT_Write " + (bytes != nullptr ? hexBytes(bytes, count) : "-");
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (written == nullptr || (bytes == nullptr && count > 0))
        return traced(call, d2xx::FT_INVALID_PARAMETER);
    *written = 0;
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    // A cable due to be pulled passes only the bytes up to its limit.
    std::size_t delivered = count;
    // With a limit of 10 and 8 bytes already sent, a write of 5 delivers 2, sets *written to 2 and
    // answers FT_IO_ERROR.
    if (cable_.pullAfterBytes >= 0)
        delivered = std::min<std::size_t>(count, static_cast<std::size_t>(cable_.pullAfterBytes - cable_.bytesFromProgram));
    const double byteMs = clock_.isVirtual() ? 0.0 : cable_.byteMs();
    const double startMs = clock_.nowMs();
    for (std::size_t i = 0; i < delivered; ++i) {
        // A fault can turn one byte into none or two. The time follows the byte sent, not those
        // that arrive: the third is due at startMs + 3 * byteMs even if the second was lost, and a
        // doubled byte arrives twice at the same time.
        for (const std::uint8_t arrived : toModuleFault_.pass(bytes[i]))
            module_.receive(arrived, startMs + static_cast<double>(i + 1) * byteMs, byteMs, replies_);
    }
    // Counts what the program sent, before any wire fault, so a lost byte still uses up the pull
    // limit.
    cable_.bytesFromProgram += static_cast<long>(delivered);
    trace_.addWritten(bytes, delivered);
    *written = static_cast<DWORD>(delivered);
    if (!clock_.isVirtual()) {
        // The driver returns once the bytes are out on the wire.
        const auto moment = clock_.realMoment(startMs + static_cast<double>(delivered) * byteMs);
        // The module has already taken the bytes, so nothing needs checking again after the sleep.
        lock.unlock();
        std::this_thread::sleep_until(moment);
        lock.lock();
    }
    if (delivered < count)
        return traced(call, d2xx::FT_IO_ERROR, " wrote " + std::to_string(delivered));
    return traced(call, d2xx::FT_OK);
}

FT_STATUS Simulator::queueStatus(FT_HANDLE handle, DWORD* queued)
{
    std::lock_guard lock(mutex_);
    if (!isOpen(handle))
        return traced("FT_GetQueueStatus", d2xx::FT_INVALID_HANDLE);
    if (queued == nullptr)
        return traced("FT_GetQueueStatus", d2xx::FT_INVALID_PARAMETER);
    if (lostCable())
        return traced("FT_GetQueueStatus", d2xx::FT_IO_ERROR);
    *queued = static_cast<DWORD>(replies_.readyCount(clock_.nowMs(), clock_.isVirtual()));
    return traced("FT_GetQueueStatus", d2xx::FT_OK, " queued " + std::to_string(*queued));
}

FT_STATUS Simulator::purge(FT_HANDLE handle, ULONG mask)
{
    std::lock_guard lock(mutex_);
    const std::string call = "FT_Purge " + std::to_string(mask);
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    // Only what has arrived is dropped; a reply still on the wire comes after the purge.
    if ((mask & d2xx::FT_PURGE_RX) != 0)
        replies_.dropReady(clock_.nowMs(), clock_.isVirtual());
    return traced(call, d2xx::FT_OK);
}

FT_STATUS Simulator::setBaudRate(FT_HANDLE handle, ULONG baud)
{
    std::lock_guard lock(mutex_);
    const std::string call = "FT_SetBaudRate " + std::to_string(baud);
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    // Refused before it is stored, so the former rate stands.
    if (baud == 0)
        return traced(call, d2xx::FT_INVALID_PARAMETER);
    cable_.baud = baud;
    return traced(call, d2xx::FT_OK);
}

FT_STATUS Simulator::setTimeouts(FT_HANDLE handle, ULONG readMs, ULONG writeMs)
{
    std::lock_guard lock(mutex_);
    const std::string call = "FT_SetTimeouts " + std::to_string(readMs) + ' ' + std::to_string(writeMs);
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    // read() works out its deadline from this; writeMs goes into the trace line only.
    cable_.readTimeoutMs = readMs;
    return traced(call, d2xx::FT_OK);
}

FT_STATUS Simulator::driveRts(FT_HANDLE handle, int level)
{
    std::lock_guard lock(mutex_);
    const std::string call = level != 0 ? "FT_SetRts" : "FT_ClrRts";
    if (!isOpen(handle))
        return traced(call, d2xx::FT_INVALID_HANDLE);
    if (lostCable())
        return traced(call, d2xx::FT_IO_ERROR);
    // Only a change of level counts: driving RTS to the level it already has is not reported to
    // the module.
    if (cable_.rts != level)
        module_.noteRtsChange();
    cable_.rts = level;
    return traced(call, d2xx::FT_OK);
}

} // namespace velinor::sim
