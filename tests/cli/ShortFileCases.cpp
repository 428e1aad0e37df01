// A settings file cut short goes to a module only when the user says so: the window asks, velinor
// wants --force. One rule of the core for both.
#include "CliTest.h"
#include "DeviceSupport.h"

#include "files/SettingsFileQuestions.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

namespace {

// Ends in the middle of the Deka table, after the byte that names the module kind.
constexpr qsizetype kShortSize = 100;

} // namespace

void CliTest::shortFileIsWrittenOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("fromWindow"); // else velinor
    QTest::addColumn<bool>("confirmed"); // the window's Yes, velinor's --force
    QTest::newRow("window, answered no") << true << false;
    QTest::newRow("window, answered yes") << true << true;
    QTest::newRow("velinor without --force") << false << false;
    QTest::newRow("velinor with --force") << false << true;
}

void CliTest::shortFileIsWrittenOnlyWhenConfirmed()
{
    QFETCH(bool, fromWindow);
    QFETCH(bool, confirmed);
    const QString path = folder_.filePath("short.kesto");
    QVERIFY(writeFile(path, goldenSettingsFile(9).left(kShortSize)));
    constexpr qsizetype kDataBytes = 11;

    if (fromWindow) {
        MainWindowFixture fixture;
        TForm_Main& form = fixture.form();
        {
            MessageBoxLog opening(QMessageBox::Yes); // the question before opening it
            QVERIFY(openOnModule(form, path, 10));
        }
        kesto_sim_clear_trace();
        MessageBoxLog boxes(confirmed ? QMessageBox::Yes : QMessageBox::No);
        form.D1_Vantor_Zapisz_ustawienia();
        QVERIFY(!boxes.texts().isEmpty());
        QCOMPARE(boxes.texts().first(), shortSettingsFileWriteQuestion(path, kShortSize, kEnglish));
        QCOMPARE(boxes.texts().size(), confirmed ? 2 : 1); // the write's outcome after a yes
        QCOMPARE(dataBytesIn(simulatorTrace()).size(), confirmed ? kDataBytes : 0);
        return;
    }
    const QString trace = folder_.filePath("short-trace.txt");
    QFile::remove(trace);
    QStringList arguments{"write", "short.kesto", "--yes"};
    if (confirmed)
        arguments << "--force";
    const VelinorRun run = runVelinor(folder_.path(), arguments, "C",
                                      simulatedModule() << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.exitCode, confirmed ? 0 : 8);
    if (!confirmed)
        QCOMPARE(run.err, QStringLiteral("velinor: short.kesto ends after 100 of the 126 bytes of a settings file: "
                                         "nothing was written. To write it all the same, give --force.\n"));
    QCOMPARE(dataBytesWritten(trace).size(), confirmed ? kDataBytes : 0);
}
