#pragma once

#include "HexBytes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace velinor::sim {

// How much of the traffic stays in memory: the newest lines and bytes only, so that a demo
// polling for days stays as small as one that just started. A trace file gets every line.
constexpr std::size_t kTraceLinesKept = 10000;
constexpr std::size_t kTraceBytesKept = 1024 * 1024; // of the written bytes, and of the read ones

// What went over the cable: one line per driver call, and every byte the program wrote and read.
// Lines can also go to a file as they happen, for watching a demo run.
class SimTrace {
public:
    void add(double atMs, const std::string& call);
    void addWritten(const std::uint8_t* bytes, std::size_t count);
    void addDelivered(const std::uint8_t* bytes, std::size_t count);
    std::string text() const;
    std::vector<std::uint8_t> written() const { return {written_.begin(), written_.end()}; }
    std::vector<std::uint8_t> delivered() const { return {delivered_.begin(), delivered_.end()}; }
    void clear();
    // Empty path: lines stay in memory only. Returns false when the file cannot be opened.
    bool setFile(const std::string& path);

private:
    std::deque<std::string> lines_;
    std::deque<std::uint8_t> written_;
    std::deque<std::uint8_t> delivered_;
    std::ofstream file_;
};

} // namespace velinor::sim
