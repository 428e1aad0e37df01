#pragma once

#include "FactoryNumbering.h"
#include "ModuleBehaviour.h"
#include "ReplyQueue.h"

#include <cstdint>
#include <vector>

namespace velinor::sim {

// The call-button module at the far end of the cable: it collects the bytes the program sends,
// picks out the three-byte command frames and answers them into the reply queue.
class CallModule {
public:
    void reset(); // Deka-S, factory numbering, no odd behaviour, nothing half received
    void setIdentity(std::uint8_t answer);
    std::uint8_t identity() const { return identity_; }
    // Another module behind the cable, holding `block`: it has heard nothing yet, and it
    // behaves as this one was set to.
    void replace(std::uint8_t identity, const ModuleBlock& block);
    void factoryReset() { block_ = factoryBlock(identity_); }
    ModuleBehaviour& behaviour() { return behaviour_; }
    ModuleBlock& block() { return block_; }
    void noteRtsChange() { rtsChanged_ = true; }
    // With a reply script the module says what the script says, and acts on it: it takes
    // written data only after it answered the write frame with 0xFD.
    void setScripted(bool on) { scripted_ = on; }
    // What the program read of the module's scripted answer, for the module to act on.
    void answered(const std::uint8_t* bytes, std::size_t count);
    // The module has answered 0xFD since it last took written data.
    bool dataAcknowledged() const { return dataAcknowledged_; }
    // It gave its go-ahead and still takes every byte it gets as data.
    bool awaitsData() const { return inDataPhase_; }

    // One byte off the wire, arrived at `atMs`; `byteMs` is the wire time of one byte.
    void receive(std::uint8_t byte, double atMs, double byteMs, ReplyQueue& replies);
    // Every FT_Read counts towards a delayed acknowledgement of written data.
    void countRead(ReplyQueue& replies);

private:
    void takeData(std::uint8_t byte, double atMs, double byteMs);
    bool looksLikeFrame() const;
    void handleFrame(std::uint8_t code, std::uint8_t argument, double atMs, double byteMs, ReplyQueue& replies);
    bool hears() const;
    std::vector<std::uint8_t> readReply(std::uint8_t argument) const;
    void reply(std::vector<std::uint8_t> bytes, double atMs, double byteMs, ReplyQueue& replies) const;

    std::uint8_t identity_ = 10;
    ModuleBlock block_ = factoryBlock(10);
    ModuleBehaviour behaviour_;
    bool rtsChanged_ = false;
    std::vector<std::uint8_t> collected_; // bytes that may still start a frame
    int framesSeen_ = 0;
    bool inDataPhase_ = false;
    std::vector<std::uint8_t> data_;
    double lastHeardMs_ = 0; // when the module last got a byte
    bool ackPending_ = false;
    int readsSinceData_ = 0;
    double dataEndMs_ = 0;
    double dataByteMs_ = 0;
    bool dataAcknowledged_ = false;
    bool scripted_ = false;
    bool awaitingReadyAnswer_ = false; // scripted: a write frame came, its answer is still to be read
};

} // namespace velinor::sim
