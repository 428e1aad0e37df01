#pragma once

// One fault injected into a write on the simulated cable, and the check that what the program
// then claims about the module matches the block the simulator holds in the end.

#include "kesto_sim.h"
#include "link/CableLink.h"
#include "protocol/ModuleWorkflow.h"

#include <QByteArray>
#include <QString>

#include <array>

// Every way a write may go wrong on the cable: a byte lost, garbled, led by a stray byte,
// doubled or with a bit turned over; the cable pulled; the user's stop request.
enum class WriteFault { kLost, kGarbled, kStray, kDuplicated, kBitFlipped, kPulledCable, kStopRequest };

inline constexpr std::array kWireFaults = {WriteFault::kLost, WriteFault::kGarbled, WriteFault::kStray,
                                           WriteFault::kDuplicated, WriteFault::kBitFlipped};

inline const char* writeFaultName(WriteFault fault)
{
    switch (fault) {
    case WriteFault::kLost: return "lost";
    case WriteFault::kGarbled: return "garbled";
    case WriteFault::kStray: return "stray";
    case WriteFault::kDuplicated: return "duplicated";
    case WriteFault::kBitFlipped: return "bit-flipped";
    case WriteFault::kPulledCable: return "pulled cable";
    case WriteFault::kStopRequest: return "stop request";
    }
    return "?";
}

// Where the fault hits, counted from the moment it is armed: the byte `position` in the
// direction given for a wire fault, after `position` bytes to the module for a pulled cable,
// after `position` driver writes for a stop request.
struct WriteFaultPlan {
    WriteFault fault = WriteFault::kLost;
    bool toModule = true;
    long position = 0;

    // Arms the fault now; the link's stop request is set for a stop request.
    void arm(velinor::CableLink& link, int& writesSinceArmed) const
    {
        writesSinceArmed = 0;
        switch (fault) {
        case WriteFault::kPulledCable: {
            const long sent = static_cast<long>(kesto_sim_written(nullptr, 0));
            kesto_sim_pull_after_bytes(sent + position);
            return;
        }
        case WriteFault::kStopRequest: {
            const long after = position;
            link.setStopRequest([&writesSinceArmed, after] { return writesSinceArmed >= after; });
            return;
        }
        default:
            break;
        }
        kesto_sim_wire_fault(static_cast<int>(fault) + KESTO_SIM_FAULT_LOST, toModule ? 1 : 0, position);
    }
};

// Empty when the claim fits the module's final block, else what is wrong with it.
inline QString claimContradiction(const QString& claim, bool success, const QByteArray& before,
                                  const QByteArray& written, const QByteArray& finalBlock)
{
    if (success && finalBlock != written)
        return QStringLiteral("false success");
    if (claim == QLatin1String("new") && finalBlock != written)
        return QStringLiteral("claims new");
    if (claim == QLatin1String("old") && finalBlock != before)
        return QStringLiteral("claims old");
    if (claim == QLatin1String("other") && (finalBlock == written || finalBlock == before))
        return QStringLiteral("claims other");
    return {};
}
