#pragma once

#include "link/D2xxTypes.h"

namespace velinor {

class CableLink;

// One look at the cable, as the connection monitor takes it.
enum class CableState { kFree, kAbsent, kHeld };
CableState lookAtCable(CableLink& link);
// What the status of an attempt to open the cable says about it.
CableState cableStateOf(d2xx::FT_STATUS openStatus);

} // namespace velinor
