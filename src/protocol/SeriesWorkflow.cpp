#include "protocol/SeriesWorkflow.h"

#include "link/CableLink.h"
#include "settings/BlockTransfers.h"

#include <algorithm>

namespace velinor {

namespace {

// As often as the window's connection monitor looks at the cable.
constexpr int kPollMs = 100;

} // namespace

SeriesWorkflow::SeriesWorkflow(CableLink& link, SeriesRequest request, WorkflowQuestions& questions, Report report)
    : link_(link), request_(std::move(request)), questions_(questions), report_(std::move(report))
{ }

SeriesResult SeriesWorkflow::run()
{
    SeriesResult result;
    for (; !link_.stopRequested(); link_.pause(kPollMs)) {
        DeviceCommand command(link_);
        command.setProgressReport(request_.progress);
        const WorkflowOutcome identified = ModuleWorkflow(command, link_).identify();
        if (identified.end == WorkflowEnd::kStopped)
            continue; // nothing was done to the module: the series ends between modules
        if (identified.found.search != ModuleSearch::kFound) {
            last_.gone = true;
            continue;
        }
        const int moduleCode = identified.found.identification.result;
        BasicDataBlock held{};
        const Seen seen = look(command, moduleCode, held);
        if (seen == Seen::kLast)
            continue;
        last_ = {moduleCode, std::nullopt, false};
        if (seen == Seen::kEarlier) {
            last_.block = held;
            report({{}, moduleCode, SeriesStep::kAlreadyWritten, earlierHolding(moduleCode, held)->number, held, {}});
            continue;
        }

        const int number = static_cast<int>(written_.size()) + 1;
        const std::optional<BasicDataBlock> block = shiftedCallNumbers(
            request_.startBlockFor(moduleCode), moduleCode, static_cast<int>(written_.size()) * request_.step);
        if (!block) {
            result.end = SeriesEnd::kPast255;
            break;
        }
        const WriteRequest write{[&block](int) { return *block; }, request_.chosenPanel, request_.verify};
        const WorkflowOutcome outcome = ModuleWorkflow(command, link_).writeFound(identified, write, questions_);
        if (outcome.end == WorkflowEnd::kStopped) {
            result.end = SeriesEnd::kStoppedInWrite;
            result.stoppedOutcome = outcome;
            break;
        }
        if (outcome.end != WorkflowEnd::kDone) {
            // A module that took other numbers is told from the next one by them.
            if (outcome.end == WorkflowEnd::kVerifyDifference)
                last_.block = outcome.readBack;
            result.openFailure = report({{}, moduleCode, SeriesStep::kFailed, number, *block, outcome});
            continue;
        }
        last_.block = *block;
        written_.push_back({moduleCode, number, *block});
        result.openFailure.reset(); // the numbers that failed went to this module
        report({{}, moduleCode, SeriesStep::kWritten, number, *block, outcome});
    }
    result.written = static_cast<int>(written_.size());
    return result;
}

// A written module is known by its numbers, so a moment without an answer does not make it a new
// one; a module whose write failed is the same until no module has answered.
SeriesWorkflow::Seen SeriesWorkflow::look(DeviceCommand& command, int moduleCode, BasicDataBlock& held) const
{
    const bool sameKind = moduleCode == last_.code;
    if (sameKind && !last_.block && !last_.gone)
        return Seen::kLast;
    const bool lastToCompare = sameKind && last_.block;
    const bool earlierToCompare = std::any_of(written_.begin(), written_.end(),
                                              [moduleCode](const Written& each) { return each.code == moduleCode; });
    if (!lastToCompare && !earlierToCompare)
        return Seen::kNew;
    if (command.readBlock(held) != kDone)
        return lastToCompare ? Seen::kLast : Seen::kNew;
    if (lastToCompare && differingButtons(held, *last_.block, moduleCode).empty())
        return Seen::kLast;
    return earlierHolding(moduleCode, held) ? Seen::kEarlier : Seen::kNew;
}

const SeriesWorkflow::Written* SeriesWorkflow::earlierHolding(int moduleCode, const BasicDataBlock& held) const
{
    const auto found = std::find_if(written_.begin(), written_.end(), [&](const Written& each) {
        return each.code == moduleCode && differingButtons(held, each.block, moduleCode).empty();
    });
    return found == written_.end() ? nullptr : &*found;
}

SeriesModule SeriesWorkflow::report(SeriesModule module)
{
    module.time = QDateTime::currentDateTime();
    if (report_)
        report_(module);
    return module;
}

} // namespace velinor
