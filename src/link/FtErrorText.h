#pragma once

#include "link/D2xxTypes.h"

#include <QString>

namespace velinor {

// The name of a failed driver call followed by what its status means.
QString ftErrorText(const QString& operation, d2xx::FT_STATUS status);

} // namespace velinor
