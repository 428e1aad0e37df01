/*
 * Stamps the module's bytes with the time they can be read and hands them out from the front. take
 * does not check its count, so callers must ask for no more than size().
 */
#include "ReplyQueue.h"

#include <algorithm>

namespace velinor::sim {

void ReplyQueue::send(const std::vector<std::uint8_t>& bytes, double afterMs, double byteMs)
{
    // The module cannot start a reply while an earlier one is still on the wire.
    double at = bytes_.empty() ? afterMs : std::max(afterMs, bytes_.back().readyAtMs);
    for (const std::uint8_t sent : bytes) {
        // The fault may turn one byte into none or several; wire time passes only for those that
        // come out.
        for (const std::uint8_t value : fault_.pass(sent)) {
            at += byteMs;
            bytes_.push_back({value, at});
        }
    }
}

std::size_t ReplyQueue::readyCount(double nowMs, bool everything) const
{
    if (everything)
        return bytes_.size();
    // Stopping at the first later byte is enough, since send stamps the bytes in rising order.
    const auto firstLater = std::find_if(bytes_.begin(), bytes_.end(),
                                         [nowMs](const TimedByte& byte) { return byte.readyAtMs > nowMs; });
    return static_cast<std::size_t>(firstLater - bytes_.begin());
}

void ReplyQueue::dropReady(double nowMs, bool everything)
{
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(readyCount(nowMs, everything)));
}

void ReplyQueue::take(std::size_t count, std::uint8_t* target)
{
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = bytes_.front().value;
        bytes_.pop_front();
    }
}

} // namespace velinor::sim
