// The kesto_sim_* calls of kesto_sim.h, passed on to the simulator.

#include "kesto_sim.h"

#include "SimExport.h"
#include "Simulator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using velinor::sim::CableKind;
using velinor::sim::ModuleBehaviour;
using velinor::sim::ModuleBlock;
using velinor::sim::Simulator;

namespace {

// The load-time set-up in EnvironmentSetup.cpp acts on this same instance, so the calls below
// change whatever the environment variables set.
Simulator& simulator()
{
    return Simulator::instance();
}

// A test that passes nonsense should hear about it rather than get a silent default.
void reportBadArgument(const char* call, long long value)
{
    // The value comes as a long long so that one %lld fits the int and the long arguments alike.
    std::fprintf(stderr, "kesto-sim: %s: argument %lld out of range, ignored\n", call, value);
}

// Copies at most size of the bytes and says how many there are.
size_t copyBytes(const std::vector<std::uint8_t>& bytes, unsigned char* buffer, size_t size)
{
    // With size 0 nothing is copied, so a caller can ask for the length first and fetch the bytes
    // in a second call.
    std::copy_n(bytes.begin(), std::min(size, bytes.size()), buffer);
    // This is the full count, not the copied one: 10 bytes into a buffer of 4 copies 4 and returns
    // 10, so a result above size means the copy was cut.
    return bytes.size();
}

} // namespace

KESTO_SIM_EXPORT void kesto_sim_reset(void)
{
    simulator().reset();
}

KESTO_SIM_EXPORT void kesto_sim_set_cable(int cable)
{
    switch (cable) {
    case KESTO_SIM_CABLE_PRESENT: simulator().setCable(CableKind::Present); return;
    case KESTO_SIM_CABLE_ABSENT: simulator().setCable(CableKind::Absent); return;
    case KESTO_SIM_CABLE_HELD: simulator().setCable(CableKind::Held); return;
    // An unknown number leaves the cable as it was.
    default: reportBadArgument("kesto_sim_set_cable", cable);
    }
}

KESTO_SIM_EXPORT void kesto_sim_set_plug_file(const char* path)
{
    // Null is passed on as an empty text, so the simulator is not handed a null pointer.
    simulator().setPlugFile(path != nullptr ? path : "");
}

KESTO_SIM_EXPORT void kesto_sim_set_identity(int answer)
{
    // The check has to come before the cast, which would quietly turn 256 into 0.
    if (answer < 0 || answer > 255) {
        reportBadArgument("kesto_sim_set_identity", answer);
        return;
    }
    simulator().setIdentity(static_cast<std::uint8_t>(answer));
}

KESTO_SIM_EXPORT void kesto_sim_set_silent(int on)
{
    // Only this one field is changed, so odd behaviours set by separate calls add up; any non-zero
    // value switches it on.
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.silent = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_needs_rts_change(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.needsRtsChange = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_ignore_frames(int first, int count)
{
    if (first < 0 || count < 0) {
        // The smaller of the two is reported because it must be a negative one: first 3 and count
        // -2 reports -2.
        reportBadArgument("kesto_sim_ignore_frames", std::min(first, count));
        return;
    }
    simulator().changeBehaviour([first, count](ModuleBehaviour& b) {
        b.ignoreFirst = first;
        b.ignoreCount = count;
    });
}

KESTO_SIM_EXPORT void kesto_sim_set_refuse_read(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.refuseRead = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_refuse_write(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.refuseWrite = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_short_reply(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.shortReply = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_ack_at_read(int k)
{
    // 0 passes the check, as it stands for an acknowledgement that never comes.
    if (k < 0) {
        reportBadArgument("kesto_sim_set_ack_at_read", k);
        return;
    }
    simulator().changeBehaviour([k](ModuleBehaviour& b) { b.ackAtRead = k; });
}

KESTO_SIM_EXPORT void kesto_sim_set_forget_write(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.forgetWrite = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_part_write(int n)
{
    // -1 is let through because it means that all the written data is stored; 0 is valid too and
    // stores none of it.
    if (n < -1) {
        reportBadArgument("kesto_sim_set_part_write", n);
        return;
    }
    simulator().changeBehaviour([n](ModuleBehaviour& b) { b.partWrite = n; });
}

KESTO_SIM_EXPORT void kesto_sim_set_garbage(int on)
{
    simulator().changeBehaviour([on](ModuleBehaviour& b) { b.garbage = on != 0; });
}

KESTO_SIM_EXPORT void kesto_sim_set_data_timeout(int ms)
{
    // 0 is a valid setting, for a module that waits without limit.
    if (ms < 0) {
        reportBadArgument("kesto_sim_set_data_timeout", ms);
        return;
    }
    simulator().changeBehaviour([ms](ModuleBehaviour& b) { b.dataTimeoutMs = ms; });
}

KESTO_SIM_EXPORT void kesto_sim_wire_fault(int fault, int to_module, long position)
{
    // The range check counts on the fault constants running without gaps from NONE to BIT_FLIPPED,
    // and the cast below on WireFaultKind using the same numbers. A kind added to one list must be
    // added to the other.
    if (fault < KESTO_SIM_FAULT_NONE || fault > KESTO_SIM_FAULT_BIT_FLIPPED || position < 0) {
        // Reports the argument that failed; when both are out of range, only the fault is named.
        reportBadArgument("kesto_sim_wire_fault", fault < 0 || fault > KESTO_SIM_FAULT_BIT_FLIPPED ? fault : position);
        return;
    }
    simulator().setWireFault(static_cast<velinor::sim::WireFaultKind>(fault), to_module != 0, position);
}

KESTO_SIM_EXPORT void kesto_sim_pull_after_bytes(long n)
{
    simulator().pullAfterBytes(n);
}

KESTO_SIM_EXPORT void kesto_sim_script_replies(const unsigned char* script, size_t size)
{
    simulator().playScript(script, size);
}

KESTO_SIM_EXPORT void kesto_sim_set_virtual_clock(int on)
{
    simulator().setVirtualClock(on != 0);
}

KESTO_SIM_EXPORT long long kesto_sim_now_ms(void)
{
    // Any fraction of a millisecond is cut off, not rounded: 12.9 gives 12.
    return static_cast<long long>(simulator().nowMs());
}

KESTO_SIM_EXPORT void kesto_sim_sleep_ms(unsigned ms)
{
    simulator().sleepMs(ms);
}

KESTO_SIM_EXPORT void kesto_sim_block(unsigned char block[11])
{
    // A local copy, so that begin and end below belong to the same block even if block() returns a
    // new one at each call.
    const ModuleBlock current = simulator().block();
    std::copy(current.begin(), current.end(), block);
}

KESTO_SIM_EXPORT void kesto_sim_set_block(const unsigned char block[11])
{
    ModuleBlock wanted{};
    // The array parameter is only a pointer in C++, so the caller must really provide 11 bytes;
    // the count comes from ModuleBlock.
    std::copy(block, block + wanted.size(), wanted.begin());
    simulator().setBlock(wanted);
}

KESTO_SIM_EXPORT int kesto_sim_rts(void)
{
    return simulator().rts();
}

KESTO_SIM_EXPORT int kesto_sim_open_handles(void)
{
    return simulator().openHandles();
}

KESTO_SIM_EXPORT size_t kesto_sim_written(unsigned char* buffer, size_t size)
{
    return copyBytes(simulator().written(), buffer, size);
}

KESTO_SIM_EXPORT size_t kesto_sim_delivered(unsigned char* buffer, size_t size)
{
    return copyBytes(simulator().delivered(), buffer, size);
}

KESTO_SIM_EXPORT int kesto_sim_data_acknowledged(void)
{
    return simulator().dataAcknowledged() ? 1 : 0;
}

KESTO_SIM_EXPORT int kesto_sim_module_awaits_data(void)
{
    return simulator().moduleAwaitsData() ? 1 : 0;
}

KESTO_SIM_EXPORT size_t kesto_sim_trace(char* buffer, size_t size)
{
    const std::string trace = simulator().trace();
    // Without this check size - 1 would wrap round to a huge number for size 0; as it is, the
    // buffer stays untouched.
    if (size > 0) {
        const std::size_t copied = std::min(size - 1, trace.size());
        std::memcpy(buffer, trace.data(), copied);
        buffer[copied] = '\0';
    }
    // The length leaves out the closing zero, so a full copy needs a buffer one larger. A trace of
    // 10 characters with size 4 gives 3 characters and the zero, and returns 10.
    return trace.size();
}

KESTO_SIM_EXPORT void kesto_sim_clear_trace(void)
{
    simulator().clearTrace();
}
