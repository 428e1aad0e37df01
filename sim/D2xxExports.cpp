// The driver calls the program binds by name, passed on to the simulator.

#include "Simulator.h"
#include "link/D2xxExports.h"

using velinor::sim::Simulator;

D2XX_EXPORTS_FORWARDING_TO(Simulator);
D2XX_QUEUE_EXPORTS_FORWARDING_TO(Simulator);
