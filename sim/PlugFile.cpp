#include "PlugFile.h"

#include "SettingText.h"

#include <fstream>

namespace velinor::sim {

namespace {

// A module's name is short; more than this is no name, and is not read.
constexpr std::size_t kLongestText = 64;

// The file's text without the white space an editor or echo leaves around it.
std::string textOf(std::ifstream& file)
{
    std::string text(kLongestText, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    const char* blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

PlugLook PlugFile::look()
{
    if (path_.empty())
        return {};
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path_, error);
    std::ifstream file(path_, std::ios::binary);
    // A file that cannot be looked at counts as unplugged, like a cable the system cannot see.
    if (error || !file) {
        present_ = false;
        return {false};
    }
    const std::string text = textOf(file);
    // The same file with the same text and write time is the same module still plugged in; the
    // write time tells a file written again between two looks.
    const bool replugged = !present_ || text != text_ || written != written_;
    present_ = true;
    text_ = text;
    written_ = written;
    if (!replugged)
        return {};
    if (const std::optional<std::uint8_t> identity = namedModule(text)) {
        namedModuleIn_ = true;
        return {true, PlugLook::Module::kFresh, *identity};
    }
    if (!namedModuleIn_)
        return {};
    namedModuleIn_ = false;
    return {true, PlugLook::Module::kOwn};
}

std::optional<std::uint8_t> PlugFile::namedModule(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const std::optional<std::uint8_t> identity = identityAnswer(text);
    if (!identity && reported_.insert(text).second)
        reportUnknown("kesto-sim", "KESTO_SIM_PLUG_FILE", text);
    return identity;
}

} // namespace velinor::sim
