// The main window over the Linux cable driver, with the simulated module on the far end of a
// pseudo-terminal: what an installer does and sees, end to end.
#include "CableTest.h"

#include "BoxText.h"
#include "MessageBoxLog.h"
#include "FakeSysfs.h"
#include "WireProgram.h"
#include "WireSession.h"
#include "lang/CableCheckTexts.h"
#include "lang/OwnTexts.h"
#include "link/FtErrorText.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velinor;

namespace {

const QString kBreak = QStringLiteral("\r\n");

// A box's text from its description: an FT_ call name stands for that call failing with an I/O
// error; anything else is described as boxText() reads it.
QString shownText(WireSession& session, const QString& description)
{
    if (description.startsWith(QLatin1String("FT_")))
        return ftErrorText(description, d2xx::FT_IO_ERROR);
    // Slots, then after each # one of our own texts: what the read-back after a write found.
    const QStringList parts = description.split(QLatin1Char('#'));
    QString text = boxText(session.form().texts(), parts.first());
    for (const QString& own : parts.mid(1))
        text += QStringLiteral("\r\n") + ownText(OwnText(own.toInt()), session.form().texts().Nr_Jezyka);
    return text;
}

// What a command must leave behind however it ended.
bool endedCleanly(TForm_Main& form)
{
    return !form.Blokada_Wlaczona && form.usbTimer()->isActive() && !form.connection.link.isOpen();
}

} // namespace

void CableTest::installerSessionOverTheWire()
{
    WireSession session(QStringLiteral("deka-s"), {});
    QVERIFY(session.wireStarted());
    TForm_Main& form = session.form();
    QCOMPARE(session.lamp(), StatusLamp::kCablePresent);
    MessageBoxLog boxes;

    form.D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(session.statusLine(), session.text(169) + QStringLiteral("Deka-S"));
    QCOMPARE(session.deka(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    form.findChild<QComboBox*>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"))->setCurrentIndex(40);
    form.SpinButton1UpClick();
    const QList<int> renumbered = session.deka();
    QVERIFY(renumbered != (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    form.D1_Vantor_Zapisz_ustawienia();
    QCOMPARE(boxes.texts(), QStringList{session.text(144) + kBreak});

    form.D1_Wyczysc_Zakladki();
    QVERIFY(session.deka() != renumbered);
    form.D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(session.deka(), renumbered);
    QVERIFY(endedCleanly(form));
}

void CableTest::failuresOverTheWireReadClearly_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QStringList>("texts"); // each box, as shownText() describes it
    QTest::addColumn<QList<int>>("icons");
    QTest::addColumn<bool>("cableAfter"); // whether the next poll finds the cable

    const int critical = QMessageBox::Critical;
    const int warning = QMessageBox::Warning;
    // The module already held what the editor shows: the read-back after the refusal says so.
    const QString holdsNew = QStringLiteral("#%1").arg(int(OwnText::kModuleHoldsNewSettings));
    const QString unknown =
        QStringLiteral("#%1#%2").arg(int(OwnText::kModuleHoldsUnknown)).arg(int(OwnText::kModuleMayAwaitData));
    QTest::newRow("module refuses the write") << "refuse-write" << true << QStringList{"143  |145" + holdsNew}
                                              << QList<int>{critical} << true;
    QTest::newRow("module refuses the read") << "refuse-read" << false << QStringList{"143  |136"}
                                             << QList<int>{critical} << true;
    // A pseudo-terminal has no RTS line: the flip that might wake a silent module fails, and
    // the installer is told so before the module is reported missing.
    QTest::newRow("module keeps silent") << "silent" << false << QStringList{"FT_SetRTS", "131||142"}
                                         << QList<int>{critical, warning} << true;
    QTest::newRow("cable pulled during the write") << "pull-after=10" << true << QStringList{"127|128|129" + unknown}
                                                   << QList<int>{critical} << false;
    QTest::newRow("cable pulled during the read") << "pull-after=6" << false << QStringList{"134|136"}
                                                  << QList<int>{critical} << false;
}

void CableTest::failuresOverTheWireReadClearly()
{
    QFETCH(QString, behaviour);
    QFETCH(bool, write);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, icons);
    QFETCH(bool, cableAfter);
    WireSession session(QStringLiteral("deka-s"), behaviour);
    QVERIFY(session.wireStarted());
    TForm_Main& form = session.form();
    const QList<int> editorBefore = session.deka();
    MessageBoxLog boxes;

    if (write)
        form.D1_Vantor_Zapisz_ustawienia();
    else
        form.D1_Vantor_Odczytaj_ustawienia();

    QStringList expected;
    for (const QString& description : texts)
        expected.append(shownText(session, description));
    QCOMPARE(boxes.texts(), expected);
    QList<int> shownIcons;
    for (const MessageBoxLog::Shown& box : boxes.boxes)
        shownIcons.append(int(box.icon));
    QCOMPARE(shownIcons, icons);
    QCOMPARE(session.deka(), editorBefore);
    QVERIFY(endedCleanly(form));

    form.Timer_USBTimer();
    QCOMPARE(session.lamp(), cableAfter ? StatusLamp::kCablePresent : StatusLamp::kCableAbsent);
}

void CableTest::cableGoneAndBackBetweenCommands()
{
    WireSession session(QStringLiteral("nona"), {});
    QVERIFY(session.wireStarted());
    TForm_Main& form = session.form();
    MessageBoxLog boxes;

    // The module's end goes away with its link, as an unplugged cable's node does; the port is
    // still listed, so the driver tells a port that is not there.
    session.wire().stop();
    form.Timer_USBTimer();
    QCOMPARE(session.lamp(), StatusLamp::kCableAbsent);
    QCOMPARE(form.connection.cableDiagnosis.problem, CableProblem::kPortMissing);
    form.D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(boxes.texts(), QStringList{noCableText(form.texts(), form.connection.cableDiagnosis)});
    QVERIFY(boxes.texts().first().contains(form.connection.cableDiagnosis.port + QStringLiteral(" is not there")));
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);

    QVERIFY(session.wire().start(QStringLiteral("nona"), {}));
    form.Timer_USBTimer();
    QCOMPARE(session.lamp(), StatusLamp::kCablePresent);
    form.D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(session.statusLine(), session.text(169) + QStringLiteral("Nona"));
    QVERIFY(endedCleanly(form));
}

// velinor on the Linux cable driver, the same module on the far end: a file made, written with
// a read-back, and read again.
void CableTest::velinorReadsAndWritesOverTheWire()
{
    WireProgram wire;
    QVERIFY(wire.start(QStringLiteral("hexa"), {}));
    FakeSysfs sysfs;
    sysfs.addPort(QStringLiteral("ttyUSB0"), QStringLiteral("0403"), QStringLiteral("TARVELKESTO"), wire.linkPath());
    sysfs.pointDriverHere();
    QTemporaryDir folder;
    const auto velinor = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(VELINOR_PROGRAM), arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        process.waitForFinished();
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()));
    };

    const auto made = velinor({"set", "hexa.kesto", "--panel", "hexa", "--from", "101"});
    QCOMPARE(made.first, 0);
    // --driver belongs to the commands on the module only.
    const auto written = velinor({"write", "hexa.kesto", "--verify", "--driver", KESTO_TTY_LIBRARY});
    QCOMPARE(written.second, QStringLiteral("Wrote the hexa panel of hexa.kesto to the module Hexa (code 6) and verified "
                                            "it by reading it back.\n"));
    QCOMPARE(written.first, 0);
    const auto read = velinor({"read", "--json", "--driver", KESTO_TTY_LIBRARY});
    QCOMPARE(read.first, 0);
    QCOMPARE(QJsonDocument::fromJson(read.second.toUtf8()).object().value("buttons").toObject(),
             QJsonObject({{"1", 101}, {"2", 102}, {"3", 103}, {"4", 104}, {"5", 105}, {"6", 106}}));
}
