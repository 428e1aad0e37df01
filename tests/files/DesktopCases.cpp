// What a desktop user expects of the File commands: a file named at start or dropped on the
// window opens, the recent files and the dialogs' folder last across starts, and the caption
// shows unsaved changes.
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"

#include "files/RecentFiles.h"
#include "files/SettingsFileCodec.h"
#include "lang/OwnTexts.h"
#include "lang/window/ProgramTitle.h"

#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

using namespace velinor;

namespace {

// A settings file as the program writes it, for the Hexa panel, with a description that tells
// files apart.
QByteArray settingsFile(const QString& description)
{
    // The braces zero the block, so apart from the active panel each file made here has the same
    // data and differs by description alone.
    BasicDataBlock block{};
    block[kActivePanelByte] = 6;
    return encodeSettingsFile({}, {description, block});
}

QString makeFile(const MainWindowFixture& fixture, const QString& name, const QByteArray& content)
{
    // The name may contain folders, as in "site/a/f.kesto", but the caller must have created them
    // first. A failure ends the run through qFatal, since QVERIFY returns without a value and
    // cannot stand in a function that returns a path.
    const QString path = QDir(fixture.folder()).filePath(name);
    if (!writeFile(path, content))
        qFatal("cannot lay the settings file of the test");
    return path;
}

void trigger(TForm_Main& form, const QString& action)
{
    form.findChild<QAction*>(action)->trigger();
}

void openThroughDialog(TForm_Main& form, const QString& path)
{
    // The answer has to exist before the action is triggered, because the command runs inside
    // trigger(). A failed QVERIFY leaves just this helper: the failure is recorded, but the
    // calling test goes on with its next line.
    FileDialogAnswer answer(path);
    trigger(form, QStringLiteral("Action_Plik_Otworz_ustawienia"));
    QVERIFY(answer.seen);
}

void saveAsThroughDialog(TForm_Main& form, const QString& path)
{
    FileDialogAnswer answer(path);
    trigger(form, QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"));
    QVERIFY(answer.seen);
}

// The paths File > Recent files offers, in menu order.
QStringList recentMenu(TForm_Main& form)
{
    // Drops what precedes the first space of the item's text and keeps the rest whole, so a path
    // that itself contains spaces survives: "x /a b" gives "/a b".
    QStringList paths;
    for (QAction* item : form.findChild<QMenu*>(QStringLiteral("RecentFilesMenu"))->actions())
        paths.append(item->text().section(QLatin1Char(' '), 1));
    return paths;
}

QString captionFor(const QString& fileName)
{
    // For a document with unsaved changes the callers pass the star as part of the name, as in
    // "site.kesto*".
    return Tytul_programu + QStringLiteral("  ::  ") + fileName;
}

// The end of the splash, as its timer ends it.
void endSplash(TForm_Main& form)
{
    // Calling the handler directly spares the test the wait for the real timer.
    form.Timer_SplashTimer();
}

} // namespace

void FilesTest::fileGivenAtStartOpensAfterTheSplash_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<bool>("accepted");
    // Empty means no box may appear, and "121" stands for the program's text of that number. Any
    // other value is a mere marker: the box must then mention gone.kesto, as the system's own
    // wording varies.
    QTest::addColumn<QString>("message");

    QTest::newRow("good file: opened, no message") << settingsFile(QStringLiteral("klatka A")) << true << QString();
    QTest::newRow("file of another device: refused with its warning")
        << QByteArray::fromHex("0b00000019000000") << false << QStringLiteral("121");
    QTest::newRow("missing file: the system's open error") << QByteArray() << false << QStringLiteral("open error");
}

void FilesTest::fileGivenAtStartOpensAfterTheSplash()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // The row without content gets a path that is never created, so opening it has to fail.
    const QString path = content.isEmpty() ? QDir(fixture.folder()).filePath(QStringLiteral("gone.kesto"))
                                           : makeFile(fixture, QStringLiteral("given.kesto"), content);

    form.openFileAfterSplash(path);
    QCOMPARE(form.document.Nazwa_Pliku, QString()); // nothing under the splash
    // Set up before the splash ends, since the file is opened, and a box may appear, within that
    // call.
    MessageBoxLog boxes;
    endSplash(form);

    QCOMPARE(boxes.boxes.size(), message.isEmpty() ? 0 : 1);
    if (message == QLatin1String("121"))
        QCOMPARE(boxes.texts().first(), form.texts().text(121));
    else if (!message.isEmpty())
        QVERIFY2(boxes.texts().first().contains(QStringLiteral("gone.kesto")), qPrintable(boxes.texts().first()));
    // A refused file must leave no trace: document name, caption, description and recent list stay
    // as in a program started without one. The document keeps the path as given, while the menu
    // shows it with native separators.
    QCOMPARE(form.document.Nazwa_Pliku, accepted ? path : QString());
    QCOMPARE(form.windowTitle(), accepted ? captionFor(QStringLiteral("given.kesto")) : Tytul_programu);
    QCOMPARE(descriptionBox(form)->text(), accepted ? QStringLiteral("klatka A") : QString());
    QCOMPARE(recentMenu(form), accepted ? QStringList{QDir::toNativeSeparators(path)} : QStringList());
}

void FilesTest::recentFilesLastAcrossStarts()
{
    MainWindowFixture fixture;
    const QString first = makeFile(fixture, QStringLiteral("first.kesto"), settingsFile(QStringLiteral("1")));
    QDir(fixture.folder()).mkdir(QStringLiteral("site"));
    // Just the folder exists at this point; the save below creates the file.
    const QString saved = QDir(fixture.folder()).filePath(QStringLiteral("site/saved.kesto"));

    // The order matters: first.kesto is opened, then saved.kesto is written, so the saved one must
    // lead the menu after the restart.
    openThroughDialog(fixture.form(), first);
    saveAsThroughDialog(fixture.form(), saved);
    fixture.restart();

    QCOMPARE(recentMenu(fixture.form()), (QStringList{QDir::toNativeSeparators(saved), QDir::toNativeSeparators(first)}));
    // The newest opens from the menu, and the open dialog starts in its folder.
    fixture.form().findChild<QAction*>(QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(fixture.form().document.Nazwa_Pliku, first);
    // Built without a path, this answer picks no file; it serves to read the folder in which the
    // dialog started.
    FileDialogAnswer cancelled;
    trigger(fixture.form(), QStringLiteral("Action_Plik_Otworz_ustawienia"));
    QVERIFY(cancelled.seen);
    QCOMPARE(cancelled.directory, QFileInfo(first).absolutePath());

    fixture.restart();
    // Opening first.kesto from second place moved it to the top. The entry changes places and is
    // not added again, so there are still two.
    QCOMPARE(recentMenu(fixture.form()), (QStringList{QDir::toNativeSeparators(first), QDir::toNativeSeparators(saved)}));
}

void FilesTest::dialogsStartInTheFolderUsedLast()
{
    MainWindowFixture fixture;
    QDir(fixture.folder()).mkpath(QStringLiteral("site/a"));
    const QString file = makeFile(fixture, QStringLiteral("site/a/f.kesto"), settingsFile(QStringLiteral("a")));
    openThroughDialog(fixture.form(), file);
    fixture.restart();

    // The folder was set by the open dialog but is read here from the save dialog, and after a
    // restart: both commands share one remembered folder.
    FileDialogAnswer saveDialog;
    trigger(fixture.form(), QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"));
    QCOMPARE(saveDialog.directory, QFileInfo(file).absolutePath());

    // A folder that has gone since: the dialogs start where they would without one.
    QVERIFY(QDir(QFileInfo(file).absolutePath()).removeRecursively());
    fixture.restart();
    FileDialogAnswer openDialog;
    trigger(fixture.form(), QStringLiteral("Action_Plik_Otworz_ustawienia"));
    // absoluteFilePath() gives the fixture's folder itself; absolutePath(), used above for a file,
    // would give its parent here.
    QCOMPARE(openDialog.directory, QFileInfo(fixture.folder()).absoluteFilePath());
}

void FilesTest::vanishedRecentFileIsTakenOffWithAMessage()
{
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString kept = makeFile(fixture, QStringLiteral("kept.kesto"), settingsFile(QStringLiteral("k")));
    const QString gone = makeFile(fixture, QStringLiteral("gone.kesto"), settingsFile(QStringLiteral("g")));
    openThroughDialog(form, kept);
    // Opened last, so gone.kesto is the first entry, RecentFile1, when it is removed from the
    // disk.
    openThroughDialog(form, gone);
    QVERIFY(QFile::remove(gone));

    MessageBoxAnswer warning(QMessageBox::Ok);
    form.findChild<QAction*>(QStringLiteral("RecentFile1"))->trigger();

    QVERIFY(warning.seen);
    QCOMPARE(warning.text, ownText(OwnText::kRecentFileGone, form.texts().Nr_Jezyka).arg(QDir::toNativeSeparators(gone)));
    QCOMPARE(recentMenu(form), QStringList{QDir::toNativeSeparators(kept)});
    QCOMPARE(form.document.Nazwa_Pliku, gone); // the file on screen stays the current one
    fixture.restart();
    // Checks that the removal was stored and not just taken from the open menu. It goes through
    // fixture.form(), as form was fetched before the restart.
    QCOMPARE(recentMenu(fixture.form()), QStringList{QDir::toNativeSeparators(kept)});
}

void FilesTest::recentListKeepsEightNewestOnce()
{
    QTemporaryDir folder;
    RecentFiles recent(RecentFiles::storagePath(folder.filePath(QStringLiteral("config"))));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(recent.add(folder.filePath(QStringLiteral("f%1.kesto").arg(i))), std::nullopt);
    // After ten adds the list runs from f10 down to f3. Adding f5 again must move it to the front,
    // giving 5, 10, 9, 8, 7, 6, 4, 3; a second copy would push f3 out instead.
    QCOMPARE(recent.add(folder.filePath(QStringLiteral("f5.kesto"))), std::nullopt);

    // A second object on the same storage path shows that add() has already written the list to
    // disk, with no separate save.
    RecentFiles reread(RecentFiles::storagePath(folder.filePath(QStringLiteral("config"))));
    reread.load();
    QStringList expected;
    for (int i : {5, 10, 9, 8, 7, 6, 4, 3})
        expected.append(folder.filePath(QStringLiteral("f%1.kesto").arg(i)));
    QCOMPARE(reread.files(), expected);
    QCOMPARE(reread.lastFolder(), folder.path());
}

void FilesTest::strangeRecentListIsReadSafely_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("folder");

    QTest::newRow("empty") << QByteArray() << QStringList() << QString();
    // The folder and the first file are relative and are dropped. The last line has an absolute
    // path, but its key is unknown, so it is ignored too.
    QTest::newRow("relative paths and unknown lines left out")
        << QByteArray("folder=site\nfile=a.kesto\nfile=/abs/b.kesto\nsomething=/x\n") << QStringList{"/abs/b.kesto"}
        << QString();
    // The CR must not become part of a path, or "/abs" would be read with a trailing control
    // character.
    QTest::newRow("CR LF lines, a repeat once")
        << QByteArray("folder=/abs\r\nfile=/abs/b.kesto\r\nfile=/abs/b.kesto\r\n") << QStringList{"/abs/b.kesto"}
        << QStringLiteral("/abs");
    // Lines are read from the top and kept in that order, so the ninth, /9, is the one left out.
    QTest::newRow("no more than eight")
        << QByteArray("file=/1\nfile=/2\nfile=/3\nfile=/4\nfile=/5\nfile=/6\nfile=/7\nfile=/8\nfile=/9\n")
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << QString();
    // The length is given because QByteArray would otherwise take the literal as ending at its
    // first zero byte, the third one.
    QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x00\x01file=\x00/x\n", 13) << QStringList() << QString();
    QTest::newRow("UTF-8 names") << QByteArray("file=/klatka/Zażółć.kesto\n") << QStringList{"/klatka/Zażółć.kesto"}
                                 << QString();
}

void FilesTest::strangeRecentListIsReadSafely()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, files);
    QFETCH(QString, folder);
    // The bytes are handed over through takeContent(), so this path is neither loaded nor written
    // by the test.
    RecentFiles recent(QStringLiteral("unused"));
    recent.takeContent(content);
    QCOMPARE(recent.files(), files);
    QCOMPARE(recent.lastFolder(), folder);
    // What it holds is written back as it was read.
    RecentFiles again(QStringLiteral("unused"));
    again.takeContent(recent.content());
    QCOMPARE(again.files(), files);
}

void FilesTest::droppedFileOpens_data()
{
    // Number of files in the drag; 0 makes it a drag of plain text.
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("text"); // what the drag also carries as text, as file managers add the path
    QTest::addColumn<bool>("onDescription"); // dropped on the description box rather than the window
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("description"); // in the box afterwards
    QTest::newRow("one file") << 1 << QString() << false << false << true << "d";
    QTest::newRow("two files at once: neither") << 2 << QString() << false << false << false << "";
    QTest::newRow("during a device command: refused") << 1 << QString() << false << true << false << "";
    QTest::newRow("one file on the description, its path as text too: opened, not typed")
        << 1 << "path" << true << false << true << "d";
    QTest::newRow("two files on the description: neither opened nor typed") << 2 << "path" << true << false << false << "";
    QTest::newRow("one file on the description during a command: neither") << 1 << "path" << true << true << false << "";
    QTest::newRow("plain text on the description: typed") << 0 << "Block A" << true << false << false << "Block A";
}

void FilesTest::droppedFileOpens()
{
    QFETCH(int, files);
    QFETCH(QString, text);
    QFETCH(bool, onDescription);
    QFETCH(bool, locked);
    QFETCH(bool, opened);
    QFETCH(QString, description);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    QList<QUrl> urls;
    for (int i = 0; i < files; ++i)
        urls.append(QUrl::fromLocalFile(makeFile(fixture, QStringLiteral("drop%1.kesto").arg(i), settingsFile(QStringLiteral("d")))));
    QMimeData data;
    data.setUrls(urls);
    // "path" is a marker replaced by the first file's real path, known only once the file is made,
    // so rows that use it need at least one file.
    if (text == QLatin1String("path"))
        data.setText(urls.first().toLocalFile());
    else if (!text.isEmpty())
        data.setText(text);
    if (locked)
        form.D1_Blokada(true, false);
    auto* descriptionBox = form.findChild<QLineEdit*>(QStringLiteral("Edit_Krotki_opis"));
    // Where the window system delivers it: the box under the pointer when it takes drops.
    QWidget* target = onDescription ? static_cast<QWidget*>(descriptionBox) : &form;

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drag must be welcome when the file will open, and also for plain text, which the box
    // takes by itself.
    QCOMPARE(enter.isAccepted(), opened || files == 0);
    // Sent even when the enter event was refused, so the drop handling has to turn the files away
    // on its own.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Runs the event loop briefly, so that work queued by the drop is done before the checks.
    QTest::qWait(20);

    // With no files opened is false, so first() is not called on an empty list.
    QCOMPARE(form.document.Nazwa_Pliku, opened ? urls.first().toLocalFile() : QString());
    QCOMPARE(descriptionBox->text(), description);
    if (locked)
        form.D1_Blokada(false, false);
}

void FilesTest::captionShowsUnsavedChanges_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a call number") << "call number";
    QTest::newRow("the description") << "description";
    QTest::newRow("the module chosen") << "module";
}

void FilesTest::captionShowsUnsavedChanges()
{
    QFETCH(QString, edit);
    // Qt complains on every edit when its flag is set on a title without its "[*]" mark.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("placeholder")));
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = makeFile(fixture, QStringLiteral("site.kesto"), settingsFile(QStringLiteral("s")));
    QVERIFY(!form.isWindowModified());
    openThroughDialog(form, path);
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("site.kesto")));

    if (edit == QLatin1String("call number"))
        callNumberBox(form, 6, 3)->setCurrentIndex(77);
    else if (edit == QLatin1String("description"))
        descriptionBox(form)->setText(QStringLiteral("klatka B"));
    else
        form.findChild<QRadioButton*>(panelNames(stateOf(form).activePanel == 2 ? 6 : 2).radioButton)->click();
    QVERIFY(form.isWindowModified());
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("site.kesto*")));

    // Saving clears it; so does opening, after a new edit.
    MessageBoxAnswer overwrite(QMessageBox::Yes);
    trigger(form, QStringLiteral("Action_Plik_Zapisz_ustawienia"));
    QVERIFY(overwrite.seen);
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("site.kesto")));
    descriptionBox(form)->setText(QStringLiteral("again"));
    QVERIFY(form.isWindowModified());
    // The new edit is unsaved, so opening asks first. Discard lets it go on, and reading the file
    // clears the star.
    MessageBoxAnswer discard(QMessageBox::Discard);
    openThroughDialog(form, path);
    QVERIFY(discard.seen);
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.windowTitle(), captionFor(QStringLiteral("site.kesto")));
}

void FilesTest::refusedSaveKeepsTheStar()
{
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    descriptionBox(form)->setText(QStringLiteral("unsaved"));
    // No file is named yet, so the star follows the program's title directly.
    QCOMPARE(form.windowTitle(), Tytul_programu + QLatin1Char('*'));
    // Set directly, so the save command has a name to write to, in folders that do not exist; the
    // write is bound to fail.
    form.document.Nazwa_Pliku = QDir(fixture.folder()).filePath(QStringLiteral("no/such/folder/x.kesto"));
    // Yes carries the command past the overwrite question to the write itself.
    MessageBoxLog boxes(QMessageBox::Yes);
    trigger(form, QStringLiteral("Action_Plik_Zapisz_ustawienia"));
    QCOMPARE(boxes.boxes.size(), 2); // the overwrite question, then the system's refusal
    QVERIFY(form.isWindowModified());
    QCOMPARE(form.windowTitle(), Tytul_programu + QLatin1Char('*'));
    // A path joins the recent files only after a successful save, so the menu is still empty.
    QCOMPARE(recentMenu(form), QStringList());
}
