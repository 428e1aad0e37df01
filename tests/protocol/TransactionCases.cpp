// The frames and transactions against scripted module behaviours, on the virtual clock.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "protocol/BlockCommands.h"
#include "protocol/Frames.h"
#include "protocol/Transactions.h"

#include <QtTest>

using namespace velinor;

namespace {

// A link bound to the simulator, its pauses on the simulator's clock, opened.
struct OpenLink {
    CableLink link;

    // The pauses are put on the simulator's clock before opening, so that opening does not wait in
    // real time. The trace is cleared last, so simulatorWritten() starts with the test's own
    // frames. A module's behaviour is set before this object is made.
    OpenLink()
    {
        link.Wczytaj_Sterownik(simulatorLibrary());
        pauseOnSimulatorClock(link);
        if (link.Otworz_USB() != d2xx::FT_OK)
            qFatal("the simulated cable does not open");
        kesto_sim_clear_trace();
    }
};

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray repeated(const QByteArray& part, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += part;
    return all;
}

// A block whose every byte is marked, so that untouched bytes show.
BasicDataBlock markedBlock()
{
    // The size is larger than the eleven bytes the module holds, and the marks show whether a
    // transaction writes past them.
    BasicDataBlock block;
    block.fill(0xAB);
    return block;
}

// A frame is a command, a block number and a check byte: the sum of the first two plus 1, cut to
// eight bits. Here 0B + 00 + 1 = 0C.
const QByteArray kReadFrame = bytes("0B000C");
const QByteArray kWriteFrame = bytes("0C000D");
// These are also the bytes of the factory block for code 10, so a test that must prove a write
// first puts other values into the module.
const QByteArray kDeviceView = bytes("0A0102030405060708090A"); // Deka-S, buttons 1 to 10

} // namespace

void ProtocolTest::frameCheckByteForEveryBlockNumber_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("readFrame");
    QTest::addColumn<QByteArray>("writeFrame");
    QTest::newRow("block 0") << 0 << bytes("0B000C") << bytes("0C000D");
    QTest::newRow("block 1") << 1 << bytes("0B010D") << bytes("0C010E");
    // Block F3 separates the two commands: 0B + F3 + 1 is FF, while 0C + F3 + 1 is 100 and wraps
    // to 00.
    QTest::newRow("read check byte at 0xFF") << 0xF3 << bytes("0BF3FF") << bytes("0CF300");
    // One block further the read frame wraps too: 0B + F4 + 1 = 100, sent as 00.
    QTest::newRow("read check byte wraps") << 0xF4 << bytes("0BF400") << bytes("0CF401");
    QTest::newRow("block 255") << 0xFF << bytes("0BFF0B") << bytes("0CFF0C");
}

void ProtocolTest::frameCheckByteForEveryBlockNumber()
{
    QFETCH(int, block);
    QFETCH(QByteArray, readFrame);
    QFETCH(QByteArray, writeFrame);
    OpenLink open;
    BasicDataBlock image = markedBlock();
    // The module knows block 0 only and refuses every other number.
    const int expected = block == 0 ? kDone : kRefusedByModule;
    QCOMPARE(D1_Odczytaj_x_Bajtow(open.link, block, image), expected);
    QCOMPARE(D1_Zapisz_jedenascie_Bajtow(open.link, block, image), expected);
    const QByteArray written = simulatorWritten();
    // Done or refused, the read sends a single three-byte frame, so the write frame begins at byte
    // 3. For block 0 the data bytes follow it and are not compared here.
    QCOMPARE(written.left(3), readFrame);
    QCOMPARE(written.mid(3, 3), writeFrame);
}

void ProtocolTest::identityQuery_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("queries");
    QTest::addColumn<int>("elapsedMs");
    QTest::newRow("answers at once") << "" << 10 << 1 << 3;
    QTest::newRow("Nona") << "identity=9" << 9 << 1 << 3;
    // The identity byte 7 is not returned as it is but turned into module code 14.
    QTest::newRow("answer 7 is the module without a panel") << "identity=7" << 14 << 1 << 3;
    // An unanswered query costs 503 ms and an answered one 3 ms: 2 * 503 + 3 = 1009.
    QTest::newRow("answer on the third attempt") << "ignore=1:2" << 10 << 3 << 1009;
    // Three queries at 503 ms each make 1509 ms, and the result 0 stands for no answer.
    QTest::newRow("silent") << "silent" << 0 << 3 << 1509;
    // The query does not check the byte, so a caller has to expect codes that belong to no module.
    QTest::newRow("garbage comes back as it came") << "garbage" << 0x55 << 1 << 3;
}

void ProtocolTest::identityQuery()
{
    QFETCH(QString, module);
    QFETCH(int, code);
    QFETCH(int, queries);
    QFETCH(int, elapsedMs);
    playModule(module);
    OpenLink open;
    // Taken after the link is open, so the time spent on loading and opening does not count.
    const long long start = kesto_sim_now_ms();
    QCOMPARE(D1_Odczytaj_Numer_wersji(open.link), code);
    QCOMPARE(kesto_sim_now_ms() - start, elapsedMs);
    QCOMPARE(simulatorWritten(), repeated(bytes("1F0121"), queries));
}

void ProtocolTest::readBlock_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("elapsedMs");
    QTest::newRow("block read") << "" << int(kDone) << 1 << 3;
    // Two lost frames at 503 ms and one answered in 3 ms give 1009 ms.
    QTest::newRow("answered on the third attempt") << "ignore=1:2" << int(kDone) << 3 << 1009;
    QTest::newRow("refused") << "refuse-read" << int(kRefusedByModule) << 1 << 3;
    // The reply ends like a valid block, but its first byte decides, so it must not reach the
    // image.
    QTest::newRow("0xFC first and 0xFD last is a refusal") << "block0=FC" << int(kRefusedByModule) << 1 << 3;
    // A reply one byte short is waited for as long as no reply at all: 4 * 503 = 2012 ms.
    QTest::newRow("eleven bytes do not count") << "short" << int(kNoValidReply) << 4 << 2012;
    QTest::newRow("silent") << "silent" << int(kNoValidReply) << 4 << 2012;
    // Garbage arrives at once, so the four attempts take 3 ms each and no time-out.
    QTest::newRow("garbage") << "garbage" << int(kNoValidReply) << 4 << 12;
}

void ProtocolTest::readBlock()
{
    QFETCH(QString, module);
    QFETCH(int, result);
    QFETCH(int, frames);
    QFETCH(int, elapsedMs);
    playModule(module);
    OpenLink open;
    BasicDataBlock image = markedBlock();
    const long long start = kesto_sim_now_ms();
    QCOMPARE(D1_Odczytaj_x_Bajtow(open.link, 0, image), result);
    QCOMPARE(kesto_sim_now_ms() - start, elapsedMs);
    QCOMPARE(simulatorWritten(), repeated(kReadFrame, frames));

    // On any result but kDone the caller's image must come back unchanged, so the marked block
    // itself is expected.
    BasicDataBlock expected = markedBlock();
    if (result == kDone) {
        const QByteArray device = simulatorBlock();
        std::copy(device.begin(), device.end(), expected.begin());
    }
    QCOMPARE(image, expected); // bytes 11 on are never touched
}

void ProtocolTest::writeBlock_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("elapsedMs");
    const QByteArray whole = kWriteFrame + kDeviceView;
    // 3 ms for the go-ahead to the frame, then 55 ms for sending the data and reading the
    // acknowledgement.
    QTest::newRow("written and acknowledged") << "" << int(kDone) << whole << 3 + 55;
    // Only the three-byte frame is repeated while the module is not ready; the data bytes go out
    // once, after the go-ahead.
    QTest::newRow("ready on the third attempt") << "ignore=1:2" << int(kDone) << repeated(kWriteFrame, 2) + whole
                                                << 2 * 503 + 3 + 55;
    QTest::newRow("refused sends no data byte") << "refuse-write" << int(kRefusedByModule) << kWriteFrame << 3;
    // Eleven empty reads of 500 ms, each followed by 20 ms, come before the twelfth: 58 + 11 * 520
    // = 5778 ms.
    QTest::newRow("acknowledged at the twelfth read") << "ack-at=12" << int(kDone) << whole
                                                      << 3 + 55 + 500 + 10 * 520 + 20;
    // The twelfth read is the last one. It times out as well and has no 20 ms after it: 5778 + 500
    // = 6278 ms.
    QTest::newRow("acknowledged too late") << "ack-at=13" << int(kNoValidReply) << whole << 6278;
    QTest::newRow("never acknowledged") << "no-ack" << int(kNoValidReply) << whole << 6278;
    QTest::newRow("silent") << "silent" << int(kNoValidReply) << repeated(kWriteFrame, 4) << 2012;
    // Without a valid go-ahead no data byte may leave, so only the four frames are seen, at 3 ms
    // each.
    QTest::newRow("garbage") << "garbage" << int(kNoValidReply) << repeated(kWriteFrame, 4) << 12;
}

void ProtocolTest::writeBlock()
{
    QFETCH(QString, module);
    QFETCH(int, result);
    QFETCH(QByteArray, written);
    QFETCH(int, elapsedMs);
    playModule(module);
    // The zeros differ from the data about to be written, so a match at the end proves that this
    // write reached the module.
    kesto_sim_set_block(reinterpret_cast<const unsigned char*>(bytes("0A00000000000000000000").constData()));
    OpenLink open;
    BasicDataBlock image = markedBlock();
    std::copy(kDeviceView.begin(), kDeviceView.end(), image.begin());
    const long long start = kesto_sim_now_ms();
    QCOMPARE(D1_Zapisz_jedenascie_Bajtow(open.link, 0, image), result);
    QCOMPARE(kesto_sim_now_ms() - start, elapsedMs);
    QCOMPARE(simulatorWritten(), written);
    // Rows that end with a bare frame sent no data, so the stored block is compared only where the
    // data went out.
    if (written.endsWith(kDeviceView))
        QCOMPARE(simulatorBlock(), kDeviceView); // the module took the data even when it never said so
}

void ProtocolTest::factoryResetFrameIsSentBare()
{
    // Buttons unlike the factory's, so that the reset has something to change.
    kesto_sim_set_block(reinterpret_cast<const unsigned char*>(bytes("0A0909090909090909090A").constData()));
    OpenLink open;
    sendFactoryReset(open.link);
    QCOMPARE(simulatorWritten(), bytes("22AACD"));
    // The reset waits for no answer: the driver's read function must not appear among the calls.
    QVERIFY(!simulatorCalls().contains(QStringLiteral("FT_Read")));
    QCOMPARE(simulatorBlock(), kDeviceView);
}

void ProtocolTest::repeatedBlockCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("elapsedMs");
    // Four transactions of four frames each: 16 * 503 = 8048 ms.
    QTest::newRow("read after the module went silent") << "read" << "silent" << int(kNoValidReply)
                                                       << repeated(kReadFrame, 16) << 8048;
    // The twelve ignored frames use up three whole transactions, and the thirteenth frame opens
    // the fourth.
    QTest::newRow("read valid only in the fourth transaction") << "read" << "ignore=1:12" << int(kDone)
                                                               << repeated(kReadFrame, 13) << 12 * 503 + 3;
    QTest::newRow("read refused once") << "read" << "refuse-read" << int(kRefusedByModule) << kReadFrame << 3;
    // The data is sent again in every transaction, since a missing acknowledgement does not tell
    // whether it was stored. Each takes 11 ms more than the bare one: 4 * 6289 = 25156 ms.
    QTest::newRow("write never acknowledged sends the whole block four times")
        << "write" << "no-ack" << int(kNoValidReply) << repeated(kWriteFrame + kDeviceView, 4) << 4 * (6278 + 11);
    // A refusal is final and is not tried again; the command takes 1 ms more than the bare
    // transaction.
    QTest::newRow("write refused once") << "write" << "refuse-write" << int(kRefusedByModule) << kWriteFrame << 3 + 1;
    QTest::newRow("write acknowledged") << "write" << "" << int(kDone) << kWriteFrame + kDeviceView << 3 + 55 + 1;
}

void ProtocolTest::repeatedBlockCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, module);
    QFETCH(int, result);
    QFETCH(QByteArray, written);
    QFETCH(int, elapsedMs);
    playModule(module);
    OpenLink open;
    BasicDataBlock image = markedBlock();
    std::copy(kDeviceView.begin(), kDeviceView.end(), image.begin());
    const long long start = kesto_sim_now_ms();
    // Both commands repeat a transaction that ended without a valid reply, up to four times, and
    // stop at the first success or refusal.
    QCOMPARE(command == QLatin1String("read") ? readSettingsBlock(open.link, image) : writeSettingsBlock(open.link, image),
             result);
    QCOMPARE(kesto_sim_now_ms() - start, elapsedMs);
    QCOMPARE(simulatorWritten(), written);
}

void ProtocolTest::scriptedModuleActsOnWhatItSaid_data()
{
    QTest::addColumn<QByteArray>("script"); // per read: a count byte and that many bytes
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("acknowledged");
    const QByteArray whole = kWriteFrame + kDeviceView;
    // The script reads as count 1, byte FD, count 1, byte FD: one answer to the frame and one to
    // the data.
    QTest::newRow("go-ahead and acknowledgement") << bytes("01FD01FD") << int(kDone) << whole << true << 1;
    QTest::newRow("refusal takes no data") << bytes("01FC") << int(kRefusedByModule) << kWriteFrame << false << 0;
    // Both FD bytes come in one read. The second must not pass as the acknowledgement, so the
    // write ends without one although the data was stored.
    QTest::newRow("the rest of a long answer is dropped")
        << bytes("02FDFD") << int(kNoValidReply) << whole << true << 0;
    // 55 is neither go-ahead nor refusal, so the frame is sent again, and the FD that follows
    // releases the data.
    QTest::newRow("garbage, then a go-ahead to the next frame")
        << bytes("015501FD01FD") << int(kDone) << kWriteFrame + whole << true << 1;
    // After the data FC no longer counts as a refusal. The result is kNoValidReply, because the
    // module did take the block.
    QTest::newRow("a refusal after the data is no acknowledgement")
        << bytes("01FD01FC") << int(kNoValidReply) << whole << true << 0;
}

void ProtocolTest::scriptedModuleActsOnWhatItSaid()
{
    QFETCH(QByteArray, script);
    QFETCH(int, result);
    QFETCH(QByteArray, written);
    QFETCH(bool, stored);
    QFETCH(int, acknowledged);
    // Differs from the written data in every button, so the stored column can tell a taken block
    // from an untouched one.
    const QByteArray before = bytes("0A00000000000000000000");
    kesto_sim_set_block(reinterpret_cast<const unsigned char*>(before.constData()));
    kesto_sim_script_replies(reinterpret_cast<const unsigned char*>(script.constData()), script.size());
    OpenLink open;
    BasicDataBlock image = markedBlock();
    std::copy(kDeviceView.begin(), kDeviceView.end(), image.begin());
    QCOMPARE(D1_Zapisz_jedenascie_Bajtow(open.link, 0, image), result);
    QCOMPARE(simulatorWritten(), written);
    QCOMPARE(simulatorBlock(), stored ? kDeviceView : before);
    // Counted by the simulator, which separates data that was stored from data whose
    // acknowledgement was also delivered.
    QCOMPARE(kesto_sim_data_acknowledged(), acknowledged);
}
