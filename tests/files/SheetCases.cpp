/*
 * Checks the installation sheet three ways: as data from installationSheet, as a PDF saved by the
 * window, and as a page sent through the print dialog. The numbers in kSite go into the window or
 * a block, and the same table then gives the expected rows. PDFs are turned back into text by
 * pdftotext and searched for the words of the chosen language. Expected words are spelled out in
 * wordsIn instead of being taken from the program, so a wrong translation fails.
 */
#include "FilesTest.h"

#include "EditorState.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "MessageBoxLog.h"
#include "WithoutFileAccessOverride.h"

#include "files/InstallationSheet.h"
#include "lang/TextTable.h"

#include "main/Mnemonics.h"

#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

using namespace velinor;

namespace {

using Panels = QMap<int, QList<int>>;

// Every panel with buttons off among them, so that each sheet shows both kinds of row.
const Panels kSite = {
    {2, {0, 255}},
    {6, {11, 0, 13, 14, 15, 16}},
    {9, {21, 22, 0, 24, 25, 26, 27, 28, 29}},
    {10, {31, 32, 33, 34, 0, 36, 37, 38, 39, 140}},
};

// What a sheet must say in one language. The members are filled by position in wordsIn, so their
// order here matters.
struct SheetWords {
    QString title;
    QString file;
    // Takes the file name's place on a sheet of settings that have no file.
    QString notSaved;
    // Printed instead of an apartment number when a button's value is 0.
    QString off;
    // In column order: button, terminal, apartment.
    QStringList headings;
    QString date; // 16 December 2026
    QString notes;
};

SheetWords wordsIn(int language)
{
    switch (language) {
    case kPolish:
        return {"Karta instalacji", "Plik", "nie zapisano", "wył.", {"Przycisk", "Zacisk", "Lokal"}, "16 grudnia 2026", "Uwagi"};
    case kGerman:
        return {"Anlagenblatt", "Datei", "nicht gespeichert", "aus", {"Taste", "Klemme", "Wohnung"}, "16. Dezember 2026", "Bemerkungen"};
    case kRussian:
        return {"Монтажный лист", "Файл", "не сохранен", "выкл.", {"Кнопка", "Клемма", "Квартира"}, "16 декабря 2026", "Примечания"};
    case kCzech:
        return {"Instalační list", "Soubor", "neuloženo", "vyp.", {"Tlačítko", "Svorka", "Byt"}, "16. prosince 2026", "Poznámky"};
    case kSlovak:
        return {"Inštalačný list", "Súbor", "neuložené", "vyp.", {"Tlačidlo", "Svorka", "Byt"}, "16. decembra 2026", "Poznámky"};
    // English has no case of its own and is answered here.
    default:
        return {"Installation sheet", "File", "not saved", "off", {"Button", "Terminal", "Apartment"}, "16 December 2026", "Notes"};
    }
}

QString modelsOf(int panel)
{
    switch (panel) {
    case 10:
        // Two models share the 10-button panel, so its sheet names both.
        return QStringLiteral("Deka, Deka-S");
    case 9:
        return QStringLiteral("Nona");
    case 6:
        return QStringLiteral("Hexa");
    default:
        return QStringLiteral("Duo");
    }
}

// Shared by three tests. The six languages come once each and the four panel sizes at least once.
// The language is stored as int because QFETCH needs the exact type of the column.
void addLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("description");
    QTest::newRow("polish, 9 buttons") << int(kPolish) << 9 << QStringLiteral("Klatka B, Żółta 7");
    QTest::newRow("english, 10 buttons") << int(kEnglish) << 10 << QStringLiteral("Staircase A");
    QTest::newRow("german, 2 buttons") << int(kGerman) << 2 << QStringLiteral("Haus Süd, Eingang 3");
    // The description stays in Latin letters because the settings file's code page has no
    // Cyrillic.
    QTest::newRow("russian, 6 buttons") << int(kRussian) << 6 << QStringLiteral("Block 6");
    QTest::newRow("czech, 9 buttons") << int(kCzech) << 9 << QStringLiteral("Vchod B, Žižkova 7");
    QTest::newRow("slovak, 10 buttons") << int(kSlovak) << 10 << QStringLiteral("Vchod A, Štúrova 5");
}

// Reading a PDF's text takes pdftotext, which the Windows build has no counterpart of: there the
// tests see that a PDF was written, and the text is checked on Linux.
#ifdef Q_OS_WIN
#define VERIFY_PDF_TEXT_READABLE(pdf)                                                                                 \
    do {                                                                                                             \
        QFile written(pdf);                                                                                          \
        QVERIFY(written.open(QIODevice::ReadOnly));                                                                  \
        QVERIFY(written.read(5) == "%PDF-");                                                                         \
        QSKIP("pdftotext reads the sheet on Linux only");                                                            \
    } while (false)
#else
// A macro and not a function, because QVERIFY2 returns from the function it stands in, which has
// to be the test itself. A missing tool fails the test here instead of skipping it.
#define VERIFY_PDF_TEXT_READABLE(pdf)                                                                                 \
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext is missing: run scripts/setup")
#endif

QString pdfLayoutText(const QString& pdf)
{
    QProcess pdftotext;
    // The -layout option keeps a table row on one line, which verifyButtonRows relies on, and the
    // last "-" sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Also reached when the program cannot be started. The error is returned as if it were the
    // sheet's text, so the caller's next check fails and prints it.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    // Compatibility composition turns ligatures such as "ﬁ" back into "fi" and joins letters with
    // separate accents, so that plain text comparison works.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Each of the panel's buttons on a line of its own, from the top one down: the button, its
// terminal and the apartment it calls, or the word for off.
void verifyButtonRows(const QString& text, int panel, const QString& off)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Carried from one button to the next and never set back, so rows in the wrong order are not
    // found.
    int from = 0;
    for (int button = panel; button >= 1; --button) {
        const int called = kSite[panel][button - 1];
        const QString apartment = called == 0 ? off : QString::number(called);
        // For button 4 of the 10-button panel this gives ^\s*4\s+4\s+34\s*$. The anchors keep 3
        // from matching inside 34, and escaping makes the dot in a word such as "wył." literal.
        const QRegularExpression row(QStringLiteral("^\\s*%1\\s+%1\\s+%2\\s*$")
                                         .arg(button)
                                         .arg(QRegularExpression::escape(apartment)));
        while (from < lines.size() && !row.match(lines[from]).hasMatch())
            ++from;
        QVERIFY2(from < lines.size(), qPrintable(QStringLiteral("no row for button %1 in:\n").arg(button) + text));
    }
}

void verifySheetText(const QString& text, int language, int panel, const QString& description, const QString& file)
{
    const SheetWords words = wordsIn(language);
    QVERIFY2(text.contains(words.title), qPrintable(text));
    QVERIFY2(text.contains(description), qPrintable(text));
    QVERIFY2(text.contains(modelsOf(panel)), qPrintable(text));
    // The label and value must follow each other with nothing but white space between, so a file
    // name elsewhere on the sheet does not count.
    QVERIFY2(text.contains(QRegularExpression(words.file + QStringLiteral("\\s+") + QRegularExpression::escape(file))),
             qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(words.headings.join(QStringLiteral("\\s+")))), qPrintable(text));
    verifyButtonRows(text, panel, words.off);
    QVERIFY2(text.contains(words.notes), qPrintable(text));
}

// The name must be that of an existing action, as the result of findChild is used unchecked.
void trigger(TForm_Main& form, const char* action)
{
    form.findChild<QAction*>(QLatin1String(action))->trigger();
}

// The window in a language with the site's numbers on the panel, saved in a folder "site".
struct SiteWindow {
    // Declared before settingsFile because members are built in this order, and the path is made
    // from the fixture's folder.
    MainWindowFixture fixture;
    QString settingsFile;

    SiteWindow(int language, int panel, const QString& description) : fixture(iniWithLanguage(language))
    {
        setEditor(fixture.form(), kSite, panel, description);
        // The folder has to exist before the save below writes into it.
        QDir(fixture.folder()).mkdir(QStringLiteral("site"));
        settingsFile = QDir(fixture.folder()).filePath(QStringLiteral("site/klatka.velinor"));
        FileDialogAnswer answer(settingsFile);
        // After this the window has a current file, which gives the sheet its file name and the
        // PDF dialog its starting folder.
        trigger(fixture.form(), "Action_Plik_Zapisz_jako_ustawienia");
    }

    QString inSite(const QString& name) const { return QFileInfo(settingsFile).dir().filePath(name); }
};

} // namespace

void FilesTest::sheetHoldsTheSettingsInTheLanguage_data()
{
    addLanguageRows();
}

void FilesTest::sheetHoldsTheSettingsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, panel);
    QFETCH(QString, description);
    BasicDataBlock block{};
    // Buttons count from 1, so the table start is the byte just ahead of button 1's number. Other
    // panels' tables stay zero.
    for (int button = 1; button <= panel; ++button)
        block[fileViewTableStart(panel) + button] = kSite[panel][button - 1];
    const SheetWords words = wordsIn(language);

    const InstallationSheet sheet =
        installationSheet({description, panel, block, QStringLiteral("/site/klatka.velinor"), QDate(2026, 12, 16)}, language);

    QCOMPARE(sheet.title, words.title);
    // Checked before the fields are indexed.
    QCOMPARE(sheet.fields.size(), 4u);
    QCOMPARE(sheet.fields[0].value, description);
    QCOMPARE(sheet.fields[1].value, modelsOf(panel));
    QCOMPARE(sheet.fields[2].label, words.file);
    QCOMPARE(sheet.fields[2].value, QStringLiteral("klatka.velinor"));
    QVERIFY2(sheet.fields[3].value.contains(words.date), qPrintable(sheet.fields[3].value));
    QCOMPARE((QStringList{sheet.headings.button, sheet.headings.terminal, sheet.headings.apartment}), words.headings);
    QCOMPARE(int(sheet.rows.size()), panel);
    for (int row = 0; row < panel; ++row) {
        // The top row is the highest button: with 9 buttons, row 0 is button 9 and row 8 is button
        // 1.
        const int button = panel - row;
        const int called = kSite[panel][button - 1];
        QCOMPARE(sheet.rows[row].button, QString::number(button));
        QCOMPARE(sheet.rows[row].terminal, QString::number(button));
        // Only 0 means off. On the 2-button panel button 1 shows the word, while button 2 shows
        // 255.
        QCOMPARE(sheet.rows[row].apartment, called == 0 ? words.off : QString::number(called));
    }
    QCOMPARE(sheet.notes, words.notes);
}

void FilesTest::sheetPdfHoldsTheSheetInTheLanguage_data()
{
    addLanguageRows();
}

void FilesTest::sheetPdfHoldsTheSheetInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, panel);
    QFETCH(QString, description);
    SiteWindow site(language, panel, description);
    const QString pdf = site.inSite(QStringLiteral("sheet.pdf"));

    // Records message boxes during the save; the list must still be empty afterwards.
    MessageBoxLog boxes;
    FileDialogAnswer answer(pdf);
    trigger(site.fixture.form(), "SheetPdfAction");

    QVERIFY(answer.seen);
    QCOMPARE(answer.name, QStringLiteral("SheetPdfDialog"));
    // The dialog opens beside the settings file.
    QCOMPARE(answer.directory, QFileInfo(site.settingsFile).absolutePath());
    QVERIFY2(answer.nameFilter.endsWith(QStringLiteral("(*.pdf)")), qPrintable(answer.nameFilter));
    QCOMPARE(boxes.texts(), QStringList());
    // On Windows the test ends here as skipped, so the checks that work on both systems stand
    // above.
    VERIFY_PDF_TEXT_READABLE(pdf);
    verifySheetText(pdfLayoutText(pdf), language, panel, description, QStringLiteral("klatka.velinor"));
}

void FilesTest::sheetItemsInTheFileMenu_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("polish") << int(kPolish)
                            << QStringList{"Drukuj kartę instalacji…", "Zapisz kartę instalacji jako PDF…"};
    QTest::newRow("english") << int(kEnglish) << QStringList{"Print sheet…", "Save sheet as PDF…"};
    QTest::newRow("german") << int(kGerman) << QStringList{"Anlagenblatt drucken…", "Anlagenblatt als PDF speichern…"};
    QTest::newRow("russian") << int(kRussian)
                             << QStringList{"Печать монтажного листа…", "Сохранить монтажный лист в PDF…"};
    QTest::newRow("czech") << int(kCzech) << QStringList{"Tisk instalačního listu…", "Uložit instalační list jako PDF…"};
    QTest::newRow("slovak") << int(kSlovak) << QStringList{"Tlač inštalačného listu…", "Uložiť inštalačný list ako PDF…"};
}

void FilesTest::sheetItemsInTheFileMenu()
{
    QFETCH(int, language);
    QFETCH(QStringList, items);
    MainWindowFixture fixture(iniWithLanguage(language));
    const QList<QAction*> fileMenu = fixture.form().findChild<QMenu*>(QStringLiteral("Plik"))->actions();
    QStringList shown;
    for (const char* name : {"PrintSheetAction", "SheetPdfAction"}) {
        auto* item = fixture.form().findChild<QAction*>(QLatin1String(name));
        // Also catches an action that was not found: a null pointer is not in the menu, and the
        // test stops before item is used.
        QVERIFY(fileMenu.contains(item));
        shown.append(withoutMnemonic(item->text())); // each with its Alt key
        QVERIFY(!QKeySequence::mnemonic(item->text()).isEmpty());
    }
    // The order is that of the two names in the loop, not of the menu.
    QCOMPARE(shown, items);
}

void FilesTest::unsavedSettingsGiveASheetThatSaysSo_data()
{
    addLanguageRows();
}

void FilesTest::unsavedSettingsGiveASheetThatSaysSo()
{
    QFETCH(int, language);
    QFETCH(int, panel);
    QFETCH(QString, description);
    MainWindowFixture fixture(iniWithLanguage(language));
    // Set but not saved, so the document has no file name to print.
    setEditor(fixture.form(), kSite, panel, description);
    const QString pdf = QDir(fixture.folder()).filePath(QStringLiteral("new.pdf"));

    FileDialogAnswer answer(pdf);
    trigger(fixture.form(), "SheetPdfAction");

    QVERIFY(answer.seen);
    VERIFY_PDF_TEXT_READABLE(pdf);
    // The expected word goes in as the file, so it must stand right after the file label.
    verifySheetText(pdfLayoutText(pdf), language, panel, description, wordsIn(language).notSaved);
}

void FilesTest::failedSheetPdfKeepsTheOldFile()
{
#ifndef Q_OS_LINUX
    QSKIP(kNoOwnerPermissions);
#else
    SiteWindow site(kEnglish, 10, QStringLiteral("Staircase A"));
    const QString pdf = site.inSite(QStringLiteral("sheet.pdf"));
    const QByteArray old("%PDF- the sheet printed last year");
    QVERIFY(writeFile(pdf, old));
    const QString folder = QFileInfo(pdf).absolutePath();
    // Read before the change, so that the same permissions can be put back.
    const QFileDevice::Permissions openFolder = QFile::permissions(folder);
    // Without write permission no file can be created, renamed or removed in the folder, though it
    // can still be entered and listed.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    MessageBoxLog boxes(QMessageBox::Yes); // replacing the old sheet is confirmed
    {
        // Root may write whatever the permissions say, so that right is laid aside for the length
        // of this block.
        const WithoutFileAccessOverride asAnyUser;
        FileDialogAnswer answer(pdf);
        trigger(site.fixture.form(), "SheetPdfAction");
        QVERIFY(answer.seen);
    }
    // Put back before the checks, because a failing one leaves the function at once and the folder
    // could then not be emptied.
    QFile::setPermissions(folder, openFolder);

    // The question about replacing the old sheet and then the error.
    QCOMPARE(boxes.boxes.size(), 2);
    const MessageBoxLog::Shown error = boxes.boxes.last();
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.startsWith(QStringLiteral("Cannot ")) && error.text.contains(QLatin1Char('"') + pdf + QLatin1Char('"')),
             qPrintable(error.text));
    QCOMPARE(contentOf(pdf), old);
    // The exact list shows that no half-written or temporary file stays behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"klatka.velinor", "sheet.pdf"}));
#endif
}

void FilesTest::printingGoesThroughThePrintDialog_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled prints nothing") << false;
}

void FilesTest::printingGoesThroughThePrintDialog()
{
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, which a test cannot fill in");
#endif
    QFETCH(bool, printed);
    SiteWindow site(kGerman, 9, QStringLiteral("Haus Süd"));
    // Qt's print dialog prints into a PDF file when given a file name.
    const QString pdf = site.inSite(QStringLiteral("printed.pdf"));

    MessageBoxLog boxes;
    // Set up before the action is triggered, since the print dialog is modal and holds the command
    // until it is accepted or rejected.
    WhenModal<QPrintDialog> choosePdf([&](QPrintDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("PrintSheetDialog"));
        if (!printed) {
            dialog->reject();
            return;
        }
        // This line edit belongs to Qt's own dialog and is found by the name Qt gives it.
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        dialog->accept();
    });
    trigger(site.fixture.form(), "PrintSheetAction");

    QVERIFY(choosePdf.seen);
    QCOMPARE(boxes.texts(), QStringList());
    // One check serves both rows: the file must exist after printing and must not after
    // cancelling.
    QCOMPARE(QFileInfo::exists(pdf), printed);
    if (printed)
        verifySheetText(pdfLayoutText(pdf), kGerman, 9, QStringLiteral("Haus Süd"), QStringLiteral("klatka.velinor"));
}
