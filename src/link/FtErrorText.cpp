/*
 * Turns a driver status into text in two forms: ftErrorText() words it for an error box,
 * ftStatusName() gives the bare constant name. Both fall back to the decimal number for a status
 * outside the published codes, so an unknown one can still be told apart.
 */
#include "link/FtErrorText.h"

namespace velinor {

QString ftErrorText(const QString& operation, d2xx::FT_STATUS status)
{
    using namespace d2xx;
    // FT_OK has no case here and would read as "Status 0"; Pokaz_Blad_FT() filters it out before
    // it calls.
    switch (status) {
    case FT_INVALID_HANDLE:
        return operation + QStringLiteral(" - Invalid Handle...");
    case FT_DEVICE_NOT_FOUND:
        return operation + QStringLiteral(" - Device Not Found....");
    case FT_DEVICE_NOT_OPENED:
        return operation + QStringLiteral(" - Device Not Opened...");
    case FT_IO_ERROR:
        return operation + QStringLiteral(" - General IO Error...");
    case FT_INSUFFICIENT_RESOURCES:
        return operation + QStringLiteral(" - Insufficient Resources...");
    case FT_INVALID_PARAMETER:
        return operation + QStringLiteral(" - Invalid Parameter ...");
    default:
        // arg() applies to the literal alone, so a "%1" inside operation stays as it is; FT_Read
        // with status 17 gives "FT_Read - Status 17...".
        return operation + QStringLiteral(" - Status %1...").arg(status);
    }
}

QString ftStatusName(d2xx::FT_STATUS status)
{
    using namespace d2xx;
    switch (status) {
    case FT_OK:
        return QStringLiteral("FT_OK");
    case FT_INVALID_HANDLE:
        return QStringLiteral("FT_INVALID_HANDLE");
    case FT_DEVICE_NOT_FOUND:
        return QStringLiteral("FT_DEVICE_NOT_FOUND");
    case FT_DEVICE_NOT_OPENED:
        return QStringLiteral("FT_DEVICE_NOT_OPENED");
    case FT_IO_ERROR:
        return QStringLiteral("FT_IO_ERROR");
    case FT_INSUFFICIENT_RESOURCES:
        return QStringLiteral("FT_INSUFFICIENT_RESOURCES");
    case FT_INVALID_PARAMETER:
        return QStringLiteral("FT_INVALID_PARAMETER");
    default:
        return QString::number(status);
    }
}

} // namespace velinor
