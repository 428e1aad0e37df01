#pragma once

#include "settings/BasicDataBlock.h"

namespace velinor {

class CableLink;

// The read and write commands' use of the block transactions: each tries the whole
// transaction up to four times and returns its result (TransactionResult).

// Reads block 0 into the device view of the block.
int readSettingsBlock(CableLink& link, BasicDataBlock& Dane_Podstawowe);

// Writes the device view of the block as block 0. A repeated call sends the whole block anew,
// so a module that took part of a failed call ends up with all of it.
int writeSettingsBlock(CableLink& link, const BasicDataBlock& Dane_Podstawowe);

} // namespace velinor
