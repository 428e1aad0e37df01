#include "CableTest.h"

#include "OpenPort.h"

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

using namespace d2xx;

void CableTest::portIsRawEightNoneOneWithoutFlowControl()
{
    OpenPort port;
    const termios line = port.module.line();
    QCOMPARE(cfgetospeed(&line), speed_t(B9600));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), tcflag_t(0));
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(line.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));
    // Bytes cross untouched both ways, carriage returns and flow-control characters included.
    const QByteArray awkward = QByteArray::fromHex("0D0A11130300FF");
    QCOMPARE(int(port.driver.write(port.handle, awkward)), int(FT_OK));
    QCOMPARE(port.module.receive(), awkward);
    port.module.send(awkward);
    QByteArray buffer(awkward.size(), '\0');
    DWORD got = 0;
    QCOMPARE(int(port.read(buffer, got)), int(FT_OK));
    QCOMPARE(buffer, awkward);

    QCOMPARE(int(port.driver.calls().FT_SetBaudRate(port.handle, 12345)), int(FT_INVALID_PARAMETER));
    // A pseudo-terminal has no modem-control lines: the driver says so rather than pretend.
    QCOMPARE(int(port.driver.calls().FT_SetRts(port.handle)), int(FT_IO_ERROR));
}

void CableTest::readEndsAtTheTimeOutWithTheTailUntouched_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("wanted");

    QTest::newRow("nothing of 1") << QByteArray() << 1;
    QTest::newRow("5 of 12") << QByteArray::fromHex("0102030405") << 12;
    QTest::newRow("11 of 12") << QByteArray::fromHex("0102030405060708090A0B") << 12;
    QTest::newRow("12 of 12") << QByteArray::fromHex("0102030405060708090A0BFD") << 12;
}

void CableTest::readEndsAtTheTimeOutWithTheTailUntouched()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, wanted);
    constexpr unsigned kTimeoutMs = 300;

    OpenPort port(kTimeoutMs);
    port.module.send(sent);
    QByteArray buffer(wanted, '\xEE');
    DWORD got = 0;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(port.read(buffer, got)), int(FT_OK));
    const qint64 tookMs = clock.elapsed();

    QCOMPARE(int(got), int(sent.size()));
    QCOMPARE(buffer, sent + QByteArray(wanted - sent.size(), '\xEE'));
    // A short read is only given up at the time-out.
    if (sent.size() < wanted)
        QVERIFY2(tookMs >= kTimeoutMs - 1, qPrintable(QString::number(tookMs)));
}

void CableTest::readOfTrickledBytesStillEndsAtTheTimeOut()
{
    // A byte every 40 ms for two seconds: a time-out counted from the last byte, as a
    // terminal's own inter-byte timer does, would wait for all of them.
    constexpr int kBytes = 50;
    OpenPort port(300);
    std::thread trickle([&port] {
        for (int byte = 0; byte < kBytes; ++byte) {
            port.module.send(QByteArray(1, char(byte)));
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    QByteArray buffer(kBytes, '\0');
    DWORD got = 0;
    const FT_STATUS status = port.read(buffer, got);
    trickle.join();

    QCOMPARE(int(status), int(FT_OK));
    QVERIFY2(got > 0 && got < kBytes, qPrintable(QString::number(got)));
}

void CableTest::oneHandleAtATime()
{
    OpenPort port;
    FT_HANDLE second = nullptr;
    QCOMPARE(int(port.driver.open(second)), int(FT_DEVICE_NOT_OPENED));
    const FT_HANDLE first = port.handle;
    QCOMPARE(int(port.driver.calls().FT_Close(first)), int(FT_OK));
    port.handle = nullptr;
    // A closed handle stays dead, even once the port is open again under a new one.
    QCOMPARE(int(port.driver.open(second)), int(FT_OK));
    QVERIFY(second != first);
    QByteArray buffer(1, '\0');
    DWORD got = 0;
    QCOMPARE(int(port.driver.calls().FT_Read(first, buffer.data(), 1, &got)), int(FT_INVALID_HANDLE));
    QCOMPARE(int(port.driver.calls().FT_Close(first)), int(FT_INVALID_HANDLE));
    QCOMPARE(int(port.driver.calls().FT_Close(second)), int(FT_OK));
}

void CableTest::pulledCableFailsTheTransfers()
{
    OpenPort port;
    port.module.pull();

    QByteArray buffer(2, '\0');
    DWORD got = 0;
    // The read ends at once with the hang-up, not at the time-out with nothing.
    QCOMPARE(int(port.read(buffer, got)), int(FT_IO_ERROR));
    QCOMPARE(int(got), 0);
    QCOMPARE(int(port.driver.write(port.handle, "\x1F\x01\x21")), int(FT_IO_ERROR));
    QCOMPARE(int(port.driver.calls().FT_Close(port.handle)), int(FT_OK));
    port.handle = nullptr;
    FT_HANDLE again = nullptr;
    QCOMPARE(int(port.driver.open(again)), int(FT_DEVICE_NOT_FOUND));
}
