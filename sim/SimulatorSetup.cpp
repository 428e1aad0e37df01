/*
 * Sets the simulator up and lets tests look inside it, on the one instance the driver calls share.
 * Each call on that instance holds the mutex while it touches the state, so it can run beside a
 * driver call that is sleeping. Results are handed back as copies, which stay valid after the
 * mutex is released.
 */
#include "Simulator.h"

#include <thread>

namespace velinor::sim {

Simulator& Simulator::instance()
{
    static Simulator simulator;
    return simulator;
}

void Simulator::reset()
{
    std::lock_guard lock(mutex_);
    clock_.restart();
    // Handles keep counting up, so one left from before the reset is refused.
    const std::uintptr_t lastHandle = cable_.lastHandle;
    // Closes any open handle too: a read() asleep at this moment finds its handle refused when it
    // wakes.
    cable_ = CableState{};
    cable_.lastHandle = lastHandle;
    module_.reset();
    // Dropped rather than put back, as the module itself has just been reset.
    ownModule_.reset();
    replies_ = ReplyQueue{};
    toModuleFault_ = WireFault{};
    script_.stop();
    trace_.clear();
    // From here on FT_Close writes no state file, until setStateFile() names one again.
    state_ = StateFile();
    trace_.setFile({});
}

void Simulator::setCable(CableKind kind)
{
    std::lock_guard lock(mutex_);
    cable_.kind = kind;
}

void Simulator::setPlugFile(const std::string& path)
{
    std::lock_guard lock(mutex_);
    // A module the old file named goes with it.
    putOwnModuleBack();
    cable_.plugFile = PlugFile(path);
}

void Simulator::setStateFile(const std::string& path)
{
    std::lock_guard lock(mutex_);
    state_ = StateFile(path);
    // The file must match the identity set at this moment, so a caller that wants another kind of
    // module sets the identity first. Without a match the module keeps the block it has.
    if (const std::optional<ModuleBlock> kept = state_.load(module_.identity()))
        module_.block() = *kept;
}

bool Simulator::setTraceFile(const std::string& path)
{
    std::lock_guard lock(mutex_);
    return trace_.setFile(path);
}

void Simulator::setIdentity(std::uint8_t answer)
{
    std::lock_guard lock(mutex_);
    module_.setIdentity(answer);
}

void Simulator::changeBehaviour(const std::function<void(ModuleBehaviour&)>& change)
{
    std::lock_guard lock(mutex_);
    // Runs with the mutex held, so the function passed in must not call the Simulator again:
    // std::mutex is not recursive and the call would block itself.
    change(module_.behaviour());
}

void Simulator::pullAfterBytes(long count)
{
    std::lock_guard lock(mutex_);
    // Measured against the bytes sent since the last reset, not since this call: after 8 bytes, a
    // limit of 10 leaves room for 2.
    cable_.pullAfterBytes = count;
}

void Simulator::setWireFault(WireFaultKind kind, bool toModule, long position)
{
    std::lock_guard lock(mutex_);
    (toModule ? toModuleFault_ : replies_.fault()).set(kind, position);
}

bool Simulator::moduleAwaitsData()
{
    std::lock_guard lock(mutex_);
    return module_.awaitsData();
}

void Simulator::playScript(const std::uint8_t* bytes, std::size_t size)
{
    std::lock_guard lock(mutex_);
    script_.play(bytes, size);
    module_.setScripted(true);
}

void Simulator::setVirtualClock(bool on)
{
    std::lock_guard lock(mutex_);
    clock_.setVirtual(on);
}

double Simulator::nowMs()
{
    std::lock_guard lock(mutex_);
    return clock_.nowMs();
}

void Simulator::sleepMs(unsigned ms)
{
    std::unique_lock lock(mutex_);
    if (clock_.isVirtual()) {
        clock_.advanceVirtual(ms);
        return;
    }
    // Sleeping with the mutex held would stall the driver calls of other threads.
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ModuleBlock Simulator::block()
{
    std::lock_guard lock(mutex_);
    return module_.block();
}

void Simulator::setBlock(const ModuleBlock& block)
{
    std::lock_guard lock(mutex_);
    module_.block() = block;
}

int Simulator::rts()
{
    std::lock_guard lock(mutex_);
    return cable_.rts;
}

int Simulator::openHandles()
{
    std::lock_guard lock(mutex_);
    return cable_.openHandle != 0 ? 1 : 0;
}

std::vector<std::uint8_t> Simulator::written()
{
    std::lock_guard lock(mutex_);
    return trace_.written();
}

std::vector<std::uint8_t> Simulator::delivered()
{
    std::lock_guard lock(mutex_);
    return trace_.delivered();
}

bool Simulator::dataAcknowledged()
{
    std::lock_guard lock(mutex_);
    return module_.dataAcknowledged();
}

std::string Simulator::trace()
{
    std::lock_guard lock(mutex_);
    return trace_.text();
}

void Simulator::clearTrace()
{
    std::lock_guard lock(mutex_);
    trace_.clear();
}

} // namespace velinor::sim
