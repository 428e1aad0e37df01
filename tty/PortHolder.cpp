/*
 * Finds another process that has a device node open: it walks the numbered folders under proc and
 * compares the links in each one's fd folder with the node's real path. The first match ends the
 * walk. A process whose folder cannot be read counts as not having it open.
 */
#include "PortHolder.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velinor::tty {

namespace fs = std::filesystem;

namespace {

bool isNumber(const std::string& name)
{
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

bool hasOpen(const fs::path& process, const fs::path& port)
{
    std::error_code error;
    for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end; fd.increment(error)) {
        std::error_code unreadable;
        const fs::path target = fs::read_symlink(fd->path(), unreadable);
        // A descriptor may be closed while we look; only its link is skipped.
        if (!unreadable && target == port)
            return true;
    }
    return false;
}

std::string commandName(const fs::path& process)
{
    std::ifstream in(process / "comm");
    std::string name;
    // If this fails the name stays empty, and the pid is still reported.
    std::getline(in, name);
    return name;
}

} // namespace

std::optional<PortHolder> findPortHolder(const std::string& node, const std::string& proc)
{
    // Only the error_code forms: this runs inside a C call of the driver.
    std::error_code error;
    // The fd links name the real file, so an unresolved symlink would match none.
    const fs::path port = fs::canonical(node, error);
    if (error)
        return std::nullopt;
    const std::string self = std::to_string(::getpid());
    for (fs::directory_iterator entry(proc, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!isNumber(name) || name == self)
            continue;
        if (hasOpen(entry->path(), port))
            return PortHolder{std::stol(name), commandName(entry->path())};
    }
    return std::nullopt;
}

} // namespace velinor::tty
