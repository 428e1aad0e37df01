#include "FilesTest.h"

#include "main/VisualStyle.h"

#include <QtTest>

void FilesTest::initTestCase()
{
    QVERIFY(velinor::applyVisualStyle(*qApp));
}

QTEST_MAIN(FilesTest)
