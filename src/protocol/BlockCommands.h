#pragma once

#include "protocol/Transactions.h"
#include "settings/BasicDataBlock.h"

#include <functional>

namespace velinor {

class CableLink;

// The read and write commands' use of the block transactions: each tries the whole
// transaction up to four times and returns its result (TransactionResult). Each is told, when
// given, of every attempt as it begins: its number from 1, and how many there may be.
using AttemptReport = std::function<void(int attempt, int attempts)>;

// Reads block 0 into the device view of the block.
int readSettingsBlock(CableLink& link, BasicDataBlock& Dane_Podstawowe, const AttemptReport& report = {});

// Writes the device view of the block as block 0. A repeated call sends the whole block anew,
// so a module that took part of a failed call ends up with all of it.
int writeSettingsBlock(CableLink& link, const BasicDataBlock& Dane_Podstawowe);

// Both stop after the transaction under way when the link is asked to stop. Once a write frame
// went out, only reading the module back tells what it holds: a module whose go-ahead was lost
// takes the frames that follow as its data.
struct BlockWrite {
    int result = kNoValidReply; // TransactionResult
    bool frameSent = false;     // some attempt sent its write frame
    bool dataSent = false;      // some attempt sent the data bytes
    bool stopped = false;       // attempts were left out because the link was asked to stop
};
BlockWrite writeSettingsBlockTracked(CableLink& link, const BasicDataBlock& Dane_Podstawowe,
                                     const AttemptReport& report = {});

} // namespace velinor
