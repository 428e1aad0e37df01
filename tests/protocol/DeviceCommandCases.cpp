// The read, write and factory-reset commands through the main window on the simulated module.
#include "ProtocolTest.h"

#include "BoxText.h"
#include "ConnectedWindow.h"
#include "FileDialogAnswer.h"
#include "MessageBoxLog.h"
#include "files/SettingsFileQuestions.h"
#include "lang/OwnTexts.h"
#include "link/window/StatusLamp.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/ModuleKinds.h"

#include <QtTest>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velinor;

namespace {

// The expected strings are compared whole, so the carriage return counts: a box text joined with a
// bare newline would not match.
const QString kBreak = QStringLiteral("\r\n");

// Gives the simulator's functions the unsigned pointer they take. It points into the caller's own
// array, so it holds only while that array lives and keeps its size. The parameter is a non-const
// reference, which keeps a temporary from being passed.
unsigned char* data(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The module's block: its code and buttons numbered from 100 up, so that every byte shows.
void numberModule(int code)
{
    // One byte for the code and ten for the buttons, whatever the module: a Duo's block is as long
    // as a Deka's.
    QByteArray block(11, '\0');
    block[0] = static_cast<char>(code);
    // Button 1 gets 101 and button 10 gets 110. These still fit a signed char, and none of them
    // equals a number from 1 to 10, which the simulated module holds when a case sets no block.
    for (int button = 1; button <= 10; ++button)
        block[button] = static_cast<char>(100 + button);
    kesto_sim_set_block(data(block));
}

} // namespace

void ProtocolTest::readFillsThePanelOfTheModule_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("Duo") << 2 << 2 << "Duo";
    QTest::newRow("Hexa") << 6 << 6 << "Hexa";
    // Code and panel part ways here: codes 8 and 10 share the 10-button panel, so a Deka must
    // select panel 10 and still be kept as type 8.
    QTest::newRow("Deka") << 8 << 10 << "Deka";
    QTest::newRow("Nona") << 9 << 9 << "Nona";
    QTest::newRow("Deka-S") << 10 << 10 << "Deka-S";
}

void ProtocolTest::readFillsThePanelOfTheModule()
{
    QFETCH(int, code);
    QFETCH(int, panel);
    QFETCH(QString, name);
    // Identity and block are set before the window exists, so the module is already in place when
    // the window's constructor polls the cable.
    kesto_sim_set_identity(code);
    numberModule(code);
    ConnectedWindow window;
    MessageBoxLog boxes;
    window.form().findChild<QPushButton*>(QStringLiteral("Button_Odczytaj_Dane_Podstawowe"))->click();

    // A read that succeeds shows no box at all; its outcome appears in the status line, checked
    // below.
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(window.form().document.Wybrany_Modul, panel);
    QCOMPARE(window.form().module.Typ_Podpietego_Modulu, code);
    QVERIFY(window.form().findChild<QRadioButton*>(panelNames(panel).radioButton)->isChecked());
    // Compares just the buttons that the panel has: for a Duo these are 101 and 102, although its
    // block carries ten numbers.
    for (int button = 1; button <= panel; ++button)
        QCOMPARE(window.form().callNumbers.callNumber(panel, button), 100 + button);
    QCOMPARE(window.statusLine(), window.text(169) + name);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::readFailures_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QList<int>>("texts"); // the slots of the one box, in order
    QTest::addColumn<bool>("readFrameSent");
    QTest::newRow("module refuses the block") << "refuse-read" << QList<int>{143, 136} << true;
    QTest::newRow("module silent after identifying") << "ignore=2:100" << QList<int>{134, 136} << true;
    // The count covers all bytes sent: three of the query 1F0121 and three of the read frame
    // 0B000C make six. The cable thus goes when the read frame is out but not yet answered, and
    // the box is the same as for a silent module.
    QTest::newRow("cable pulled during the read") << "pull-after=6" << QList<int>{134, 136} << true;
    QTest::newRow("no module answers") << "silent" << QList<int>{131, 142} << false;
    // Codes 3 and 7 do get an answer from the module, yet they end in the same box as silence, and
    // no read frame may follow.
    QTest::newRow("unsupported code stops after the warning") << "identity=3" << QList<int>{131, 142} << false;
    QTest::newRow("module without a panel") << "identity=7" << QList<int>{131, 142} << false;
    QTest::newRow("cable cannot be opened") << "cable=absent" << QList<int>{132} << false;
}

void ProtocolTest::readFailures()
{
    QFETCH(QString, module);
    QFETCH(QList<int>, texts);
    QFETCH(bool, readFrameSent);
    ConnectedWindow window;
    // The module changes after the window has polled a present cable. An absent cable is therefore
    // noticed when the command tries to open it, which gives slot 132 and not slot 133, the answer
    // when the poll itself saw no cable.
    playModule(module);
    // Covers all four panels, 10 + 9 + 6 + 2 = 27 numbers, so that a failed read is caught even if
    // it fills a panel that is not on screen.
    const QList<int> editorBefore = window.editor();
    MessageBoxLog boxes;
    window.form().D1_Vantor_Odczytaj_ustawienia();

    // What follows each slot inside the box. A slot without an entry adds nothing, because value()
    // then returns an empty string: {131, 142} becomes text 131, two line breaks and text 142.
    const QHash<int, QString> joins = {{143, QStringLiteral("  ") + kBreak}, {134, kBreak}, {131, kBreak + kBreak}};
    QString expected;
    for (int slot : texts)
        expected += window.text(slot) + joins.value(slot);
    QCOMPARE(boxes.texts(), QStringList{expected});
    // Slots 143 and 134 belong to a module that was identified and then failed the read, which is
    // critical. Slots 131 and 132 mean that the read never started, which is a warning.
    QCOMPARE(boxes.boxes.first().icon, texts.first() == 143 || texts.first() == 134 ? QMessageBox::Critical
                                                                                     : QMessageBox::Warning);
    QCOMPARE(window.editor(), editorBefore);
    QCOMPARE(simulatorWritten().contains(QByteArray::fromHex("0B000C")), readFrameSent);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::writeOutcomes_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("message"); // slots joined as the box shows them
    QTest::addColumn<int>("icon");
    QTest::addColumn<QByteArray>("moduleBlock");
    // Starts after the last identification query, so the rows need not know how often a query was
    // repeated.
    QTest::addColumn<QByteArray>("afterIdentification");
    QTest::addColumn<QList<int>>("evidence"); // OwnText lines after the message: what the read-back found

    const QByteArray untouched = QByteArray::fromHex("0A0102030405060708090A");
    // The first byte is the code, 10, and the rest are the ten call numbers: hex 15 is 21 and hex
    // 1E is 30.
    const QByteArray written = QByteArray::fromHex("0A15161718191A1B1C1D1E"); // the editor's 21 to 30
    // The module's block is read before it is written.
    const QByteArray readFirst = QByteArray::fromHex("0B000C");
    const QByteArray whole = QByteArray::fromHex("0C000D") + written;
    // ... and read back after it.
    const QList<int> none;
    // The full exchange has 20 bytes after identification: 3 to read, 3 + 11 to write the block,
    // and 3 to read it back. One read-back is enough when the block matches.
    QTest::newRow("saved") << "" << "144|" << int(QMessageBox::Warning) << written << readFirst + whole + readFirst
                           << none;
    // A refusal is no proof that nothing was taken: the module is read back, twice to make sure
    // of a block other than the written one.
    QTest::newRow("refused sends no data byte, read back")
        << "refuse-write" << "143  |145" << int(QMessageBox::Critical) << untouched
        << readFirst + QByteArray::fromHex("0C000D") + readFirst + readFirst
        << QList<int>{int(OwnText::kModuleHoldsOldSettings)};
    // Thirteen bytes are 3 of the query, 3 of the first read, 3 of the write header and 4 of data,
    // so the data stops after 0A 15 16 17. With the cable gone no read-back can follow, which is
    // why the evidence says that the module's content is unknown. The simulated block stays as it
    // was, since only part of the new one arrived.
    QTest::newRow("cable pulled during the data")
        << "pull-after=13" << "127|128|129" << int(QMessageBox::Critical) << untouched
        << readFirst + QByteArray::fromHex("0C000D0A151617")
        << QList<int>{int(OwnText::kModuleHoldsUnknown), int(OwnText::kModuleMayAwaitData)};
    QTest::newRow("no module answers") << "silent" << "131||142" << int(QMessageBox::Warning) << untouched
                                       << QByteArray() << none;
    QTest::newRow("unsupported code warned once") << "identity=3" << "131||142" << int(QMessageBox::Warning)
                                                  << QByteArray::fromHex("030102030405060708090A") << QByteArray()
                                                  << none;
    // The block starts with 0E, which is 14: identification takes the answer 7 as 14. The code is
    // known, but there is no panel to take numbers from, so nothing is sent after the query.
    QTest::newRow("module without a panel gets nothing") << "identity=7" << "131||142" << int(QMessageBox::Warning)
                                                         << QByteArray::fromHex("0E0102030405060708090A")
                                                         << QByteArray() << none;
    QTest::newRow("cable cannot be opened") << "cable=absent" << "132" << int(QMessageBox::Warning) << untouched
                                            << QByteArray() << none;
}

void ProtocolTest::writeOutcomes()
{
    QFETCH(QString, module);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QByteArray, moduleBlock);
    QFETCH(QByteArray, afterIdentification);
    QFETCH(QList<int>, evidence);
    ConnectedWindow window;
    playModule(module);
    for (int panel : {10, 2})
        for (int button = 1; button <= panel; ++button)
            window.form().callNumbers.setCallNumber(panel, button, 20 + button);
    MessageBoxLog boxes;
    window.form().findChild<QPushButton*>(QStringLiteral("Button_Zapisz_Dane_Podstawowe"))->click();

    // Each bar in the message stands for one line break, so "131||142" gives the same text that
    // the read cases build from their joins. The evidence lines follow in the window's current
    // language, separated by one break each.
    QStringList lines{boxText(window.form().texts(), message)};
    for (int line : evidence)
        lines.append(ownText(OwnText(line), window.form().texts().Nr_Jezyka));
    QCOMPARE(boxes.texts(), QStringList{lines.join(QStringLiteral("\r\n"))});
    QCOMPARE(int(boxes.boxes.first().icon), icon);
    QCOMPARE(simulatorBlock(), moduleBlock);
    const QByteArray sent = simulatorWritten();
    // The 3 skips the query itself. If nothing was sent, lastIndexOf gives -1 and mid(2) of an
    // empty array is empty, which is what the row with the absent cable expects.
    QCOMPARE(sent.mid(sent.lastIndexOf(QByteArray::fromHex("1F0121")) + 3), afterIdentification);
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::writeToAnotherKindThanThePanelAsksFirst_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("panelOnScreen");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("named"); // the module, the panel chosen, the panel written; none: no question
    QTest::addColumn<QByteArray>("written"); // the block the module gets; none: nothing written
    QTest::addColumn<int>("panelAfter");

    // Code 9, then 31 to 39 (hex 1F to 27) from the 9-button panel. The tenth place has no button
    // on a Nona and is sent as 00.
    const QByteArray nona = QByteArray::fromHex("091F2021222324252627" "00");
    QTest::newRow("Nona on the 10-button panel, Yes: its own panel is written")
        << "identity=9" << 10 << true << QStringList{"Nona", "Deka, Deka-S", "Nona"} << nona << 9;
    QTest::newRow("Nona on the 10-button panel, No: nothing written, panel kept")
        << "identity=9" << 10 << false << QStringList{"Nona", "Deka, Deka-S", "Nona"} << QByteArray() << 10;
    // The module is named alone, but its panel is named "Deka, Deka-S", because both kinds use the
    // 10-button panel.
    QTest::newRow("Deka on the Hexa panel, No") << "identity=8" << 6 << false
                                                << QStringList{"Deka", "Hexa", "Deka, Deka-S"} << QByteArray() << 6;
    // The question depends on the panel and not on the code: code 8 belongs to the 10-button
    // panel, so no box asks, and the answer prepared in the row goes unused.
    QTest::newRow("Deka on the 10-button panel: no question")
        << "identity=8" << 10 << false << QStringList() << QByteArray::fromHex("0815161718191A1B1C1D1E") << 10;
    QTest::newRow("Duo on its panel gets its two buttons and the rest off")
        << "identity=2" << 2 << false << QStringList() << QByteArray::fromHex("0215160000000000000000") << 2;
}

void ProtocolTest::writeToAnotherKindThanThePanelAsksFirst()
{
    QFETCH(QString, module);
    QFETCH(int, panelOnScreen);
    QFETCH(bool, yes);
    QFETCH(QStringList, named);
    QFETCH(QByteArray, written);
    QFETCH(int, panelAfter);
    ConnectedWindow window;
    TForm_Main& form = window.form();
    playModule(module);
    // Taken after playModule, because a new identity also changes the first byte of the simulated
    // block.
    const QByteArray moduleBefore = simulatorBlock();
    // The 9-button panel gets 31 to 39 and the others count from 21, so the bytes in the module
    // tell whether the Nona's own panel or the one on screen was written.
    for (int panel : kPanels)
        for (int button = 1; button <= panel; ++button)
            form.callNumbers.setCallNumber(panel, button, (panel == 9 ? 30 : 20) + button);
    form.findChild<QRadioButton*>(panelNames(panelOnScreen).radioButton)->click();
    MessageBoxLog boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    form.findChild<QPushButton*>(QStringLiteral("Button_Zapisz_Dane_Podstawowe"))->click();

    // Boxes are expected in the order they appear: first the question, if the panels differ, then
    // the saved message, if a write took place. After No the question stands alone.
    QStringList expected;
    if (!named.isEmpty())
        expected.append(ownText(OwnText::kWriteOtherPanel, kEnglish).arg(named[0], named[1], named[2]));
    if (!written.isEmpty())
        expected.append(window.text(144) + kBreak);
    QCOMPARE(boxes.texts(), expected);
    if (!named.isEmpty())
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Question);
    QCOMPARE(simulatorBlock(), written.isEmpty() ? moduleBefore : written);
    // The frame is looked for as well as the block, so that a write attempt that left the block
    // unchanged would still be noticed.
    QCOMPARE(simulatorWritten().contains(QByteArray::fromHex("0C000D")), !written.isEmpty());
    // Yes moves the window to the panel that was written, from 10 to 9 for the Nona; No leaves the
    // chosen panel on screen.
    QCOMPARE(form.document.Wybrany_Modul, panelAfter);
    QVERIFY(form.findChild<QRadioButton*>(panelNames(panelAfter).radioButton)->isChecked());
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::noSupportedModuleClearsTheStatusLine_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("write");
    // Three kinds of unusable module, each met by a read and by a write, make six rows.
    for (const char* module : {"silent", "identity=3", "identity=7"}) {
        QTest::addRow("read, %s", module) << module << false;
        QTest::addRow("write, %s", module) << module << true;
    }
}

void ProtocolTest::noSupportedModuleClearsTheStatusLine()
{
    QFETCH(QString, module);
    QFETCH(bool, write);
    ConnectedWindow window;
    MessageBoxLog boxes;
    // Puts a module's name into the status line first; otherwise there would be nothing to clear.
    // This read succeeds without a box, so the single box expected below comes from the second
    // command.
    window.form().D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(window.statusLine(), window.text(169) + QStringLiteral("Deka-S"));

    playModule(module); // another module on the cable
    if (write)
        window.form().D1_Vantor_Zapisz_ustawienia();
    else
        window.form().D1_Vantor_Odczytaj_ustawienia();

    QCOMPARE(boxes.texts(), QStringList{boxText(window.form().texts(), QStringLiteral("131||142"))});
    QCOMPARE(window.statusLine(), window.text(131));
    QVERIFY(window.endedCleanly());
}

void ProtocolTest::moduleFromAFileIsNotShownAsConnected()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hexa.velinor"));
    form.findChild<QRadioButton*>(panelNames(6).radioButton)->click();
    {
        // The inner scope ends this answer before another one is made for the open dialog further
        // down.
        FileDialogAnswer answer(path);
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"))->trigger();
        QVERIFY(answer.seen);
    }
    // The module's settings are edits not yet saved: opening the file asks first, and they are dropped.
    MessageBoxLog boxes(QMessageBox::Discard);
    form.D1_Vantor_Odczytaj_ustawienia(); // the Deka-S on the cable
    QCOMPARE(window.statusLine(), window.text(169) + QStringLiteral("Deka-S"));

    FileDialogAnswer answer(path);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Otworz_ustawienia"))->trigger();

    QVERIFY(answer.seen);
    // The question names the file saved above, because the module's numbers were read into that
    // document.
    QCOMPARE(boxes.texts(), QStringList{saveChangesQuestion(path, form.texts().Nr_Jezyka)});
    QCOMPARE(window.statusLine(), QStringLiteral("Settings file for: Hexa"));
    // The panel follows the file, although the Deka-S is still on the cable.
    QCOMPARE(form.document.Wybrany_Modul, 6);
}

void ProtocolTest::commandsWithoutCableAnswerNoCable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("noCommunication");
    QTest::addColumn<QString>("cable"); // at the last poll
    for (const char* command : {"read", "write", "reset"}) {
        QTest::addRow("%s, no cable at the last poll", command) << command << false << "absent";
        QTest::addRow("%s, no-communication mode: no driver, said so", command) << command << true << "absent";
        QTest::addRow("%s, cable held by another program: said so", command) << command << false << "held";
    }
}

void ProtocolTest::commandsWithoutCableAnswerNoCable()
{
    QFETCH(QString, command);
    QFETCH(bool, noCommunication);
    QFETCH(QString, cable);
    MessageBoxLog boxes;
    // Set before the window polls, unlike in the cases that use ConnectedWindow: here the poll
    // itself must miss the cable.
    playModule(QStringLiteral("cable=") + cable);
    MainWindowFixture window({}, noCommunication ? QStringLiteral("/nonexistent/libftd2xx.so") : simulatorLibrary());
    TForm_Main& form = window.form();
    form.Timer_USBTimer();
    QCOMPARE(form.connection.Kabel_Podlaczony, quint8(0));
    kesto_sim_set_cable(KESTO_SIM_CABLE_PRESENT); // plugged in after the poll: too late
    kesto_sim_clear_trace();
    // Drops any box shown while the window started or polled, so that the count below covers the
    // command alone.
    boxes.boxes.clear();

    if (command == QLatin1String("read"))
        form.findChild<QPushButton*>(QStringLiteral("Button_Odczytaj_Dane_Podstawowe"))->click();
    else if (command == QLatin1String("write"))
        form.findChild<QAction*>(QStringLiteral("Action_Vantor_zapisz_ustawienia"))->trigger();
    else
        form.findChild<QAction*>(QStringLiteral("Reset_centrali"))->trigger();

    // One message that agrees with the cable: "no cable" only when none was seen.
    QString expected = form.texts().text(133);
    if (noCommunication)
        expected = QStringLiteral("The cable driver /nonexistent/libftd2xx.so could not be loaded: ");
    else if (cable == QLatin1String("held"))
        expected = QStringLiteral("The cable is plugged in, but another program holds it.\r\n\r\nClose the program that "
                                  "holds the cable (a serial terminal, say, or a second Mod Velinor), then check again.");
    QCOMPARE(boxes.texts().size(), 1);
    if (noCommunication) {
        // Only the start and the end are compared. The text between them is left open, since the
        // reason for a failed load is worded by the system.
        QVERIFY2(boxes.texts().first().startsWith(expected), qPrintable(boxes.texts().first()));
        QVERIFY(boxes.texts().first().endsWith(QStringLiteral("\r\n\r\nInstall FTDI's D2XX driver (it brings libftd2xx.so), "
                                                             "from FTDI's website, Drivers, D2XX Drivers. Then start the "
                                                             "program again.")));
    } else {
        QCOMPARE(boxes.texts().first(), expected);
    }
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
    // The trace was cleared after the poll, so an empty list proves that the command gave its
    // answer without a single driver call, even though the cable is present by now.
    QCOMPARE(simulatorCalls(), QStringList());
    QVERIFY(!form.Blokada_Wlaczona);
}

void ProtocolTest::factoryReset_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Yes sends the reset frame") << true;
    QTest::newRow("No sends nothing") << false;
}

void ProtocolTest::factoryReset()
{
    QFETCH(bool, confirmed);
    // Buttons 1 to 9 all hold 9, so a reset is visible as the return to 1 to 9; button 10 already
    // has its factory number, 10.
    QByteArray renumbered = QByteArray::fromHex("0A0909090909090909090A");
    kesto_sim_set_block(data(renumbered));
    ConnectedWindow window;
    MessageBoxLog boxes(confirmed ? QMessageBox::Yes : QMessageBox::No);
    window.form().findChild<QAction*>(QStringLiteral("Reset_centrali"))->trigger();

    // The confirmation is the one box in both rows: after Yes, no second box reports the outcome.
    QCOMPARE(boxes.texts(), QStringList{window.text(123) + kBreak + window.text(124)});
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
    // The module is identified first, so that a reset is sent only to a module that listens.
    QCOMPARE(simulatorWritten(), confirmed ? QByteArray::fromHex("1F0121" "22AACD") : QByteArray());
    // The one read fetches the answer to the query; no reply to the reset frame is read.
    QCOMPARE(simulatorCalls().count(QStringLiteral("FT_Read")), confirmed ? 1 : 0);
    QCOMPARE(simulatorBlock(), confirmed ? QByteArray::fromHex("0A0102030405060708090A") : renumbered);
    QCOMPARE(kesto_sim_open_handles(), 0);
}

void ProtocolTest::monitorStandsStillWhileLocked()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    auto* lamp = form.findChild<StatusLamp*>(QStringLiteral("StatusBar"));
    form.usbTimer()->start();
    QCOMPARE(lamp->color(), StatusLamp::kCablePresent);

    MessageBoxLog boxes;
    // Starts as true so that the check below also fails if the callback never runs.
    bool timerRanDuringCommand = true;
    boxes.whileOpen([&] {
        timerRanDuringCommand = form.usbTimer()->isActive();
        kesto_sim_set_cable(KESTO_SIM_CABLE_ABSENT); // pulled while the outcome is on screen
        QTest::qWait(300);                           // three intervals of the monitor
    });
    form.D1_Vantor_Zapisz_ustawienia();
    QCOMPARE(boxes.texts(), QStringList{window.text(144) + kBreak});
    QVERIFY(!timerRanDuringCommand);
    // Checked before events are processed again: the lamp and the flag still show the cable that
    // was there before the command, although it was pulled while the box was open.
    QCOMPARE(lamp->color(), StatusLamp::kCablePresent);
    QCOMPARE(form.connection.Kabel_Podlaczony, quint8(1));

    QVERIFY(form.usbTimer()->isActive());
    // Lets events run until the restarted timer has polled and found the cable gone.
    QTRY_COMPARE(lamp->color(), StatusLamp::kCableAbsent);
}

void ProtocolTest::installerSessionReadRenumberWriteReadBack()
{
    ConnectedWindow window;
    TForm_Main& form = window.form();
    MessageBoxLog boxes;
    form.D1_Vantor_Odczytaj_ustawienia();
    QCOMPARE(simulatorBlock(), QByteArray::fromHex("0A0102030405060708090A"));

    form.findChild<QComboBox*>(QStringLiteral("D1_ComboBox_Wejscie_dodatkowe"))->setCurrentIndex(40);
    form.SpinButton1UpClick();
    // The expected block is built from the editor, code 10 first, so the case does not depend on
    // how the numbers are assigned.
    QByteArray renumbered(1, char(10));
    for (int button = 1; button <= 10; ++button)
        renumbered.append(char(form.callNumbers.callNumber(10, button)));
    // Without a real change the write would leave the same block, and the comparison after it
    // would prove nothing.
    QVERIFY(renumbered != QByteArray::fromHex("0A0102030405060708090A"));
    form.D1_Vantor_Zapisz_ustawienia();
    QCOMPARE(boxes.texts(), QStringList{window.text(144) + kBreak});
    QCOMPARE(simulatorBlock(), renumbered);

    form.D1_Wyczysc_Zakladki();
    form.D1_Vantor_Odczytaj_ustawienia();
    // Still the one saved message: neither of the two reads added a box.
    QCOMPARE(boxes.texts().size(), 1);
    // The cast through quint8 keeps a number above 127 from turning negative where char is signed.
    for (int button = 1; button <= 10; ++button)
        QCOMPARE(form.callNumbers.callNumber(10, button), int(quint8(renumbered[button])));
    QVERIFY(window.endedCleanly());
}
