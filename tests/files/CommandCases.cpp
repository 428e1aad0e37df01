/*
 * Drives the main window's file commands (new, save, save as, open) through their menu actions and
 * checks the dialogs they raise, the files they leave and the editor state afterwards. The
 * commands run modal dialogs before they return, so a test first creates an object that will
 * answer the dialog, then triggers the action, then checks that the answer was really asked for.
 * Tests that expect nothing to change take a snapshot with stateOf before the action and compare
 * it with one taken after. Each test works in the folder of its own MainWindowFixture.
 */
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "FileDialogUse.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"
#include "WithoutFileAccessOverride.h"

#include "files/SettingsFileCodec.h"
#include "lang/window/ProgramTitle.h"

#include <QtTest>
#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTreeView>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace velinor;

namespace {

// Apartments by module code, one for each button, so a list is as long as its key. The values
// differ from panel to panel and from the defaults, so a mixed-up panel or an unwanted reset shows
// in a comparison.
const QMap<int, QList<int>> kEdited = {
    {2, {5, 0}},
    {6, {60, 61, 62, 63, 64, 65}},
    {9, {90, 91, 92, 93, 94, 95, 96, 97, 98}},
    {10, {100, 101, 102, 103, 104, 105, 106, 107, 108, 255}},
};

// Returns only after the command's dialogs have closed, so whatever answers them must exist before
// this call. The name must match the action's object name exactly, as the pointer found is used
// unchecked.
void trigger(TForm_Main& form, const char* action)
{
    form.findChild<QAction*>(QLatin1String(action))->trigger();
}

QString inFolder(const MainWindowFixture& fixture, const QString& name)
{
    return QDir(fixture.folder()).filePath(name);
}

// Saves the editor as it stands under a name, through the save dialog.
void saveAs(TForm_Main& form, const QString& path)
{
    FileDialogAnswer answer(path);
    trigger(form, "Action_Plik_Zapisz_jako_ustawienia");
    // A failed QVERIFY leaves only this helper: the test is marked as failed, but the caller runs
    // on.
    QVERIFY(answer.seen);
}

#ifdef Q_OS_LINUX
// Files may grow no larger than a few bytes while it lives, as on a full disk.
class FileSizeLimit {
public:
    // Takes effect for the whole process, so an instance should live only around the one write
    // that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process; ignored, it lets the write past the limit
        // return an error, which the program can then report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one keeps its value, because a process without
        // privileges could not raise it again.
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so no write can meet it once the old signal handling is in
        // force again.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

} // namespace

void FilesTest::newSettings_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered No: nothing changes") << false;
    QTest::newRow("answered Yes: defaults and no file") << true;
}

void FilesTest::newSettings()
{
    QFETCH(bool, yes);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    setEditor(form, kEdited, 6, QStringLiteral("kept"));
    saveAs(form, inFolder(fixture, QStringLiteral("current.velinor")));
    // Marks a byte of the block directly, so that a block reset by the command would differ from
    // the snapshot.
    form.document.Dane_Podstawowe[50] = 0x42;
    const EditorState before = stateOf(form);

    MessageBoxAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
    trigger(form, "Action_Plik_Nowe_ustawienia");

    QVERIFY(answer.seen);
    QCOMPARE(answer.text, form.texts().text(153));
    QCOMPARE(answer.icon, QMessageBox::Question);
    EditorState after = stateOf(form);
    if (!yes) {
        QVERIFY(after == before);
        return;
    }
    QCOMPARE(after.fileName, QString());
    QCOMPARE(after.caption, Tytul_programu);
    // The panel of 9 starts at 7 and runs to 15, the panel of 10 runs from 1 to 10; neither shares
    // its list with kEdited, so old values cannot pass for defaults.
    QCOMPARE(after.panels[9], QList<int>({7, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(after.panels[10], QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The module choice, the description and the block stay.
    QCOMPARE(after.activePanel, 6);
    QCOMPARE(after.description, QStringLiteral("kept"));
    QCOMPARE(after.block, before.block);
}

void FilesTest::saveOnCurrentFileAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered No: the file stays") << false;
    QTest::newRow("answered Yes: the file is written") << true;
}

// The file is saved once under its name, then the editor is changed, so the second save has both a
// current file and something new to write.
void FilesTest::saveOnCurrentFileAsksFirst()
{
    QFETCH(bool, yes);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = inFolder(fixture, QStringLiteral("block A.velinor"));
    saveAs(form, path);
    const QByteArray first = contentOf(path);
    setEditor(form, kEdited, 2, QStringLiteral("changed"));

    MessageBoxAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
    trigger(form, "Action_Plik_Zapisz_ustawienia");

    QVERIFY(answer.seen);
    QCOMPARE(answer.text, form.texts().text(120) + QStringLiteral("block A.velinor?"));
    QCOMPARE(answer.icon, QMessageBox::Question);
    QCOMPARE(answer.buttons, QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));
    // One comparison serves both rows: the bytes must be the same after No and must differ after
    // Yes.
    QCOMPARE(contentOf(path) == first, !yes);
    // Byte 59 holds the code of the active panel, which setEditor has just changed to 2.
    if (yes)
        QCOMPARE(contentOf(path).at(59), char(2));
    // The edits stay unsaved after No.
    QCOMPARE(form.windowTitle(), Tytul_programu + QStringLiteral("  ::  block A.velinor") + (yes ? "" : "*"));
}

// With no current file, the plain save command has nowhere to write and must go through the save
// dialog, then take the chosen path as the current file.
void FilesTest::saveWithoutFileRunsSaveAs()
{
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = inFolder(fixture, QStringLiteral("first.velinor"));

    FileDialogAnswer answer(path);
    trigger(form, "Action_Plik_Zapisz_ustawienia");

    QVERIFY(answer.seen);
    QCOMPARE(answer.name, QStringLiteral("SaveDialog"));
    QCOMPARE(answer.title, form.texts().text(81));
    QCOMPARE(answer.nameFilter, QStringLiteral("Module Velinor (*.velinor *.kesto)"));
    QCOMPARE(answer.directory, QDir(fixture.folder()).absolutePath());
    QCOMPARE(contentOf(path).size(), kSettingsFileSize);
    QCOMPARE(form.document.Nazwa_Pliku, path);
    QCOMPARE(form.windowTitle(), Tytul_programu + QStringLiteral("  ::  first.velinor"));

    // The open dialog lists only existing files of the same kind, from the same folder.
    QFileDialog* openDialog = usedFileDialog(form, QStringLiteral("OpenDialog"));
    QCOMPARE(openDialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(openDialog->windowTitle(), form.texts().text(80));
    // The window puts its own question before replacing a file; with Qt's confirmation left on,
    // the user would be asked twice.
    QVERIFY(form.findChild<QFileDialog*>(QStringLiteral("SaveDialog"))->testOption(QFileDialog::DontConfirmOverwrite));
}

void FilesTest::fileDialogIsMadeAtItsFirstUse_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("titleSlot");
    QTest::newRow("open") << "Action_Plik_Otworz_ustawienia" << "OpenDialog" << 80;
    QTest::newRow("save as") << "Action_Plik_Zapisz_jako_ustawienia" << "SaveDialog" << 81;
}

void FilesTest::fileDialogIsMadeAtItsFirstUse()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(int, titleSlot);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // Proves that building the window makes no dialog, without which the later checks would say
    // nothing about its first use.
    QVERIFY(!form.findChild<QFileDialog*>(dialog));

    // Made in the language chosen before its first use, in the program's folder.
    form.findChild<QAction*>(QStringLiteral("Jezyk%1").arg(kGerman))->trigger();
    FileDialogAnswer first;
    trigger(form, action.toLatin1());
    QVERIFY(first.seen);
    QCOMPARE(first.name, dialog);
    QCOMPARE(first.title, form.texts().text(titleSlot));
    QCOMPARE(first.directory, QDir(fixture.folder()).absolutePath());
    QFileDialog* made = form.findChild<QFileDialog*>(dialog);
    QVERIFY(made);

    // Kept, and captioned anew when the language changes.
    form.findChild<QAction*>(QStringLiteral("Jezyk%1").arg(kPolish))->trigger();
    FileDialogAnswer second;
    trigger(form, action.toLatin1());
    QCOMPARE(second.title, form.texts().text(titleSlot));
    // The list holds exactly the pointer found earlier, so the dialog was neither replaced nor
    // made a second time.
    QCOMPARE(form.findChildren<QFileDialog*>(dialog), QList<QFileDialog*>{made});
}

void FilesTest::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("open") << "Action_Plik_Otworz_ustawienia";
    QTest::newRow("save as") << "Action_Plik_Zapisz_jako_ustawienia";
}

void FilesTest::cancelledDialogsChangeNothing()
{
    QFETCH(QString, action);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString path = inFolder(fixture, QStringLiteral("current.velinor"));
    saveAs(form, path);
    const QByteArray saved = contentOf(path);
    const EditorState before = stateOf(form);

    // Made without a path, the answer cancels the dialog.
    FileDialogAnswer cancel;
    trigger(form, action.toLatin1());

    QVERIFY(cancel.seen);
    QVERIFY(stateOf(form) == before);
    QCOMPARE(contentOf(path), saved);
}

void FilesTest::savedFileGetsTheSuffixTheOpenDialogLists_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("English") << int(kEnglish) << "typed.velinor";
    QTest::newRow("Polish") << int(kPolish) << "typed.velinor";
    QTest::newRow("Slovak lists kesto files") << int(kSlovak) << "typed.kesto";
}

void FilesTest::savedFileGetsTheSuffixTheOpenDialogLists()
{
    QFETCH(int, language);
    QFETCH(QString, savedAs);
    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();

    // Typed without a suffix, so the one in the resulting name was added by the program: .velinor
    // in English, .kesto in Slovak.
    saveAs(form, inFolder(fixture, QStringLiteral("typed")));

    QCOMPARE(form.document.Nazwa_Pliku, inFolder(fixture, savedAs));
    QCOMPARE(contentOf(inFolder(fixture, savedAs)).size(), kSettingsFileSize);
    // The first filter is compared, so that the file just saved is among those listed when the
    // dialog opens.
    const QString listed = usedFileDialog(form, QStringLiteral("OpenDialog"))->nameFilters().value(0);
    QVERIFY2(listed.contains(QStringLiteral("*.") + QFileInfo(savedAs).suffix()), qPrintable(listed));
}

void FilesTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("folder that is a file") << "not a folder";
    QTest::newRow("disk full half-way") << "full";
    QTest::newRow("read-only folder") << "read-only";
}

// Each row makes the write fail at another point, yet all must end alike: an error box with the
// path and a reason, the old file intact, no leftover beside it and the editor still on the old
// file.
void FilesTest::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, failure);
#ifndef Q_OS_LINUX
    if (failure == QLatin1String("full"))
        QSKIP("fills the disk by a POSIX file-size limit");
    if (failure == QLatin1String("read-only"))
        QSKIP(kNoOwnerPermissions);
#endif
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QDir folder(fixture.folder());
    QVERIFY(folder.mkdir(QStringLiteral("site")));
    const QString old = folder.filePath(QStringLiteral("site/old.velinor"));
    saveAs(form, old);
    const QByteArray oldContent = contentOf(old);
    setEditor(form, kEdited, 9, QStringLiteral("new"));
    const EditorState before = stateOf(form);

    QString target = old;
    // Uses the old file as if it were a folder, so the path can never be opened.
    if (failure == QLatin1String("not a folder"))
        target = old + QStringLiteral("/inside.velinor");
#ifdef Q_OS_LINUX
    // Held by pointers so that each condition can be set up for its own row and lifted right after
    // the save, before the checks.
    std::unique_ptr<FileSizeLimit> fullDisk;
    std::unique_ptr<WithoutFileAccessOverride> asAnyUser;
    if (failure == QLatin1String("full")) {
        // A settings file has 126 bytes, so the write stops after about half of it.
        fullDisk = std::make_unique<FileSizeLimit>(64);
    } else if (failure == QLatin1String("read-only")) {
        // A file already there is written in place; a new one cannot be made.
        target = folder.filePath(QStringLiteral("site/new.velinor"));
        // Reading and entering stay allowed, so the folder can still be looked into, but no name
        // can be added to it.
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("site")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Permission bits do not hold back root, so the row needs this when the tests run with
        // such rights.
        asAnyUser = std::make_unique<WithoutFileAccessOverride>();
    }
#endif

    // On the heap so that it can be removed before the second answering object is made further
    // down; two at once would both see the same box.
    auto boxes = std::make_unique<MessageBoxLog>(QMessageBox::Yes); // replacing the old file is confirmed
    saveAs(form, target);
#ifdef Q_OS_LINUX
    fullDisk.reset();
    asAnyUser.reset();
#endif
    // Done for every row, whatever it set up, so that the folder can be cleared away with the
    // fixture.
    QFile::setPermissions(folder.filePath(QStringLiteral("site")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!boxes->boxes.isEmpty());
    // A copy, since the log is deleted next. The last box is taken because, when the target
    // exists, the question about replacing it comes first.
    const MessageBoxLog::Shown error = boxes->boxes.last();
    boxes.reset();
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot ")) && error.text.contains(QLatin1Char('"') + QDir::toNativeSeparators(target) + QLatin1Char('"')),
             qPrintable(error.text));
    // A text that ended right after the quoted path, the full stop and a space would have an empty
    // reason.
    QVERIFY2(!error.text.endsWith(QStringLiteral("\". ")), qPrintable(error.text)); // the system's reason follows
    QCOMPARE(contentOf(old), oldContent);
    // The folder must list the old file alone: a partly written target or a temporary file would
    // show up here.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("site"))).entryList(QDir::Files), QStringList{QStringLiteral("old.velinor")});
    // The current file stays the one last written: the caption, a later save and the sheet name it.
    QCOMPARE(form.document.Nazwa_Pliku, old);
    QCOMPARE(form.windowTitle(), before.caption);
    EditorState after = stateOf(form);
    // Takes the block out of the comparison; everything else in the snapshot must be as it was
    // before the failed save.
    after.block = before.block;
    QVERIFY(after == before);
    // A plain save now shows which file the window takes as current: its question must name
    // old.velinor, not the target that failed. No keeps it from writing.
    MessageBoxAnswer overwrite(QMessageBox::No);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_ustawienia"))->trigger();
    QVERIFY(overwrite.seen);
    QCOMPARE(overwrite.text, form.texts().text(120) + QStringLiteral("old.velinor?"));
}

void FilesTest::saveAsOverAnExistingFileAsksFirst_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("yes");
    QTest::newRow("new name: no question") << int(kEnglish) << false << true;
    QTest::newRow("existing, answered No: nothing written, nothing changed") << int(kEnglish) << true << false;
    QTest::newRow("existing, answered Yes: replaced") << int(kEnglish) << true << true;
    QTest::newRow("asked in Polish") << int(kPolish) << true << true;
}

void FilesTest::saveAsOverAnExistingFileAsksFirst()
{
    QFETCH(int, language);
    QFETCH(bool, exists);
    QFETCH(bool, yes);
    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();
    saveAs(form, inFolder(fixture, QStringLiteral("current.velinor")));
    const QString target = inFolder(fixture, QStringLiteral("other.velinor"));
    // Not a settings file at all, so a replaced target is told apart by its size as well as by its
    // content.
    const QByteArray old("an installer's older file");
    if (exists)
        QVERIFY(writeFile(target, old));
    setEditor(form, kEdited, 6, QStringLiteral("new"));
    const EditorState before = stateOf(form);

    MessageBoxLog boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    saveAs(form, target);

    // Exactly one box for an existing target and none for a new name; a second one would mean that
    // Qt's dialog had asked too.
    QCOMPARE(boxes.boxes.size(), exists ? 1 : 0);
    if (exists) {
        QCOMPARE(boxes.boxes.first().text, form.texts().text(120) + QStringLiteral("other.velinor?"));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Question);
    }
    // The only row answered No has an existing target, so there is old content to compare with.
    if (!yes) {
        QCOMPARE(contentOf(target), old);
        QVERIFY(stateOf(form) == before);
        return;
    }
    QCOMPARE(contentOf(target).size(), kSettingsFileSize);
    QCOMPARE(contentOf(target).at(59), char(6));
    QCOMPARE(form.document.Nazwa_Pliku, target);
    QCOMPARE(form.windowTitle(), Tytul_programu + QStringLiteral("  ::  other.velinor"));
}

void FilesTest::openDialogListsSettingsFilesInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish") << int(kPolish);
    QTest::newRow("English") << int(kEnglish);
    QTest::newRow("German") << int(kGerman);
    QTest::newRow("Russian") << int(kRussian);
    QTest::newRow("Czech") << int(kCzech);
    QTest::newRow("Slovak") << int(kSlovak);
}

void FilesTest::openDialogListsSettingsFilesInEveryLanguage()
{
    QFETCH(int, language);
    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();
    // Saved without a suffix, so the name gets the one this language adds, and the list must then
    // show that very file.
    saveAs(form, inFolder(fixture, QStringLiteral("saved")));

    // The patterns the open dialog's list really filters by.
    QStringList patterns;
    WhenModal<QFileDialog> look([&patterns](QFileDialog* dialog) {
        // Read from the model behind the list rather than from the filter's caption, which could
        // name patterns that the list does not apply.
        patterns = dialog->findChild<QFileSystemModel*>()->nameFilters();
        dialog->reject();
    });
    trigger(form, "Action_Plik_Otworz_ustawienia");
    QVERIFY(look.seen);
    QVERIFY2(QDir::match(patterns, QStringLiteral("site.kesto")), qPrintable(patterns.join(QLatin1Char(' '))));
    QVERIFY2(QDir::match(patterns, QFileInfo(form.document.Nazwa_Pliku).fileName()), qPrintable(form.document.Nazwa_Pliku));
}

void FilesTest::typedNameOpensTheFileItMeans_data()
{
    // The files in the folder differ from row to row while the typed name is house in each, so the
    // rows give the order of the search: the exact name, then the suffix of the language, then the
    // other settings suffix.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened");
    QTest::newRow("a name typed exactly, beside the name with the suffix")
        << QStringList{"house", "house.velinor"} << "house";
    QTest::newRow("a bare name gets the suffix the dialog lists") << QStringList{"house.velinor"} << "house.velinor";
    QTest::newRow("a bare name gets the settings suffix") << QStringList{"house.kesto"} << "house.kesto";
    QTest::newRow("the language's suffix first") << QStringList{"house.kesto", "house.velinor"} << "house.velinor";
}

void FilesTest::typedNameOpensTheFileItMeans()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // Files told apart by their descriptions, their own names.
    for (const QString& name : files) {
        // The description repeats the file name, so the description box tells which file was read,
        // apart from the path the window reports.
        SettingsFileContent content{name, {}};
        content.block[kActivePanelByte] = 9;
        QVERIFY(writeFile(inFolder(fixture, name), encodeSettingsFile({}, content)));
    }

    FileDialogAnswer answer(QStringLiteral("house"));
    trigger(form, "Action_Plik_Otworz_ustawienia");

    QVERIFY(answer.seen);
    QCOMPARE(form.document.Nazwa_Pliku, inFolder(fixture, opened));
    QCOMPARE(descriptionBox(form)->text(), opened);
}

// Opens one file first so that the dialog, which is kept between uses, still has it selected, then
// types another name; the typed one must be opened.
void FilesTest::typedNameWinsOverTheListSelection()
{
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString earlier = inFolder(fixture, QStringLiteral("earlier.velinor"));
    const QString typed = inFolder(fixture, QStringLiteral("typed.velinor"));
    for (const QString& path : {earlier, typed}) {
        setEditor(form, kEdited, 9, QFileInfo(path).fileName());
        saveAs(form, path);
    }
    {
        FileDialogAnswer answer(earlier); // left selected in the dialog's list
        trigger(form, "Action_Plik_Otworz_ustawienia");
        QVERIFY(answer.seen);
    }

    // The name arrives in the box while the list has the focus.
    bool listHadTheFocus = false;
    WhenModal<QFileDialog> answer([&](QFileDialog* dialog) {
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView")); // the detail view shown
        // A widget has the focus only in an active window, so without this wait the check of
        // hasFocus could fail on a slow desktop. A timeout only warns, as the QVERIFY after the
        // dialog decides.
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the file dialog never became the active window");
        list->setFocus();
        listHadTheFocus = list->hasFocus();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    trigger(form, "Action_Plik_Otworz_ustawienia");

    QVERIFY(answer.seen);
    // Checked out here because a QVERIFY inside the lambda would leave only the lambda, with the
    // dialog still open. Without the focus in the list, the case would pass without testing what
    // it is for.
    QVERIFY(listHadTheFocus);
    QCOMPARE(form.document.Nazwa_Pliku, typed);
    // The path could be right while the content came from the selected file; the description
    // stored in the file rules that out.
    QCOMPARE(descriptionBox(form)->text(), QStringLiteral("typed.velinor"));
}
