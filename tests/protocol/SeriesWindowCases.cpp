// Series programming in the window: Options > Series programming, modules plugged in one after
// another through the simulator's plug file.
#include "ProtocolTest.h"

#include "ConnectedWindow.h"
#include "lang/OwnTexts.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velinor;

namespace {

// The module the plug file names, written in one step; an empty name is the simulator's own.
bool plugIn(const QString& plugFile, const QByteArray& module)
{
    QSaveFile file(plugFile);
    return file.open(QIODevice::WriteOnly) && file.write(module) >= 0 && file.commit();
}

QDialog* openSeriesWindow(TForm_Main& form)
{
    form.findChild<QAction*>(QStringLiteral("SeriesWriteAction"))->trigger();
    return form.findChild<QDialog*>(QStringLiteral("SeriesWriteWindow"));
}

template <typename T>
T* in(QDialog* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

QStringList rowOf(QTableWidget* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column)->text());
    return cells;
}

} // namespace

void ProtocolTest::seriesWindowWritesModulesInARow()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    QTemporaryDir folder;
    const QString plugFile = folder.filePath(QStringLiteral("plug"));
    QVERIFY(plugIn(plugFile, {})); // the simulator's own module, a Deka-S
    kesto_sim_set_plug_file(qPrintable(plugFile));
    for (int button = 1; button <= 10; ++button)
        form.callNumbers.setCallNumber(10, button, 100 + button);
    form.show();
    QDialog* series = openSeriesWindow(form);
    QVERIFY(series && series->isVisible());
    QCOMPARE(in<QLabel>(series, "SeriesStartNumbers")->text(), "101 102 103 104 105 106 107 108 109 110");
    in<QSpinBox>(series, "SeriesStepSpinBox")->setValue(10);
    auto* table = in<QTableWidget>(series, "SeriesTable");
    auto* stop = in<QPushButton>(series, "SeriesStopButton");

    // The first module written, the installer plugs in the next one; after that, Stop.
    QByteArray firstHeld;
    bool windowLocked = false;
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, series, [&] {
        windowLocked = form.Blokada_Wlaczona;
        if (table->rowCount() == 1) {
            firstHeld = simulatorBlock();
            QVERIFY(plugIn(plugFile, "deka"));
        } else {
            stop->click();
        }
    });
    QTimer::singleShot(30000, stop, &QPushButton::click); // a series that never ends fails, not hangs
    in<QPushButton>(series, "SeriesStartButton")->click();

    QCOMPARE(table->rowCount(), 2);
    const QString written = ownText(OwnText::kSeriesWritten, form.texts().Nr_Jezyka);
    QCOMPARE(rowOf(table, 0).mid(1), (QStringList{"Deka-S", "101 102 103 104 105 106 107 108 109 110", written.arg(1)}));
    QCOMPARE(rowOf(table, 1).mid(1), (QStringList{"Deka", "111 112 113 114 115 116 117 118 119 120", written.arg(2)}));
    QVERIFY(QTime::fromString(rowOf(table, 0).first(), QStringLiteral("HH:mm:ss")).isValid());
    QCOMPARE(firstHeld.toHex(' '), QByteArray("0a 65 66 67 68 69 6a 6b 6c 6d 6e"));
    QCOMPARE(simulatorBlock().toHex(' '), QByteArray("08 6f 70 71 72 73 74 75 76 77 78"));
    QVERIFY(windowLocked);
    QCOMPARE(in<QLabel>(series, "SeriesStatus")->text(),
             ownText(OwnText::kSeriesEnded, form.texts().Nr_Jezyka).arg(2));
    QVERIFY(in<QPushButton>(series, "SeriesStartButton")->isEnabled());
    QVERIFY(!stop->isEnabled());
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::seriesWindowStopsBetweenTransactions()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    form.show();
    QDialog* series = openSeriesWindow(form);
    kesto_sim_set_silent(1); // every look at the cable identifies for long, in transactions
    kesto_sim_set_virtual_clock(0);
    auto* stop = in<QPushButton>(series, "SeriesStopButton");
    QTimer::singleShot(300, stop, &QPushButton::click);
    in<QPushButton>(series, "SeriesStartButton")->click();

    QCOMPARE(in<QTableWidget>(series, "SeriesTable")->rowCount(), 0);
    QCOMPARE(in<QLabel>(series, "SeriesStatus")->text(),
             ownText(OwnText::kSeriesEnded, form.texts().Nr_Jezyka).arg(0));
    QVERIFY(window.endedCleanly());
    // Closed while idle, the window goes; the main window is the installer's again.
    series->close();
    QVERIFY(!series->isVisible());
}
