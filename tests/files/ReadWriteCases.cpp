/*
 * Drives the window's save and open commands on real files and checks bytes, boxes, caption and
 * messages. One hand-written file, kGolden, serves as the expected result of a save and, cut,
 * lengthened or with a byte changed, as the input of the opening tests. Each test builds its own
 * window and folder through MainWindowFixture. The object that answers a dialog or message box has
 * to exist before the command is triggered, because the command does not return until the box is
 * closed.
 */
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "FileDialogUse.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"

#include "files/SettingsFileCodec.h"
#include "lang/window/ProgramTitle.h"

#include <QtTest>
#include <QAction>
#include <QFileDialog>

using namespace velinor;

namespace {

using Panels = QMap<int, QList<int>>;

// A box's index is the byte stored for its button, so 0 and 255 are the two ends of the range. No
// value occurs twice, so a number that lands in another panel's table or at another button shows
// up.
const Panels kEdited = {
    {2, {0, 255}},
    {6, {11, 12, 13, 14, 15, 16}},
    {9, {21, 22, 23, 24, 25, 26, 27, 28, 29}},
    {10, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
};

// Differs from kEdited at each button, so a box that reopening failed to set would be noticed.
const Panels kDefaults = {
    {2, {1, 2}},
    {6, {1, 2, 3, 4, 5, 6}},
    {9, {7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// The file that the edited state above gives, with the 9-button panel active, the description
// "Zażółć gęślą jaźń", and bytes left in the block by an earlier device read.
const QByteArray kGolden = QByteArray::fromHex(
    "0a000000" "19000000"
    "11" "5a61bff3b3e62067ea9c6cb9206a619ff1" "000000000000000000000000000000000000000000000000000000000000000000"
    "09" "00ff" "33343536373839"
    "06" "0b0c0d0e0f10" "414243"
    "09" "15161718191a1b1c1d"
    "0a" "1f202122232425262728"
    "808182838485868788898a8b8c8d8e8f90919293949596979899");

// Takes the file by value, so the shared kGolden stays as it is. The offset must lie inside the
// file.
QByteArray withByte(QByteArray file, int offset, char value)
{
    file[offset] = value;
    return file;
}

// A failed QVERIFY in here returns from this helper alone; the failure is recorded, but the
// calling test goes on.
void saveAs(TForm_Main& form, const QString& path)
{
    FileDialogAnswer answer(path);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"))->trigger();
    QVERIFY(answer.seen);
}

// The counterpart of saveAs, with the same rule for its QVERIFY. It does not tell whether the file
// was accepted, since a refused file was also chosen in the dialog; callers check that themselves.
void open(TForm_Main& form, const QString& path)
{
    FileDialogAnswer answer(path);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Otworz_ustawienia"))->trigger();
    QVERIFY(answer.seen);
}

QString captionFor(const QString& fileName)
{
    // The caption carries the bare file name, so callers pass it without the folder.
    return Tytul_programu + QStringLiteral("  ::  ") + fileName;
}

} // namespace

void FilesTest::goldenFileByteForByte()
{
    // Fills the block bytes that belong to no button before saving, to prove that a save carries
    // them through instead of clearing them.
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // The 2-button panel's numbers sit in bytes 1 and 2 and the next table begins at byte 10,
    // which leaves 3 to 9 free. Byte 3 gets 0x33 and byte 9 gets 0x39, as in kGolden.
    for (int byte = 3; byte <= 9; ++byte)
        form.document.Dane_Podstawowe[byte] = std::uint8_t(0x30 + byte);
    // The gap after the six numbers in bytes 11 to 16; byte 17 gets 0x30 + 17 = 0x41.
    for (int byte = 17; byte <= 19; ++byte)
        form.document.Dane_Podstawowe[byte] = std::uint8_t(0x30 + byte);
    // The tail after the 10-button panel's numbers: byte 41 gets 0x80 and the last one, byte 66,
    // gets 0x80 + 25 = 0x99.
    for (int byte = 41; byte < kBlockSize; ++byte)
        form.document.Dane_Podstawowe[byte] = std::uint8_t(0x80 + byte - 41);
    setEditor(form, kEdited, 9, QStringLiteral("Zażółć gęślą jaźń"));

    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("golden.velinor"));
    saveAs(form, path);

    const QByteArray written = contentOf(path);
    // Sizes come first, because the loop below indexes both arrays with kGolden's offsets.
    QCOMPARE(written.size(), kGolden.size());
    // Compared byte by byte so that a failure names the offset, which leads straight to the field
    // at fault.
    for (int offset = 0; offset < kGolden.size(); ++offset)
        QVERIFY2(written[offset] == kGolden[offset], qPrintable(QStringLiteral("offset %1").arg(offset)));
    QCOMPARE(form.document.Nazwa_Pliku, path);
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("golden.velinor")));
}

void FilesTest::saveChangeAndReopenRestoresEverything_data()
{
    QTest::addColumn<int>("activePanel");
    QTest::addColumn<QString>("moduleStatus");
    // The status line names the file's module kind as the file's, not as a connected module.
    QTest::newRow("9-button panel") << 9 << "Settings file for: Nona";
    // The block's first byte is the active panel's number, as the 09 in kGolden shows, so a saved
    // 10-button panel comes back as kind 10. Deka, which uses the same panel, has code 8.
    QTest::newRow("10-button panel reads as Deka-S") << 10 << "Settings file for: Deka-S";
    QTest::newRow("6-button panel") << 6 << "Settings file for: Hexa";
    QTest::newRow("2-button panel") << 2 << "Settings file for: Duo";
}

void FilesTest::saveChangeAndReopenRestoresEverything()
{
    QFETCH(int, activePanel);
    QFETCH(QString, moduleStatus);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    setEditor(form, kEdited, activePanel, QStringLiteral("Klatka B, piętro 2"));
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("block b.velinor"));
    saveAs(form, path);
    // Taken after the save, so it is the state that the file has to bring back.
    const EditorState saved = stateOf(form);

    // Another set entirely, with another panel active, then back to the file.
    {
        // Lives in this inner block so that it is gone before the answer to the next question is
        // set up.
        MessageBoxAnswer yes(QMessageBox::Yes);
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->trigger();
    }
    // The active panel must differ from the saved one: 2 turns into 10, and the others into 2.
    // Otherwise reopening could pass without switching panels.
    setEditor(form, kDefaults, activePanel == 2 ? 10 : 2, QStringLiteral("other"));
    MessageBoxAnswer discard(QMessageBox::Discard); // the other set is let go
    open(form, path);
    QVERIFY(discard.seen);

    EditorState reopened = stateOf(form);
    QCOMPARE(reopened.panels, saved.panels);
    QCOMPARE(reopened.activePanel, activePanel);
    QCOMPARE(form.document.Wybrany_Modul, activePanel);
    QCOMPARE(reopened.description, QStringLiteral("Klatka B, piętro 2"));
    QCOMPARE(reopened.caption, captionFor(QStringLiteral("block b.velinor")));
    QCOMPARE(reopened.fileName, path);
    QCOMPARE(reopened.moduleStatus, moduleStatus);
    QCOMPARE(contentOf(path).size(), kSettingsFileSize);
}

void FilesTest::refusedFileChangesNothing_data()
{
    // The slot of the warning, or 0 for our own text that names a file that is no settings file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("slot");
    // The device code is a four-byte little-endian number at offset 0, so changing byte 0 from 10
    // to 11 is enough.
    QTest::newRow("device code 11") << withByte(kGolden, 0, 11) << 121;
    // Four bytes hold a complete device code, and it is judged before the missing version is
    // noticed.
    QTest::newRow("device code 2, whatever follows") << QByteArray::fromHex("02000000") << 121;
    // The bytes become 00 00 00 0a, which read little-endian are 0x0a000000 and not 10.
    QTest::newRow("device code 10 in the wrong byte order: no settings file")
        << withByte(withByte(kGolden, 0, 0), 3, 10) << 0;
    QTest::newRow("empty file: no settings file") << QByteArray() << 0;
    // One byte too few for the device code, so there is no code to warn about.
    QTest::newRow("three bytes: no settings file") << kGolden.left(3) << 0;
    QTest::newRow("a text file") << QByteArray("Klatka A, lokale 1-10\n") << 0;
    QTest::newRow("a PNG picture renamed") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << 0;
    // The version takes bytes 4 to 7 and is 25 in kGolden. The device code passes here, so the
    // warning is the one about the version.
    QTest::newRow("version 24") << withByte(kGolden, 4, 24) << 174;
    QTest::newRow("version missing") << kGolden.left(4) << 174;
    // Three of the version's four bytes are treated like none at all.
    QTest::newRow("version cut short") << kGolden.left(7) << 174;
}

void FilesTest::refusedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(int, slot);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString accepted = QDir(fixture.folder()).filePath(QStringLiteral("accepted.velinor"));
    QVERIFY(writeFile(accepted, kGolden));
    // Opened first, so that the window has a file name, a caption and numbers which the refused
    // file could overwrite.
    open(form, accepted);
    const EditorState before = stateOf(form);
    const QString refused = QDir(fixture.folder()).filePath(QStringLiteral("refused.velinor"));
    QVERIFY(writeFile(refused, content));

    MessageBoxAnswer warning(QMessageBox::Ok);
    open(form, refused);

    QVERIFY(warning.seen);
    // Slot 0 stands for the message that carries the file's path; the other rows expect the text
    // table's entry unchanged.
    QCOMPARE(warning.text, slot ? form.texts().text(slot)
                                : QStringLiteral("The file %1 is not a settings file of the modules and has not been opened.")
                                      .arg(QDir::toNativeSeparators(refused)));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.title, Tytul_programu);
    QVERIFY(stateOf(form) == before);
    QCOMPARE(form.document.Nazwa_Pliku, accepted);
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("accepted.velinor")));

    // A later save offers to overwrite the file on screen, never the refused one.
    MessageBoxAnswer question(QMessageBox::No);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_ustawienia"))->trigger();
    QVERIFY(question.seen);
    QCOMPARE(question.text, form.texts().text(120) + QStringLiteral("accepted.velinor?"));
    // The bad file must come through both the attempt to open it and the later save unaltered.
    QCOMPARE(contentOf(refused), content);
}

void FilesTest::fileEndingEarlyAsksFirst_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("blockBytesFromFile");
    QTest::newRow("header only, answered No: nothing changes") << 8 << false << "" << 0;
    QTest::newRow("header only: no description, every button off") << 8 << true << "" << 0;
    // Twelve bytes are the header, the length byte and 5a 61 bf. The length byte promises 17
    // letters, but the three present are taken.
    QTest::newRow("cut inside the text: the text it holds") << 12 << true << "Zaż" << 0;
    QTest::newRow("20 bytes, answered No: nothing changes") << 20 << false << "" << 0;
    // The block starts at 59, which is 8 header bytes plus the 51-byte field, so 84 bytes hold its
    // first 25.
    QTest::newRow("cut inside the block: the rest off") << 59 + 25 << true << "Zażółć gęślą jaźń" << 25;
    QTest::newRow("one byte short") << 125 << true << "Zażółć gęślą jaźń" << 66;
}

void FilesTest::fileEndingEarlyAsksFirst()
{
    QFETCH(int, length);
    QFETCH(bool, yes);
    QFETCH(QString, description);
    QFETCH(int, blockBytesFromFile);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // Gives each block byte a value other than 0, so that bytes the file lacks must be cleared and
    // not merely left alone.
    form.document.Dane_Podstawowe.fill(0x5A);
    const EditorState before = stateOf(form);
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("short.velinor"));
    QVERIFY(writeFile(path, kGolden.left(length)));

    MessageBoxLog boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    open(form, path);

    // Asked, naming the file and its size; a file too short to name a module says nothing more.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text,
             QStringLiteral("The file %1 has only %2 bytes; a whole settings file has 126. The buttons it lacks will be "
                            "\"off\".\r\nOpen it anyway?")
                 .arg(QDir::toNativeSeparators(path))
                 .arg(length));
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
    if (!yes) {
        QVERIFY(stateOf(form) == before);
        return;
    }
    QCOMPARE(descriptionBox(form)->text(), description);
    for (int byte = 0; byte < kBlockSize; ++byte) {
        // The first part must come from the file and the rest must be 0. In the 84-byte case bytes
        // 0 to 24 are read and 25 to 66 are off.
        const std::uint8_t expected = byte < blockBytesFromFile ? std::uint8_t(kGolden[59 + byte]) : 0;
        QVERIFY2(form.document.Dane_Podstawowe[byte] == expected, qPrintable(QStringLiteral("block byte %1").arg(byte)));
    }
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("short.velinor")));
}

void FilesTest::wholeOrLongerFileOpensWithoutAQuestion_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("whole file") << 126;
    QTest::newRow("longer file: the rest is ignored") << 200;
}

void FilesTest::wholeOrLongerFileOpensWithoutAQuestion()
{
    QFETCH(int, length);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("whole.velinor"));
    // 126 bytes of kGolden and 74 of filler make 200; cut to 126, exactly the whole file remains.
    QVERIFY(writeFile(path, (kGolden + QByteArray(74, '\x42')).left(length)));

    // Stands ready to close a box that should not appear, so the test can report it instead of
    // waiting.
    MessageBoxAnswer unexpected(QMessageBox::Ok);
    open(form, path);

    QVERIFY(!unexpected.seen);
    QCOMPARE(descriptionBox(form)->text(), QStringLiteral("Zażółć gęślą jaźń"));
    for (int byte = 0; byte < kBlockSize; ++byte)
        QCOMPARE(form.document.Dane_Podstawowe[byte], std::uint8_t(kGolden[59 + byte]));
}

void FilesTest::moduleDescribedAfterReading_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("activePanel");
    QTest::newRow("no module: warning, then the status says so")
        << 0 << true << "The connected device does not respond or is not supported by the program!" << 10;
    QTest::newRow("Deka selects the 10-button panel") << 8 << false << "Settings file for: Deka" << 10;
    QTest::newRow("Duo") << 2 << false << "Settings file for: Duo" << 2;
    // A code without a panel of its own leaves the 10-button panel active and the status line
    // empty.
    QTest::newRow("unknown code: nothing") << 3 << false << "" << 10;
    QTest::newRow("module without a panel: nothing") << 14 << false << "" << 10;
}

void FilesTest::moduleDescribedAfterReading()
{
    QFETCH(int, code);
    QFETCH(bool, warned);
    QFETCH(QString, status);
    QFETCH(int, activePanel);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("module.velinor"));
    // Byte 59 is the block's first byte, which names the module kind.
    QVERIFY(writeFile(path, withByte(kGolden, 59, char(code))));

    MessageBoxAnswer warning(QMessageBox::Ok);
    open(form, path);

    QCOMPARE(warning.seen, warned);
    if (warned) {
        QCOMPARE(warning.text, form.texts().text(131) + QStringLiteral("\r\n\r\n") + form.texts().text(142));
        QCOMPARE(warning.icon, QMessageBox::Warning);
    }
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label2_statusbar1"))->text(), status);
    // The code is kept as read, even when it is unknown or has no panel.
    QCOMPARE(form.module.Typ_Podpietego_Modulu, code);
    QCOMPARE(stateOf(form).activePanel, activePanel);
    QCOMPARE(form.document.Wybrany_Modul, activePanel);
}

void FilesTest::fileThatCannotBeOpenedChangesNothing()
{
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // Gives the window a current file, so that the failed opening has a name and a caption to
    // lose.
    saveAs(form, QDir(fixture.folder()).filePath(QStringLiteral("current.velinor")));
    const EditorState before = stateOf(form);
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("gone.velinor"));
    QVERIFY(writeFile(path, kGolden));
    // Chosen in the dialog, removed before it could be read.
    QFileDialog* openDialog = usedFileDialog(form, QStringLiteral("OpenDialog"));
    // The dialog sends fileSelected while it closes, before the command gets to read the file. The
    // connection must therefore be made before open() is called, which is why the dialog is
    // fetched first.
    const QMetaObject::Connection removal =
        QObject::connect(openDialog, &QFileDialog::fileSelected, [path] { QFile::remove(path); });

    MessageBoxAnswer error(QMessageBox::Ok);
    open(form, path);
    QObject::disconnect(removal);

    QVERIFY(error.seen);
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path))),
             qPrintable(error.text));
    // The system's own words for a file that is not there.
    QFile gone(path);
    // Opening the missing path again yields the system's wording on this machine, so the check
    // does not depend on its language.
    QVERIFY(!gone.open(QIODevice::ReadOnly));
    QVERIFY2(error.text.contains(gone.errorString()), qPrintable(error.text));
    QVERIFY(stateOf(form) == before);
}
