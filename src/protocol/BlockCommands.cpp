/*
 * Repeats whole block transactions while the module gives no valid reply. Success or a refusal
 * ends the loop at once, and the loops look at a stop request only before each attempt.
 */
#include "protocol/BlockCommands.h"

#include "link/CableLink.h"
#include "protocol/Frames.h"

namespace velinor {

namespace {

constexpr int kTransactionAttempts = 4;

// A module that missed a write needs a moment before it listens again.
constexpr int kAfterWriteMs = 1;
constexpr int kBeforeRepeatedWriteMs = 10;

} // namespace

int readSettingsBlock(CableLink& link, BasicDataBlock& Dane_Podstawowe, const AttemptReport& report)
{
    // Also the answer when a stop was requested before the first attempt.
    int result = kNoValidReply;
    for (int attempt = 0; attempt < kTransactionAttempts && result == kNoValidReply && !link.stopRequested(); ++attempt) {
        if (report)
            report(attempt + 1, kTransactionAttempts);
        result = D1_Odczytaj_x_Bajtow(link, kSettingsBlock, Dane_Podstawowe);
    }
    return result;
}

int writeSettingsBlock(CableLink& link, const BasicDataBlock& Dane_Podstawowe)
{
    return writeSettingsBlockTracked(link, Dane_Podstawowe).result;
}

BlockWrite writeSettingsBlockTracked(CableLink& link, const BasicDataBlock& Dane_Podstawowe, const AttemptReport& report)
{
    BlockWrite write;
    for (int attempt = 0; attempt < kTransactionAttempts && write.result == kNoValidReply; ++attempt) {
        if (link.stopRequested()) {
            write.stopped = true;
            break;
        }
        if (report)
            report(attempt + 1, kTransactionAttempts);
        const WriteTransaction transaction = writeTransaction(link, kSettingsBlock, Dane_Podstawowe);
        write.frameSent = true;
        write.result = transaction.result;
        // Stays true once set: if attempt 1 sent the data and attempt 2 did not, the write still
        // counts as having sent it.
        write.dataSent = write.dataSent || transaction.dataSent;
        link.pause(kAfterWriteMs);
        // Follows the last attempt as well, so four unanswered ones pause 4 x (1 + 10) = 44 ms in
        // all.
        if (write.result == kNoValidReply)
            link.pause(kBeforeRepeatedWriteMs);
    }
    return write;
}

} // namespace velinor
