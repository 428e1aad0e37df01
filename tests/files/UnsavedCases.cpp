// Edits are never dropped without a word: closing, New, Open, a recent file and a dropped file
// ask first whether to save them, and a save that fails keeps everything.
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"

#include "files/SettingsFileCodec.h"
#include "lang/OwnTexts.h"
#include "lang/window/ProgramTitle.h"

#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QMimeData>

using namespace velinor;

namespace {

// The block is zeroed apart from the active panel byte, so files built here differ from each other
// only in their description.
QByteArray settingsFileWith(const QString& description)
{
    BasicDataBlock block{};
    block[kActivePanelByte] = 6;
    return encodeSettingsFile({}, {description, block});
}

// Failure ends the whole run through qFatal, because QVERIFY expands to a plain return and cannot
// be used in a function that returns a value.
QString laidFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = QDir(folder).filePath(name);
    if (!writeFile(path, content))
        qFatal("cannot lay the settings file of the test");
    return path;
}

// Runs one of the commands that would drop the edits; "other.kesto" is the file it opens.
void dropEditsBy(TForm_Main& form, const QString& command, const QString& other)
{
    // Any command without a branch of its own falls through to the drop at the end, so a mistyped
    // name in a data row would run as a drop.
    if (command == QLatin1String("close")) {
        form.close();
    } else if (command == QLatin1String("new")) {
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->trigger();
    } else if (command == QLatin1String("open")) {
        // Must exist before the trigger, as the dialog has to be answered within that call: seen
        // is checked straight after it.
        FileDialogAnswer chosen(other);
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Otworz_ustawienia"))->trigger();
        // A failure here leaves only this helper; the calling test records it and carries on with
        // its own checks.
        QVERIFY(chosen.seen);
    } else if (command == QLatin1String("recent")) {
        for (QAction* item : form.findChild<QMenu*>(QStringLiteral("RecentFilesMenu"))->actions()) {
            // Compared by its ending, so whatever the entry shows before the file name does not
            // matter.
            if (item->text().endsWith(QStringLiteral("other.kesto")))
                item->trigger();
        }
    } else {
        // Both events below keep only a pointer to this object, so it has to outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The enter event goes first, as in a real drag, where a widget gets the drop only after
        // it has accepted the drag.
        QApplication::sendEvent(&form, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        // Runs the event loop for 20 ms, so that work the drop handler leaves for later is
        // finished before the caller looks at the result.
        QTest::qWait(20);
    }
}

} // namespace

void FilesTest::unsavedEditsAreAskedAbout_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("hasFile");
    const QStringList commands{"close", "new", "open", "recent", "drop"};
    // Each command gets five rows, except "open", which lacks the one without a file: 5 * 5 - 1 =
    // 24 rows.
    for (const QString& command : commands) {
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + ": Save writes the file, then goes on") << command << "save" << true;
        // (Open's own dialog comes before the question, and is not told apart from the save dialog here.)
        if (command != QLatin1String("open"))
            QTest::newRow(name + ": Save without a file runs save as, then goes on") << command << "save" << false;
        QTest::newRow(name + ": Discard goes on, the file untouched") << command << "discard" << true;
        QTest::newRow(name + ": Cancel changes nothing") << command << "cancel" << true;
        QTest::newRow(name + ": a failed save changes nothing") << command << "fail" << true;
    }
}

void FilesTest::unsavedEditsAreAskedAbout()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, hasFile);
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    form.show();
    QDir folder(fixture.folder());
    // The current file gets a folder of its own, so that the "fail" rows can remove it while
    // other.kesto, one level up, stays there to be opened.
    QVERIFY(folder.mkdir(QStringLiteral("site")));
    const QString other = laidFile(fixture.folder(), QStringLiteral("other.kesto"), settingsFileWith(QStringLiteral("other")));
    const QString current = laidFile(folder.filePath(QStringLiteral("site")), QStringLiteral("current.kesto"),
                                     settingsFileWith(QStringLiteral("current")));
    // The recent list holds the other file, then the current one is opened over it.
    QVERIFY(form.openSettingsFile(other));
    // Without a file the New command clears what the line above opened. The window then has no
    // path to save to, but other.kesto has already been opened once and can be found in the recent
    // list.
    if (hasFile)
        QVERIFY(form.openSettingsFile(current));
    else {
        MessageBoxAnswer clear(QMessageBox::Yes); // no edits yet: the plain question
        form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->trigger();
        QVERIFY(clear.seen);
    }
    // Read before the edit, to prove later that Discard left these bytes alone.
    const QByteArray onDisk = contentOf(current);
    descriptionBox(form)->setText(QStringLiteral("edited"));
    // Taken after the edit, so a cancelled or failed command must bring back the edited text and
    // not the state that was loaded.
    const EditorState edited = stateOf(form);
    // The asterisk shows that the window counts the new text as an unsaved edit; without it the
    // question below would have no cause.
    QVERIFY(form.windowTitle().endsWith(QLatin1Char('*')));
    if (answer == QLatin1String("fail")) // the folder is gone: the save cannot create the file
        QVERIFY(QDir(folder.filePath(QStringLiteral("site"))).removeRecursively());

    const QString savedAs = folder.filePath(QStringLiteral("saved as.kesto"));
    // Held by pointer because only rows without a file expect a save dialog, and it must stay
    // alive while the command runs. "open" has no such row, so this never meets the dialog answer
    // made in dropEditsBy.
    std::unique_ptr<FileDialogAnswer> saveDialog;
    if (!hasFile)
        saveDialog = std::make_unique<FileDialogAnswer>(savedAs);
    // "save" and "fail" both press Save; what makes the second one fail is the folder removed
    // above.
    const QMessageBox::StandardButton button = answer == QLatin1String("discard") ? QMessageBox::Discard
                                               : answer == QLatin1String("cancel") ? QMessageBox::Cancel
                                                                                   : QMessageBox::Save;
    MessageBoxLog boxes(button);
    dropEditsBy(form, command, other);

    // Guards the first() calls below, which must not be made on an empty list.
    QVERIFY(!boxes.boxes.isEmpty());
    const QString question = hasFile ? QStringLiteral("Save the changes to current.kesto?")
                                     : QStringLiteral("Save the changes to the new settings?");
    QCOMPARE(boxes.boxes.first().text, question);
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Question);
    const bool goesOn = answer == QLatin1String("save") || answer == QLatin1String("discard");
    // Two boxes are expected here: the question, then the error of the save that could not be
    // written.
    if (answer == QLatin1String("fail")) {
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.last().icon, QMessageBox::Critical);
    } else {
        QCOMPARE(boxes.boxes.size(), 1); // the plain question of the command is not asked as well
    }
    if (answer == QLatin1String("save")) {
        const QString written = hasFile ? current : savedAs;
        // Decoded from the disk again, so the check covers what was really written and not what
        // the window holds.
        QCOMPARE(decodeSettingsFile({}, contentOf(written), {}).content.description, QStringLiteral("edited"));
        if (!hasFile)
            QVERIFY(saveDialog->seen);
    } else if (answer == QLatin1String("discard")) {
        QCOMPARE(contentOf(current), onDisk);
    }

    if (!goesOn) {
        QVERIFY(form.isVisible());
        EditorState after = stateOf(form);
        // The block is taken out of the comparison by copying it over; every other part of the
        // state still has to match.
        after.block = edited.block; // a save fills the block's file view before it writes
        QVERIFY(after == edited);
        return;
    }
    if (command == QLatin1String("close")) {
        QVERIFY(!form.isVisible());
    } else if (command == QLatin1String("new")) {
        // The bare program title means that neither a file name nor the asterisk is left.
        QCOMPARE(form.windowTitle(), Tytul_programu);
    } else {
        // Open, recent and drop end alike: the other file is the current one, and its description
        // has replaced "edited".
        QCOMPARE(form.document.Nazwa_Pliku, other);
        QCOMPARE(descriptionBox(form)->text(), QStringLiteral("other"));
    }
}

void FilesTest::saveQuestionInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Polish") << int(kPolish) << "Zapisać zmiany w nowych ustawieniach?"
                            << QStringList{"&Zapisz", "&Nie zapisuj", "&Anuluj"};
    QTest::newRow("English") << int(kEnglish) << "Save the changes to the new settings?"
                             << QStringList{"&Save", "&Don't save", "&Cancel"};
    QTest::newRow("German") << int(kGerman) << "Die Änderungen an den neuen Einstellungen speichern?"
                            << QStringList{"&Speichern", "&Nicht speichern", "&Abbrechen"};
}

void FilesTest::saveQuestionInTheLanguage()
{
    // The language is set through the ini text the fixture starts from, so the window has it from
    // the start and is not switched later.
    QFETCH(int, language);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    MainWindowFixture fixture(iniWithLanguage(language));
    TForm_Main& form = fixture.form();
    descriptionBox(form)->setText(QStringLiteral("edited"));
    // The change of language at start-up reaches the window's boxes once the loop has run.
    QCoreApplication::sendPostedEvents();

    // Cancel keeps the edit, which the last check of this test relies on.
    MessageBoxAnswer reply(QMessageBox::Cancel);
    form.findChild<QAction*>(QStringLiteral("Action_Plik_Nowe_ustawienia"))->trigger();

    QVERIFY(reply.seen);
    QCOMPARE(reply.text, question);
    // In the order of the system's button layout.
    QCOMPARE(reply.buttons.size(), 3);
    // Same order as the expected texts in the rows, so kinds[1], Discard, pairs with "&Don't save"
    // in English. The position of each button in the reply is looked up, as the layout may order
    // them differently. A missing button gives index -1, for which value() returns an empty
    // string, and the comparison fails without a crash.
    const QList<QMessageBox::StandardButton> kinds{QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    for (int kind = 0; kind < kinds.size(); ++kind)
        QCOMPARE(reply.buttonTexts.value(reply.buttons.indexOf(kinds[kind])), buttons[kind]);
    QCOMPARE(descriptionBox(form)->text(), QStringLiteral("edited"));
}
