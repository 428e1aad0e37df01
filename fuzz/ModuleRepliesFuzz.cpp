// A module that answers anything at all: the fuzzer's bytes are its answers, read by read,
// played by kesto-sim on its virtual clock against the read and write commands as the main
// window runs them. Input: one byte choosing read (even) or write (odd), the eleven bytes to
// write, then the reply script (see kesto_sim_script_replies).
#include "FuzzCheck.h"
#include "SimulatedCable.h"
#include "protocol/BlockCommands.h"
#include "protocol/Frames.h"
#include "protocol/Identification.h"
#include "protocol/Transactions.h"
#include "settings/ModuleKinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace velinor;

namespace {

constexpr std::size_t kChoiceAndData = 1 + kDeviceViewSize;
constexpr std::uint8_t kUntouched = 0xAB;
// However the module answers, the installer never waits this long for one command.
constexpr long long kLongestCommandMs = 60'000;

std::vector<std::uint8_t> delivered()
{
    std::vector<std::uint8_t> bytes(kesto_sim_delivered(nullptr, 0));
    kesto_sim_delivered(bytes.data(), bytes.size());
    return bytes;
}

void checkRead(CableLink& link)
{
    BasicDataBlock block;
    block.fill(kUntouched);
    const int result = readSettingsBlock(link, block);
    check(result == kDone || result == kRefusedByModule || result == kNoValidReply, "a read ends in a known result");
    check(std::all_of(block.begin() + kDeviceViewSize, block.end(), [](std::uint8_t b) { return b == kUntouched; }),
          "a read never touches the block beyond the device view");
    if (result != kDone) {
        check(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == kUntouched; }),
              "a read that failed leaves the block as it was");
        return;
    }
    // The last answer read is the one that was taken: eleven bytes and the accepted marker.
    const std::vector<std::uint8_t> answers = delivered();
    check(answers.size() >= kBlockReplySize, "a read is done only on a whole answer");
    const auto answer = answers.end() - kBlockReplySize;
    check(answer[kDeviceViewSize] == kAccepted && answer[0] != kRefused, "a read is done only on an accepted answer");
    check(std::equal(answer, answer + kDeviceViewSize, block.begin()), "a read takes the module's eleven bytes");
}

void checkWrite(CableLink& link, const std::uint8_t* deviceView)
{
    BasicDataBlock block;
    block.fill(kUntouched);
    std::copy_n(deviceView, kDeviceViewSize, block.begin());
    const int result = writeSettingsBlock(link, block);
    check(result == kDone || result == kRefusedByModule || result == kNoValidReply, "a write ends in a known result");
    if (result != kDone)
        return;
    check(kesto_sim_data_acknowledged() == 1, "a write is done only when the module acknowledged it");
    unsigned char stored[kDeviceViewSize];
    kesto_sim_block(stored);
    check(std::equal(stored, stored + kDeviceViewSize, deviceView), "a write is done only when the module stored it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kChoiceAndData)
        return 0;
    const bool write = (data[0] & 1) != 0;
    resetSimulatorOnVirtualClock();
    kesto_sim_script_replies(data + kChoiceAndData, size - kChoiceAndData);

    CableLink link;
    check(link.Wczytaj_Sterownik(simulatorLibrary()).status == DriverLoadStatus::kLoaded, "the simulator loads");
    pauseOnSimulatorClock(link);
    const long long start = kesto_sim_now_ms();
    // As the window runs a device command: identify, then move the block for a module it has a panel for.
    const Identification identified = D1_Otworz_transmisje(link, true);
    check(identified.result == 0 || isAcceptedModuleCode(identified.result), "identification gives a known module or 0");
    if (identified.result != 0 && identified.result != kModuleWithoutPanel) {
        if (write)
            checkWrite(link, data + 1);
        else
            checkRead(link);
    }
    link.Zamknij_USB();
    check(kesto_sim_open_handles() == 0, "every command leaves the cable closed");
    check(kesto_sim_now_ms() - start <= kLongestCommandMs, "no command keeps the installer waiting a minute");
    return 0;
}
