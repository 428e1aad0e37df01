#pragma once

#include "link/D2xxTypes.h"
#include "link/DriverOpenFailure.h"

#include <QLibrary>
#include <QString>

namespace velinor {

enum class DriverLoadStatus {
    kLoaded,
    kNotFound,          // no such library file
    kLoadFailed,        // the file is there, but the loader refused it
    kEntryPointMissing, // loaded, but one of the calls is not exported
};

struct DriverLoad {
    DriverLoadStatus status;
    QString detail; // the loader's reason, or the name of the missing call
};

// The cable driver library, loaded once and kept loaded until the process ends, with its
// calls bound by name.
class D2xxLibrary {
public:
    DriverLoad load(const QString& fileName);

    d2xx::FT_OpenEx_t FT_OpenEx = nullptr;
    d2xx::FT_Close_t FT_Close = nullptr;
    d2xx::FT_Read_t FT_Read = nullptr;
    d2xx::FT_Write_t FT_Write = nullptr;
    d2xx::FT_SetBaudRate_t FT_SetBaudRate = nullptr;
    d2xx::FT_SetTimeouts_t FT_SetTimeouts = nullptr;
    d2xx::FT_SetRts_t FT_SetRts = nullptr;
    d2xx::FT_ClrRts_t FT_ClrRts = nullptr;
    // Bound when the library has them, null otherwise, which is no failure: they empty what is
    // left in the receive buffer before a frame.
    d2xx::FT_GetQueueStatus_t FT_GetQueueStatus = nullptr;
    d2xx::FT_Purge_t FT_Purge = nullptr;
    // Only in kesto-tty; null in every other library, which is no failure.
    d2xx::KestoTty_OpenFailure_t KestoTty_OpenFailure = nullptr;

private:
    template <typename Call>
    bool bind(Call& call, const char* name, DriverLoad& outcome);

    QLibrary library_;
};

} // namespace velinor
