/*
 * Resets the simulator, binds one link to it, then times a whole exchange run by run: identify the
 * module, move one settings block, close the link. The public functions hand their command to
 * timeRuns, which does the binding, the looping and the sampling. A failed step throws out of the
 * loop, so the caller gets samples of completed runs or none at all.
 */
#include "CommandTiming.h"

#include "kesto_sim.h"
#include "link/CableLink.h"
#include "protocol/BlockCommands.h"
#include "protocol/Identification.h"
#include "protocol/Transactions.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace velinor::bench {

namespace {

// Both the identity given to the simulator and the result identify() expects back, so the two uses
// must agree.
constexpr int kDekaS = 10;

// A Deka-S module on a plugged cable, real clock at 9600 baud.
void resetSimulator()
{
    kesto_sim_reset();
    kesto_sim_set_virtual_clock(0);
    kesto_sim_set_cable(KESTO_SIM_CABLE_PRESENT);
    kesto_sim_set_identity(kDekaS);
}

void bindSimulator(CableLink& link)
{
    const DriverLoad load = link.Wczytaj_Sterownik(QStringLiteral(KESTO_SIM_LIBRARY));
    if (load.status != DriverLoadStatus::kLoaded)
        throw std::runtime_error("cannot bind the simulator " KESTO_SIM_LIBRARY ": " + load.detail.toStdString());
}

void identify(CableLink& link)
{
    const Identification identification = D1_Otworz_transmisje(link, true);
    if (identification.result != kDekaS)
        throw std::runtime_error("identification answered " + std::to_string(identification.result));
}

// The module's own block, so that writing it back changes nothing between runs.
BasicDataBlock moduleBlock()
{
    unsigned char bytes[kDeviceViewSize];
    kesto_sim_block(bytes);
    BasicDataBlock block{};
    std::copy(std::begin(bytes), std::end(bytes), block.begin());
    return block;
}

std::vector<double> timeRuns(int runs, const std::function<void(CableLink&)>& command)
{
    // One link serves all runs and is bound before the loop, so loading the driver is in no
    // sample.
    CableLink link;
    bindSimulator(link);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        kesto_sim_clear_trace(); // keeps the trace short; done outside the timed span
        const auto start = std::chrono::steady_clock::now();
        command(link);
        // Closed inside the timed span, and so that the next run's identification opens the link
        // afresh.
        link.Zamknij_USB();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return samples;
}

} // namespace

std::vector<double> timeReadCommand(int runs)
{
    resetSimulator();
    return timeRuns(runs, [](CableLink& link) {
        identify(link);
        BasicDataBlock block{};
        if (const int result = readSettingsBlock(link, block); result != kDone)
            throw std::runtime_error("reading the block ended with " + std::to_string(result));
    });
}

std::vector<double> timeWriteCommand(int runs)
{
    resetSimulator();
    // Fetched after the reset and outside the timed span. The capture by reference holds because
    // timeRuns finishes before this function returns.
    const BasicDataBlock block = moduleBlock();
    return timeRuns(runs, [&block](CableLink& link) {
        identify(link);
        if (const int result = writeSettingsBlock(link, block); result != kDone)
            throw std::runtime_error("writing the block ended with " + std::to_string(result));
    });
}

} // namespace velinor::bench
