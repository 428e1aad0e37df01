#pragma once

#include "link/D2xxLibrary.h"
#include "link/DriverOpenFailure.h"

#include <QString>

#include <optional>

namespace velinor {

class CableLink;

// Why the cable can or cannot be used, from the first thing that stands in the way.
enum class CableProblem {
    kNoDriver,         // the driver library did not load
    kDriverIncomplete, // it loaded, but lacks one of the D2XX calls
    kNoCable,          // no cable seen
    kNoPermission,     // the cable is seen, but this user may not open it
    kHeld,             // another program has it open
    kPortMissing,      // the cable is seen, its port node is not there
    kOpenFailed,       // the open failed for another reason of the system's or the driver's
    kFree,             // plugged in and free
};

// Where the udev rule that lets the user at the seat open the cable is installed by the package,
// and where an administrator puts it by hand.
inline constexpr char kPackagedUdevRule[] = "/usr/lib/udev/rules.d/70-mod-velinor-kesto.rules";
inline constexpr char kLocalUdevRule[] = "/etc/udev/rules.d/70-mod-velinor-kesto.rules";

// The diagnosis: the problem and what the driver and the system said of it.
struct CableDiagnosis {
    CableProblem problem = CableProblem::kNoCable;
    QString library;  // the driver library tried
    QString detail;   // the loader's reason, the missing call, or the system's reason
    QString port;     // the cable's port, where the driver names it
    qint64 holderPid = 0;
    QString holderName;
    d2xx::FT_STATUS status = d2xx::FT_OK; // of the open, where one was tried
    bool udevRuleInstalled = false;       // kNoPermission: the rule file is in one of its places

    bool operator==(const CableDiagnosis&) const = default;
};

// The diagnosis of a driver library that did not bind; nothing when it did.
std::optional<CableDiagnosis> diagnoseDriverLoad(const QString& library, const DriverLoad& load);
// The diagnosis of one open's status, with the driver's own reason where it gave one.
CableDiagnosis diagnoseOpen(d2xx::FT_STATUS status, const std::optional<DriverOpenFailure>& told);
// The diagnosis of what the link saw at its last open, which returned this status.
CableDiagnosis diagnoseLastOpen(const CableLink& link, d2xx::FT_STATUS status);
// One look at the cable, diagnosed: the link opened and closed again, or the driver's diagnosis.
CableDiagnosis diagnoseCable(CableLink& link);

// A stable name of the problem, for scripts: no-driver, held, free, ...
QString cableProblemName(CableProblem problem);

} // namespace velinor
