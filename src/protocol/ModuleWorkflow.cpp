#include "protocol/ModuleWorkflow.h"

#include "link/CableLink.h"
#include "settings/BlockTransfers.h"
#include "settings/ModuleKinds.h"

namespace velinor {

namespace {

WorkflowEnd searchEnd(ModuleSearch search)
{
    switch (search) {
    case ModuleSearch::kNoCable:
        return WorkflowEnd::kNoCable;
    case ModuleSearch::kCableHeld:
        return WorkflowEnd::kCableHeld;
    case ModuleSearch::kCableNotOpened:
        return WorkflowEnd::kCableNotOpened;
    case ModuleSearch::kNoSupportedModule:
        return WorkflowEnd::kNoSupportedModule;
    case ModuleSearch::kModuleWithoutPanel:
        return WorkflowEnd::kModuleWithoutPanel;
    case ModuleSearch::kFound:
        break;
    }
    return WorkflowEnd::kDone;
}

WorkflowEnd readEnd(TransactionResult result)
{
    if (result == kDone)
        return WorkflowEnd::kDone;
    return result == kRefusedByModule ? WorkflowEnd::kReadRefused : WorkflowEnd::kReadFailed;
}

} // namespace

const char* moduleHoldsKey(const WorkflowOutcome& outcome)
{
    if (!outcome.heldAfter)
        return "old";
    switch (*outcome.heldAfter) {
    case HeldSettings::kNew:
        return "new";
    case HeldSettings::kOld:
        return "old";
    case HeldSettings::kOther:
        return "other";
    case HeldSettings::kUnknown:
        break;
    }
    return "unknown";
}

ModuleWorkflow::ModuleWorkflow(DeviceCommand& command, CableLink& link, std::optional<bool> cableSeen)
    : command_(command), link_(link), cableSeen_(cableSeen)
{ }

bool ModuleWorkflow::findModule(WorkflowOutcome& outcome, bool anyModule, WorkflowQuestions* questions)
{
    outcome.found = cableSeen_ ? command_.findModule(*cableSeen_) : command_.findModule();
    if (questions)
        questions->moduleFound(outcome.found);
    const ModuleSearch search = outcome.found.search;
    if (search != ModuleSearch::kFound && stopped(outcome))
        return false; // the identification gave up its attempts for the stop request
    if (search == ModuleSearch::kFound || (anyModule && search == ModuleSearch::kModuleWithoutPanel))
        outcome.moduleCode = outcome.found.identification.result;
    else
        outcome.end = searchEnd(search);
    return outcome.moduleCode != 0 && !stopped(outcome);
}

bool ModuleWorkflow::stopped(WorkflowOutcome& outcome) const
{
    if (!link_.stopRequested())
        return false;
    outcome.end = WorkflowEnd::kStopped;
    return true;
}

WorkflowOutcome ModuleWorkflow::identify()
{
    WorkflowOutcome outcome;
    findModule(outcome, true);
    return outcome;
}

WorkflowOutcome ModuleWorkflow::read()
{
    WorkflowOutcome outcome;
    if (!findModule(outcome, false))
        return outcome;
    outcome.readResult = command_.readBlock(outcome.held);
    outcome.heldKnown = outcome.readResult == kDone;
    if (!stopped(outcome))
        outcome.end = readEnd(outcome.readResult);
    return outcome;
}

WorkflowOutcome ModuleWorkflow::write(const WriteRequest& request, WorkflowQuestions& questions)
{
    WorkflowOutcome outcome;
    if (!findModule(outcome, false, &questions))
        return outcome;
    return writeFound(outcome, request, questions);
}

WorkflowOutcome ModuleWorkflow::writeFound(WorkflowOutcome outcome, const WriteRequest& request,
                                           WorkflowQuestions& questions)
{
    if (outcome.end != WorkflowEnd::kDone || outcome.found.search != ModuleSearch::kFound)
        return outcome;
    const int moduleCode = outcome.moduleCode;
    const int panel = findModuleKind(moduleCode)->panel;
    if (request.chosenPanel && *request.chosenPanel != panel
        && !questions.writeOtherPanel(moduleCode, *request.chosenPanel)) {
        outcome.end = WorkflowEnd::kDeclined;
        return outcome;
    }
    // The block the module holds, read first: it tells its old settings from others after a
    // write whose ending is unsure.
    outcome.readResult = command_.readBlock(outcome.held);
    outcome.heldKnown = outcome.readResult == kDone;
    if (stopped(outcome))
        return outcome;
    if (!questions.beforeWrite(moduleCode, outcome.held, outcome.heldKnown)) {
        outcome.end = WorkflowEnd::kDeclined;
        return outcome;
    }
    outcome.written = request.blockFor(moduleCode);
    outcome.writeStarted = true;
    outcome.write = command_.writeBlock(outcome.written);
    if (outcome.write.frameSent)
        outcome.heldAfter = HeldSettings::kUnknown; // until the read-back tells
    const bool acknowledged = outcome.write.result == kDone;
    // Stopped now, nothing is read back: a module whose go-ahead went unheard still takes bytes as data.
    outcome.mayAwaitData = outcome.write.frameSent && !acknowledged;
    if (outcome.write.stopped) {
        outcome.end = WorkflowEnd::kStopped;
        return outcome;
    }
    if (outcome.write.result == kRefusedByModule)
        outcome.end = WorkflowEnd::kWriteRefused;
    else if (!acknowledged)
        outcome.end = WorkflowEnd::kWriteFailed;
    if (acknowledged && !request.verify)
        return outcome;
    if (stopped(outcome))
        return outcome;
    readBackAfterWrite(outcome);
    return outcome;
}

void ModuleWorkflow::readBackAfterWrite(WorkflowOutcome& outcome)
{
    const bool acknowledged = outcome.write.result == kDone;
    const ReadBack back = command_.readBack(outcome.written);
    // A read-back that came through is told even when the stop request came meanwhile.
    if (back.result != kDone) {
        if (!stopped(outcome) && acknowledged)
            outcome.end = WorkflowEnd::kReadBackFailed;
        return; // mayAwaitData stays as the write left it
    }
    outcome.mayAwaitData = false; // the module answered a read: it listens for frames
    outcome.readBack = back.block;
    outcome.differing = differingButtons(back.block, outcome.written, outcome.moduleCode);
    if (back.holdsWritten && outcome.write.result == kRefusedByModule) {
        outcome.heldAfter = HeldSettings::kNew; // held already, or taken before a later refusal
        return;
    }
    if (back.holdsWritten) {
        outcome.heldAfter = HeldSettings::kNew;
        // The written block is there whatever the module answered: a lost or garbled answer is
        // no failure of the write itself.
        outcome.verified = true;
        outcome.acknowledgementLost = !acknowledged;
        outcome.end = WorkflowEnd::kDone;
        return;
    }
    const bool old = outcome.heldKnown && sameDeviceView(back.block, outcome.held);
    outcome.heldAfter = old ? HeldSettings::kOld : HeldSettings::kOther;
    if (acknowledged)
        outcome.end = WorkflowEnd::kVerifyDifference;
}

WorkflowOutcome ModuleWorkflow::reset()
{
    WorkflowOutcome outcome;
    if (!findModule(outcome, true))
        return outcome;
    // The identification left the link open; the reset frame goes on a freshly opened one.
    if (command_.resetToFactorySettings() != FactoryReset::kSent)
        outcome.end = WorkflowEnd::kCableNotOpened;
    return outcome;
}

} // namespace velinor
