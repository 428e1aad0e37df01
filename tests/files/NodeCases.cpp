// The window's saves keep off what is not a regular file: a device's node, a pipe, a socket, a
// folder. A save replaces the file it names, which would destroy any of them.
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "FileNodes.h"
#include "MainWindowFixture.h"
#include "MessageBoxLog.h"

#include "files/FileErrorText.h"
#include "files/SettingsDocuments.h"
#include "lang/FileStorage.h"
#include "lang/TextTable.h"

#include <QtTest>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>

using namespace velinor;

#ifdef Q_OS_UNIX
Q_DECLARE_METATYPE(FileNode)
#endif

// Every save of the core asks the one check: the settings, the program's own files, the sheet.
void FilesTest::coreSavesKeepOffNodes_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<FileNode>("kind");
    for (const NamedFileNode& node : kEveryFileNode)
        QTest::newRow(node.name) << node.kind;
#endif
}

void FilesTest::coreSavesKeepOffNodes()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes, device nodes and sockets are made here with POSIX calls");
#else
    QFETCH(FileNode, kind);
    QTemporaryDir folder;
    const MadeNode node(kind, folder.filePath(QStringLiteral("node.json")));
    QVERIFY(node.made());
    const QByteArray content("{}");
    const std::optional<FileFailure> failures[] = {
        refuseNonRegularFile(node.path()),
        saveWholeFile(node.path(), content),
        replaceWholeFile(node.path(), content),
        saveSettings(node.path(), SettingsFileContent{}, SettingsFormat::kJson),
    };
    for (const std::optional<FileFailure>& failure : failures) {
        QVERIFY(failure);
        QCOMPARE(failure->fault, FileFault::kNotRegularFile);
        QCOMPARE(failure->operation, FileOperation::kWrite);
        QCOMPARE(failure->reason, QStringLiteral("Not a regular file"));
    }
    QVERIFY(node.unchanged());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             kind == FileNode::kDevice ? QStringList() : QStringList{QStringLiteral("node.json")});
    // The box names the node in each language; regular files and new ones are left to the save.
    QVERIFY(fileFailureText(*failures[0], node.path(), kPolish).startsWith(QDir::toNativeSeparators(node.path()) + QStringLiteral(" nie jest")));
    QVERIFY(!refuseNonRegularFile(folder.filePath(QStringLiteral("new.json"))));
    QVERIFY(!saveWholeFile(folder.filePath(QStringLiteral("new.json")), content));
    QVERIFY(!refuseNonRegularFile(folder.filePath(QStringLiteral("new.json"))));
#endif
}

void FilesTest::saveOntoANodeIsRefused_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<QString>("command");
    QTest::addColumn<FileNode>("kind");

    // "save" and "save from the question" replace the opened file by the node, so a link stands
    // for the device; the dialogs are given the node's path. A dialog opens a folder typed into
    // it, and would give /dev/null, which has no suffix, its own.
    for (const char* command : {"save", "save from the question", "save as", "sheet pdf"}) {
        const bool dialog = QByteArray(command) == "save as" || QByteArray(command) == "sheet pdf";
        for (const NamedFileNode& node : kEveryFileNode) {
            if ((dialog && node.kind == FileNode::kFolder) || node.kind == FileNode::kDevice)
                continue;
            QTest::addRow("%s onto a %s", command, node.name) << QString::fromLatin1(command) << node.kind;
        }
    }
#endif
}

void FilesTest::saveOntoANodeIsRefused()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes, device nodes and sockets are made here with POSIX calls");
#else
    QFETCH(QString, command);
    QFETCH(FileNode, kind);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString opened = QDir(fixture.folder()).filePath(QStringLiteral("site.kesto"));
    {
        FileDialogAnswer answer(opened);
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_jako_ustawienia"))->trigger();
        QVERIFY(answer.seen);
    }
    descriptionBox(form)->setText(QStringLiteral("edited"));
    const QString caption = form.windowTitle();

    const bool replacesOpened = command == QLatin1String("save") || command == QLatin1String("save from the question");
    if (replacesOpened)
        QVERIFY(QFile::remove(opened));
    const QString nodeName = command == QLatin1String("sheet pdf") ? QStringLiteral("node.pdf") : QStringLiteral("node.kesto");
    const MadeNode node(kind, replacesOpened ? opened : QDir(fixture.folder()).filePath(nodeName));
    QVERIFY(node.made());

    auto boxes = std::make_unique<MessageBoxLog>(command == QLatin1String("save from the question") ? QMessageBox::Save
                                                                                                    : QMessageBox::Yes);
    if (command == QLatin1String("save")) {
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Zapisz_ustawienia"))->trigger();
    } else if (command == QLatin1String("save from the question")) {
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->trigger();
    } else {
        FileDialogAnswer answer(node.path());
        form.findChild<QAction*>(QLatin1String(command == QLatin1String("save as") ? "Action_Plik_Zapisz_jako_ustawienia"
                                                                                   : "SheetPdfAction"))
            ->trigger();
        QVERIFY(answer.seen);
    }
    const QList<MessageBoxLog::Shown> shown = boxes->boxes;
    boxes.reset();

    // No question whether to replace it: only the unsaved edits' question, when asked, and the refusal.
    QCOMPARE(shown.size(), command == QLatin1String("save from the question") ? 2 : 1);
    QCOMPARE(shown.last().icon, QMessageBox::Critical);
    QCOMPARE(shown.last().text, QDir::toNativeSeparators(node.path())
                                    + QStringLiteral(" is not an ordinary file but a device, a pipe, a socket or a folder,"
                                                     " so nothing was saved there. Choose another file name."));
    QVERIFY(node.unchanged());
    // The settings stay unsaved, in the file they were opened from.
    QCOMPARE(form.document.Nazwa_Pliku, opened);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(descriptionBox(form)->text(), QStringLiteral("edited"));
#endif
}
