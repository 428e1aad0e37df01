#pragma once

#include <optional>
#include <string>

namespace velinor::tty {

struct PortHolder {
    long pid = 0;
    std::string name; // the program's name as the kernel keeps it (comm)
};

// Another process that has `node` open, found through the open files /proc lists for each
// process; this process itself does not count. Processes of other users stay hidden from an
// ordinary user: then nothing is found.
std::optional<PortHolder> findPortHolder(const std::string& node, const std::string& proc = "/proc");

} // namespace velinor::tty
