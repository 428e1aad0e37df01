// One module of a series, once in the window's series table and once on velinor's line: both
// tell what became of it in the same words.
#include "CliTest.h"
#include "DeviceSupport.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace velinor;

namespace {

// The outcome the window's series table shows for the first module on the cable.
QString windowSeriesOutcome(TForm_Main& form)
{
    form.show();
    form.findChild<QAction*>(QStringLiteral("SeriesWriteAction"))->trigger();
    auto* series = form.findChild<QDialog*>(QStringLiteral("SeriesWriteWindow"));
    auto* table = series->findChild<QTableWidget*>(QStringLiteral("SeriesTable"));
    auto* stop = series->findChild<QPushButton*>(QStringLiteral("SeriesStopButton"));
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, stop, &QPushButton::click);
    QTimer::singleShot(30000, stop, &QPushButton::click); // a series that never ends fails, not hangs
    series->findChild<QPushButton*>(QStringLiteral("SeriesStartButton"))->click();
    const int outcomeColumn = table->columnCount() - 1;
    return table->rowCount() == 1 ? table->item(0, outcomeColumn)->text() : QString();
}

} // namespace

void CliTest::seriesModuleIsToldAlikeByBothFrontEnds_data()
{
    // good.kesto's active panel is the Nona's: the window opens on it, velinor writes it.
    QTest::addColumn<QString>("module"); // as KESTO_SIM_MODULE names it
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("behaviour"); // as KESTO_SIM_BEHAVIOUR names it
    QTest::addColumn<bool>("written"); // velinor tells it on the standard output, with its buttons
    QTest::addColumn<int>("exitCode"); // velinor's, after Ctrl-C
    QTest::newRow("written and checked") << "nona" << 9 << "" << true << 0;
    QTest::newRow("write refused") << "nona" << 9 << "refuse-write" << false << 5;
    QTest::newRow("acknowledged, module kept its old settings") << "nona" << 9 << "forget-write" << false << 7;
    QTest::newRow("lost acknowledgement, module holds its old settings")
        << "nona" << 9 << "no-ack,forget-write" << false << 6;
    QTest::newRow("acknowledged, reading back refused") << "nona" << 9 << "refuse-read" << false << 6;
    QTest::newRow("another kind than the file's panel, not written") << "deka-s" << 10 << "" << false << 2;
}

void CliTest::seriesModuleIsToldAlikeByBothFrontEnds()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, module);
    QFETCH(int, code);
    QFETCH(QString, behaviour);
    QFETCH(bool, written);
    QFETCH(int, exitCode);

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    connectWindowToModule(form, code);
    form.document.Nazwa_Pliku = folder_.filePath("good.kesto");
    QVERIFY(form.Odczyt_danych_podstawowych_z_pliku());
    playModule(behaviour);
    const QString windowSays = windowSeriesOutcome(form);
    QVERIFY(!windowSays.isEmpty());

    QProcess velinor;
    startVelinor(velinor, folder_.path(), {"write", "good.kesto", "--each"}, "C", simulatedModule(module, behaviour));
    QString said;
    QVERIFY(QTest::qWaitFor([&] {
        said += QString::fromUtf8(velinor.readAllStandardOutput() + velinor.readAllStandardError());
        return said.contains(windowSays);
    }, 20000));
    ::kill(pid_t(velinor.processId()), SIGINT);
    const VelinorRun run = finishedRun(velinor);

    QCOMPARE(run.exitCode, exitCode);
    const QString name = QStringLiteral("%1 (code %2)").arg(QLatin1String(findModuleKind(code)->name)).arg(code);
    const QString line = written ? windowSays + QLatin1Char(' ') + name + QStringLiteral(": ")
                                 : QStringLiteral("velinor: ") + name + QStringLiteral(": ") + windowSays;
    QVERIFY2(said.contains(line), qPrintable(said));
#else
    QSKIP("Ctrl-C is sent to a process only on Unix here");
#endif
}
