/*
 * Keeps one module's identity and block in a small binary file: the identity byte first, then the
 * block as it lies in memory. Without a path, load() finds nothing and save() counts as done.
 */
#include "StateFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace velinor::sim {

std::optional<ModuleBlock> StateFile::load(std::uint8_t identity) const
{
    if (!kept())
        return std::nullopt;
    std::ifstream file(path_, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ModuleBlock block{};
    // A file that cannot be opened reads as 0 bytes and fails the size test, which must come
    // before bytes[0] is touched.
    if (bytes.size() != 1 + block.size() || static_cast<std::uint8_t>(bytes[0]) != identity)
        return std::nullopt;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(bytes[1 + i]);
    return block;
}

bool StateFile::save(std::uint8_t identity, const ModuleBlock& block) const
{
    if (!kept())
        return true;
    const std::string next = path_ + ".next";
    {
        std::ofstream file(next, std::ios::binary | std::ios::trunc);
        file.put(static_cast<char>(identity));
        file.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
        // Flushed here so that a failed write is noticed before the old state is removed.
        if (!file.flush())
            return false;
    }
    std::remove(path_.c_str()); // rename does not replace a file on Windows
    return std::rename(next.c_str(), path_.c_str()) == 0;
}

} // namespace velinor::sim
