#include "protocol/Transactions.h"

#include "link/CableLink.h"
#include "protocol/Frames.h"
#include "settings/ModuleKinds.h"

#include <algorithm>

namespace velinor {

namespace {

constexpr int kIdentityAttempts = 3;
constexpr int kReadAttempts = 4;
constexpr int kWriteCommandAttempts = 4;
constexpr int kAcknowledgementReads = 12;

// The module needs these between the bytes it is sent and the replies it gives.
constexpr int kReplyDelayMs = 3;
constexpr int kDataByteGapMs = 5;
constexpr int kAcknowledgementGapMs = 20;

// Each frame starts a clean exchange: a byte left from an earlier one would pass for its reply.
void send(CableLink& link, const Frame& frame)
{
    link.drainInput();
    link.Wyslij_USB(frame.data(), frame.size());
}

// One byte of reply, 0 when none came.
std::uint8_t receiveByte(CableLink& link)
{
    std::uint8_t reply = 0;
    link.Odbierz_USB(&reply, 1);
    return reply;
}

} // namespace

int D1_Odczytaj_Numer_wersji(CableLink& link)
{
    const Frame frame = commandFrame(kIdentityQuery, kIdentityArgument);
    std::uint8_t reply = 0;
    // A stop request is heard between the attempts, never before the first.
    for (int attempt = 0; attempt < kIdentityAttempts && reply == 0 && (attempt == 0 || !link.stopRequested());
         ++attempt) {
        send(link, frame);
        link.pause(kReplyDelayMs);
        reply = receiveByte(link);
    }
    return reply == kIdentityAnswerWithoutPanel ? kModuleWithoutPanel : reply;
}

int D1_Odczytaj_x_Bajtow(CableLink& link, int numer_panelu, BasicDataBlock& Dane_Podstawowe)
{
    const Frame frame = commandFrame(kReadBlock, static_cast<std::uint8_t>(numer_panelu));
    std::array<std::uint8_t, kBlockReplySize> reply{};
    bool counted = false;
    for (int attempt = 0; attempt < kReadAttempts && !counted && (attempt == 0 || !link.stopRequested()); ++attempt) {
        send(link, frame);
        link.pause(kReplyDelayMs);
        reply.fill(0);
        link.Odbierz_USB(reply.data(), reply.size());
        counted = reply[kBlockReplySize - 1] == kAccepted || reply[0] == kRefused;
    }
    if (!counted)
        return kNoValidReply;
    if (reply[0] == kRefused)
        return kRefusedByModule;
    std::copy_n(reply.begin(), kDeviceViewSize, Dane_Podstawowe.begin());
    return kDone;
}

int D1_Zapisz_jedenascie_Bajtow(CableLink& link, int Nr_modulu, const BasicDataBlock& Dane_Podstawowe)
{
    return writeTransaction(link, Nr_modulu, Dane_Podstawowe).result;
}

WriteTransaction writeTransaction(CableLink& link, int Nr_modulu, const BasicDataBlock& Dane_Podstawowe)
{
    const Frame frame = commandFrame(kWriteBlock, static_cast<std::uint8_t>(Nr_modulu));
    std::uint8_t ready = 0;
    for (int attempt = 0; attempt < kWriteCommandAttempts && ready != kAccepted && ready != kRefused; ++attempt) {
        send(link, frame);
        link.pause(kReplyDelayMs);
        ready = receiveByte(link);
    }
    if (ready == kRefused)
        return {kRefusedByModule, false};
    if (ready != kAccepted)
        return {kNoValidReply, false};

    for (int index = 0; index < kDeviceViewSize; ++index) {
        link.Wyslij_USB(&Dane_Podstawowe[index], 1);
        link.pause(kDataByteGapMs);
    }
    // Only the accepted marker counts here: a refusal after the data is no answer either.
    std::uint8_t acknowledgement = receiveByte(link);
    for (int read = 1; read < kAcknowledgementReads && acknowledgement != kAccepted; ++read) {
        acknowledgement = receiveByte(link);
        link.pause(kAcknowledgementGapMs);
    }
    return {acknowledgement == kAccepted ? kDone : kNoValidReply, true};
}

void sendFactoryReset(CableLink& link)
{
    send(link, commandFrame(kFactoryReset, kFactoryResetArgument));
}

} // namespace velinor
