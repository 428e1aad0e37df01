#pragma once

#include "FactoryNumbering.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velinor::sim {

// KESTO_SIM_STATE: the simulated module's memory kept in a file between processes, so that
// separate commands (a write, then a read) see one module, as on a bench. The file holds the
// module's identity answer and its 11 block bytes; a module of another kind starts afresh.
class StateFile {
public:
    StateFile() = default; // no state file: every process starts with a factory module
    explicit StateFile(std::string path) : path_(std::move(path)) {}

    bool kept() const { return !path_.empty(); }
    // The block a module of this identity left; none for no file, one of another kind, or one
    // that is not 12 bytes.
    std::optional<ModuleBlock> load(std::uint8_t identity) const;
    // Written beside and renamed over, so that no process ever reads half a state.
    bool save(std::uint8_t identity, const ModuleBlock& block) const;

private:
    std::string path_;
};

} // namespace velinor::sim
