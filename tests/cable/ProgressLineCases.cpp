// velinor's progress line on a terminal, with the Linux cable driver and the module on the far
// end of the wire: each step rewrites the line in place, and the line is gone before velinor
// ends or says anything else on standard error. And a signal during a write over the wire.
#include "CableTest.h"

#include "FakeSysfs.h"
#include "PseudoTerminal.h"
#include "WireProgram.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Back to the line's start, and the rest of the line erased.
const QByteArray kClearLine = "\r\x1b[K";
constexpr int kRunLimitMs = 60000; // a hang guard

// A step as the progress line shows it in English.
const QRegularExpression kStep(
    QStringLiteral("^(Identifying the module…|(Reading|Writing|Reading back), attempt \\d of \\d…)$"));

// velinor on the module behind the wire, in `folder`, with standard error on the terminal
// `terminal` (standard output stays a pipe).
void startOnTerminal(QProcess& velinor, const QString& folder, const QStringList& arguments, const QString& terminal)
{
    const QByteArray slave = QFile::encodeName(terminal);
    velinor.setChildProcessModifier([slave] {
        const int descriptor = ::open(slave.constData(), O_RDWR | O_NOCTTY);
        if (descriptor < 0 || ::dup2(descriptor, STDERR_FILENO) < 0)
            ::_exit(127);
        ::close(descriptor);
    });
    velinor.setWorkingDirectory(folder);
    velinor.start(QStringLiteral(VELINOR_PROGRAM), QStringList(arguments) << "--driver" << KESTO_TTY_LIBRARY);
}

// The module on the wire, found by the driver as the only cable.
struct WireCable {
    WireProgram wire;
    FakeSysfs sysfs;
    bool start(const QString& behaviour, const QString& trace = {})
    {
        if (!trace.isEmpty())
            wire.setVariable(QStringLiteral("KESTO_SIM_TRACE"), trace);
        if (!wire.start(QStringLiteral("hexa"), behaviour))
            return false;
        sysfs.addPort(QStringLiteral("ttyUSB0"), QStringLiteral("0403"), QStringLiteral("TARVELKESTO"),
                      wire.linkPath());
        sysfs.pointDriverHere();
        return true;
    }
};

// The write of block 0, as the module hears it.
const QByteArray kWriteFrame = QByteArray::fromHex("0C000D");

// What the module on the wire heard, from its trace's lines "<ms> in <bytes>".
QByteArray bytesFromProgram(const QString& trace)
{
    QFile file(trace);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly))
        return bytes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() > 2 && words[1] == "in")
            bytes += QByteArray::fromHex(words.mid(2).join());
    }
    return bytes;
}

bool laySettingsFile(const QString& folder)
{
    QProcess set;
    set.setWorkingDirectory(folder);
    set.start(QStringLiteral(VELINOR_PROGRAM), {"set", "hexa.kesto", "--panel", "hexa", "--from", "101"});
    return set.waitForFinished(kRunLimitMs) && set.exitCode() == 0;
}

} // namespace

void CableTest::progressLineIsRewrittenAndErased_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("steps"); // the starts of steps shown in this order, among others
    QTest::addColumn<QString>("failure"); // the line after the progress; none for a command done

    QTest::newRow("write, done") << QStringList{"write", "hexa.kesto"} << "" << 0
                                 << QStringList{"Identifying the module…", "Writing, attempt 1 of"} << "";
    QTest::newRow("read, done") << QStringList{"read"} << "" << 0
                                << QStringList{"Identifying the module…", "Reading, attempt 1 of"} << "";
    QTest::newRow("write, refused") << QStringList{"write", "hexa.kesto"} << "refuse-write" << 5
                                    << QStringList{"Identifying the module…", "Writing, attempt 1 of"}
                                    << "velinor: Wrong module number. Data has not been saved! Read back: the module "
                                       "still holds its old settings. Check the connection to the module and try "
                                       "again.\n";
}

void CableTest::progressLineIsRewrittenAndErased()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, behaviour);
    QFETCH(int, exitCode);
    QFETCH(QStringList, steps);
    QFETCH(QString, failure);

    WireCable cable;
    QVERIFY(cable.start(behaviour));
    QTemporaryDir folder;
    QVERIFY(laySettingsFile(folder.path()));
    PseudoTerminal terminal;
    QProcess velinor;
    startOnTerminal(velinor, folder.path(), arguments, terminal.slavePath());
    QVERIFY(velinor.waitForFinished(kRunLimitMs));
    QCOMPARE(velinor.exitCode(), exitCode);
    QCOMPARE(velinor.readAllStandardOutput().isEmpty(), exitCode != 0);

    // Every step starts by erasing the line; nothing ends a step's line, and the last thing
    // shown is the line erased, or the failure after it.
    const QByteArray shown = terminal.receive();
    QVERIFY2(shown.startsWith(kClearLine), shown.constData());
    const QByteArray ending = kClearLine + failure.toUtf8();
    QVERIFY2(shown.endsWith(ending), shown.constData());
    const QList<QByteArray> parts = shown.left(shown.size() - ending.size()).split('\r');
    qsizetype nextStep = 0;
    for (const QByteArray& part : parts.mid(1)) {
        QVERIFY2(part.startsWith("\x1b[K"), part.constData());
        const QString step = QString::fromUtf8(part.mid(3));
        QVERIFY2(kStep.match(step).hasMatch(), qPrintable(step));
        if (nextStep < steps.size() && step.startsWith(steps[nextStep]))
            ++nextStep;
    }
    QCOMPARE(steps.mid(nextStep), QStringList());
}

void CableTest::signalDuringAWriteOverTheWire_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The data has gone out and no acknowledgement comes: the signal is heard once the write has
// ended, the link is closed and velinor says that only a read tells what the module holds.
void CableTest::signalDuringAWriteOverTheWire()
{
    QFETCH(int, signal);
    WireCable cable;
    QTemporaryDir folder;
    const QString trace = folder.filePath(QStringLiteral("wire-trace.txt"));
    QVERIFY(cable.start(QStringLiteral("no-ack"), trace));
    QVERIFY(laySettingsFile(folder.path()));
    QProcess velinor;
    velinor.setWorkingDirectory(folder.path());
    velinor.start(QStringLiteral(VELINOR_PROGRAM), {"write", "hexa.kesto", "--driver", KESTO_TTY_LIBRARY});
    // The write frame and its eleven data bytes have reached the module.
    const auto dataReached = [&] {
        const qsizetype writeFrame = bytesFromProgram(trace).indexOf(kWriteFrame);
        return writeFrame >= 0 && bytesFromProgram(trace).size() >= writeFrame + kWriteFrame.size() + 11;
    };
    QVERIFY(QTest::qWaitFor(dataReached, kRunLimitMs));
    ::kill(pid_t(velinor.processId()), signal);
    QVERIFY(velinor.waitForFinished(kRunLimitMs));
    QCOMPARE(velinor.exitCode(), 128 + signal);
    QCOMPARE(QString::fromUtf8(velinor.readAllStandardError()),
             QStringLiteral("velinor: Cancelled during the write, before a read-back: what the module holds is "
                            "unknown. Read it to check. The module may still be waiting for data and take the "
                            "bytes of the next command as its settings. Before the next command, switch the "
                            "module off and on again.\n"));
}
