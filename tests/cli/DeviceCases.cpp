// velinor's device commands on the simulated module, and what the window does in their place.
#include "CliTest.h"
#include "DeviceSupport.h"

#include "MainWindowFixture.h"
#include "MessageBoxLog.h"
#include "settings/ModuleKinds.h"
#include "settings/window/ModuleEditorPage.h"

#include <QDir>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace velinor;

// The rows are grouped by exit code: 0 for success, 2 for a wrong or unconfirmed command, 3 for
// driver and cable, 4 for a module that is silent or unsuitable, 5 for a refusal, 6 for a failed
// transmission, 7 for a read-back that differs and 8 for files. Rows that write good.kesto mostly
// give --yes, since its active panel is nona and the simulated module is usually another kind.
void CliTest::deviceCommandEndsWithItsExitCode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the start of the stderr line after "velinor: "

    const QStringList deka = simulatedModule();
    // These two texts are only the beginnings of the messages; the test compares the start of the
    // line, so what follows may vary.
    const QString noCable = QStringLiteral("No cable from Kesto is plugged into the USB port. Plug the Kesto-USB cable in");
    const QString noModule = QStringLiteral("The connected device does not respond or is not supported by the program! "
                                            "Please check that device is turned on");
    QTest::newRow("status, a module") << QStringList{"status"} << deka << 0 << QString();
    QTest::newRow("read, a module") << QStringList{"read"} << deka << 0 << QString();
    QTest::newRow("write, a module") << QStringList{"write", "good.kesto", "--yes", "--verify"} << deka << 0 << QString();
    QTest::newRow("reset, a module") << QStringList{"reset", "--yes"} << deka << 0 << QString();

    QTest::newRow("reset without --yes") << QStringList{"reset"} << deka << 2
                                         << QStringLiteral("A reset restores the module's factory settings; confirm it with --yes.");
    QTest::newRow("--step without --each") << QStringList{"write", "good.kesto", "--yes", "--step", "10"} << deka << 2
                                           << QStringLiteral("Option --step works only together with --each.");
    // 256 is the first step outside the range. --each is given so that the missing companion
    // option of the row above cannot be what fails.
    QTest::newRow("step past 255") << QStringList{"write", "good.kesto", "--yes", "--each", "--step", "256"} << deka << 2
                                   << QStringLiteral("Step 256 is outside 0 to 255.");
    QTest::newRow("no driver library")
        << QStringList{"status", "--driver", "no-such-driver.so"} << QStringList{} << 3
        << QStringLiteral("The cable driver no-such-driver.so was not found. Install the USB driver!");
    QTest::newRow("status, no cable") << QStringList{"status"} << simulatedModule("deka-s", {}, "absent") << 3 << noCable;
    QTest::newRow("write, no cable") << QStringList{"write", "good.kesto", "--yes"} << simulatedModule("deka-s", {}, "absent") << 3
                                     << noCable;
    QTest::newRow("read, cable held") << QStringList{"read"} << simulatedModule("deka-s", {}, "held") << 3
                                      << QStringLiteral("The cable is held by another program. Close the program");
    QTest::newRow("read, silent module") << QStringList{"read"} << simulatedModule("deka-s", "silent") << 4 << noModule;
    QTest::newRow("write, unknown module") << QStringList{"write", "good.kesto", "--yes"} << simulatedModule("77") << 4 << noModule;
    QTest::newRow("read, module without panel")
        << QStringList{"read"} << simulatedModule("7") << 4
        << QStringLiteral("The module answers with code 14: it has no apartment numbers that this program sets.");
    QTest::newRow("read refused") << QStringList{"read"} << simulatedModule("deka-s", "refuse-read") << 5
                                  << QStringLiteral("Wrong module number. Data were not readed from device.");
    QTest::newRow("write refused") << QStringList{"write", "good.kesto", "--yes"} << simulatedModule("deka-s", "refuse-write") << 5
                                   << QStringLiteral("Wrong module number. Data has not been saved!");
    QTest::newRow("read, short replies") << QStringList{"read"} << simulatedModule("deka-s", "short") << 6
                                         << QStringLiteral("Reading error! Data were not readed from device.");
    // The read-back shows that the module took the data all the same.
    QTest::newRow("write, acknowledgement lost, module holds the new settings")
        << QStringList{"write", "good.kesto", "--yes"} << simulatedModule("deka-s", "no-ack") << 0 << QString();
    // The module may have given a go-ahead that never arrived: nothing read back, nothing claimed.
    QTest::newRow("write, no go-ahead for the data")
        << QStringList{"write", "good.kesto", "--yes"} << simulatedModule("deka-s", "ignore=2:100") << 6
        << QStringLiteral("Transmission error occurred! The module could not be read back: what it holds is unknown.");
    // The module confirms the write but keeps its old numbers, so only the read-back can tell. The
    // file has 21 for button 1 of the hexa panel, while the module still holds 1.
    QTest::newRow("verify, module stores something else")
        << QStringList{"write", "good.kesto", "--yes", "--verify"} << simulatedModule("hexa", "forget-write") << 7
        << QStringLiteral("The read-back found differences: button 1 holds 1, not 21;");
    QTest::newRow("write, module of another kind than the file's panel")
        << QStringList{"write", "good.kesto"} << deka << 2
        << QStringLiteral("The module Deka-S (code 10) has the deka panel, but the file's active panel is nona: nothing "
                          "was written. To write it all the same, give --yes.");
    // The file is cut from one whose active panel is deka, the same as the module's. That leaves
    // the length as the one reason for refusing it, and --force alone is enough in the row after,
    // without --yes.
    QVERIFY(writeFile(folder_.filePath("short.kesto"), goldenSettingsFile(10).left(60)));
    QTest::newRow("write, settings file cut short") << QStringList{"write", "short.kesto"} << deka << 8
                                                    << QStringLiteral("short.kesto ends after 60 of the 126 bytes of a "
                                                                      "settings file: nothing was written. To write it all "
                                                                      "the same, give --force.");
    QTest::newRow("write, settings file cut short, forced") << QStringList{"write", "short.kesto", "--force"} << deka << 0
                                                            << QString();
    QTest::newRow("write, no such file") << QStringList{"write", "missing.kesto"} << deka << 8
                                         << QStringLiteral("Cannot read missing.kesto");
    QTest::newRow("read, output cannot be written") << QStringList{"read", "-o", "no-such-folder/out.kesto"} << deka << 8
                                                    << QStringLiteral("Cannot write no-such-folder");
    // The backup has to be on disk before the module is changed. The trace check at the end of the
    // test shows that no data byte went out when it could not be saved.
    QTest::newRow("write, backup cannot be written")
        << QStringList{"write", "good.kesto", "--yes", "--backup", "no-such-folder/before.kesto"} << deka << 8
        << QStringLiteral("Cannot write no-such-folder");
}

void CliTest::deviceCommandEndsWithItsExitCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    const QString trace = folder_.filePath(QStringLiteral("trace.txt"));
    // The rows use the same trace name, so the old file goes first; otherwise data bytes from an
    // earlier write could be taken for this row's.
    QFile::remove(trace);
    const VelinorRun run = runVelinor(folder_.path(), arguments, QStringLiteral("C"),
                                      environment << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.exitCode, exitCode);
    if (error.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
        // Messages show paths with the platform's own separators, so the slash in
        // "no-such-folder/out.kesto" is converted before comparing.
        QVERIFY2(run.err.startsWith(QStringLiteral("velinor: ") + QDir::toNativeSeparators(error)), qPrintable(run.err));
        // Exactly one line break: a failure takes a single line on stderr, with no second message
        // after it.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }
    // Nothing reaches the module after a failure found before the write.
    if (exitCode == 2 || exitCode == 8 || (exitCode == 4 && arguments[0] == QLatin1String("write")))
        QCOMPARE(dataBytesWritten(trace), QByteArray());
}

void CliTest::deviceCommandsSpeakJson()
{
    const QStringList deka = simulatedModule();
    const QJsonObject module{{"code", 10}, {"kind", "Deka-S"}, {"panel", "deka"}};

    const VelinorRun status = runVelinor(folder_.path(), {"--json", "status"}, "C", deka);
    QJsonObject statusObject = QJsonDocument::fromJson(status.out.toUtf8()).object();
    // take() removes the diagnosis from the object after its problem is checked. The rest can then
    // be compared as a whole, which also catches a key that is missing or one too many.
    QCOMPARE(statusObject.take("diagnosis").toObject().value("problem"), QJsonValue("free"));
    QCOMPARE(statusObject, QJsonObject({{"schema", "velinor/1"}, {"cable", "present"}, {"module", module}}));

    const VelinorRun read = runVelinor(folder_.path(), {"read", "--json"}, "C", simulatedModule("duo"));
    QCOMPARE(QJsonDocument::fromJson(read.out.toUtf8()).object(),
             QJsonObject({{"schema", "velinor/1"},
                          {"module", QJsonObject{{"code", 2}, {"kind", "Duo"}, {"panel", "duo"}}},
                          {"buttons", QJsonObject{{"1", 1}, {"2", 2}}}}));

    // good.kesto has nona as its active panel and the module is a Deka-S, so --yes is needed here.
    // The result reports the panel of the module, not that of the file.
    const VelinorRun write = runVelinor(folder_.path(), {"write", "good.kesto", "--yes", "--verify", "--json"}, "C", deka);
    QCOMPARE(QJsonDocument::fromJson(write.out.toUtf8()).object(),
             QJsonObject({{"schema", "velinor/1"},
                          {"module", module},
                          {"written", "good.kesto"},
                          {"verified", true},
                          {"moduleHolds", "new"}}));

    // Without a cable the command fails with code 3 but still prints its object. The module is
    // then present as null, which is what a default QJsonValue stands for, and not left out.
    const VelinorRun none = runVelinor(folder_.path(), {"status", "--json"}, "C", simulatedModule("deka-s", {}, "absent"));
    QCOMPARE(none.exitCode, 3);
    QJsonObject noneObject = QJsonDocument::fromJson(none.out.toUtf8()).object();
    QCOMPARE(noneObject.take("diagnosis").toObject().value("problem"), QJsonValue("no-cable"));
    QCOMPARE(noneObject, QJsonObject({{"schema", "velinor/1"}, {"cable", "absent"}, {"module", QJsonValue()}}));
}

// One row for each simulated kind: the name selects the module for velinor, the code selects the
// same one for the window.
void CliTest::readSavesWhatTheWindowSavesAfterARead_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("code");
    for (const auto& [module, code] : kSimulatedKinds)
        QTest::newRow(module) << QString::fromLatin1(module) << code;
}

// Window and velinor each read a simulated module of the same kind, the window within this process
// and velinor in its own. Both start without a settings file and get the same description, so the
// two saved files must agree in every byte, including those that belong to no button.
void CliTest::readSavesWhatTheWindowSavesAfterARead()
{
    QFETCH(QString, module);
    QFETCH(int, code);
    const QString description = QStringLiteral("Klatka B, wejście 1");

    // The window, freshly started: the description typed, the module read, the file saved.
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    connectWindowToModule(form, code);
    form.findChild<QLineEdit*>("Edit_Krotki_opis")->setText(description);
    {
        // The log lives only for the read: a read that succeeds shows no message box, so an empty
        // list is the sign of success here.
        MessageBoxLog boxes;
        form.D1_Vantor_Odczytaj_ustawienia();
        QCOMPARE(boxes.texts(), QStringList());
    }
    form.document.Nazwa_Pliku = fixture.folder() + QStringLiteral("/window.kesto");
    QVERIFY(form.Zapis_danych_podstawowych_do_pliku());

    const VelinorRun run = runVelinor(folder_.path(), {"read", "-o", "read.kesto", "--description", description}, "C",
                                      simulatedModule(module));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The output has the result of the read before this line, so only its end is compared.
    QVERIFY(run.out.endsWith(QStringLiteral("Saved read.kesto.\n")));
    QCOMPARE(contentOf(folder_.filePath("read.kesto")), contentOf(form.document.Nazwa_Pliku));
}

void CliTest::writeSendsWhatTheWindowSends_data()
{
    // Calls the other data method directly, so that both tests run over the same kinds with the
    // same two columns, module and code.
    readSavesWhatTheWindowSavesAfterARead_data();
}

// The window's write is taken from the block held by the simulator in this process, velinor's from
// the trace of its own process. The block has 11 bytes, the module code and ten numbers, with 0
// for a button that is off or does not exist. A hexa module thus gets 6, its six numbers and four
// zeros.
void CliTest::writeSendsWhatTheWindowSends()
{
    QFETCH(QString, module);
    QFETCH(int, code);

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    QVERIFY(openOnModule(form, folder_.filePath("good.kesto"), code));
    QCOMPARE(writeFromWindow(form), 1); // "Data were saved"
    // The buffer needs its full 11 bytes beforehand, because kesto_sim_block() gets a bare pointer
    // and cannot make room itself.
    QByteArray windowWrote(11, '\0');
    kesto_sim_block(reinterpret_cast<unsigned char*>(windowWrote.data()));

    const QString trace = folder_.filePath("write-trace.txt");
    QFile::remove(trace);
    // --yes is given for all kinds, as the active panel of good.kesto matches only one of them.
    const VelinorRun run = runVelinor(folder_.path(), {"write", "good.kesto", "--yes"}, "C",
                                      simulatedModule(module) << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(dataBytesWritten(trace), windowWrote);
}

// A plain read records what the module holds before the write. The backup must equal it byte for
// byte; a backup taken after the write would show the numbers of good.kesto instead.
void CliTest::backupHoldsWhatTheModuleHeld()
{
    const QStringList hexa = simulatedModule("hexa");
    QVERIFY(runVelinor(folder_.path(), {"read", "-o", "plain-read.kesto"}, "C", hexa).exitCode == 0);
    const QString trace = folder_.filePath("backup-trace.txt");
    QFile::remove(trace);
    const VelinorRun run = runVelinor(folder_.path(), {"write", "good.kesto", "--yes", "--backup", "before.kesto"}, "C",
                                      QStringList(hexa) << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(contentOf(folder_.filePath("before.kesto")), contentOf(folder_.filePath("plain-read.kesto")));
    // One block of 11 bytes proves that the write did follow the backup, and that it was sent
    // once.
    QCOMPARE(dataBytesWritten(trace).size(), 11);
}

// The trace tells how far the write has come when the signal is sent. After 13 writes the data is
// out and the outcome is unknown; after 2, the query and the write frame, no data byte has left
// and the module is unchanged. Where there is no Unix the table stays empty, and the test skips
// without fetching a row.
void CliTest::interruptedWriteSaysWhatTheModuleHolds_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<int>("writesBeforeInterrupt"); // FT_Write calls seen in the trace first
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
    // The window's words after its cancel button.
    // The data went out unanswered: the module may have missed some of it and still wait for more.
    const QString unknown = "Cancelled during the write, before a read-back: what the module holds is "
                            "unknown. Read it to check. The module may still be waiting for data and take the "
                            "bytes of the next command as its settings. Before the next command, switch the "
                            "module off and on again.\n";
    const QString previous = "Cancelled: nothing was written to the module.\n";
    // Identity query, write frame and the 11 data bytes: the data went out, unacknowledged.
    QTest::newRow("Ctrl-C after the data") << "no-ack" << 13 << unknown << SIGINT;
    QTest::newRow("Ctrl-C before any data") << "ignore=2:100" << 2 << previous << SIGINT;
    // A session that ends, a dropped SSH connection, Ctrl-\\: each as Ctrl-C, told by its own exit code.
    QTest::newRow("SIGTERM after the data") << "no-ack" << 13 << unknown << SIGTERM;
    QTest::newRow("SIGHUP before any data") << "ignore=2:100" << 2 << previous << SIGHUP;
    QTest::newRow("SIGQUIT before any data") << "ignore=2:100" << 2 << previous << SIGQUIT;
#endif
}

void CliTest::interruptedWriteSaysWhatTheModuleHolds()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, behaviour);
    QFETCH(int, writesBeforeInterrupt);
    QFETCH(QString, error);
    QFETCH(int, signal);

    // On the real clock, so that the write's attempts take their time.
    const QString trace = folder_.filePath("interrupt-trace.txt");
    QFile::remove(trace);
    QStringList environment = simulatedModule("deka-s", behaviour);
    // The trace is needed while velinor is still running: the test watches it grow to find the
    // moment for the signal.
    environment << QStringLiteral("KESTO_SIM_CLOCK=real") << QStringLiteral("KESTO_SIM_TRACE=") + trace;
    QProcess velinor;
    startVelinor(velinor, folder_.path(), {"write", "good.kesto", "--yes"}, "C", environment);
    // Waits for at least the given number, not exactly that many, since several calls may be added
    // between two looks at the file. If they do not appear within 20 seconds, the test fails
    // without sending the signal.
    QVERIFY(QTest::qWaitFor([&] { return contentOf(trace).count(" FT_Write ") >= writesBeforeInterrupt; }, 20000));
    ::kill(pid_t(velinor.processId()), signal);
    const VelinorRun run = finishedRun(velinor);
    // The shell's convention for a process ended by a signal: SIGINT, number 2, gives 130 and
    // SIGTERM, number 15, gives 143.
    QCOMPARE(run.exitCode, 128 + signal);
    QCOMPARE(run.err, QStringLiteral("velinor: ") + error);
    // Velinor may open the link more than once during a command, so the closes are compared with
    // the opens and not with a fixed number.
    QCOMPARE(contentOf(trace).count(" FT_Close "), contentOf(trace).count(" FT_OpenEx ")); // the link closed
#else
    QSKIP("Ctrl-C is sent to a process only on Unix here");
#endif
}

// Modules of three kinds are written one after the other, each plugged in only after the line for
// the one before has appeared. Module n gets the numbers of its own panel in good.kesto plus (n -
// 1) times the step, so the test covers the choice of panel as well as the counting.
void CliTest::seriesWritesEachNewModuleWithItsStep()
{
#ifdef Q_OS_UNIX
    // A module is plugged in by naming it in the plug file; renamed over it in one step, so that
    // the simulator never sees the file half written.
    const QString plug = folder_.filePath("plug");
    const auto plugIn = [&](const QByteArray& module) {
        const QString next = plug + QStringLiteral(".next");
        // std::rename() replaces an existing file on Unix, whereas QFile::rename() refuses when
        // the target is there, as it is from the second module on.
        return writeFile(next, module) && std::rename(qPrintable(next), qPrintable(plug)) == 0;
    };
    const QString trace = folder_.filePath("series-trace.txt");
    QFile::remove(trace);
    QVERIFY(plugIn("deka-s"));
    QProcess velinor;
    startVelinor(velinor, folder_.path(), {"write", "good.kesto", "--yes", "--each", "--step", "10"}, "C",
                 simulatedModule() << QStringLiteral("KESTO_SIM_PLUG_FILE=") + plug
                                   << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QString out;
    // Reading empties the process's buffer, so the output is collected in "out" over all the
    // calls. The search goes over the whole collection, which also finds a line that arrived in
    // pieces.
    const auto lineFor = [&](int number) {
        return QTest::qWaitFor([&] {
            out += QString::fromUtf8(velinor.readAllStandardOutput());
            return out.contains(QStringLiteral("Module %1 of").arg(number));
        }, 20000);
    };
    QVERIFY(lineFor(1));
    QVERIFY(plugIn("nona"));
    QVERIFY(lineFor(2));
    QVERIFY(plugIn("hexa"));
    QVERIFY(lineFor(3));
    // The fourth module's numbers would pass 255: the series ends before anything reaches it.
    QVERIFY(plugIn("deka"));
    // The series ends by itself here, without a signal. finishedRun() returns what had not been
    // read yet, and that is added to the output collected so far.
    const VelinorRun run = finishedRun(velinor);
    out += run.out;

    QCOMPARE(run.exitCode, 9);
    // The first module gets the file's numbers unchanged. Nona starts at 31 in the file and gets
    // 41, hexa starts at 21 and gets 41 with two steps added. A button that is off stays off and
    // is not raised to 10. For the fourth module, deka's button 10 would become 255 + 30 = 285,
    // which ends the series with code 9.
    QCOMPARE(out, QStringLiteral("Module 1 of the series: written and checked. Deka-S (code 10): 1=201 2=202 3=203 "
                                 "4=204 5=205 6=206 7=207 8=208 9=209 10=255\n"
                                 "Module 2 of the series: written and checked. Nona (code 9): 1=41 2=42 3=43 4=44 "
                                 "5=off 6=46 7=47 8=48 9=49\n"
                                 "Module 3 of the series: written and checked. Hexa (code 6): 1=41 2=42 3=43 4=44 "
                                 "5=45 6=46\n"));
    QCOMPARE(run.err, QStringLiteral("velinor: Waiting for a module; Ctrl-C ends the series.\n"
                                     "velinor: Module 4 would get apartment numbers above 255; nothing was written to "
                                     "it. The series ends; modules written: 3.\n"));
    // Three blocks of 11 bytes and nothing of a fourth. The first byte is the module code and the
    // numbers follow, for example 29 hex for 41; button 5 of the nona block and the places beyond
    // a panel's last button are 00.
    QCOMPARE(dataBytesWritten(trace).toHex(' '),
             QByteArray("0a c9 ca cb cc cd ce cf d0 d1 ff 09 29 2a 2b 2c 00 2e 2f 30 31 00 06 29 2a 2b 2c 2d 2e 00 00 00 00"));
#else
    QSKIP("the plug file is renamed over and the series ended with Ctrl-C only on Unix here");
#endif
}

// The first module comes back after another one has been written. It has to be recognised by the
// numbers it holds and left alone; counted as the third module it would get 20 added, and its
// button 10 would pass 255.
void CliTest::seriesLeavesAnEarlierModulePluggedInAgain()
{
#ifdef Q_OS_UNIX
    // The simulator's own module (an empty plug file) keeps what was written to it while another
    // module stands in for it.
    const QString plug = folder_.filePath("plug");
    const auto plugIn = [&](const QByteArray& module) {
        const QString next = plug + QStringLiteral(".next");
        return writeFile(next, module) && std::rename(qPrintable(next), qPrintable(plug)) == 0;
    };
    QVERIFY(plugIn(""));
    QProcess velinor;
    startVelinor(velinor, folder_.path(), {"write", "good.kesto", "--yes", "--each", "--step", "10"}, "C",
                 simulatedModule() << QStringLiteral("KESTO_SIM_PLUG_FILE=") + plug);
    QString out;
    QString err;
    // Watches both streams, because the lines for written modules go to stdout and the notice
    // about a known module goes to stderr. Both are collected, so that the full texts can be
    // compared at the end.
    const auto waitFor = [&](const QString& text) {
        return QTest::qWaitFor([&] {
            out += QString::fromUtf8(velinor.readAllStandardOutput());
            err += QString::fromUtf8(velinor.readAllStandardError());
            return out.contains(text) || err.contains(text);
        }, 20000);
    };
    QVERIFY(waitFor(QStringLiteral("Module 1 of")));
    QVERIFY(plugIn("nona"));
    QVERIFY(waitFor(QStringLiteral("Module 2 of")));
    QVERIFY(plugIn(""));
    // The text of the notice, with a small "m" and "this series", cannot match the stdout line
    // "Module 1 of the series" collected earlier, so the wait really lasts until the module is
    // recognised.
    QVERIFY(waitFor(QStringLiteral("module 1 of this series")));
    ::kill(pid_t(velinor.processId()), SIGINT);
    const VelinorRun run = finishedRun(velinor);

    // Ctrl-C is the regular way to end a series, so the code is 0 here and not 130 as for a single
    // write that is interrupted.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(out + run.out, QStringLiteral("Module 1 of the series: written and checked. Deka-S (code 10): 1=201 "
                                           "2=202 3=203 4=204 5=205 6=206 7=207 8=208 9=209 10=255\n"
                                           "Module 2 of the series: written and checked. Nona (code 9): 1=41 2=42 3=43 "
                                           "4=44 5=off 6=46 7=47 8=48 9=49\n"));
    // The notice appears once although the module stays plugged in, and the closing count is 2, as
    // the returning module was not written.
    QCOMPARE(err + run.err, QStringLiteral("velinor: Waiting for a module; Ctrl-C ends the series.\n"
                                           "velinor: Deka-S (code 10): It already holds the numbers of module 1 of "
                                           "this series; not written again.\n"
                                           "velinor: Series ended; modules written: 2.\n"));
#else
    QSKIP("the plug file is renamed over and the series ended with Ctrl-C only on Unix here");
#endif
}

void CliTest::seriesEndsCleanlyOnCtrlCBetweenModules_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("moduleLine");
    QTest::newRow("text") << QStringList{} << QStringLiteral("Module 1 of the series: written and checked. Duo (code 2): 1=11 2=off\n");
    // The button that is off is null in JSON where the text says "off". The line break stands in
    // an ordinary literal, since a raw string would keep the backslash and the "n" as two
    // characters.
    QTest::newRow("json") << QStringList{"--json"}
                          << QStringLiteral(R"({"buttons":{"1":11,"2":null},"module":{"code":2,"kind":"Duo","panel":"duo"},)"
                                            R"("number":1,"schema":"velinor/1"})" "\n");
}

void CliTest::seriesEndsCleanlyOnCtrlCBetweenModules()
{
#ifdef Q_OS_UNIX
    QFETCH(QStringList, options);
    QFETCH(QString, moduleLine);
    QProcess velinor;
    // No --step is given and no other module gets plugged in: after the first write velinor is
    // left waiting with the same module on the cable.
    startVelinor(velinor, folder_.path(), QStringList{"write", "good.kesto", "--yes", "--each"} + options, "C", simulatedModule("duo"));
    QString out;
    // The output must end with a line break before the signal goes out, so that the module's line
    // is complete and its write is over.
    QVERIFY(QTest::qWaitFor([&] {
        out += QString::fromUtf8(velinor.readAllStandardOutput());
        return out.endsWith(QLatin1Char('\n'));
    }, 20000));
    ::kill(pid_t(velinor.processId()), SIGINT);
    const VelinorRun run = finishedRun(velinor);
    QCOMPARE(run.exitCode, 0);
    // Comparing everything printed, before and after the signal, shows that the module still on
    // the cable was not reported a second time and that the end adds nothing to stdout.
    QCOMPARE(out + run.out, moduleLine);
    // Only the end of stderr is fixed, because notices given while waiting may come before the
    // closing line.
    QVERIFY2(run.err.endsWith(QStringLiteral("velinor: Series ended; modules written: 1.\n")), qPrintable(run.err));
#else
    QSKIP("Ctrl-C is sent to a process only on Unix here");
#endif
}
