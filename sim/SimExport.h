#pragma once

#include "link/D2xxExports.h"

// Exported like the driver calls: only the calls marked with this and those are.
#define KESTO_SIM_EXPORT D2XX_EXPORT
