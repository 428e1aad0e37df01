#pragma once

#include "protocol/DeviceCommand.h"
#include "settings/BasicDataBlock.h"

#include <functional>
#include <optional>
#include <vector>

namespace velinor {

// How a device workflow ended; each front end tells it in its own form, from the same texts.
enum class WorkflowEnd {
    kDone,
    kNoCable, // the cable was not seen: nothing was opened
    kCableHeld, // another program has the cable open
    kCableNotOpened, // seen, but it could not be opened now
    kNoSupportedModule, // no answer, or a code the program does not know
    kModuleWithoutPanel, // the module that answers 7: nothing to read or write
    kReadRefused, // the read of block 0 was refused
    kReadFailed, // the read of block 0 got no valid reply
    kDeclined, // a question between the steps was answered no: nothing was written
    kWriteRefused, // the module refused the write; outcome.heldAfter says what the read-back found
    kWriteFailed, // no acknowledgement; outcome.heldAfter says what the read-back found
    kVerifyDifference, // acknowledged, but the read-back found another block (outcome.differing)
    kReadBackFailed, // acknowledged, but the read-back got no valid reply
    kStopped, // the stop request came between two transactions
};

// What a workflow came to. Only the fields its steps reached are filled.
struct WorkflowOutcome {
    WorkflowEnd end = WorkflowEnd::kDone;
    FoundModule found;
    int moduleCode = 0; // the module identified, 0 before that
    TransactionResult readResult = kDone;
    BasicDataBlock held{}; // read: the module's block; write: its block before the write
    bool heldKnown = false;
    BasicDataBlock written{}; // the block a write sent
    BlockWrite write; // the write, when one ran
    bool writeStarted = false;
    bool verified = false; // the read-back found the new settings
    bool acknowledgementLost = false; // done, although the write's acknowledgement never came
    // What the module holds after a write frame went out, as the read-back found it; unknown when
    // none could be made. None while no write frame went out.
    std::optional<HeldSettings> heldAfter;
    bool mayAwaitData = false; // a write went unanswered and nothing was read back: the module may wait for data
    BasicDataBlock readBack{};
    std::vector<int> differing; // buttons whose numbers differ from those written
};

// What a write left in the module, in one word: new, old, other, or unknown when nothing could
// be read back. A write that never sent its frame left the old block.
const char* moduleHoldsKey(const WorkflowOutcome& outcome);

// The answers a front end gives between the steps: the window asks with its boxes, velinor
// answers from its options. Called on the thread that runs the workflow.
class WorkflowQuestions {
public:
    virtual ~WorkflowQuestions() = default;
    // The module is identified; before anything else is done with it.
    virtual void moduleFound(const FoundModule& found) { (void)found; }
    // The module's kind uses another panel than the one chosen to be written.
    virtual bool writeOtherPanel(int moduleCode, int chosenPanel) = 0;
    // Just before the write, with what the read before it found (heldKnown false: it failed);
    // false ends the workflow with nothing written.
    virtual bool beforeWrite(int moduleCode, const BasicDataBlock& held, bool heldKnown)
    {
        (void)moduleCode, (void)held, (void)heldKnown;
        return true;
    }
};

struct WriteRequest {
    std::function<BasicDataBlock(int moduleCode)> blockFor; // the device view to write to such a module
    std::optional<int> chosenPanel; // the panel the user chose to write; none asks nothing
    bool verify = true; // read block 0 back after an acknowledged write
};

// The device workflows shared by the window and velinor. Each runs on a command whose link the
// caller bound; the link's stop request is heard between transactions and between the attempts
// of a read or an identification, never inside a write's data or acknowledgement.
class ModuleWorkflow {
public:
    // cableSeen: what the caller's last look at the cable found; none takes a look of its own.
    ModuleWorkflow(DeviceCommand& command, CableLink& link, std::optional<bool> cableSeen = std::nullopt);

    // The module on the cable, and nothing more.
    WorkflowOutcome identify();
    // Identification, then block 0.
    WorkflowOutcome read();
    // Identification, the kind question, block 0 read first, the write, then block 0 read back
    // and compared; after a write that was not acknowledged the read-back tells old, new or
    // other settings, and nothing is claimed without it.
    WorkflowOutcome write(const WriteRequest& request, WorkflowQuestions& questions);
    // The same write on a module identify() found.
    WorkflowOutcome writeFound(WorkflowOutcome identified, const WriteRequest& request, WorkflowQuestions& questions);
    // Identification, then the factory-reset frame; the module never answers it.
    WorkflowOutcome reset();

private:
    // Fills the search; true when a module with a panel (or, for a reset, any module) answers.
    bool findModule(WorkflowOutcome& outcome, bool anyModule, WorkflowQuestions* questions = nullptr);
    bool stopped(WorkflowOutcome& outcome) const;
    void readBackAfterWrite(WorkflowOutcome& outcome);

    DeviceCommand& command_;
    CableLink& link_;
    std::optional<bool> cableSeen_;
};

} // namespace velinor
