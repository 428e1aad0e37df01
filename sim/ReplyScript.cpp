/*
 * Copies the script and walks through its entries, one for each call of next; playing() stays true
 * after the last one, until stop.
 */
#include "ReplyScript.h"

#include <algorithm>

namespace velinor::sim {

void ReplyScript::play(const std::uint8_t* bytes, std::size_t size)
{
    playing_ = true;
    bytes_.assign(bytes, bytes + size);
    position_ = 0;
}

void ReplyScript::stop()
{
    *this = ReplyScript{};
}

std::vector<std::uint8_t> ReplyScript::next(std::size_t wanted)
{
    if (position_ >= bytes_.size())
        return {};
    const std::size_t counted = bytes_[position_];
    const std::size_t first = position_ + 1;
    // A script cut short ends its last entry early.
    const std::size_t count = std::min(counted, bytes_.size() - first);
    // Skips the whole entry even if less is wanted: from 02 AA BB, a read of 1 gets AA and
    // position_ becomes 3.
    position_ = first + count;
    const auto entry = bytes_.begin() + static_cast<std::ptrdiff_t>(first);
    return {entry, entry + static_cast<std::ptrdiff_t>(std::min(count, wanted))};
}

} // namespace velinor::sim
