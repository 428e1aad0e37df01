#pragma once

#include "link/D2xxTypes.h"

// kesto-tty's own call beside the D2XX ones, shared by the driver and the program (no Qt here):
// why its last FT_OpenEx failed, as lines "key=value". It writes at most `size` bytes,
// zero-terminated, and returns the length of the whole text; an empty text after an open that
// succeeded. Other D2XX libraries lack it.
#define KESTO_TTY_OPEN_FAILURE "KestoTty_OpenFailure"

namespace d2xx {
using KestoTty_OpenFailure_t = DWORD(D2XX_CALL*)(char* buffer, DWORD size);
} // namespace d2xx

namespace velinor {

// The kinds a driver tells, as it spells them in its "kind" line.
inline constexpr char kFailureNoCable[] = "no-cable";       // no port of the cable in the system
inline constexpr char kFailureUnreadable[] = "unreadable";  // the system's list of ports could not be read
inline constexpr char kFailureMissing[] = "missing";        // the cable is seen, its port node is not there
inline constexpr char kFailureHeld[] = "held";              // another program has the port open
inline constexpr char kFailurePermission[] = "permission";  // the user may not open the port
inline constexpr char kFailureOther[] = "other";            // any other refusal of the system

} // namespace velinor
