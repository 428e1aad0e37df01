#include "InfoTest.h"

#include "main/window/VisualStyle.h"

#include <QtTest>

void InfoTest::initTestCase()
{
    // The windows are looked at under the program's own look, which must not paint over the
    // about window's colours.
    QVERIFY(velinor::applyVisualStyle(*qApp));
}

QTEST_MAIN(InfoTest)
