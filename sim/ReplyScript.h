#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velinor::sim {

// Answers played in the module's place, read by read: each FT_Read takes the script's next
// entry, a count byte and that many bytes. The read gets as many of them as it asks for; the
// rest of the entry is dropped, so that no byte of one answer waits in the cable for the next
// read. A spent script answers nothing.
class ReplyScript {
public:
    void play(const std::uint8_t* bytes, std::size_t size);
    void stop();
    bool playing() const { return playing_; }
    std::vector<std::uint8_t> next(std::size_t wanted);

private:
    bool playing_ = false;
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace velinor::sim
