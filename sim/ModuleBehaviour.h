#pragma once

namespace velinor::sim {

// How long a module that gave its go-ahead for data waits for the next data byte before it
// drops what it collected and listens for frames again.
constexpr int kDefaultDataTimeoutMs = 100;

// The odd ways a module can behave, for tests of the program's error handling. All off at reset,
// and the data time-out at its default.
struct ModuleBehaviour {
    bool silent = false;
    bool needsRtsChange = false; // deaf until the RTS line has changed once
    int ignoreFirst = 0;         // frames ignoreFirst..ignoreFirst+ignoreCount-1 are not heard
    int ignoreCount = 0;
    bool refuseRead = false;
    bool refuseWrite = false;
    bool shortReply = false;     // a block reply loses its last byte
    bool garbage = false;        // every reply is made of 0x55 bytes
    int ackAtRead = 1;           // written data acknowledged at this FT_Read after it; 0 never
    bool forgetWrite = false;    // acknowledges written data but keeps its old block
    int partWrite = -1;          // stores only this many bytes of written data, the rest of the block kept; -1 all
    int dataTimeoutMs = kDefaultDataTimeoutMs; // 0: waits for its data for ever
};

} // namespace velinor::sim
