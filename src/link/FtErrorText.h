#pragma once

#include "link/D2xxTypes.h"

#include <QString>

namespace velinor {

// The name of a failed driver call followed by what its status means.
QString ftErrorText(const QString& operation, d2xx::FT_STATUS status);

// The status's name as the driver's documentation spells it (FT_OK, FT_DEVICE_NOT_FOUND), or its
// number when it is none of the published ones.
QString ftStatusName(d2xx::FT_STATUS status);

} // namespace velinor
