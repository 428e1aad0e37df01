#pragma once

#include "link/CableState.h"
#include "protocol/BlockCommands.h"
#include "protocol/Identification.h"
#include "protocol/Transactions.h"
#include "settings/BasicDataBlock.h"

#include <functional>
#include <optional>

namespace velinor {

class CableLink;

// How the search for the module on the cable ended, before any transfer.
enum class ModuleSearch {
    kNoCable,            // the cable was not seen: nothing was opened
    kCableHeld,          // the cable is there, but another program has it open
    kCableNotOpened,     // seen, but it could not be opened now
    kNoSupportedModule,  // no answer, or a code the program does not know, even after the RTS flip
    kModuleWithoutPanel, // the module that answers 7: it has no call numbers to read or write
    kFound,              // a module with a panel, ready for the transfer
};

struct FoundModule {
    ModuleSearch search = ModuleSearch::kNoCable;
    Identification identification; // the module code, the last identity answer and the RTS flip
};

// What a factory reset came to; the module never answers the reset itself.
enum class FactoryReset {
    kCableNotOpened,
    kSent,
};

// The step a command is at, for a front end that shows it while the command runs.
enum class CommandStep { kIdentifying, kReading, kWriting, kReadingBack };
struct CommandProgress {
    CommandStep step = CommandStep::kIdentifying;
    int attempt = 0;  // from 1; 0 for the identification, which is told once
    int attempts = 0; // how many there may be
};
// Called on the thread that runs the command.
using ProgressReport = std::function<void(const CommandProgress& progress)>;

// The block read back after a write.
struct ReadBack {
    TransactionResult result = kNoValidReply;
    BasicDataBlock block{};
    bool holdsWritten = false; // all eleven bytes are those written, the module's code too
};

// What a module holds after a write, as its read-back shows; unknown when none could be made.
enum class HeldSettings { kNew, kOld, kOther, kUnknown };

// One device command on the cable, the same for the window and velinor: the cable check, the
// identification with its RTS flip, then the transfers. The link is closed when the
// command ends, whatever happened, so no path leaves the cable held.
class DeviceCommand {
public:
    explicit DeviceCommand(CableLink& link);
    ~DeviceCommand();
    DeviceCommand(const DeviceCommand&) = delete;
    DeviceCommand& operator=(const DeviceCommand&) = delete;

    // cableSeen: the last look at the cable found it plugged in and free. Unless the cable could
    // not be opened, the link stays open until the command ends.
    FoundModule findModule(bool cableSeen);
    // The same for a front end without a connection monitor: takes its own look at the cable.
    FoundModule findModule();

    // Block 0 with its retries; the device view of the block changes only when done.
    TransactionResult readBlock(BasicDataBlock& block);
    // The device view of the block as block 0, with its retries and pauses.
    BlockWrite writeBlock(const BasicDataBlock& block);

    // Reads the block back and compares it, byte for byte, with the block written; a block
    // other than the written one is read again to make sure of it.
    ReadBack readBack(const BasicDataBlock& written);

    // Opens the cable and sends the reset frame; no identification, no reply.
    FactoryReset resetToFactorySettings();

    void setProgressReport(ProgressReport report) { progress_ = std::move(report); }

private:
    AttemptReport attemptsOf(CommandStep step) const;
    TransactionResult readBlock(BasicDataBlock& block, CommandStep step);

    CableLink& link_;
    ProgressReport progress_;
};

} // namespace velinor
