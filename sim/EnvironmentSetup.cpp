// At load, the simulator takes its set-up from KESTO_SIM_* variables, so that the program can
// be shown without a cable. See README.md for the variables and their values.

#include "Simulator.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace velinor::sim {

namespace {

void reportUnknown(const char* variable, std::string_view value)
{
    std::fprintf(stderr, "kesto-sim: %s: unknown value \"%.*s\", default kept\n", variable,
                 static_cast<int>(value.size()), value.data());
}

std::optional<long> wholeNumber(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> identityAnswer(std::string_view name)
{
    if (name == "duo")
        return 2;
    if (name == "hexa")
        return 6;
    if (name == "deka")
        return 8;
    if (name == "nona")
        return 9;
    if (name == "deka-s")
        return 10;
    const std::optional<long> number = wholeNumber(name);
    if (number && *number >= 0 && *number <= 255)
        return static_cast<int>(*number);
    return std::nullopt;
}

void takeModule(Simulator& simulator, std::string_view value)
{
    const std::optional<int> answer = identityAnswer(value);
    if (!answer) {
        reportUnknown("KESTO_SIM_MODULE", value);
        return;
    }
    simulator.setIdentity(static_cast<std::uint8_t>(*answer));
}

void takeCable(Simulator& simulator, std::string_view value)
{
    if (value == "present")
        simulator.setCable(CableKind::Present);
    else if (value == "absent")
        simulator.setCable(CableKind::Absent);
    else if (value == "held")
        simulator.setCable(CableKind::Held);
    else
        reportUnknown("KESTO_SIM_CABLE", value);
}

void takeClock(Simulator& simulator, std::string_view value)
{
    if (value == "real" || value == "virtual")
        simulator.setVirtualClock(value == "virtual");
    else
        reportUnknown("KESTO_SIM_CLOCK", value);
}

// "FIRST:COUNT" of ignore=FIRST:COUNT.
bool takeIgnoredFrames(ModuleBehaviour& behaviour, std::string_view range)
{
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::optional<long> first = wholeNumber(range.substr(0, colon));
    const std::optional<long> count = wholeNumber(range.substr(colon + 1));
    if (!first || !count || *first < 0 || *count < 0)
        return false;
    behaviour.ignoreFirst = static_cast<int>(*first);
    behaviour.ignoreCount = static_cast<int>(*count);
    return true;
}

// What KESTO_SIM_BEHAVIOUR asks for: the module's ways, and the cable's pull.
struct BehaviourSetting {
    ModuleBehaviour behaviour;
    long pullAfterBytes = -1;
};

// One item of KESTO_SIM_BEHAVIOUR; false when it is not one the simulator knows.
bool takeBehaviourItem(BehaviourSetting& setting, std::string_view item)
{
    const std::size_t equals = item.find('=');
    const std::string_view name = item.substr(0, equals);
    ModuleBehaviour& behaviour = setting.behaviour;
    if (equals == std::string_view::npos) {
        if (name == "silent")
            behaviour.silent = true;
        else if (name == "rts")
            behaviour.needsRtsChange = true;
        else if (name == "refuse-read")
            behaviour.refuseRead = true;
        else if (name == "refuse-write")
            behaviour.refuseWrite = true;
        else if (name == "short")
            behaviour.shortReply = true;
        else if (name == "garbage")
            behaviour.garbage = true;
        else if (name == "no-ack")
            behaviour.ackAtRead = 0;
        else
            return false;
        return true;
    }
    const std::string_view argument = item.substr(equals + 1);
    if (name == "ignore")
        return takeIgnoredFrames(behaviour, argument);
    const std::optional<long> number = wholeNumber(argument);
    if (!number || *number < 0)
        return false;
    if (name == "ack-at")
        behaviour.ackAtRead = static_cast<int>(*number);
    else if (name == "pull-after")
        setting.pullAfterBytes = *number;
    else
        return false;
    return true;
}

void takeBehaviour(Simulator& simulator, std::string_view list)
{
    BehaviourSetting setting;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        if (!item.empty() && !takeBehaviourItem(setting, item))
            reportUnknown("KESTO_SIM_BEHAVIOUR", item);
        start = comma + 1;
    }
    simulator.changeBehaviour([&setting](ModuleBehaviour& behaviour) { behaviour = setting.behaviour; });
    simulator.pullAfterBytes(setting.pullAfterBytes);
}

void takeEnvironment(Simulator& simulator)
{
    if (const char* value = std::getenv("KESTO_SIM_MODULE"))
        takeModule(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_CABLE"))
        takeCable(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_BEHAVIOUR"))
        takeBehaviour(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_CLOCK"))
        takeClock(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_PLUG_FILE"))
        simulator.setPlugFile(value);
    if (const char* value = std::getenv("KESTO_SIM_TRACE"); value && !simulator.setTraceFile(value))
        std::fprintf(stderr, "kesto-sim: KESTO_SIM_TRACE: cannot open \"%s\" for appending\n", value);
}

struct EnvironmentAtLoad {
    EnvironmentAtLoad() { takeEnvironment(Simulator::instance()); }
};
const EnvironmentAtLoad environmentAtLoad;

} // namespace

} // namespace velinor::sim
