/*
 * Plays the module at the far end of the cable, fed byte by byte through receive. Bytes gather
 * into three-byte frames until a write command gets its go-ahead; then they fill a new block, and
 * once it is complete the module listens for frames again. Replies are queued with the times the
 * caller passes in, so no clock is read here. A scripted module queues nothing itself: answered
 * tells it which bytes went out in its place, and those decide whether it takes data or counts as
 * having acknowledged.
 */
#include "CallModule.h"

#include <algorithm>

namespace velinor::sim {

namespace {

constexpr std::uint8_t kIdentityCode = 0x1F;
constexpr std::uint8_t kIdentityArgument = 0x01;
constexpr std::uint8_t kReadBlockCode = 0x0B;
constexpr std::uint8_t kWriteBlockCode = 0x0C;
constexpr std::uint8_t kFactoryResetCode = 0x22;
constexpr std::uint8_t kFactoryResetArgument = 0xAA;
constexpr std::uint8_t kDone = 0xFD;
constexpr std::uint8_t kRefused = 0xFC;
constexpr std::uint8_t kGarbage = 0x55;
constexpr std::size_t kFrameSize = 3;

} // namespace

void CallModule::reset()
{
    *this = CallModule{};
}

void CallModule::setIdentity(std::uint8_t answer)
{
    identity_ = answer;
    factoryReset();
}

void CallModule::replace(std::uint8_t identity, const ModuleBlock& block)
{
    // Only the behaviour and the script flag pass to the new module. Half-received frames, a
    // pending acknowledgement and the frame count stay behind with the old one.
    CallModule plugged;
    plugged.behaviour_ = behaviour_;
    plugged.scripted_ = scripted_;
    plugged.identity_ = identity;
    plugged.block_ = block;
    *this = std::move(plugged);
}

void CallModule::receive(std::uint8_t byte, double atMs, double byteMs, ReplyQueue& replies)
{
    // Must be worked out before lastHeardMs_ is overwritten. With a time-out of 100, a byte 101 ms
    // after the previous one is late and one after 100 ms is not; 0 means the module waits for
    // ever.
    const bool dataLate = behaviour_.dataTimeoutMs > 0 && atMs - lastHeardMs_ > behaviour_.dataTimeoutMs;
    lastHeardMs_ = atMs;
    if (inDataPhase_ && dataLate) {
        // Waited too long for the rest of its data: what it collected is dropped.
        inDataPhase_ = false;
        // The late byte itself is not dropped: it goes on below as part of a frame.
        data_.clear();
    }
    if (inDataPhase_) {
        takeData(byte, atMs, byteMs);
        return;
    }
    collected_.push_back(byte);
    if (collected_.size() < kFrameSize)
        return;
    if (!looksLikeFrame()) {
        // Out of step with the program: slide by one byte until a frame lines up.
        collected_.erase(collected_.begin());
        return;
    }
    const std::uint8_t code = collected_[0];
    const std::uint8_t argument = collected_[1];
    collected_.clear();
    // Counted before handleFrame asks hears(), so the first frame has number 1 and ignored frames
    // count too.
    ++framesSeen_;
    handleFrame(code, argument, atMs, byteMs, replies);
}

void CallModule::countRead(ReplyQueue& replies)
{
    if (!ackPending_ || scripted_)
        return;
    ++readsSinceData_;
    // With ackAtRead 3, the first two reads return here and the third brings the acknowledgement.
    if (readsSinceData_ < behaviour_.ackAtRead)
        return;
    ackPending_ = false;
    dataAcknowledged_ = true;
    // Timed from the last data byte, not from the read that released it.
    replies.send({kDone}, dataEndMs_, dataByteMs_);
}

void CallModule::answered(const std::uint8_t* bytes, std::size_t count)
{
    const std::uint8_t* end = bytes + count;
    if (awaitingReadyAnswer_) {
        // The program reads one byte for its go-ahead, so only the first one counts.
        awaitingReadyAnswer_ = false;
        // The count is tested first, so an empty answer is no go-ahead and bytes[0] is not
        // touched.
        inDataPhase_ = count > 0 && bytes[0] == kDone;
    } else if (ackPending_ && std::find(bytes, end, kDone) != end) {
        ackPending_ = false;
        dataAcknowledged_ = true;
    }
}

void CallModule::takeData(std::uint8_t byte, double atMs, double byteMs)
{
    data_.push_back(byte);
    if (data_.size() < block_.size())
        return;
    if (!behaviour_.forgetWrite) {
        // A negative partWrite stores the whole block. With 4, the first four bytes are new and
        // the rest keep their old values; a number beyond the block is cut to its size.
        const std::size_t stored = behaviour_.partWrite < 0 ? data_.size()
                                                            : std::min(data_.size(), std::size_t(behaviour_.partWrite));
        std::copy_n(data_.begin(), stored, block_.begin());
    }
    data_.clear();
    inDataPhase_ = false;
    dataAcknowledged_ = false;
    // The acknowledgement waits for the reads the behaviour asks for; ack-at 1 is the first read.
    // A scripted module acknowledges when its script says so.
    ackPending_ = scripted_ || behaviour_.ackAtRead > 0;
    readsSinceData_ = 0;
    dataEndMs_ = atMs;
    dataByteMs_ = byteMs;
}

bool CallModule::looksLikeFrame() const
{
    // The sum is cut back to eight bits before comparing: 1F 01 is closed by 21, and FF 01 by 01.
    // Without the cast the second would not match.
    return collected_[2] == static_cast<std::uint8_t>(collected_[0] + collected_[1] + 1);
}

bool CallModule::hears() const
{
    if (behaviour_.silent)
        return false;
    if (behaviour_.needsRtsChange && !rtsChanged_)
        return false;
    // With ignoreFirst 1 and ignoreCount 2, frames 1 and 2 are ignored and frame 3 is heard.
    const bool ignored = framesSeen_ >= behaviour_.ignoreFirst
                         && framesSeen_ < behaviour_.ignoreFirst + behaviour_.ignoreCount;
    return !ignored;
}

void CallModule::handleFrame(std::uint8_t code, std::uint8_t argument, double atMs, double byteMs,
                             ReplyQueue& replies)
{
    if (!hears())
        return;
    if (code == kIdentityCode && argument == kIdentityArgument) {
        reply({identity_}, atMs, byteMs, replies);
    } else if (code == kReadBlockCode) {
        std::vector<std::uint8_t> answer = readReply(argument);
        if (behaviour_.shortReply)
            answer.pop_back();
        reply(std::move(answer), atMs, byteMs, replies);
    } else if (code == kWriteBlockCode && scripted_) {
        // No reply is sent and no data taken yet; the scripted bytes passed to answered decide.
        awaitingReadyAnswer_ = true;
    } else if (code == kWriteBlockCode) {
        const bool accepted = !behaviour_.refuseWrite && argument == 0;
        reply({accepted ? kDone : kRefused}, atMs, byteMs, replies);
        // A garbled answer is no go-ahead, so the module does not wait for data either.
        inDataPhase_ = accepted && !behaviour_.garbage;
    } else if (code == kFactoryResetCode && argument == kFactoryResetArgument) {
        // Carried out without a reply.
        factoryReset();
    }
}

std::vector<std::uint8_t> CallModule::readReply(std::uint8_t argument) const
{
    // A refusal is as long as a full answer, with zeros behind its first byte, so length does not
    // tell them apart.
    std::vector<std::uint8_t> answer(block_.size() + 1, 0);
    if (behaviour_.refuseRead || argument != 0) {
        answer[0] = kRefused;
        return answer;
    }
    std::copy(block_.begin(), block_.end(), answer.begin());
    answer.back() = kDone;
    return answer;
}

void CallModule::reply(std::vector<std::uint8_t> bytes, double atMs, double byteMs, ReplyQueue& replies) const
{
    if (scripted_)
        return;
    // Overwrites the values but keeps the length, so a garbled reply takes as long on the line as
    // a good one.
    if (behaviour_.garbage)
        std::fill(bytes.begin(), bytes.end(), kGarbage);
    replies.send(bytes, atMs, byteMs);
}

} // namespace velinor::sim
