// The port kept open between the program's commands, on a recorded system: what the driver
// asks of the kernel while the program polls, drives RTS, and the cable goes and comes back.
#include "CableTest.h"

#include "FakeSysfs.h"
#include "RecordedSystem.h"
#include "tty/TtyDriver.h"

#include <QtTest>

using namespace d2xx;

namespace {

const QString kPort = QStringLiteral("ttyUSB0");

// Our cable on a fake sysfs tree, its port played by the recorded system.
struct RecordedCable {
    FakeSysfs sysfs;
    RecordedSystem system;
    velinor::tty::TtyDriver driver{system};

    RecordedCable()
    {
        plugIntoSysfs();
        sysfs.pointDriverHere();
    }

    void plugIntoSysfs()
    {
        sysfs.addPort(kPort, QStringLiteral("0403"), QStringLiteral("TARVELKESTO"),
                      QStringLiteral("/nonexistent/recorded-port"));
    }

    FT_STATUS open(FT_HANDLE& handle)
    {
        char description[] = "TARVELKESTO";
        return driver.open(description, FT_OPEN_BY_DESCRIPTION, &handle);
    }

    // One poll of the program's connection monitor.
    FT_STATUS poll()
    {
        FT_HANDLE handle = nullptr;
        const FT_STATUS status = open(handle);
        if (status == FT_OK) {
            driver.setBaudRate(handle, 9600);
            driver.setTimeouts(handle, 500, 500);
            driver.close(handle);
        }
        return status;
    }

    // Opens a handle, drives RTS to `level` through it and closes it, as the program's flip does.
    void flip(bool level)
    {
        FT_HANDLE handle = nullptr;
        if (open(handle) != FT_OK || driver.driveRts(handle, level) != FT_OK || driver.close(handle) != FT_OK)
            qFatal("cannot drive RTS on the recorded port");
    }
};

} // namespace

void CableTest::pollsKeepThePortAndItsLines()
{
    RecordedCable cable;
    for (int poll = 0; poll < 30; ++poll)
        QCOMPARE(int(cable.poll()), int(FT_OK));
    QCOMPARE(cable.system.count(QStringLiteral("open")), 1);
    QCOMPARE(cable.system.count(QStringLiteral("close")), 0);
    // The kernel raised RTS and DTR at the open: they are put down once, then left alone.
    QCOMPARE(cable.system.lineChanges(), QStringList{"ioctl TIOCMBIC RTS DTR"});
}

void CableTest::rtsFlipIsOneLineChange_data()
{
    QTest::addColumn<QList<bool>>("flips");
    QTest::addColumn<QStringList>("lineChanges");
    QTest::newRow("set") << QList<bool>{true} << QStringList{"ioctl TIOCMBIS RTS"};
    QTest::newRow("set, then cleared") << QList<bool>{true, false}
                                       << QStringList{"ioctl TIOCMBIS RTS", "ioctl TIOCMBIC RTS"};
}

void CableTest::rtsFlipIsOneLineChange()
{
    QFETCH(QList<bool>, flips);
    QFETCH(QStringList, lineChanges);
    RecordedCable cable;
    QCOMPARE(int(cable.poll()), int(FT_OK));
    cable.system.calls.clear();
    for (const bool level : flips) {
        cable.flip(level);
        for (int poll = 0; poll < 10; ++poll)
            QCOMPARE(int(cable.poll()), int(FT_OK));
    }
    QCOMPARE(cable.system.lineChanges(), lineChanges);
    QCOMPARE(cable.system.count(QStringLiteral("open")), 0);
}

void CableTest::replugPutsTheLinesWhereTheProgramLeftThem_data()
{
    QTest::addColumn<QList<bool>>("flips");
    QTest::addColumn<QStringList>("lineChanges"); // at the open after the plug-in
    QTest::newRow("never driven: RTS and DTR down") << QList<bool>() << QStringList{"ioctl TIOCMBIC RTS DTR"};
    QTest::newRow("RTS set: set again, DTR down")
        << QList<bool>{true} << QStringList{"ioctl TIOCMBIC DTR", "ioctl TIOCMBIS RTS"};
    QTest::newRow("RTS set, then cleared: both down")
        << QList<bool>{true, false} << QStringList{"ioctl TIOCMBIC RTS DTR"};
}

void CableTest::replugPutsTheLinesWhereTheProgramLeftThem()
{
    QFETCH(QList<bool>, flips);
    QFETCH(QStringList, lineChanges);
    RecordedCable cable;
    QCOMPARE(int(cable.poll()), int(FT_OK));
    for (const bool level : flips)
        cable.flip(level);
    cable.system.pull();
    QCOMPARE(int(cable.poll()), int(FT_DEVICE_NOT_FOUND));
    cable.system.plugIn();
    cable.system.calls.clear();
    QCOMPARE(int(cable.poll()), int(FT_OK));
    QCOMPARE(cable.system.lineChanges(), lineChanges);
}

void CableTest::lostCableClosesThePortAndReplugOpensItAgain_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<int>("statusAfter"); // of the first poll after the loss
    QTest::addColumn<int>("opens");       // tried in all, the cable back for three polls

    QTest::newRow("gone from sysfs") << "sysfs" << int(FT_DEVICE_NOT_FOUND) << 2;
    // The poll after the hang-up tries the node, which is gone.
    QTest::newRow("hung up, sysfs not yet told") << "hang-up" << int(FT_DEVICE_NOT_FOUND) << 3;
    QTest::newRow("replaced by another cable between two polls") << "replaced" << int(FT_OK) << 2;
    QTest::newRow("read fails with EIO") << "read" << int(FT_OK) << 2;
}

void CableTest::lostCableClosesThePortAndReplugOpensItAgain()
{
    QFETCH(QString, loss);
    QFETCH(int, statusAfter);
    QFETCH(int, opens);
    RecordedCable cable;
    QCOMPARE(int(cable.poll()), int(FT_OK));

    if (loss == QLatin1String("sysfs")) {
        cable.sysfs.removePort(kPort);
        cable.system.pull();
    } else if (loss == QLatin1String("hang-up")) {
        cable.system.pull();
    } else if (loss == QLatin1String("replaced")) {
        cable.system.pull();
        cable.system.plugIn();
    } else {
        FT_HANDLE handle = nullptr;
        QCOMPARE(int(cable.open(handle)), int(FT_OK));
        cable.system.readError = EIO;
        char byte = 0;
        DWORD got = 0;
        QCOMPARE(int(cable.driver.read(handle, &byte, 1, &got)), int(FT_IO_ERROR));
        // Closed at once, before the handle is.
        QCOMPARE(cable.system.count(QStringLiteral("close")), 1);
        QCOMPARE(int(cable.driver.close(handle)), int(FT_OK));
    }
    QCOMPARE(int(cable.poll()), statusAfter);
    QCOMPARE(cable.system.count(QStringLiteral("close")), 1);

    if (loss == QLatin1String("sysfs"))
        cable.plugIntoSysfs();
    if (statusAfter != FT_OK)
        cable.system.plugIn();
    for (int poll = 0; poll < 3; ++poll)
        QCOMPARE(int(cable.poll()), int(FT_OK));
    QCOMPARE(cable.system.count(QStringLiteral("open")), opens);
    QCOMPARE(cable.system.count(QStringLiteral("close")), 1);
}

void CableTest::newHandleOnlyDropsTheOldInput()
{
    RecordedCable cable;
    QCOMPARE(int(cable.poll()), int(FT_OK));
    cable.system.input = QByteArray::fromHex("FD0C"); // a late reply to the last command
    cable.system.calls.clear();
    FT_HANDLE handle = nullptr;
    QCOMPARE(int(cable.open(handle)), int(FT_OK));
    // No open, so no line change: only the hang-up check and the input dropped, as a fresh
    // open would have begun without it.
    QCOMPARE(cable.system.calls, (QStringList{"poll", "tcflush TCIFLUSH"}));
    QCOMPARE(int(cable.driver.setTimeouts(handle, 1, 1)), int(FT_OK));
    char byte = 0;
    DWORD got = 0;
    QCOMPARE(int(cable.driver.read(handle, &byte, 1, &got)), int(FT_OK));
    QCOMPARE(int(got), 0);
    QCOMPARE(int(cable.driver.close(handle)), int(FT_OK));
}
