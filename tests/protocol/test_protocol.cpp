/*
 * Runs the ProtocolTest cases, with the simulator reset on its virtual clock before each one.
 */
#include "ProtocolTest.h"

#include "SimulatedCable.h"

#include <QtTest>

void ProtocolTest::init()
{
    resetSimulatorOnVirtualClock();
}

QTEST_MAIN(ProtocolTest)
