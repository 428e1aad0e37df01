// The simulator's plug file: the cable is in while it exists, and it names the module behind.
#include "ProtocolTest.h"

#include "SimulatedCable.h"
#include "protocol/Transactions.h"
#ifdef Q_OS_UNIX
#include "StandardErrorCapture.h"
#endif

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velinor;

namespace {

const QString kRemoved = QStringLiteral("<removed>");

// The file written as an installer's script would write it, at a write time of its own, so
// that writing the same text again shows as a new write.
bool plug(const QString& path, const QString& text, int step)
{
    if (text == kRemoved)
        return QFile::remove(path);
    QFile file(path);
    // Written out before the time is set, which a later write would overwrite.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toLatin1() + '\n') < 0 || !file.flush())
        return false;
    const QDateTime written = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC).addSecs(step);
    return file.setFileTime(written, QFileDevice::FileModificationTime);
}

// The block the module holds as it left the factory, by its code.
QByteArray factoryBlock(int code)
{
    switch (code) {
    case 6: return QByteArray::fromHex("0601020304050600000000");
    case 9: return QByteArray::fromHex("090708090A0B0C0D0E0F00");
    case 10: return QByteArray::fromHex("0A0102030405060708090A");
    case 14: return QByteArray::fromHex("0E0102030405060708090A");
    default: qFatal("no factory block for code %d", code);
    }
}

// What the installer writes at step `step`: the module's code, then the step in every button.
QByteArray blockOfStep(int code, int step)
{
    return char(code) + QByteArray(10, char(step));
}

} // namespace

void ProtocolTest::plugFileNamesTheModuleBehindTheCable_data()
{
    QTest::addColumn<QStringList>("plugs"); // the file's text at each step, or <removed>
    QTest::addColumn<QStringList>("found"); // "CODE factory", "CODE step N" (its block of step N), "absent"
    QTest::addColumn<QByteArray>("told");   // on stderr, where it can be captured
    QTest::newRow("each name a fresh module") << QStringList{"nona", "hexa", "nona"}
                                              << QStringList{"9 factory", "6 factory", "9 factory"} << QByteArray();
    QTest::newRow("the same name written again is another module")
        << QStringList{"nona", "nona"} << QStringList{"9 factory", "9 factory"} << QByteArray();
    QTest::newRow("removed and back is another module") << QStringList{"nona", kRemoved, "nona"}
                                                        << QStringList{"9 factory", "absent", "9 factory"}
                                                        << QByteArray();
    QTest::newRow("an identity answer names the kind") << QStringList{"7"} << QStringList{"14 factory"} << QByteArray();
    QTest::newRow("empty: the own module, which remembers")
        << QStringList{"", kRemoved, ""} << QStringList{"10 factory", "absent", "10 step 1"} << QByteArray();
    QTest::newRow("the own module back after a named one") << QStringList{"", "hexa", ""}
                                                           << QStringList{"10 factory", "6 factory", "10 step 1"}
                                                           << QByteArray();
    QTest::newRow("no module's name: the own module, told once")
        << QStringList{"octa", "octa", "nona", "octa"} << QStringList{"10 factory", "10 step 1", "9 factory", "10 step 2"}
        << QByteArray("kesto-sim: KESTO_SIM_PLUG_FILE: unknown value \"octa\", default kept\n");
}

void ProtocolTest::plugFileNamesTheModuleBehindTheCable()
{
    QFETCH(QStringList, plugs);
    QFETCH(QStringList, found);
    QFETCH(QByteArray, told);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("plug"));
    const QByteArray pathBytes = QFile::encodeName(path);
    kesto_sim_set_plug_file(pathBytes.constData());
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    pauseOnSimulatorClock(link);
#ifdef Q_OS_UNIX
    StandardErrorCapture standardError;
#endif
    for (int step = 1; step <= plugs.size(); ++step) {
        QVERIFY(plug(path, plugs[step - 1], step));
        const QString expected = found[step - 1];
        const d2xx::FT_STATUS opened = link.Otworz_USB();
        if (expected == QLatin1String("absent")) {
            QCOMPARE(opened, d2xx::FT_DEVICE_NOT_FOUND);
            continue;
        }
        QCOMPARE(opened, d2xx::FT_OK);
        const int code = expected.section(QLatin1Char(' '), 0, 0).toInt();
        QCOMPARE(D1_Odczytaj_Numer_wersji(link), code);
        const int keptStep = expected.section(QLatin1Char(' '), 2, 2).toInt();
        QCOMPARE(simulatorBlock(), keptStep == 0 ? factoryBlock(code) : blockOfStep(code, keptStep));
        BasicDataBlock image{};
        const QByteArray written = blockOfStep(code, step);
        std::copy(written.begin(), written.end(), image.begin());
        QCOMPARE(D1_Zapisz_jedenascie_Bajtow(link, 0, image), int(kDone));
        QCOMPARE(simulatorBlock(), written);
        link.Zamknij_USB();
    }
#ifdef Q_OS_UNIX
    QCOMPARE(standardError.text(), told);
#endif
}

// Another module means the cable was out in between: the handle open before it is dead.
void ProtocolTest::moduleChangedUnderAnOpenLinkLosesIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("plug"));
    kesto_sim_set_plug_file(QFile::encodeName(path).constData());
    QVERIFY(plug(path, QStringLiteral("nona"), 1));
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    pauseOnSimulatorClock(link);
    QCOMPARE(link.Otworz_USB(), d2xx::FT_OK);
    QCOMPARE(D1_Odczytaj_Numer_wersji(link), 9);
    QVERIFY(plug(path, QStringLiteral("hexa"), 2));
    QList<quint32> statuses;
    link.setCallTrace([&statuses](const DriverCall& call) { statuses.append(call.status); });
    QCOMPARE(D1_Odczytaj_Numer_wersji(link), 0);
    // Three queries, each with its look at the receive buffer, written and read.
    QCOMPARE(statuses, QList<quint32>(9, d2xx::FT_IO_ERROR));
    link.Zamknij_USB();
    QCOMPARE(link.Otworz_USB(), d2xx::FT_OK);
    QCOMPARE(D1_Odczytaj_Numer_wersji(link), 6);
    link.Zamknij_USB();
}
