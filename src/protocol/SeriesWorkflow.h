#pragma once

#include "protocol/ModuleWorkflow.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace velinor {

// What became of one module of a series.
enum class SeriesStep {
    kWritten,        // written with the series' next numbers (and checked, unless told not to)
    kAlreadyWritten, // it holds what the series wrote to an earlier module: plugged in again, left as it is
    kFailed,         // the write failed or was declined; the next module gets the same numbers
};

// One module as the series reports it, as soon as its step is over.
struct SeriesModule {
    QDateTime time;
    int moduleCode = 0;
    SeriesStep step = SeriesStep::kWritten;
    // kWritten: its place in the series, from 1; kAlreadyWritten: the place of the module whose
    // numbers it holds; kFailed: the place it was to take.
    int number = 0;
    BasicDataBlock block{}; // the device view written, already held, or meant for it
    WorkflowOutcome outcome; // the write's outcome; none ran for kAlreadyWritten

    // A module of another kind than the panel, which the answers left unwritten.
    bool otherKind() const { return step == SeriesStep::kFailed && outcome.end == WorkflowEnd::kDeclined; }
};

// How a series ended.
enum class SeriesEnd {
    kStopped,       // the stop request came between two modules
    kStoppedInWrite, // the stop request came during a module's workflow: SeriesResult::stoppedOutcome
    kPast255,       // the next module's numbers would pass 255: nothing was written to it
};

struct SeriesResult {
    SeriesEnd end = SeriesEnd::kStopped;
    int written = 0; // modules written
    // The last failure that no later write of the same numbers made good; none when every
    // failed module was followed by one written.
    std::optional<SeriesModule> openFailure;
    WorkflowOutcome stoppedOutcome;
};

struct SeriesRequest {
    // The device view the series starts from, for a module of this code: its first module gets
    // these numbers, every next one these plus step for each module written before it.
    std::function<BasicDataBlock(int moduleCode)> startBlockFor;
    std::optional<int> chosenPanel; // as WriteRequest: a module of another kind asks first
    int step = 0;
    bool verify = true;
    ProgressReport progress; // each module's steps, for a front end that shows them
};

// Series programming, the same for the window and velinor: waits for a module, writes it with the
// series' next numbers through ModuleWorkflow, tells it, and waits until another module answers:
// another kind, or one whose numbers are not the ones just written; a module whose write failed
// must go away first. A module that holds what the series wrote to an earlier one is not written
// again. Runs until the link's stop request, heard between modules and between transactions, or
// until the next numbers would pass 255.
class SeriesWorkflow {
public:
    using Report = std::function<void(const SeriesModule& module)>;

    // report: called on the series' thread after each module; questions: as for a single write.
    SeriesWorkflow(CableLink& link, SeriesRequest request, WorkflowQuestions& questions, Report report);

    SeriesResult run();

private:
    // The module written last, to tell it from the next one.
    struct LastModule {
        int code = 0;
        std::optional<BasicDataBlock> block; // what it holds after its step; none when its write failed
        bool gone = false;                   // no module has answered since
    };
    struct Written {
        int code;
        int number;
        BasicDataBlock block;
    };

    // A module that answers, told from the last one and from those written before it.
    enum class Seen { kLast, kEarlier, kNew };
    Seen look(DeviceCommand& command, int moduleCode, BasicDataBlock& held) const;
    const Written* earlierHolding(int moduleCode, const BasicDataBlock& held) const;
    // Stamps the module with the time and tells it.
    SeriesModule report(SeriesModule module);

    CableLink& link_;
    SeriesRequest request_;
    WorkflowQuestions& questions_;
    Report report_;
    LastModule last_;
    std::vector<Written> written_;
};

} // namespace velinor
