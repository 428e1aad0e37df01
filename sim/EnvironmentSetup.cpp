// At load, the simulator takes its set-up from KESTO_SIM_* variables, so that the program can
// be shown without a cable. See README.md for the variables and their values.

#include "SettingText.h"
#include "Simulator.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velinor::sim {

namespace {

constexpr const char* kProgram = "kesto-sim";

void takeCable(Simulator& simulator, std::string_view value)
{
    // The match is exact, so "Present" or an empty value is reported and the cable stays as it
    // was.
    if (value == "present")
        simulator.setCable(CableKind::Present);
    else if (value == "absent")
        simulator.setCable(CableKind::Absent);
    else if (value == "held")
        simulator.setCable(CableKind::Held);
    else
        reportUnknown(kProgram, "KESTO_SIM_CABLE", value);
}

void takeClock(Simulator& simulator, std::string_view value)
{
    // Both names are checked first, so that an unknown word is reported instead of being taken for
    // "real".
    if (value == "real" || value == "virtual")
        simulator.setVirtualClock(value == "virtual");
    else
        reportUnknown(kProgram, "KESTO_SIM_CLOCK", value);
}

void takeBehaviour(Simulator& simulator, std::string_view list)
{
    const BehaviourSetting setting = behaviourSetting(kProgram, list);
    // Replaces the whole behaviour, unlike the kesto_sim_* calls: what the list does not name goes
    // back to its default.
    simulator.changeBehaviour([&setting](ModuleBehaviour& behaviour) { behaviour = setting.behaviour; });
    // The pull and both faults are passed on even when the list names none of them, with the
    // values BehaviourSetting starts with.
    simulator.pullAfterBytes(setting.pullAfterBytes);
    simulator.setWireFault(setting.toModule.kind, true, setting.toModule.position);
    simulator.setWireFault(setting.fromModule.kind, false, setting.fromModule.position);
}

void takeEnvironment(Simulator& simulator)
{
    // An unset variable gives null and is skipped, which keeps the simulator's own default; an
    // unknown module is reported and skipped too.
    if (const char* value = std::getenv("KESTO_SIM_MODULE"))
        if (const std::optional<std::uint8_t> identity = moduleIdentity(kProgram, value))
            simulator.setIdentity(*identity);
    if (const char* value = std::getenv("KESTO_SIM_CABLE"))
        takeCable(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_BEHAVIOUR"))
        takeBehaviour(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_CLOCK"))
        takeClock(simulator, value);
    if (const char* value = std::getenv("KESTO_SIM_PLUG_FILE"))
        simulator.setPlugFile(value);
    // After KESTO_SIM_MODULE: the state counts only for a module of the kind named.
    if (const char* value = std::getenv("KESTO_SIM_STATE"); value && *value)
        simulator.setStateFile(value);
    // A trace file that cannot be opened is only reported; the simulator carries on with the rest
    // of its set-up.
    if (const char* value = std::getenv("KESTO_SIM_TRACE"); value && !simulator.setTraceFile(value))
        std::fprintf(stderr, "%s: KESTO_SIM_TRACE: cannot open \"%s\" for appending\n", kProgram, value);
}

struct EnvironmentAtLoad {
    EnvironmentAtLoad() { takeEnvironment(Simulator::instance()); }
};
// Constructing this object is what runs the set-up, during static initialisation and so before the
// program can make its first call. Simulator::instance() must therefore work that early.
const EnvironmentAtLoad environmentAtLoad;

} // namespace

} // namespace velinor::sim
