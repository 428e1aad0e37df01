#pragma once

// The library is built with hidden visibility; only the calls marked with this are exported.
#define KESTO_SIM_EXPORT extern "C" __attribute__((visibility("default")))
