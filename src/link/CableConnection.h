#pragma once

#include "link/CableDiagnosis.h"
#include "link/CableLink.h"

namespace velinor {

// The cable as the program sees it: the link to its driver, whether the last poll found it
// plugged in and free, and what that poll, or the driver's absence, tells of it.
struct CableConnection {
    CableLink link;
    quint8 Kabel_Podlaczony = 0;
    CableDiagnosis cableDiagnosis;
};

} // namespace velinor
