/*
 * Supplies the test program's main and applies the visual style before the first test.
 */
#include "FilesTest.h"

#include "main/window/VisualStyle.h"

#include <QtTest>

void FilesTest::initTestCase()
{
    QVERIFY(velinor::applyVisualStyle(*qApp));
}

QTEST_MAIN(FilesTest)
