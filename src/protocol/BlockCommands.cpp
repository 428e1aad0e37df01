#include "protocol/BlockCommands.h"

#include "link/CableLink.h"
#include "protocol/Frames.h"
#include "protocol/Transactions.h"

namespace velinor {

namespace {

constexpr int kTransactionAttempts = 4;

// A module that missed a write needs a moment before it listens again.
constexpr int kAfterWriteMs = 1;
constexpr int kBeforeRepeatedWriteMs = 10;

} // namespace

int readSettingsBlock(CableLink& link, BasicDataBlock& Dane_Podstawowe)
{
    int result = kNoValidReply;
    for (int attempt = 0; attempt < kTransactionAttempts && result == kNoValidReply; ++attempt)
        result = D1_Odczytaj_x_Bajtow(link, kSettingsBlock, Dane_Podstawowe);
    return result;
}

int writeSettingsBlock(CableLink& link, const BasicDataBlock& Dane_Podstawowe)
{
    int result = kNoValidReply;
    for (int attempt = 0; attempt < kTransactionAttempts && result == kNoValidReply; ++attempt) {
        result = D1_Zapisz_jedenascie_Bajtow(link, kSettingsBlock, Dane_Podstawowe);
        link.pause(kAfterWriteMs);
        if (result == kNoValidReply)
            link.pause(kBeforeRepeatedWriteMs);
    }
    return result;
}

} // namespace velinor
