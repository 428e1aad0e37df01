/*
 * Opens and closes the link once and reads the open's status as free, held or absent.
 */
#include "link/CableState.h"

#include "link/CableLink.h"

namespace velinor {

CableState lookAtCable(CableLink& link)
{
    const d2xx::FT_STATUS status = link.Otworz_USB();
    link.Zamknij_USB();
    return cableStateOf(status);
}

CableState cableStateOf(d2xx::FT_STATUS openStatus)
{
    if (openStatus == d2xx::FT_OK)
        return CableState::kFree;
    // Other failures count as absent, FT_DEVICE_NOT_FOUND among them.
    return openStatus == d2xx::FT_DEVICE_NOT_OPENED ? CableState::kHeld : CableState::kAbsent;
}

} // namespace velinor
