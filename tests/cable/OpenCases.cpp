/*
 * Checks which port the driver opens, or with what status and standard-error text it refuses, as
 * vendor, product string, device node and permissions vary. Each data row names the ports and at
 * most one obstacle; a fixture lays the ports out on a fake sysfs tree, and the obstacle is put in
 * place before the open. Standard error is captured around the open and compared whole, so a row
 * that expects no text also proves the driver kept quiet. A second test keeps one driver through a
 * chain of failures and checks which of them are told.
 */
#include "CableTest.h"

#include "FakeSysfs.h"
#include "PseudoTerminal.h"
#include "StandardErrorCapture.h"
#include "TtyDriver.h"
#include "WithoutFileAccessOverride.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <sys/file.h>

using namespace d2xx;

namespace {

const QString kCable = QStringLiteral("0403|TARVELKESTO|pty");

// Ports given as "vendor|product|node", node being pty (a pseudo-terminal of its own), none
// (no device node) or file (a plain file where the node should be).
struct PortsOnFakeSysfs {
    FakeSysfs sysfs;
    std::vector<std::unique_ptr<PseudoTerminal>> terminals; // one per port, null without a pty
    QTemporaryFile plainFile;

    explicit PortsOnFakeSysfs(const QStringList& ports)
    {
        for (int index = 0; index < ports.size(); ++index) {
            // All three fields must be present, since they are indexed without a check, and a
            // product string cannot itself contain the separator.
            const QStringList parts = ports[index].split(QLatin1Char('|'));
            QString node;
            // A null entry is added for each port first, so that an index into terminals is also
            // the port's number, with or without a pty.
            terminals.emplace_back();
            if (parts[2] == QLatin1String("pty")) {
                terminals.back() = std::make_unique<PseudoTerminal>();
                node = terminals.back()->slavePath();
            } else if (parts[2] == QLatin1String("file")) {
                // A QTemporaryFile has no unique name until it has been opened, so the open comes
                // before fileName(). The file lasts as long as the fixture because it is a member.
                plainFile.open();
                node = plainFile.fileName();
            }
            sysfs.addPort(QStringLiteral("ttyUSB%1").arg(index), parts[0], parts[1], node);
        }
        sysfs.pointDriverHere();
    }

    QString node(int index) const { return sysfs.dev() + QStringLiteral("/ttyUSB%1").arg(index); }
};

} // namespace

void CableTest::openByDescription_data()
{
    QTest::addColumn<QStringList>("ports");
    // Matched by name in the test body. A name that no branch there knows sets nothing up, so a
    // misspelt one would run as the plain case.
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("toldOnStandardError"); // <sysfs>: the sysfs root, <node>: the first port's node
    // Index into ports, or -1 where the open fails; the test then stops before writing.
    QTest::addColumn<int>("openedPort");

    const QString noCable = QStringLiteral("kesto-tty: no cable \"TARVELKESTO\" (USB vendor 0403) under <sysfs>/class/tty\n");
    QTest::newRow("the cable") << QStringList{kCable} << "" << int(FT_OK) << "" << 0;
    QTest::newRow("no USB serial port") << QStringList() << "" << int(FT_DEVICE_NOT_FOUND) << noCable << -1;
    QTest::newRow("an FTDI cable with another product string")
        << QStringList{"0403|FT232R USB UART|pty"} << "" << int(FT_DEVICE_NOT_FOUND) << noCable << -1;
    QTest::newRow("another maker's chip with our product string")
        << QStringList{"067b|TARVELKESTO|pty"} << "" << int(FT_DEVICE_NOT_FOUND) << noCable << -1;
    QTest::newRow("two FTDI devices, ours the second")
        << QStringList{"0403|FT232R USB UART|pty", kCable} << "" << int(FT_OK) << "" << 1;
    QTest::newRow("two of our cables: the first")
        << QStringList{kCable, kCable} << "" << int(FT_OK) << "" << 0;
    QTest::newRow("two of our cables, the first held: the second")
        << QStringList{kCable, kCable} << "held" << int(FT_OK) << "" << 1;
    QTest::newRow("port without its device node")
        << QStringList{"0403|TARVELKESTO|none"} << "" << int(FT_DEVICE_NOT_FOUND)
        << "kesto-tty: the cable's port <node> is not there\n" << -1;
    QTest::newRow("device node that is no serial line")
        << QStringList{"0403|TARVELKESTO|file"} << "" << int(FT_DEVICE_NOT_OPENED)
        << "kesto-tty: cannot open <node>: Inappropriate ioctl for device\n" << -1;
    QTest::newRow("cable held by another program")
        << QStringList{kCable} << "held" << int(FT_DEVICE_NOT_OPENED)
        << "kesto-tty: the cable at <node> is held by another program\n" << -1;
    QTest::newRow("no permission")
        << QStringList{kCable} << "no-permission" << int(FT_DEVICE_NOT_OPENED)
        << "kesto-tty: no permission to open <node>: install the udev rule that comes with the program, then plug "
           "the cable in again\n"
        << -1;
    // What cannot be looked into is passed over, and said when nothing else is found.
    QTest::newRow("tty class folder that cannot be read")
        << QStringList{kCable} << "unreadable-class" << int(FT_DEVICE_NOT_FOUND)
        << "kesto-tty: cannot read <sysfs>/class/tty: Permission denied\n" << -1;
    QTest::newRow("no tty class folder at all") << QStringList() << "no-class" << int(FT_DEVICE_NOT_FOUND) << noCable
                                                << -1;
    QTest::newRow("a port whose USB device cannot be read, then ours")
        << QStringList{kCable, kCable} << "unreadable-first" << int(FT_OK) << "" << 1;
    QTest::newRow("a port whose link leads nowhere, then ours")
        << QStringList{kCable, kCable} << "dangling-first" << int(FT_OK) << "" << 1;
}

void CableTest::openByDescription()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, obstacle);
    QFETCH(int, status);
    QFETCH(QString, toldOnStandardError);
    QFETCH(int, openedPort);

    PortsOnFakeSysfs fixture(ports);
    TtyDriver driver;
    // Lives to the end of the test, because closing the file would drop the lock. flock belongs to
    // the open file and not to the process, so this lock stands in the driver's way although both
    // run in one process.
    QFile heldByOther(fixture.node(0));
    if (obstacle == QLatin1String("held"))
        QVERIFY(heldByOther.open(QIODevice::ReadWrite) && flock(heldByOther.handle(), LOCK_EX | LOCK_NB) == 0);
    if (obstacle == QLatin1String("no-permission"))
        QVERIFY(QFile::setPermissions(fixture.node(0), {}));
    // The first port's folder in the devices tree, where its class entry leads.
    const QString firstTty = QFile::symLinkTarget(fixture.sysfs.sysfs() + QStringLiteral("/class/tty/ttyUSB0"));
    // cleanPath works on the text alone: four steps up from the first port's tty folder is the
    // folder of its USB device. Only that port is shut off, so the second one can still be found.
    const QString unreadable = obstacle == QLatin1String("unreadable-class")
                                   ? fixture.sysfs.sysfs() + QStringLiteral("/class/tty")
                               : obstacle == QLatin1String("unreadable-first")
                                   ? QDir::cleanPath(firstTty + QStringLiteral("/../../../.."))
                                   : QString();
    // Taken from the sysfs root before anything is made unreadable, as a mode that is known to
    // work when the folder is put back.
    const QFile::Permissions readable = QFileInfo(fixture.sysfs.sysfs()).permissions();
    if (!unreadable.isEmpty())
        QVERIFY(QFile::setPermissions(unreadable, {}));
    if (obstacle == QLatin1String("no-class"))
        QVERIFY(QDir(fixture.sysfs.sysfs() + QStringLiteral("/class/tty")).removeRecursively());
    // Only the target goes: the entry in class/tty stays behind as a link that leads nowhere. Its
    // path had to be resolved before this.
    if (obstacle == QLatin1String("dangling-first"))
        QVERIFY(QDir(firstTty).removeRecursively());

    StandardErrorCapture standardError;
    FT_HANDLE handle = nullptr;
    {
        // Root reads past permission bits, so the rows that rely on them need the override gone.
        // The inner block confines this to the open, and it ends before the permissions are put
        // back.
        std::unique_ptr<WithoutFileAccessOverride> asUser;
        if (obstacle == QLatin1String("no-permission") || !unreadable.isEmpty())
            asUser = std::make_unique<WithoutFileAccessOverride>();
        QCOMPARE(int(driver.open(handle)), status);
    }
    if (!unreadable.isEmpty())
        QVERIFY(QFile::setPermissions(unreadable, readable));
    // replace() changes the string in place, hence the copy. With no ports node(0) still yields a
    // path, which does no harm as those rows have no <node> in their text.
    QCOMPARE(QString::fromLocal8Bit(standardError.text()), QString(toldOnStandardError).replace(QLatin1String("<sysfs>"), fixture.sysfs.sysfs()).replace(QLatin1String("<node>"), fixture.node(0)));
    if (openedPort < 0)
        return;
    // The byte reaches the port that was opened, and no other.
    QCOMPARE(int(driver.write(handle, "\x1F")), int(FT_OK));
    // With two cables and the first held, openedPort is 1: terminal 0 must give nothing and
    // terminal 1 the byte 1F.
    for (int index = 0; index < ports.size(); ++index) {
        if (fixture.terminals[index])
            QCOMPARE(fixture.terminals[index]->receive(index == openedPort ? 500 : 50),
                     index == openedPort ? QByteArray("\x1F") : QByteArray());
    }
    QCOMPARE(int(driver.calls().FT_Close(handle)), int(FT_OK));
}

void CableTest::openFailureIsToldOnceEachTimeItsReasonChanges()
{
    PortsOnFakeSysfs fixture({kCable});
    TtyDriver driver;
    FakeSysfs empty;
    const QString noCable = QStringLiteral("kesto-tty: no cable \"TARVELKESTO\" (USB vendor 0403) under %1/class/tty\n")
                                .arg(empty.sysfs());
    const QString held = QStringLiteral("kesto-tty: the cable at %1 is held by another program\n").arg(fixture.node(0));

    // Starts before the first open, so the final comparison covers the whole chain: seven failed
    // opens, of which four are told.
    StandardErrorCapture standardError;
    FT_HANDLE handle = nullptr;
    FT_HANDLE second = nullptr;
    QCOMPARE(int(driver.open(handle)), int(FT_OK));
    // It is the driver's own first handle that holds the cable here, and it stays open until the
    // reason has changed twice.
    QCOMPARE(int(driver.open(second)), int(FT_DEVICE_NOT_OPENED)); // told
    QCOMPARE(int(driver.open(second)), int(FT_DEVICE_NOT_OPENED)); // the same reason: quiet
    empty.pointDriverHere();
    for (int poll = 0; poll < 3; ++poll)
        QCOMPARE(int(driver.open(second)), int(FT_DEVICE_NOT_FOUND)); // told once
    // The first handle is still open on this tree, so the reason goes back to the cable being
    // held.
    fixture.sysfs.pointDriverHere();
    QCOMPARE(int(driver.open(second)), int(FT_DEVICE_NOT_OPENED)); // changed back: told again
    QCOMPARE(int(driver.calls().FT_Close(handle)), int(FT_OK));
    QCOMPARE(int(driver.open(handle)), int(FT_OK)); // an open forgets the last reason
    QCOMPARE(int(driver.open(second)), int(FT_DEVICE_NOT_OPENED)); // so the same one is told anew
    QCOMPARE(int(driver.calls().FT_Close(handle)), int(FT_OK));

    QCOMPARE(QString::fromLocal8Bit(standardError.text()), held + noCable + held + held);
}
