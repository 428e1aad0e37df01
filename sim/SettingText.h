#pragma once

#include "ModuleBehaviour.h"
#include "WireFault.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velinor::sim {

// One fault on the wire, counted from the first byte in its direction.
struct WireFaultSetting {
    WireFaultKind kind = WireFaultKind::kNone;
    long position = 0;
};

// What KESTO_SIM_BEHAVIOUR asks for: the module's ways, the cable's pull and faults on the wire.
struct BehaviourSetting {
    ModuleBehaviour behaviour;
    long pullAfterBytes = -1; // negative: never pulled
    WireFaultSetting toModule;
    WireFaultSetting fromModule;
};

// The texts of KESTO_SIM_MODULE and KESTO_SIM_BEHAVIOUR, read the same way by the library and
// by kesto-sim-wire. What is not understood is reported on stderr under `program`'s name and
// left out, so that the default stands.

// A kind's name (duo, hexa, nona, deka, deka-s) or the identity answer 0..255.
std::optional<std::uint8_t> moduleIdentity(const char* program, std::string_view text);
// The same, without a word on stderr when the text is none of them.
std::optional<std::uint8_t> identityAnswer(std::string_view name);
// A comma list of behaviour items; see README.md.
BehaviourSetting behaviourSetting(const char* program, std::string_view list);

void reportUnknown(const char* program, const char* variable, std::string_view value);

} // namespace velinor::sim
