// A write through the shared workflow, with the cable as the fuzzer's bytes make it: faults on
// the bytes to the module and from it, a module that may wait for its data for ever, the cable
// pulled or a stop request. The module takes data once it has sent its go-ahead, whether the
// program read it or not. Whatever happens, what the outcome claims about the module must match
// the block it holds in the end. Input: data time-out (0: none), then per direction a fault
// kind and its position, then the bytes after which the cable is pulled and the driver writes
// after which the stop request comes (0xFF: never), then the block to write.
#include "FuzzCheck.h"
#include "SimulatedCable.h"
#include "protocol/ModuleWorkflow.h"
#include "settings/ModuleKinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace velinor;

namespace {

constexpr std::size_t kPlanSize = 7;
constexpr std::uint8_t kNever = 0xFF;

struct Plan {
    int dataTimeoutMs;
    int faultTo;
    long positionTo;
    int faultFrom;
    long positionFrom;
    int pullAfter;  // kNever: never
    int stopAfter;  // kNever: never
};

Plan planOf(const std::uint8_t* data)
{
    const auto kind = [](std::uint8_t byte) { return byte % (KESTO_SIM_FAULT_BIT_FLIPPED + 1); };
    return {data[0] % 2 == 0 ? 0 : data[0], kind(data[1]), data[2], kind(data[3]), data[4], data[5], data[6]};
}

// Arms the plan just before the write, so that positions count from its first byte.
class Armed : public WorkflowQuestions {
public:
    explicit Armed(const Plan& plan) : plan_(plan) { }
    bool writeOtherPanel(int, int) override { return true; }
    bool beforeWrite(int, const BasicDataBlock&, bool) override
    {
        kesto_sim_wire_fault(plan_.faultTo, 1, plan_.positionTo);
        kesto_sim_wire_fault(plan_.faultFrom, 0, plan_.positionFrom);
        if (plan_.pullAfter != kNever)
            kesto_sim_pull_after_bytes(static_cast<long>(kesto_sim_written(nullptr, 0)) + plan_.pullAfter);
        armed = true;
        return true;
    }
    bool armed = false;
    int writes = 0;

private:
    const Plan& plan_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kPlanSize + kDeviceViewSize)
        return 0;
    const Plan plan = planOf(data);
    BasicDataBlock block{};
    std::copy_n(data + kPlanSize, kDeviceViewSize, block.begin());
    resetSimulatorOnVirtualClock();
    kesto_sim_set_data_timeout(plan.dataTimeoutMs);

    CableLink link;
    check(link.Wczytaj_Sterownik(simulatorLibrary()).status == DriverLoadStatus::kLoaded, "the simulator loads");
    pauseOnSimulatorClock(link);
    Armed questions(plan);
    link.setCallTrace([&questions](const DriverCall& call) {
        questions.writes += questions.armed && call.call == QLatin1String("FT_Write");
    });
    link.setStopRequest(
        [&questions, &plan] { return plan.stopAfter != kNever && questions.armed && questions.writes >= plan.stopAfter; });
    unsigned char before[kDeviceViewSize];
    kesto_sim_block(before);
    WorkflowOutcome outcome;
    {
        DeviceCommand command(link);
        outcome = ModuleWorkflow(command, link).write({[&block](int) { return block; }, std::nullopt}, questions);
    }
    unsigned char after[kDeviceViewSize];
    kesto_sim_block(after);
    const bool holdsWritten = std::equal(after, after + kDeviceViewSize, block.begin());
    const bool holdsOld = std::memcmp(after, before, kDeviceViewSize) == 0;
    const std::string claim = moduleHoldsKey(outcome);
    check(outcome.end != WorkflowEnd::kDone || holdsWritten, "a write is done only when the module holds its block");
    check(claim != "new" || holdsWritten, "new is claimed only when the module holds the block written");
    check(claim != "old" || holdsOld, "old is claimed only when the module holds its block from before");
    check(claim != "other" || (!holdsWritten && !holdsOld), "other is claimed only for another block");
    check(!kesto_sim_module_awaits_data() || claim == "unknown" || outcome.mayAwaitData,
          "a module left waiting for data is never claimed to hold a known block");
    check(kesto_sim_open_handles() == 0, "every command leaves the cable closed");
    return 0;
}
