#pragma once

#include "settings/BasicDataBlock.h"

namespace velinor {

class CableLink;

// What a block transaction came to.
enum TransactionResult : int {
    kNoValidReply = 0,
    kDone = 1,
    kRefusedByModule = 2,
};

// The transactions run on a link their caller opened, make their own attempts and pauses,
// and judge replies by the marker bytes alone.

// The module code: 14 for an answer of 7, 0 when no module answered.
int D1_Odczytaj_Numer_wersji(CableLink& link);

// Reads block numer_panelu into the device view of the block.
int D1_Odczytaj_x_Bajtow(CableLink& link, int numer_panelu, BasicDataBlock& Dane_Podstawowe);

// Writes the device view of the block as block Nr_modulu.
int D1_Zapisz_jedenascie_Bajtow(CableLink& link, int Nr_modulu, const BasicDataBlock& Dane_Podstawowe);

// The same write, telling also whether the data bytes went out: a write that ends without an
// acknowledgement after them may have been stored whole all the same.
struct WriteTransaction {
    int result = kNoValidReply;
    bool dataSent = false;
};
WriteTransaction writeTransaction(CableLink& link, int Nr_modulu, const BasicDataBlock& Dane_Podstawowe);

// Sends the factory-reset frame; the module does not answer it.
void sendFactoryReset(CableLink& link);

} // namespace velinor
