// kesto-sim-wire: the simulated module on the far end of a pseudo-terminal, driven from the
// cable's end as a serial driver would drive it.
#include "WireFixture.h"
#include "protocol/Frames.h"

#include <QtTest>

#include <csignal>

using namespace velinor;

namespace {

// Builds the frame a driver would send for one command and copies it into a byte array, so the
// result owns its bytes once the local Frame is gone. A frame is three bytes long; the cut-short
// and pull-after cases below count on that length.
QByteArray frame(std::uint8_t code, std::uint8_t argument)
{
    const Frame bytes = commandFrame(code, argument);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Two hex digits make one byte, so "1F0120" becomes the three bytes 1F, 01 and 20.
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Repeats the given byte once, so marker(10) is the single byte 0A and not the text "10".
QByteArray marker(std::uint8_t value)
{
    return QByteArray(1, char(value));
}

// These constants are built at start-up in the order they stand. The exchanges further down are
// made from them, so they have to stay above those in this file.
const QByteArray kIdentityFrame = frame(kIdentityQuery, kIdentityArgument);
const QByteArray kReadFrame = frame(kReadBlock, kSettingsBlock);
const QByteArray kWriteFrame = frame(kWriteBlock, kSettingsBlock);
const QByteArray kAcceptedByte = marker(kAccepted);
const QByteArray kRefusedByte = marker(kRefused);
// A block is 11 bytes long: the number of buttons, then one number per button. The nona has nine
// buttons, so its block is filled up to the same length with a closing 00.
const QByteArray kDekaSBlock = bytes("0A0102030405060708090A"); // buttons 1 to 10
const QByteArray kNonaBlock = bytes("090708090A0B0C0D0E0F00");  // nine buttons, 7 to 15
const QByteArray kNewBlock = bytes("0A0A090807060504030201");   // the Deka-S numbered backwards

// Bytes the driver sends, and what the module must answer; nothing, for a module that must
// keep quiet.
struct Exchange {
    QByteArray sent;
    // Compared byte for byte. An empty answer is a check of its own: play() then listens for a
    // while and fails on the first byte that comes.
    QByteArray answer;
};
using Exchanges = QList<Exchange>;

// The write frame only announces the block; the data goes out after the module has accepted, and
// draws an acknowledgement of its own. The read at the end expects 12 bytes, the 11 of the new
// block and the accepted marker, which shows the block was stored and not just acknowledged.
const Exchanges kWholeWrite = {{kWriteFrame, kAcceptedByte},
                               {kNewBlock, kAcceptedByte},
                               {kReadFrame, kNewBlock + kAcceptedByte}};

} // namespace

// Lets the test tables carry a list of exchanges as a column and QFETCH take it out again. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Exchanges)

class SimWireTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first to fill its table. A helper declared here would be run as a test too, so play() and
    // playOneSession() are kept out of the slots.
    void identifiesAsTheModuleKind_data();
    void identifiesAsTheModuleKind();
    void answersAsTheModuleBehaves_data();
    void answersAsTheModuleBehaves();
    void nextSessionStartsClean_data();
    void nextSessionStartsClean();
    void stateFileKeepsTheModuleAcrossRuns_data();
    void stateFileKeepsTheModuleAcrossRuns();
    void pulledCableEndsTheProgram_data();
    void pulledCableEndsTheProgram();
    void stopSignalRemovesTheLink_data();
    void stopSignalRemovesTheLink();
    void refusesToStart_data();
    void refusesToStart();
    void helpPrintsUsage();

private:
    void play(DriverEnd& driver, const Exchanges& exchanges);
    void playOneSession(const QString& module, const QString& behaviour, const Exchanges& exchanges,
                        const QString& complaint);
};

// Sends each part and waits for its answer before the next one goes out. Just as many bytes are
// read as the answer has, so a surplus byte stays queued and turns up in the next comparison. A
// failed check leaves only this function, so callers must ask currentTestFailed() afterwards.
void SimWireTest::play(DriverEnd& driver, const Exchanges& exchanges)
{
    for (const Exchange& exchange : exchanges) {
        QVERIFY(driver.send(exchange.sent));
        if (exchange.answer.isEmpty())
            QCOMPARE(driver.receive(1, kSilenceWaitMs), QByteArray());
        else
            QCOMPARE(driver.receive(int(exchange.answer.size()), kAnswerWaitMs), exchange.answer);
    }
}

// One session with the module set up by `module` and `behaviour`; whatever the program says on
// stderr must contain `complaint`, and when none is expected it must say nothing.
void SimWireTest::playOneSession(const QString& module, const QString& behaviour, const Exchanges& exchanges,
                                 const QString& complaint)
{
    // Declared before the driver and so destroyed after it: the cable's end is closed first when a
    // check returns early.
    WireProgram wire;
    QVERIFY(wire.start(module, behaviour));
    DriverEnd driver;
    QVERIFY(driver.open(wire.linkPath()));
    play(driver, exchanges);
    if (QTest::currentTestFailed())
        return;
    const QString said = wire.stop();
    QVERIFY2(complaint.isEmpty() ? said.isEmpty() : said.contains(complaint), qPrintable(said));
}

void SimWireTest::identifiesAsTheModuleKind_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("duo answers 2") << "duo" << 2 << "";
    QTest::newRow("hexa answers 6") << "hexa" << 6 << "";
    // The name is no guide to the answer: the deka answers 8, and it is the deka-s that answers
    // 10.
    QTest::newRow("deka answers 8") << "deka" << 8 << "";
    QTest::newRow("nona answers 9") << "nona" << 9 << "";
    QTest::newRow("deka-s answers 10") << "deka-s" << 10 << "";
    QTest::newRow("a number is answered as given") << "7" << 7 << "";
    QTest::newRow("no module set is the deka-s") << "" << 10 << "";
    // A bad value has two effects to check, the fallback answer of 10 and the complaint that names
    // the value.
    QTest::newRow("an unknown kind keeps the deka-s") << "octa" << 10 << "unknown value \"octa\"";
}

void SimWireTest::identifiesAsTheModuleKind()
{
    // The types fetched must match those of the addColumn calls, so the answer travels as an int
    // and is narrowed to one byte only when the expected marker is made.
    QFETCH(QString, module);
    QFETCH(int, answer);
    QFETCH(QString, complaint);
    playOneSession(module, {}, {{kIdentityFrame, marker(std::uint8_t(answer))}}, complaint);
}

void SimWireTest::answersAsTheModuleBehaves_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<Exchanges>("exchanges");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("block read ends in accepted")
        << "" << "" << Exchanges{{kReadFrame, kDekaSBlock + kAcceptedByte}} << "";
    QTest::newRow("nona's block numbers its buttons from 7")
        << "nona" << "" << Exchanges{{kReadFrame, kNonaBlock + kAcceptedByte}} << "";
    QTest::newRow("whole write is accepted, acknowledged and read back") << "" << "" << kWholeWrite << "";
    // The empty answer after the data checks that no acknowledgement comes; the read that follows
    // is what proves the block was taken.
    QTest::newRow("write without acknowledgement still takes the block")
        << "" << "no-ack"
        << Exchanges{{kWriteFrame, kAcceptedByte}, {kNewBlock, {}}, {kReadFrame, kNewBlock + kAcceptedByte}} << "";
    QTest::newRow("acknowledgement at the first read is played") << "" << "ack-at=1" << kWholeWrite << "";
    // The exchanges are those of an ordinary write, so the only difference a setting that cannot
    // be played may make is the complaint.
    QTest::newRow("acknowledgement at a later read is not playable and comes at once")
        << "" << "ack-at=3" << kWholeWrite << "\"ack-at=3\" is not playable on a wire";
    // The read frame follows the refusal directly. A module still waiting for data would swallow
    // its three bytes as part of a block and give no answer.
    QTest::newRow("refused write is answered refused and takes no data")
        << "" << "refuse-write"
        << Exchanges{{kWriteFrame, kRefusedByte}, {kReadFrame, kDekaSBlock + kAcceptedByte}} << "";
    QTest::newRow("silent module answers nothing")
        << "" << "silent" << Exchanges{{kIdentityFrame, {}}, {kReadFrame, {}}, {kWriteFrame, {}}} << "";
    QTest::newRow("rts is not playable and the module hears without it")
        << "" << "rts" << Exchanges{{kIdentityFrame, marker(10)}} << "\"rts\" is not playable on a wire";
    // The garbled bytes are as long as a real frame. The identity query after them gets its answer
    // only if none of them is still held as the start of a frame.
    QTest::newRow("garbled frame is skipped and the next one heard")
        << "" << "" << Exchanges{{bytes("1F0120"), {}}, {kIdentityFrame, marker(10)}} << "";
    // Behaviours are separated by commas and judged one by one: the unknown one is reported, while
    // the refusal next to it still takes effect.
    QTest::newRow("an unknown behaviour is left out")
        << "" << "stubborn,refuse-write" << Exchanges{{kWriteFrame, kRefusedByte}}
        << "unknown value \"stubborn\"";
}

void SimWireTest::answersAsTheModuleBehaves()
{
    QFETCH(QString, module);
    QFETCH(QString, behaviour);
    QFETCH(Exchanges, exchanges);
    QFETCH(QString, complaint);
    playOneSession(module, behaviour, exchanges, complaint);
}

void SimWireTest::nextSessionStartsClean_data()
{
    QTest::addColumn<QByteArray>("firstSent");
    QTest::addColumn<QByteArray>("answer");
    // False with an answer given means the test waits for the answer to arrive but leaves it in
    // the queue.
    QTest::addColumn<bool>("answerRead");
    QTest::newRow("after a whole exchange") << kReadFrame << kDekaSBlock + kAcceptedByte << true;
    QTest::newRow("after an open with nothing sent") << QByteArray() << QByteArray() << false;
    // Two of the frame's three bytes. If the module kept them over the close, the next session's
    // query would be read out of step.
    QTest::newRow("after a frame cut short") << kIdentityFrame.left(2) << QByteArray() << false;
    QTest::newRow("after an answer left unread") << kIdentityFrame << marker(10) << false;
}

// The program under test opens and closes the cable for every command; each session finds
// the module as the last one left it, and a driver that flushes on opening sees no old bytes.
void SimWireTest::nextSessionStartsClean()
{
    QFETCH(QByteArray, firstSent);
    QFETCH(QByteArray, answer);
    QFETCH(bool, answerRead);
    WireProgram wire;
    QVERIFY(wire.start({}, {}));
    DriverEnd driver;
    QVERIFY(driver.open(wire.linkPath()));
    // With nothing to send, a write of zero bytes still counts as sent, so the row with an empty
    // first session passes here.
    QVERIFY(driver.send(firstSent));
    // Waiting for the unread answer without taking it makes sure it is really queued before the
    // close; otherwise it could arrive after the next open had flushed the line.
    if (answerRead)
        QCOMPARE(driver.receive(int(answer.size()), kAnswerWaitMs), answer);
    else if (!answer.isEmpty())
        QVERIFY(driver.hasInput(kAnswerWaitMs));
    driver.close();

    QVERIFY(driver.open(wire.linkPath()));
    play(driver, {{kIdentityFrame, marker(10)}});
    if (QTest::currentTestFailed())
        return;
    // The stale answer and the new one are both the byte 0A, so the comparison in play() cannot
    // tell them apart. A second byte turning up here would give the old one away.
    QCOMPARE(driver.receive(1, kSilenceWaitMs), QByteArray());
    // Closing the cable's end must finish a session, not the program.
    QCOMPARE(wire.process().state(), QProcess::Running);
}

void SimWireTest::stateFileKeepsTheModuleAcrossRuns_data()
{
    QTest::addColumn<QString>("firstBehaviour");
    QTest::addColumn<Exchanges>("firstRun");
    QTest::addColumn<QString>("secondModule");
    QTest::addColumn<QByteArray>("secondRead"); // the block the next run's module reads out
    QTest::newRow("a written block is read by the next run") << "" << kWholeWrite << "" << kNewBlock;
    QTest::newRow("a block taken without acknowledgement is kept as well")
        << "no-ack" << Exchanges{{kWriteFrame, kAcceptedByte}, {kNewBlock, {}}} << "" << kNewBlock;
    QTest::newRow("a refused write leaves the factory block")
        << "refuse-write" << Exchanges{{kWriteFrame, kRefusedByte}} << "" << kDekaSBlock;
    // The first run stores the new block, yet the nona must read out its own factory block: stored
    // memory counts only for the kind of module that wrote it.
    QTest::newRow("a module of another kind starts afresh") << "" << kWholeWrite << "nona" << kNonaBlock;
}

// KESTO_SIM_STATE keeps the module's memory from one run of the program to the next, as the
// library keeps it from one process to the next; the second run needs no stop of the first
// to have been clean, as a killed program keeps what was written as well.
void SimWireTest::stateFileKeepsTheModuleAcrossRuns()
{
    QFETCH(QString, firstBehaviour);
    QFETCH(Exchanges, firstRun);
    QFETCH(QString, secondModule);
    QFETCH(QByteArray, secondRead);
    // Lives until the test returns, so the state file outlasts the first program, which is gone at
    // the end of the inner block.
    const QTemporaryDir folder;
    const QString state = folder.filePath(QStringLiteral("module.state"));
    {
        WireProgram wire;
        // Set before start(), because a process gets its environment when it is launched.
        wire.setVariable(QStringLiteral("KESTO_SIM_STATE"), state);
        QVERIFY(wire.start({}, firstBehaviour));
        DriverEnd driver;
        QVERIFY(driver.open(wire.linkPath()));
        play(driver, firstRun);
        if (QTest::currentTestFailed())
            return;
        // A kill leaves the program no chance to save on its way out, so the block must already be
        // in the file once the exchanges are over. Waiting for the end keeps the two runs from
        // using the file at the same time.
        wire.process().kill();
        QVERIFY(wire.process().waitForFinished(kProcessWaitMs));
    }
    WireProgram wire;
    wire.setVariable(QStringLiteral("KESTO_SIM_STATE"), state);
    QVERIFY(wire.start(secondModule, {}));
    DriverEnd driver;
    QVERIFY(driver.open(wire.linkPath()));
    play(driver, {{kReadFrame, secondRead + kAcceptedByte}});
    if (QTest::currentTestFailed())
        return;
    // Silence on stderr is part of the check: state left by a killed run, or by a module of
    // another kind, must draw no complaint.
    QCOMPARE(wire.stop(), QString());
}

void SimWireTest::pulledCableEndsTheProgram_data()
{
    QTest::addColumn<int>("pullAfter");
    QTest::addColumn<Exchanges>("beforeThePull");
    QTest::addColumn<QByteArray>("lastSent");
    // Two of the frame's three bytes are let through; the next row's limit of 3 lets the whole
    // frame in and pulls the cable before the answer.
    QTest::newRow("pulled in the middle of a frame") << 2 << Exchanges{} << kIdentityFrame;
    QTest::newRow("pulled after a frame, before its answer") << 3 << Exchanges{} << kIdentityFrame;
    QTest::newRow("pulled after an answered frame") << 6 << Exchanges{{kIdentityFrame, marker(10)}} << kReadFrame;
    // A limit of 8 lies past the three-byte write frame and its one-byte answer, but short of the
    // end of the 11 data bytes, so the cable goes while the block is still coming in.
    QTest::newRow("pulled in the data phase of a write")
        << 8 << Exchanges{{kWriteFrame, kAcceptedByte}} << kNewBlock;
}

void SimWireTest::pulledCableEndsTheProgram()
{
    QFETCH(int, pullAfter);
    QFETCH(Exchanges, beforeThePull);
    QFETCH(QByteArray, lastSent);
    WireProgram wire;
    QVERIFY(wire.start({}, QStringLiteral("pull-after=%1").arg(pullAfter)));
    DriverEnd driver;
    QVERIFY(driver.open(wire.linkPath()));
    play(driver, beforeThePull);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(driver.send(lastSent));
    // No signal is sent here: the pull alone must bring the program to its end, with its link
    // removed.
    QVERIFY(wire.endsWell());
    QVERIFY(!linkIsThere(wire.linkPath()));
    QVERIFY(driver.seesHangUp(kAnswerWaitMs));
    // The frame may have arrived whole, but no answer may have slipped out before the hang-up. On
    // a hung-up line the read ends at once and yields nothing.
    QCOMPARE(driver.receive(1, kSilenceWaitMs), QByteArray());
}

void SimWireTest::stopSignalRemovesTheLink_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("cableEndOpen");
    QTest::newRow("SIGTERM while the cable end is open") << int(SIGTERM) << true;
    QTest::newRow("SIGTERM between sessions") << int(SIGTERM) << false;
    QTest::newRow("SIGINT while the cable end is open") << int(SIGINT) << true;
}

void SimWireTest::stopSignalRemovesTheLink()
{
    QFETCH(int, signal);
    QFETCH(bool, cableEndOpen);
    WireProgram wire;
    QVERIFY(wire.start({}, {}));
    DriverEnd driver;
    QVERIFY(driver.open(wire.linkPath()));
    // An answered query shows the program is up and serving a session before the signal is sent.
    play(driver, {{kIdentityFrame, marker(10)}});
    if (QTest::currentTestFailed())
        return;
    if (!cableEndOpen)
        driver.close();
    QCOMPARE(::kill(pid_t(wire.process().processId()), signal), 0);
    QVERIFY(wire.endsWell());
    QVERIFY(!linkIsThere(wire.linkPath()));
    // Asked only while the descriptor is open: poll() passes over the -1 that close() leaves, so
    // no hang-up would ever be seen.
    if (cableEndOpen)
        QVERIFY(driver.seesHangUp(kAnswerWaitMs));
}

void SimWireTest::refusesToStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("placeTakenBy");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("complaint");
    // A relative path that must name the same place as linkPath(), where the test puts the file
    // that stands in the way. Exit code 2 goes with a wrong command line, 1 with a link that
    // cannot be made.
    const QString link = QStringLiteral("cable");
    QTest::newRow("no arguments") << QStringList{} << QByteArray() << 2 << "Usage:";
    QTest::newRow("node without a path") << QStringList{"--node"} << QByteArray() << 2 << "Usage:";
    QTest::newRow("empty path") << QStringList{"--node", ""} << QByteArray() << 2 << "Usage:";
    QTest::newRow("unknown argument") << QStringList{"--node", link, "--fast"} << QByteArray() << 2 << "Usage:";
    QTest::newRow("link's place taken by a file") << QStringList{"--node", link} << QByteArray("not ours") << 1
                                                  << "cannot link cable to /dev/pts/";
    QTest::newRow("link's directory missing") << QStringList{"--node", "missing/cable"} << QByteArray() << 1
                                              << "No such file or directory";
}

void SimWireTest::refusesToStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, placeTakenBy);
    QFETCH(int, exitCode);
    QFETCH(QString, complaint);
    WireProgram wire;
    // Relative paths are taken from the program's working directory, the temporary one.
    QFile taken(wire.linkPath());
    if (!placeTakenBy.isEmpty()) {
        QVERIFY(taken.open(QIODevice::WriteOnly));
        QCOMPARE(taken.write(placeTakenBy), placeTakenBy.size());
        // Closed before the launch, so the contents are on disk when the program meets the file.
        taken.close();
    }
    wire.launch(arguments);
    QVERIFY(wire.process().waitForFinished(kProcessWaitMs));
    // Checked first, because an exit code means something only after a normal exit.
    QCOMPARE(wire.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(wire.process().exitCode(), exitCode);
    QCOMPARE(wire.process().readAllStandardOutput(), QByteArray());
    const QString said = QString::fromLocal8Bit(wire.process().readAllStandardError());
    QVERIFY2(said.contains(complaint), qPrintable(said));
    // The program must leave a file it did not make as it was, so the contents are read back and
    // compared.
    if (!placeTakenBy.isEmpty()) {
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), placeTakenBy);
    }
}

// Usage that was asked for goes to standard output and ends well, while the usage shown for wrong
// arguments goes to stderr with exit code 2. No link may be made on the way.
void SimWireTest::helpPrintsUsage()
{
    WireProgram wire;
    wire.launch({QStringLiteral("--help")});
    QVERIFY(wire.endsWell());
    QVERIFY(wire.process().readAllStandardOutput().startsWith("Usage: kesto-sim-wire --node PATH"));
    QVERIFY(!linkIsThere(wire.linkPath()));
}

// Supplies the main function that runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SimWireTest)
#include "test_sim_wire.moc"
