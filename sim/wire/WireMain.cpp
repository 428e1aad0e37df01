// kesto-sim-wire: the simulated call-button module on the far end of a pseudo-terminal, so
// that a serial cable driver can be tried end to end without the cable. See sim/README.md,
// "On a wire".

#include "CallModule.h"
#include "HexBytes.h"
#include "PseudoTerminal.h"
#include "ReplyQueue.h"
#include "SettingText.h"
#include "StateFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace velinor::sim;

namespace {

constexpr const char* kProgram = "kesto-sim-wire";
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;
// Start bit, eight data bits and stop bit at the module's 9600 baud.
constexpr double kByteMs = 10'000.0 / 9600;
constexpr std::size_t kReadChunk = 256;

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

void report(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

std::string withReason(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

void printUsage(std::FILE* to)
{
    std::fprintf(to,
                 "Usage: %s --node PATH\n"
                 "Plays the simulated call-button module on a pseudo-terminal whose slave, the cable's\n"
                 "end, is linked at PATH. KESTO_SIM_MODULE and KESTO_SIM_BEHAVIOUR choose the module and\n"
                 "its behaviour, KESTO_SIM_STATE a file that keeps its memory (see sim/README.md).\n"
                 "Prints \"ready <slave>\" once the link is made;\n"
                 "SIGTERM or SIGINT removes the link and ends the program.\n",
                 kProgram);
}

// SIGTERM and SIGINT only set a flag, and are blocked except while the wire is waited on, so
// that none slips in between a look at the flag and the wait. `waitingMask` unblocks them.
bool catchStopSignals(sigset_t& waitingMask)
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    if (sigprocmask(SIG_BLOCK, &stops, &waitingMask) != 0)
        return false;
    sigdelset(&waitingMask, SIGTERM);
    sigdelset(&waitingMask, SIGINT);
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

void reportNotPlayable(const std::string& item)
{
    report("KESTO_SIM_BEHAVIOUR: \"" + item + "\" is not playable on a wire, ignored");
}

// KESTO_SIM_BEHAVIOUR less what a wire cannot play: a pseudo-terminal has no RTS line to
// change, and the module cannot see the program's reads to count them.
BehaviourSetting wireBehaviour(std::string_view list)
{
    BehaviourSetting setting = behaviourSetting(kProgram, list);
    ModuleBehaviour& behaviour = setting.behaviour;
    if (behaviour.needsRtsChange) {
        reportNotPlayable("rts");
        behaviour.needsRtsChange = false;
    }
    if (setting.toModule.kind != WireFaultKind::kNone || setting.fromModule.kind != WireFaultKind::kNone) {
        reportNotPlayable("fault-to, fault-from");
        setting.toModule = setting.fromModule = WireFaultSetting{};
    }
    if (behaviour.ackAtRead > 1) {
        reportNotPlayable("ack-at=" + std::to_string(behaviour.ackAtRead));
        behaviour.ackAtRead = 1;
    }
    return setting;
}

timespec durationOf(double ms)
{
    const auto nanoseconds = static_cast<long long>(std::ceil(std::max(ms, 0.0) * 1e6));
    timespec duration{};
    duration.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    duration.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
    return duration;
}

// What the environment asks of the module on a wire.
struct WireSetting {
    CallModule module;
    long pullAfterBytes = -1;
    std::ofstream trace; // closed: no trace
    StateFile state;
};

// The module on the master end: it hears the program's bytes as they come and answers each
// reply byte when the reply queue says it is on the wire.
class WirePlay {
public:
    WirePlay(int master, WireSetting setting)
        : master_(master),
          module_(std::move(setting.module)),
          pullAfterBytes_(setting.pullAfterBytes),
          trace_(std::move(setting.trace)),
          state_(std::move(setting.state)),
          keptBlock_(module_.block())
    {
    }

    // Plays until a stop signal or the cable's pull; false, reported, when the wire fails.
    bool run(const sigset_t& waitingMask)
    {
        while (!stopRequested && !pulled()) {
            // Waits for the program's bytes, or until the next reply byte is on the wire.
            pollfd master{master_, POLLIN, 0};
            const bool replyDue = replies_.size() > 0;
            const timespec untilReply = durationOf(replyDue ? replies_.readyAtMs(0) - nowMs() : 0);
            const int polled = ::ppoll(&master, 1, replyDue ? &untilReply : nullptr, &waitingMask);
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled < 0) {
                report(withReason("cannot wait on the pseudo-terminal"));
                return false;
            }
            if ((master.revents & POLLIN) != 0) {
                if (!hearProgram())
                    return false;
            } else if ((master.revents & (POLLHUP | POLLERR)) != 0) {
                report("the pseudo-terminal hung up");
                return false;
            }
            if (!pulled() && !sendReadyReplies())
                return false;
        }
        return true;
    }

private:
    double nowMs() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

    bool pulled() const { return pullAfterBytes_ >= 0 && bytesFromProgram_ >= pullAfterBytes_; }

    bool hearProgram()
    {
        std::uint8_t bytes[kReadChunk];
        const ssize_t got = ::read(master_, bytes, sizeof bytes);
        if (got < 0 && errno == EAGAIN)
            return true;
        if (got < 0) {
            report(withReason("cannot read from the pseudo-terminal"));
            return false;
        }
        // Bytes after the pull never reach the module.
        std::size_t count = static_cast<std::size_t>(got);
        if (pullAfterBytes_ >= 0)
            count = std::min(count, static_cast<std::size_t>(pullAfterBytes_ - bytesFromProgram_));
        const double atMs = nowMs();
        trace(atMs, "in", bytes, count);
        for (std::size_t i = 0; i < count; ++i)
            module_.receive(bytes[i], atMs, kByteMs, replies_);
        bytesFromProgram_ += static_cast<long>(count);
        // A driver reads after it writes, so an acknowledgement due at the first read goes now.
        module_.countRead(replies_);
        return keepMemory();
    }

    // The module's memory goes to the state file as soon as a write changes it: a wire has no
    // close to wait for, and the program may be ended by a signal.
    bool keepMemory()
    {
        if (module_.block() == keptBlock_)
            return true;
        if (!state_.save(module_.identity(), module_.block())) {
            report("KESTO_SIM_STATE: cannot keep the module's memory");
            return false;
        }
        keptBlock_ = module_.block();
        return true;
    }

    bool sendReadyReplies()
    {
        const double atMs = nowMs();
        std::vector<std::uint8_t> bytes(replies_.readyCount(atMs, false));
        if (bytes.empty())
            return true;
        replies_.take(bytes.size(), bytes.data());
        trace(atMs, "out", bytes.data(), bytes.size());
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t wrote = ::write(master_, bytes.data() + sent, bytes.size() - sent);
            if (wrote < 0) {
                // A full input queue means nobody reads the cable's end; a real cable would
                // lose the bytes, and the driver under test is what to look at.
                report(withReason("cannot write to the pseudo-terminal"));
                return false;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        return true;
    }

    void trace(double atMs, const char* direction, const std::uint8_t* bytes, std::size_t count)
    {
        if (trace_.is_open() && count > 0)
            trace_ << static_cast<long long>(std::floor(atMs)) << ' ' << direction << ' ' << hexBytes(bytes, count)
                   << std::endl;
    }

    const int master_;
    CallModule module_;
    const long pullAfterBytes_;
    std::ofstream trace_;
    const StateFile state_;
    ModuleBlock keptBlock_; // as the state file last got it
    ReplyQueue replies_;
    long bytesFromProgram_ = 0;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The module, its behaviour, its kept memory and the trace from the environment the library
// reads too.
WireSetting settingFromEnvironment()
{
    WireSetting setting;
    if (const char* value = std::getenv("KESTO_SIM_MODULE"))
        if (const std::optional<std::uint8_t> identity = moduleIdentity(kProgram, value))
            setting.module.setIdentity(*identity);
    if (const char* value = std::getenv("KESTO_SIM_BEHAVIOUR")) {
        const BehaviourSetting behaviour = wireBehaviour(value);
        setting.module.behaviour() = behaviour.behaviour;
        setting.pullAfterBytes = behaviour.pullAfterBytes;
    }
    if (const char* value = std::getenv("KESTO_SIM_TRACE")) {
        setting.trace.open(value, std::ios::app);
        if (!setting.trace.is_open())
            report(std::string("KESTO_SIM_TRACE: cannot open \"") + value + "\" for appending");
    }
    if (const char* value = std::getenv("KESTO_SIM_STATE"); value && *value) {
        setting.state = StateFile(value);
        if (const std::optional<ModuleBlock> kept = setting.state.load(setting.module.identity()))
            setting.module.block() = *kept;
    }
    for (const char* variable : {"KESTO_SIM_CABLE", "KESTO_SIM_CLOCK", "KESTO_SIM_PLUG_FILE"})
        if (std::getenv(variable) != nullptr)
            report(std::string(variable) + " does not apply on a wire, ignored");
    return setting;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        printUsage(stdout);
        return 0;
    }
    if (arguments.size() != 2 || arguments[0] != "--node" || arguments[1].empty()) {
        printUsage(stderr);
        return kBadArguments;
    }
    sigset_t waitingMask;
    if (!catchStopSignals(waitingMask)) {
        report(withReason("cannot catch SIGTERM and SIGINT"));
        return kFailed;
    }
    WireSetting setting = settingFromEnvironment();
    PseudoTerminal wire;
    std::string reason;
    if (!wire.open(std::string(arguments[1]), reason)) {
        report(reason);
        return kFailed;
    }
    WirePlay play(wire.master(), std::move(setting));
    std::printf("ready %s\n", wire.slavePath().c_str());
    bool played = std::fflush(stdout) == 0;
    if (!played)
        report(withReason("cannot say ready on stdout"));
    else
        played = play.run(waitingMask);
    const bool closed = wire.close(reason);
    if (!closed)
        report(reason);
    return played && closed ? 0 : kFailed;
}
