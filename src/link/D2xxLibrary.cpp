/*
 * Loads a D2XX-compatible driver library at run time and resolves its calls by name into function
 * pointers. load() first sorts a refusal into absent or unloadable, then passes the required calls
 * through bind(), and last resolves the optional ones, whose absence leaves the outcome untouched.
 */
#include "link/D2xxLibrary.h"

#include "link/DriverLocation.h"

#include <QFileInfo>

namespace velinor {

DriverLoad D2xxLibrary::load(const QString& fileName)
{
    library_.setFileName(fileName);
    if (!library_.load()) {
        // A bare name is looked for along the loader's path; failing there means it is absent.
        const bool present = !isBareLibraryName(fileName) && QFileInfo::exists(fileName);
        return {present ? DriverLoadStatus::kLoadFailed : DriverLoadStatus::kNotFound, library_.errorString()};
    }
    DriverLoad outcome{DriverLoadStatus::kLoaded, {}};
    // The && chain stops at the first call that does not resolve, so the outcome names that one:
    // with FT_Read missing, detail is "FT_Read" and FT_Write is not looked up.
    bind(FT_OpenEx, "FT_OpenEx", outcome) && bind(FT_Close, "FT_Close", outcome) && bind(FT_Read, "FT_Read", outcome)
        && bind(FT_Write, "FT_Write", outcome) && bind(FT_SetBaudRate, "FT_SetBaudRate", outcome)
        && bind(FT_SetTimeouts, "FT_SetTimeouts", outcome) && bind(FT_SetRts, "FT_SetRts", outcome)
        && bind(FT_ClrRts, "FT_ClrRts", outcome);
    FT_GetQueueStatus = reinterpret_cast<d2xx::FT_GetQueueStatus_t>(library_.resolve("FT_GetQueueStatus"));
    FT_Purge = reinterpret_cast<d2xx::FT_Purge_t>(library_.resolve("FT_Purge"));
    KestoTty_OpenFailure = reinterpret_cast<d2xx::KestoTty_OpenFailure_t>(library_.resolve(KESTO_TTY_OPEN_FAILURE));
    return outcome;
}

template <typename Call>
bool D2xxLibrary::bind(Call& call, const char* name, DriverLoad& outcome)
{
    call = reinterpret_cast<Call>(library_.resolve(name));
    if (call)
        return true;
    outcome = {DriverLoadStatus::kEntryPointMissing, QString::fromLatin1(name)};
    return false;
}

} // namespace velinor
