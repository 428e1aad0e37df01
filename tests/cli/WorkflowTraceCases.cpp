// Every outcome of a write, once through the window and once through velinor: the same driver
// calls with the same bytes, one box in the window, velinor's exit code. And the JSON and CSV
// files velinor writes, opened and saved by the window.
#include "CliTest.h"
#include "DeviceSupport.h"

#include <QtTest>

using namespace velinor;

namespace {

// The calls that reach the module, with their bytes and statuses, without their times: the
// looks at the cable before a command differ, as the window's monitor has taken its look.
QStringList moduleCalls(const QByteArray& trace)
{
    QStringList calls;
    for (const QByteArray& line : trace.split('\n')) {
        const QString call = QString::fromLatin1(line).section(QLatin1Char(' '), 1);
        if (call.startsWith(QLatin1String("FT_Write")) || call.startsWith(QLatin1String("FT_Read"))
            || call.startsWith(QLatin1String("FT_SetRts")) || call.startsWith(QLatin1String("FT_ClrRts")))
            calls.append(call);
    }
    return calls;
}

} // namespace

void CliTest::writeOutcomeTalksAlikeFromBothFrontEnds_data()
{
    QTest::addColumn<QString>("module"); // as KESTO_SIM_MODULE names it
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("behaviour"); // as KESTO_SIM_BEHAVIOUR names it
    QTest::addColumn<int>("exitCode");
    QTest::newRow("ok") << "deka-s" << 10 << "" << 0;
    QTest::newRow("silent") << "deka-s" << 10 << "silent" << 4;
    QTest::newRow("refused") << "deka-s" << 10 << "refuse-write" << 5;
    QTest::newRow("lost acknowledgement, module holds the new settings") << "deka-s" << 10 << "no-ack" << 0;
    QTest::newRow("lost acknowledgement, module holds its old settings")
        << "deka-s" << 10 << "no-ack,forget-write" << 6;
    QTest::newRow("lost acknowledgement, module holds other settings") << "deka-s" << 10 << "no-ack,part-write=6" << 6;
    QTest::newRow("acknowledged, module kept its old settings") << "hexa" << 6 << "forget-write" << 7;
    QTest::newRow("cable pulled during the data") << "deka-s" << 10 << "pull-after=13" << 6;
    QTest::newRow("unsupported code") << "77" << 77 << "" << 4;
}

void CliTest::writeOutcomeTalksAlikeFromBothFrontEnds()
{
    QFETCH(QString, module);
    QFETCH(int, code);
    QFETCH(QString, behaviour);
    QFETCH(int, exitCode);

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    QVERIFY(openOnModule(form, folder_.filePath("good.kesto"), code));
    playModule(behaviour);
    kesto_sim_clear_trace();
    QCOMPARE(writeFromWindow(form), 1);
    const QStringList windowCalls = moduleCalls(simulatorTrace());

    const QString trace = folder_.filePath("both-trace.txt");
    QFile::remove(trace);
    const VelinorRun run = runVelinor(folder_.path(), {"write", "good.kesto", "--yes"}, "C",
                                      simulatedModule(module, behaviour) << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!windowCalls.isEmpty());
    QCOMPARE(moduleCalls(contentOf(trace)), windowCalls);
}

void CliTest::windowOpensAndSavesVelinorsJsonAndCsv_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("saved");
    QTest::newRow("JSON opened, CSV saved") << "window.json" << "window.csv";
    QTest::newRow("CSV opened, JSON saved") << "window.csv" << "window.json";
}

void CliTest::windowOpensAndSavesVelinorsJsonAndCsv()
{
    QFETCH(QString, opened);
    QFETCH(QString, saved);
    const QString expected = QStringLiteral("expected-") + saved;
    QCOMPARE(runVelinor(folder_.path(), {"convert", "good.kesto", opened}).exitCode, 0);
    QCOMPARE(runVelinor(folder_.path(), {"convert", "good.kesto", expected}).exitCode, 0);

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    form.document.Nazwa_Pliku = folder_.filePath(opened);
    QVERIFY(form.Odczyt_danych_podstawowych_z_pliku());
    form.document.Nazwa_Pliku = folder_.filePath(saved);
    QVERIFY(form.Zapis_danych_podstawowych_do_pliku());
    QCOMPARE(contentOf(folder_.filePath(saved)), contentOf(folder_.filePath(expected)));
}
