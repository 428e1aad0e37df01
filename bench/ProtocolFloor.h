#pragma once

// The least time a command can take at 9600 baud: its fixed pauses plus the wire time of every
// byte it moves, both ways, counted one after the other.
namespace velinor::bench {

constexpr double kBaud = 9600.0;
constexpr double kBitsPerByte = 10.0; // start bit, eight data bits, stop bit

constexpr double wireMs(int bytes)
{
    return bytes * kBitsPerByte * 1000.0 / kBaud;
}

struct CommandFloor {
    int bytes;    // to and from the module
    int pausesMs; // the protocol's own pauses
    double ms() const { return pausesMs + wireMs(bytes); }
};

// Identification: the 3-byte query and a 1-byte answer, one reply pause.
constexpr int kIdentificationBytes = 3 + 1;
constexpr int kIdentificationPausesMs = 3;

// Read: identification, then the 3-byte read frame and a 12-byte reply after one reply pause.
constexpr CommandFloor kReadFloor{kIdentificationBytes + 3 + 12, kIdentificationPausesMs + 3};

// Write: identification, then the 3-byte write frame, its 1-byte go-ahead after a reply pause,
// 11 data bytes each followed by 5 ms, the acknowledgement, and 1 ms after the write.
constexpr CommandFloor kWriteFloor{kIdentificationBytes + 3 + 1 + 11 + 1, kIdentificationPausesMs + 3 + 11 * 5 + 1};

} // namespace velinor::bench
