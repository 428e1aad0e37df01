// Saves that keep off what is not a regular file: a device's node, a pipe, a socket, a folder.
// A save replaces the file it names, which would destroy any of them (as root, a system's device).
#include "CliTest.h"
#include "FileNodes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

Q_DECLARE_METATYPE(FileNode)
#endif

namespace {

// Where a case's arguments name the node.
const QString kNode = QStringLiteral("{node}");

} // namespace

void CliTest::saveOntoANodeIsRefused_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<FileNode>("kind");

    const struct {
        const char* name;
        QStringList arguments;
    } saves[] = {
        {"set -o", {"set", "good.kesto", "--button", "1=5", "-o", kNode}},
        {"set in place", {"set", kNode, "--button", "1=5"}},
        {"convert", {"convert", "good.kesto", kNode}},
        {"read -o", {"read", "-o", kNode}},
        {"write --backup", {"write", "good.kesto", "--backup", kNode}},
        {"write --backup --force", {"write", "good.kesto", "--backup", kNode, "--force"}},
    };
    for (const auto& save : saves) {
        for (const NamedFileNode& node : kEveryFileNode) {
            // convert takes its format from the name's suffix, which /dev/null lacks.
            if (save.arguments.first() == QLatin1String("convert") && node.kind == FileNode::kDevice)
                continue;
            QTest::addRow("%s onto a %s", save.name, node.name) << save.arguments << node.kind;
        }
    }
#endif
}

void CliTest::saveOntoANodeIsRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes, device nodes and sockets are made here with POSIX calls");
#else
    QFETCH(QStringList, arguments);
    QFETCH(FileNode, kind);

    const MadeNode node(kind, folder_.filePath(QStringLiteral("node.json")));
    QVERIFY(node.made());
    const QString named = node.path().startsWith(folder_.path()) ? QStringLiteral("node.json") : node.path();
    arguments.replaceInStrings(kNode, named);
    const QByteArray good = contentOf(folder_.filePath("good.kesto"));
    const QString trace = folder_.filePath("node-trace.txt");
    QFile::remove(trace);

    const VelinorRun run = runVelinor(folder_.path(), arguments, "C", simulatedModule() << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.exitCode, 8);
    QCOMPARE(run.err, "velinor: " + named
                          + " is not an ordinary file but a device, a pipe, a socket or a folder; velinor never replaces"
                            " one. Name an ordinary file, new or existing; nothing was written.\n");
    QCOMPARE(run.out, QString());
    QVERIFY(node.unchanged());
    QCOMPARE(contentOf(folder_.filePath("good.kesto")), good);
    QCOMPARE(contentOf(trace), QByteArray("<no file>")); // refused before the cable was opened
#endif
}

// The driver-call trace only appends: a pipe that a viewer reads, or a device, may take it.
void CliTest::traceMayGoToAPipeOrADevice_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<FileNode>("kind");
    QTest::newRow("pipe") << FileNode::kPipe;
    QTest::newRow("device") << FileNode::kDevice;
#endif
}

void CliTest::traceMayGoToAPipeOrADevice()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes and device nodes are made here with POSIX calls");
#else
    QFETCH(FileNode, kind);
    const MadeNode node(kind, folder_.filePath(QStringLiteral("trace-pipe")));
    QVERIFY(node.made());
    // The reader's end is open first (without waiting for a writer), so velinor's open for
    // writing finds it and goes on; the trace is small enough to wait in the pipe.
    const int reader = kind == FileNode::kPipe ? ::open(QFile::encodeName(node.path()).constData(), O_RDONLY | O_NONBLOCK) : -1;
    QVERIFY(kind != FileNode::kPipe || reader >= 0);
    const VelinorRun run = runVelinor(folder_.path(), {"status", "--trace", node.path()}, "C", simulatedModule());
    QByteArray traced(64 * 1024, '\0');
    if (reader >= 0) {
        traced.resize(std::max<qsizetype>(0, ::read(reader, traced.data(), traced.size())));
        ::close(reader);
    }
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    if (kind == FileNode::kPipe)
        QVERIFY2(traced.contains(" FT_OpenEx "), traced.constData());
    QVERIFY(node.unchanged());
#endif
}
