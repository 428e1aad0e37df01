/*
 * Turns a driver load result or an open's status into a CableDiagnosis. diagnoseCable is the whole
 * path: the load check first, then one open, its diagnosis and the close. diagnoseOpen prefers the
 * driver's own reason and falls back on the bare status; diagnoseLastOpen fetches that reason from
 * the link, so it must run before another open replaces it.
 */
#include "link/CableDiagnosis.h"

#include "link/CableLink.h"
#include "link/FtErrorText.h"

#include <QFileInfo>

namespace velinor {

namespace {

// An unknown kind goes back to diagnoseOpen with no reason given, so the two cannot call each
// other endlessly. With FT_DEVICE_NOT_OPENED, for example, it yields kHeld. Only the problem is
// taken from there; the caller still fills in the driver's port and reason.
CableProblem problemOfDriverKind(const QString& kind, d2xx::FT_STATUS status)
{
    if (kind == QLatin1String(kFailureNoCable) || kind == QLatin1String(kFailureUnreadable))
        return CableProblem::kNoCable;
    if (kind == QLatin1String(kFailureMissing))
        return CableProblem::kPortMissing;
    if (kind == QLatin1String(kFailureHeld))
        return CableProblem::kHeld;
    if (kind == QLatin1String(kFailurePermission))
        return CableProblem::kNoPermission;
    if (kind == QLatin1String(kFailureOther))
        return CableProblem::kOpenFailed;
    // A kind this program does not know yet: the status decides, as for any other driver.
    return diagnoseOpen(status, std::nullopt).problem;
}

bool udevRuleInstalled()
{
    return QFileInfo::exists(QLatin1String(kPackagedUdevRule)) || QFileInfo::exists(QLatin1String(kLocalUdevRule));
}

} // namespace

std::optional<CableDiagnosis> diagnoseDriverLoad(const QString& library, const DriverLoad& load)
{
    CableDiagnosis diagnosis;
    diagnosis.library = library;
    diagnosis.detail = load.detail;
    switch (load.status) {
    case DriverLoadStatus::kLoaded:
        return std::nullopt;
    case DriverLoadStatus::kNotFound:
    case DriverLoadStatus::kLoadFailed:
        diagnosis.problem = CableProblem::kNoDriver;
        break;
    case DriverLoadStatus::kEntryPointMissing:
        diagnosis.problem = CableProblem::kDriverIncomplete;
        break;
    }
    return diagnosis;
}

CableDiagnosis diagnoseOpen(d2xx::FT_STATUS status, const std::optional<DriverOpenFailure>& told)
{
    CableDiagnosis diagnosis;
    diagnosis.status = status;
    if (status == d2xx::FT_OK) {
        diagnosis.problem = CableProblem::kFree;
        return diagnosis;
    }
    if (told) {
        diagnosis.problem = problemOfDriverKind(told->kind, status);
        diagnosis.port = told->node;
        diagnosis.detail = told->reason;
        diagnosis.holderPid = told->holderPid;
        diagnosis.holderName = told->holderName;
    } else {
        // The chip maker's library tells only its status: a cable it cannot open is one that
        // another program has, as the connection monitor has always taken it.
        switch (status) {
        case d2xx::FT_DEVICE_NOT_FOUND:
            diagnosis.problem = CableProblem::kNoCable;
            break;
        case d2xx::FT_DEVICE_NOT_OPENED:
            diagnosis.problem = CableProblem::kHeld;
            break;
        default:
            diagnosis.problem = CableProblem::kOpenFailed;
            diagnosis.detail = ftStatusName(status);
            break;
        }
    }
    // Only a reason from the driver leads here, since a bare status does not map to kNoPermission.
    // For other problems udevRuleInstalled stays false without the files being looked for.
    if (diagnosis.problem == CableProblem::kNoPermission)
        diagnosis.udevRuleInstalled = udevRuleInstalled();
    return diagnosis;
}

CableDiagnosis diagnoseLastOpen(const CableLink& link, d2xx::FT_STATUS status)
{
    // On success the driver is not asked, as diagnoseOpen returns before it would use the reason.
    CableDiagnosis diagnosis = diagnoseOpen(status, status == d2xx::FT_OK ? std::nullopt : link.driverOpenFailure());
    diagnosis.library = link.driverLibrary();
    return diagnosis;
}

// A link that was open on entry is closed on return.
CableDiagnosis diagnoseCable(CableLink& link)
{
    // Without this check a library that did not load would pass for an absent cable, as the link's
    // open then returns FT_DEVICE_NOT_FOUND.
    if (std::optional<CableDiagnosis> driver = diagnoseDriverLoad(link.driverLibrary(), link.driverLoad()))
        return *driver;
    const d2xx::FT_STATUS status = link.Otworz_USB();
    // Asked before the close: the driver tells of its last open.
    CableDiagnosis diagnosis = diagnoseLastOpen(link, status);
    link.Zamknij_USB();
    return diagnosis;
}

QString cableProblemName(CableProblem problem)
{
    switch (problem) {
    case CableProblem::kNoDriver:
        return QStringLiteral("no-driver");
    case CableProblem::kDriverIncomplete:
        return QStringLiteral("driver-incomplete");
    case CableProblem::kNoCable:
        return QStringLiteral("no-cable");
    case CableProblem::kNoPermission:
        return QStringLiteral("no-permission");
    case CableProblem::kHeld:
        return QStringLiteral("held");
    case CableProblem::kPortMissing:
        return QStringLiteral("port-missing");
    case CableProblem::kOpenFailed:
        return QStringLiteral("open-failed");
    case CableProblem::kFree:
        return QStringLiteral("free");
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn of an unhandled one.
    return {};
}

} // namespace velinor
