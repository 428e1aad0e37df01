#pragma once

#include "HexBytes.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace velinor::sim {

// What went over the cable: one line per driver call, and every byte the program wrote and read.
// Lines can also go to a file as they happen, for watching a demo run.
class SimTrace {
public:
    void add(double atMs, const std::string& call);
    void addWritten(const std::uint8_t* bytes, std::size_t count);
    void addDelivered(const std::uint8_t* bytes, std::size_t count);
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& written() const { return written_; }
    const std::vector<std::uint8_t>& delivered() const { return delivered_; }
    void clear();
    // Empty path: lines stay in memory only. Returns false when the file cannot be opened.
    bool setFile(const std::string& path);

private:
    std::string text_;
    std::vector<std::uint8_t> written_;
    std::vector<std::uint8_t> delivered_;
    std::ofstream file_;
};

} // namespace velinor::sim
