/*
 * Supplies the program entry point that runs the CableTest cases.
 */
#include "CableTest.h"

#include <QtTest>

QTEST_MAIN(CableTest)
