#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace velinor::sim {

// What one look at the plug file found: is the cable in, and is another module behind it now.
struct PlugLook {
    enum class Module {
        kSame,
        kOwn,   // back to the simulator's own module, with what it held
        kFresh, // a module just out of the box, of the kind `identity`
    };
    bool pluggedIn = true;
    Module module = Module::kSame;
    std::uint8_t identity = 0;
};

// KESTO_SIM_PLUG_FILE: the cable is plugged in while the file exists, and the file may name the
// module behind it (a kind's name or an identity answer, as KESTO_SIM_MODULE). A new name, the
// file written again or coming back plugs in a fresh module; an empty file, or one whose text is
// no module, is the simulator's own module. The cable is looked at on every driver call.
class PlugFile {
public:
    PlugFile() = default; // no plug file: the cable stays in, with the own module
    explicit PlugFile(std::string path) : path_(std::move(path)) {}

    PlugLook look();

private:
    // The kind the text names; none for an empty text or, told on stderr once, an unknown one.
    std::optional<std::uint8_t> namedModule(const std::string& text);

    std::string path_;
    bool present_ = false;
    std::string text_;
    std::filesystem::file_time_type written_{};
    bool namedModuleIn_ = false;
    std::set<std::string> reported_; // each unknown text is told once
};

} // namespace velinor::sim
