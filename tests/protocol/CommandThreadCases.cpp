// Device commands off the window's thread: the window repaints and tells each step in the
// status line, a close waits for the command, and a write that ends unsure is read back.
#include "ProtocolTest.h"

#include "BoxText.h"
#include "ConnectedWindow.h"
#include "MessageBoxLog.h"
#include "lang/OwnTexts.h"
#include "protocol/DeviceCommand.h"

#include "protocol/ModuleWorkflow.h"
#include "settings/window/ModuleEditorPage.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

using namespace velinor;

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The texts a label showed each time it was painted.
class PaintedTexts : public QObject {
public:
    QStringList texts;

    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint)
            texts.append(label_->text());
        return false;
    }

private:
    QLabel* label_;
};

QLabel* statusLabel(TForm_Main& form)
{
    return form.findChild<QLabel*>(QStringLiteral("Label2_statusbar1"));
}

// The window on screen, and the simulator on its real clock, so that each silence lasts.
void showOnRealClock(TForm_Main& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    kesto_sim_set_virtual_clock(0);
}

QString described(const CommandProgress& progress)
{
    static const QHash<CommandStep, QString> names = {{CommandStep::kIdentifying, QStringLiteral("identify")},
                                                      {CommandStep::kReading, QStringLiteral("read")},
                                                      {CommandStep::kWriting, QStringLiteral("write")},
                                                      {CommandStep::kReadingBack, QStringLiteral("read back")}};
    if (progress.step == CommandStep::kIdentifying)
        return names[progress.step];
    return names[progress.step] + QStringLiteral(" %1/%2").arg(progress.attempt).arg(progress.attempts);
}

} // namespace

void ProtocolTest::silentModuleLetsTheWindowRepaintWhileIdentified()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    showOnRealClock(form);
    playModule(QStringLiteral("silent")); // three tries, the RTS flip and three more, half a second each
    PaintedTexts painted(statusLabel(form));
    MessageBoxLog boxes;
    form.D1_Vantor_Odczytaj_ustawienia();

    QVERIFY(painted.texts.contains(ownText(OwnText::kIdentifyingModule, form.texts().Nr_Jezyka)));
    QCOMPARE(boxes.texts(), QStringList{boxText(form.texts(), QStringLiteral("131||142"))});
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::statusLineTellsTheReadAttempt()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    showOnRealClock(form);
    QByteArray block = QByteArray::fromHex("0A6566676869");
    block.append(QByteArray::fromHex("6A6B6C6D6E"));
    kesto_sim_set_block(reinterpret_cast<const unsigned char*>(block.constData()));
    playModule(QStringLiteral("ignore=2:5")); // the first read attempt goes unheard, and one frame of the second
    PaintedTexts painted(statusLabel(form));
    MessageBoxLog boxes;
    form.D1_Vantor_Odczytaj_ustawienia();

    const QString reading = ownText(OwnText::kReadingAttempt, form.texts().Nr_Jezyka);
    QVERIFY(painted.texts.contains(reading.arg(1).arg(4)));
    QVERIFY(painted.texts.contains(reading.arg(2).arg(4)));
    QVERIFY(!statusLabel(form)->text().contains(reading.arg(2).arg(4)));
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(form.callNumbers.callNumber(10, 10), 0x6E);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::closingDuringACommandWaitsForItsEnd()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    showOnRealClock(form);
    playModule(QStringLiteral("silent"));
    MessageBoxLog boxes(QMessageBox::Yes);
    QString statusAtClose;
    QString closingTold;
    QTimer::singleShot(200, &form, [&] {
        statusAtClose = statusLabel(form)->text();
        form.close();
        closingTold = form.findChild<QLabel*>(QStringLiteral("Label_statusbar1"))->text();
    });
    form.D1_Vantor_Odczytaj_ustawienia();

    QCOMPARE(statusAtClose, ownText(OwnText::kIdentifyingModule, form.texts().Nr_Jezyka));
    QCOMPARE(closingTold, ownText(OwnText::kClosesAfterCommand, form.texts().Nr_Jezyka));
    QCOMPARE(boxes.texts(), (QStringList{boxText(form.texts(), QStringLiteral("131||142")), window.text(152)}));
    QVERIFY(!form.isVisible());
    QCOMPARE(kesto_sim_open_handles(), 0);
}

void ProtocolTest::unsureWriteIsReadBack_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("message"); // slots joined as the box shows them, before the read-back's lines
    QTest::addColumn<int>("held");        // OwnText
    QTest::addColumn<QString>("differences");
    QTest::addColumn<QByteArray>("moduleBlock");

    // The module took the data: a success, with a line that the acknowledgement was lost.
    QTest::newRow("acknowledgement lost after the block was stored")
        << "no-ack" << "144" << int(OwnText::kModuleHoldsNewSettings) << QString()
        << QByteArray::fromHex("0A15161718191A1B1C1D1E");
    QTest::newRow("module kept its old block")
        << "no-ack,forget-write" << "127|128|129" << int(OwnText::kModuleHoldsOldSettings)
        << "The read-back found differences: button 1 holds 1, not 21; button 2 holds 2, not 22; button 3 holds 3, "
           "not 23; button 4 holds 4, not 24; button 5 holds 5, not 25; button 6 holds 6, not 26; button 7 holds 7, "
           "not 27; button 8 holds 8, not 28; button 9 holds 9, not 29; button 10 holds 10, not 30."
        << QByteArray::fromHex("0A0102030405060708090A");
    QTest::newRow("module stored part of the block")
        << "no-ack,part-write=6" << "127|128|129" << int(OwnText::kModuleHoldsOtherSettings)
        << "The read-back found differences: button 6 holds 6, not 26; button 7 holds 7, not 27; button 8 holds 8, "
           "not 28; button 9 holds 9, not 29; button 10 holds 10, not 30."
        << QByteArray::fromHex("0A1516171819060708090A");
}

void ProtocolTest::unsureWriteIsReadBack()
{
    QFETCH(QString, module);
    QFETCH(QString, message);
    QFETCH(int, held);
    QFETCH(QString, differences);
    QFETCH(QByteArray, moduleBlock);
    ConnectedWindow window;
    playModule(module);
    for (int button = 1; button <= 10; ++button)
        window.form().callNumbers.setCallNumber(10, button, 20 + button);
    MessageBoxLog boxes;
    window.form().findChild<QPushButton*>(QStringLiteral("Button_Zapisz_Dane_Podstawowe"))->click();

    const TextTable& texts = window.form().texts();
    QString box = boxText(texts, message) + kBreak + ownText(OwnText(held), texts.Nr_Jezyka);
    if (!differences.isEmpty())
        box += kBreak + differences;
    QCOMPARE(boxes.texts(), QStringList{box});
    QCOMPARE(simulatorBlock(), moduleBlock);
    // The old block read first, four tries of the write, one read back (a second one makes sure of
    // a block other than the written one), and nothing written again.
    const QByteArray write = QByteArray::fromHex("0C000D0A15161718191A1B1C1D1E");
    const QByteArray read = QByteArray::fromHex("0B000C");
    const QByteArray readBack = held == int(OwnText::kModuleHoldsNewSettings) ? read : read + read;
    const QByteArray sent = simulatorWritten();
    QCOMPARE(sent.mid(sent.lastIndexOf(QByteArray::fromHex("1F0121")) + 3), read + write + write + write + write + readBack);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::commandTellsItsSteps_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("read at the second attempt") << "ignore=2:4" << false
                                                << QStringList{"identify", "read 1/4", "read 2/4"};
    QTest::newRow("write acknowledged") << "" << true
                                        << QStringList{"identify", "read 1/4", "write 1/4", "read back 1/4"};
    QTest::newRow("unacknowledged write read back")
        << "no-ack" << true
        << QStringList{"identify", "read 1/4", "write 1/4", "write 2/4", "write 3/4", "write 4/4", "read back 1/4"};
}

void ProtocolTest::commandTellsItsSteps()
{
    QFETCH(QString, module);
    QFETCH(bool, write);
    QFETCH(QStringList, steps);
    CableLink link;
    QCOMPARE(link.Wczytaj_Sterownik(simulatorLibrary()).status, DriverLoadStatus::kLoaded);
    pauseOnSimulatorClock(link);
    playModule(module);
    DeviceCommand command(link);
    QStringList told;
    command.setProgressReport([&](const CommandProgress& progress) { told.append(described(progress)); });

    ModuleWorkflow workflow(command, link);
    if (write) {
        struct : WorkflowQuestions {
            bool writeOtherPanel(int, int) override { return true; }
        } yes;
        workflow.write({[](int) { return BasicDataBlock{}; }, std::nullopt}, yes);
    } else {
        QCOMPARE(workflow.read().end, WorkflowEnd::kDone);
    }
    QCOMPARE(told, steps);
}

// A user's click reaches the box's window before its button: the question a command asks must
// take it while the command's other input is held back.
void ProtocolTest::questionDuringACommandTakesAClickOnItsWindow()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    playModule(QStringLiteral("identity=9"));
    form.findChild<QRadioButton*>(panelNames(10).radioButton)->click();
    MessageBoxLog boxes(QMessageBox::Yes, MessageBoxLog::Answer::kThroughWindow);
    form.D1_Vantor_Zapisz_ustawienia();

    QCOMPARE(boxes.clicksLost, 0);
    QCOMPARE(boxes.texts().size(), 2); // the question about the panel, answered Yes, then the outcome
    QCOMPARE(boxes.texts().last(), window.text(144) + kBreak);
    QCOMPARE(form.document.Wybrany_Modul, 9);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::cancelStopsTheCommandBetweenTransactions_data()
{
    QTest::addColumn<bool>("escape"); // Esc in place of a click on the button
    QTest::addColumn<bool>("throughWindow"); // delivered to the window first, as the window system does
    QTest::newRow("cancel button") << false << false;
    QTest::newRow("Esc") << true << false;
    QTest::newRow("cancel button clicked on the window") << false << true;
    QTest::newRow("Esc pressed in the window") << true << true;
}

void ProtocolTest::cancelStopsTheCommandBetweenTransactions()
{
    QFETCH(bool, escape);
    QFETCH(bool, throughWindow);
    ConnectedWindow window;
    TForm_Main& form = window.form();
    showOnRealClock(form);
    playModule(QStringLiteral("silent")); // three tries, the RTS flip and three more, half a second each
    auto* cancel = form.findChild<QPushButton*>(QStringLiteral("CancelCommandButton"));
    QVERIFY(cancel && !cancel->isVisible());
    bool shownDuringCommand = false;
    QTimer::singleShot(200, &form, [&] {
        shownDuringCommand = cancel->isVisible() && cancel->isEnabled();
        if (escape && throughWindow)
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        else if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else if (throughWindow) {
            // The test screen is smaller than the window, whose controls then scroll.
            form.findChild<QScrollArea*>(QStringLiteral("ClientScroller"))->ensureWidgetVisible(cancel);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, cancel->mapTo(&form, cancel->rect().center()));
        }
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    MessageBoxLog boxes;
    form.D1_Vantor_Zapisz_ustawienia();

    QVERIFY(shownDuringCommand);
    QCOMPARE(boxes.texts(), QStringList{ownText(OwnText::kCancelledBeforeWrite, form.texts().Nr_Jezyka)});
    // The identity query under way was answered or timed out; no second one, no RTS flip.
    QCOMPARE(simulatorWritten(), QByteArray::fromHex("1F0121"));
    QVERIFY(!cancel->isVisible());
    QVERIFY(window.endedCleanly());
}
