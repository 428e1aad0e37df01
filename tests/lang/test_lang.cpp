/*
 * Supplies main(), which runs the LangTest cases and returns their result.
 */
#include "LangTest.h"

#include <QtTest>

QTEST_MAIN(LangTest)
