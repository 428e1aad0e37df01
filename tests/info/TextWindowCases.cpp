/*
 * Tests the keypad help window and the USB cable window: their looks, the memo each shows in a
 * language, their texts and their printing. Both hold a Polish memo, Memo1, and another, Memo2,
 * and the choice between them is read while the window is open. Printing is followed from the
 * print button through the dialog and the hidden RichEdit1 into a PDF, whose words are read back
 * with pdftotext. A modal window blocks the call that opens it, so a WhenModal that handles and
 * closes it has to be set up before that call.
 */
#include "InfoTest.h"
#include "InfoWindowsFixture.h"
#include "WhenModal.h"

#include "info/window/FormHelp.h"
#include "info/window/FormUsb.h"
#include "info/HelpText.h"
#include "info/window/MemoPrinting.h"
#include "info/window/TextWindowParts.h"
#include "info/UsbCableText.h"

#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

using namespace velinor;

namespace {

// What a window shows at one moment, kept so that it can be compared after the window is closed.
struct MemoChoice {
    bool polishShown = false;
    bool otherShown = false;
    QString printCaption;
};

// isVisible is true only while the window itself is on screen, so this has to be called while the
// window is open; afterwards both memos would count as hidden.
MemoChoice memoChoice(InfoWindowsFixture& start, const char* window)
{
    return {start.control<QPlainTextEdit>(window, "Memo1")->isVisible(),
            start.control<QPlainTextEdit>(window, "Memo2")->isVisible(),
            start.control<QPushButton>(window, "Button_drukuj")->text()};
}

// Shows the window through its menu handler and notes the memo choice while it is open.
MemoChoice openThroughMenu(InfoWindowsFixture& start, const QString& window)
{
    MemoChoice choice;
    if (window == "Form_Help") {
        // The handler below does not return until the help window is closed, so the memos are
        // read, and the window closed, from inside the callback.
        WhenModal<TForm_Help> look([&](TForm_Help* help) {
            choice = memoChoice(start, "Form_Help");
            help->Button1Click();
        });
        start.form().Dodatkowe1Click();
    } else {
        // The USB window is not modal: the call returns with the window open, so the memos can be
        // read straight afterwards. The window is left open for the caller.
        start.form().OUSB1Click();
        choice = memoChoice(start, "O_USB");
    }
    return choice;
}

// Windows prints through its own print dialog, which no test can fill in (and which wants one of
// the system's printers): printing is tried where Qt draws the dialog.
#ifdef Q_OS_WIN
#define SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG() QSKIP("Windows shows its own print dialog, which a test cannot fill in")
#else
// Elsewhere the macro is empty and the test goes on.
#define SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG()
#endif

// Splitting at every run of white space makes the comparison independent of tabs, indents and the
// places where a page wraps its lines: "P1  ZMIANA\nKODU" gives the three words P1, ZMIANA and
// KODU.
QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

QString pdfText(const QString& pdf)
{
    QProcess pdftotext;
    // The last argument, "-", sends the text to standard output instead of a file. The encoding is
    // named because the output is decoded as UTF-8 below, Polish and German letters included.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A failure is returned as text, so the caller's comparison fails and shows the reason. A
    // program that could not be started ends up here too.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    // The printout sets "fi" and the like as ligatures; compatibility form takes them apart.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Prints from a window as the user does: the print button, then a PDF file chosen in the
// print dialog. Returns what reached RichEdit1, change by change.
QStringList printToPdf(InfoWindowsFixture& start, const char* window, const QString& pdf, bool* dialogSeen)
{
    auto* RichEdit1 = start.control<QTextEdit>(window, "RichEdit1");
    QStringList richEditTexts;
    // The lambda writes to a local list by reference, so the connection has to be cut before the
    // function returns; RichEdit1 lives on and would otherwise write to a list that is gone.
    const QMetaObject::Connection watch = QObject::connect(RichEdit1, &QTextEdit::textChanged, [&] {
        richEditTexts.append(RichEdit1->toPlainText());
    });
    WhenModal<QPrintDialog> choosePdf([&pdf](QPrintDialog* dialog) {
        // The file name field of Qt's own print dialog is found by its object name, which is why
        // these tests need the dialog that Qt draws.
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        dialog->accept();
    });
    // The click returns only after the dialog has been answered and the printing is over, so the
    // list is complete by then.
    start.control<QPushButton>(window, "Button_drukuj")->click();
    QObject::disconnect(watch);
    *dialogSeen = choosePdf.seen;
    // The first entry is the text as it was sent to print, and the last is the empty text left
    // after printing.
    return richEditTexts;
}

} // namespace

void InfoTest::textWindowsHaveTheirSizeAndCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("captions"); // in Polish and in German
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("resizable");

    QTest::newRow("help") << "Form_Help" << QStringList{"Domira-P", "Domira-P"} << QSize(685, 433) << false;
    // A caption users can read, in their language, where "O_USB", the window's name, used to be.
    QTest::newRow("usb cable") << "O_USB" << QStringList{"Kabel Kesto-USB", "Das Kesto-USB-Kabel"} << QSize(790, 457)
                               << true;
}

// Each language gets a program of its own, so nothing set for Polish is carried over to the German
// round.
void InfoTest::textWindowsHaveTheirSizeAndCaption()
{
    QFETCH(QString, window);
    QFETCH(QStringList, captions);
    QFETCH(QSize, clientSize);
    QFETCH(bool, resizable);

    for (int language : {kPolish, kGerman}) {
        InfoWindowsFixture start(language);
        QWidget* shown = start.window(qPrintable(window));
        shown->show();
        QCOMPARE(shown->windowTitle(), captions[language == kPolish ? 0 : 1]);
        shown->hide();
        QCOMPARE(shown->size(), clientSize);
        // A window of fixed size has the same minimum and maximum size, so a difference between
        // them means that the user can resize it.
        QCOMPARE(shown->minimumSize() != shown->maximumSize(), resizable);
        QCOMPARE(start.control<QLabel>(qPrintable(window), "Label1")->text(), "Info");
        QCOMPARE(start.control<QPushButton>(qPrintable(window), "Button1")->text(), "OK");
        // The window is hidden by now, so isVisible would be false for every control. isVisibleTo
        // shows that RichEdit1 stays hidden even when its window is open.
        QVERIFY(!start.control<QTextEdit>(qPrintable(window), "RichEdit1")->isVisibleTo(shown));
        // Made at the first print.
        QPrintDialog* dialog = memoPrintDialog(shown);
        // The lookup by name works only once memoPrintDialog has made the dialog, and both have to
        // give the same object, not a second dialog.
        QCOMPARE(start.control<QPrintDialog>(qPrintable(window), "PrintDialog1"), dialog);
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 1);
        // Both memos are checked, including the one that the language leaves hidden.
        for (const char* memo : {"Memo1", "Memo2"}) {
            auto* text = start.control<QPlainTextEdit>(qPrintable(window), memo);
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }
}

void InfoTest::memoAndPrintCaptionFollowLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("polishShown");
    QTest::addColumn<QString>("printCaption");

    const std::pair<const char*, int> languages[] = {{"polish", kPolish}, {"english", kEnglish}, {"german", kGerman},
                                                     {"russian", kRussian}, {"czech", kCzech}, {"slovak", kSlovak}};
    for (const auto& [name, language] : languages) {
        const bool polish = language == kPolish;
        // The help window's print button reads "Drukuj" in every language, while the USB window's
        // reads "print" in all but Polish. Six languages and two windows make twelve rows.
        QTest::addRow("help, %s", name) << "Form_Help" << language << polish << "Drukuj";
        QTest::addRow("usb, %s", name) << "O_USB" << language << polish << (polish ? "Drukuj" : "print");
    }
}

void InfoTest::memoAndPrintCaptionFollowLanguage()
{
    QFETCH(QString, window);
    QFETCH(int, language);
    QFETCH(bool, polishShown);
    QFETCH(QString, printCaption);

    // Shown first in another language, so that the choice is made anew at every showing.
    InfoWindowsFixture start(language == kPolish ? kEnglish : kPolish);
    openThroughMenu(start, window);
    // The USB window is still open here, and an open window keeps its earlier choice, so it has to
    // be closed before the next showing can choose again. The help window is closed already, and
    // closing it again changes nothing.
    start.window(qPrintable(window))->close();
    start.switchLanguage(language);

    const MemoChoice choice = openThroughMenu(start, window);
    QCOMPARE(choice.polishShown, polishShown);
    // Exactly one of the two memos is shown, never both and never neither.
    QCOMPARE(choice.otherShown, !polishShown);
    QCOMPARE(choice.printCaption, printCaption);
}

void InfoTest::helpWindowIsModalAndUsbWindowIsNot()
{
    InfoWindowsFixture start(kEnglish);
    start.form().show();
    QWidget* modalWhileOpen = nullptr;
    WhenModal<TForm_Help> look([&](TForm_Help* help) {
        // Has to be noted inside the callback, as there is no modal window any more once the
        // handler returns.
        modalWhileOpen = QApplication::activeModalWidget();
        help->Button1Click();
    });
    start.form().Dodatkowe1Click();
    // If the window had not appeared, the callback would not have run. This tells that case apart
    // from a window that opened without being modal.
    QVERIFY(look.seen);
    QCOMPARE(modalWhileOpen, start.window("Form_Help"));
    QVERIFY(!start.window("Form_Help")->isVisible());

    start.form().OUSB1Click(); // returns at once, the window stays open
    QVERIFY(start.window("O_USB")->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The main window can still be used beside the open USB window.
    QVERIFY(start.form().isEnabled());
}

// The memo and the print caption are chosen when the window is shown, not when its menu item is
// clicked. A window already open keeps its Polish text after the change to English, until it is
// closed and opened again.
void InfoTest::usbWindowOpenedAgainComesToFrontUnchanged()
{
    InfoWindowsFixture start(kPolish);
    QCOMPARE(openThroughMenu(start, "O_USB").printCaption, "Drukuj");
    auto* O_USB = start.window("O_USB");
    const QPoint placed = O_USB->pos();

    start.switchLanguage(kEnglish);
    // The offset is there to show that a second opening does not put the window back in its first
    // place.
    O_USB->move(placed + QPoint(40, 30)); // the user moved it aside
    const MemoChoice again = openThroughMenu(start, "O_USB");
    QVERIFY(again.polishShown);
    QCOMPARE(again.printCaption, "Drukuj");
    QCOMPARE(O_USB->pos(), placed + QPoint(40, 30));

    // After OK the window is hidden, so the next opening is a new showing and takes the English
    // choice.
    start.control<QPushButton>("O_USB", "Button1")->click();
    QVERIFY(!O_USB->isVisible());
    const MemoChoice reopened = openThroughMenu(start, "O_USB");
    QVERIFY(reopened.otherShown);
    QCOMPARE(reopened.printCaption, "print");
}

void InfoTest::helpTextIsTheKeypadReference()
{
    const QStringList lines = keypadReferencePolish();
    QCOMPARE(lines.mid(0, 3), (QStringList{"", "  PROGRAMOWANIE PANELU DOMIRA-P Z KLAWIATURY", ""}));
    // The ten functions in order; P1 to P5 each followed by what the number keyed in selects.
    int line = 3;
    for (int function = 0; function <= 9; ++function, ++line) {
        QVERIFY2(line < lines.size(), qPrintable(QString::number(function)));
        QVERIFY2(lines[line].startsWith(QStringLiteral("P%1 ").arg(function)), qPrintable(lines[line]));
        if (function >= 1 && function <= 5) {
            // QVERIFY evaluates its condition once, so each ++line moves on by exactly one line.
            // Together with the loop's own step that makes three lines for each of P1 to P5.
            QVERIFY(lines[++line].startsWith("\tX- "));
            QVERIFY(lines[++line].startsWith(function == 1 ? "\t0 - administrator" : "\t0 - wszystkie lokale"));
        }
    }
    // Nothing may follow P9.
    QCOMPARE(line, lines.size());
    QCOMPARE(lines[4], "P1 ZMIANA KODU OTWIERANIA (INDYWIDUALNEGO, ADMINISTRATORA)");
    // The lookup by language has to give Polish users this same text.
    QCOMPARE(keypadReference(kPolish), lines);

    InfoWindowsFixture start(kPolish);
    QCOMPARE(start.control<QPlainTextEdit>("Form_Help", "Memo1")->toPlainText(), lines.join('\n'));
    QCOMPARE(start.control<QLabel>("Form_Help", "Label2")->text(), "Instrukcja:");
    QCOMPARE(start.control<QLabel>("Form_Help", "Label15")->text(), "https://serwis.maker.example/logowanie");
}

void InfoTest::usbInstructionsNameTheInstallers_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("quoted");

    QTest::newRow("polish") << usbCableInstructionsPolish() << "Memo1"
                            << "INSTRUKCJA INSTALACJI I PODŁĄCZENIA KABLA Kesto - USB v2.0"
                            << QStringList{"\"Kesto_sterownik(x86).exe\"", "\"Kesto_sterownik(x64).exe\"",
                                           "\"Dalej\"", "\"Zakończ\"", "FTDI", "Linux", "70-mod-velinor-kesto.rules"};
    QTest::newRow("english") << usbCableInstructionsEnglish() << "Memo2"
                             << "INSTRUCTIONS FOR INSTALLING AND CONNECTING THE Kesto - USB v2.0 CABLE"
                             << QStringList{"\"Kesto_driver(x86).exe\"", "\"Kesto_driver(x64).exe\"", "\"Next\"",
                                            "\"Finish\"", "FTDI", "Linux", "70-mod-velinor-kesto.rules"};
}

void InfoTest::usbInstructionsNameTheInstallers()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, memo);
    QFETCH(QString, heading);
    QFETCH(QStringList, quoted);

    QCOMPARE(lines.first(), heading);
    const QString text = lines.join('\n');
    for (const QString& words : quoted)
        QVERIFY2(text.contains(words), qPrintable(words));
    // The five points, numbered in order.
    int from = 0;
    for (int point = 1; point <= 5; ++point) {
        from = lines.indexOf(QRegularExpression(QStringLiteral("%1\\. .*").arg(point)), from + 1);
        QVERIFY2(from > 0, qPrintable(QString::number(point)));
    }
    InfoWindowsFixture start(kPolish);
    // Both memos are filled whatever the language, so the English text can be checked in a program
    // running in Polish.
    QCOMPARE(start.control<QPlainTextEdit>("O_USB", qPrintable(memo))->toPlainText(), text);
}

// The expected words come from the same functions that supply the texts, so a reworded text needs
// no change here. What the rows fix is which text belongs to which language: Russian help and the
// German USB window both print the English one.
void InfoTest::printingPrintsTheMemoOfTheLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("printed"); // the words on paper

    QTest::newRow("help in english") << "Form_Help" << int(kEnglish) << wordsOf(keypadReference(kEnglish).join('\n'));
    QTest::newRow("help in german") << "Form_Help" << int(kGerman) << wordsOf(keypadReference(kGerman).join('\n'));
    QTest::newRow("help in russian: the english") << "Form_Help" << int(kRussian)
                                                 << wordsOf(keypadReference(kEnglish).join('\n'));
    QTest::newRow("help in polish") << "Form_Help" << int(kPolish) << wordsOf(keypadReferencePolish().join('\n'));
    QTest::newRow("usb in polish") << "O_USB" << int(kPolish) << wordsOf(usbCableInstructionsPolish().join('\n'));
    QTest::newRow("usb in german") << "O_USB" << int(kGerman) << wordsOf(usbCableInstructionsEnglish().join('\n'));
}

void InfoTest::printingPrintsTheMemoOfTheLanguage()
{
    SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG();
    QFETCH(QString, window);
    QFETCH(int, language);
    QFETCH(QStringList, printed);

    // Checked first, so that a missing tool is reported by name and not as a printout with the
    // wrong words.
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext is missing: run scripts/setup");
    InfoWindowsFixture start(language);
    // Opened with show instead of the menu, so the help window does not block and its print button
    // can be clicked from here.
    start.window(qPrintable(window))->show();
    // The folder and the PDF in it are removed when the test ends, whether it passes or fails.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("printout.pdf");

    bool dialogSeen = false;
    const QStringList sent = printToPdf(start, qPrintable(window), pdf, &dialogSeen);
    QVERIFY(dialogSeen);
    // Guards the calls of first and last below, which need a list that is not empty.
    QVERIFY(!sent.isEmpty());
    QCOMPARE(wordsOf(sent.first()), printed);
    QCOMPARE(sent.last(), QString()); // emptied after printing
    QCOMPARE(start.control<QTextEdit>(qPrintable(window), "RichEdit1")->toPlainText(), QString());
    // What reached RichEdit1 was checked above; this checks what came out on the page.
    QCOMPARE(wordsOf(pdfText(pdf)), printed);
}

// Text left in RichEdit1 by the first printing would come out again with the second, so the two
// files are compared.
void InfoTest::printingTwicePrintsTheSameTextTwice()
{
    SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG();
    InfoWindowsFixture start(kEnglish);
    start.window("O_USB")->show();
    QTemporaryDir folder;

    QStringList pages;
    for (const char* file : {"first.pdf", "second.pdf"}) {
        bool dialogSeen = false;
        printToPdf(start, "O_USB", folder.filePath(file), &dialogSeen);
        QVERIFY(dialogSeen);
        pages.append(pdfText(folder.filePath(file)));
    }
    QCOMPARE(wordsOf(pages[0]), wordsOf(usbCableInstructionsEnglish().join('\n')));
    // Compares the whole text with its line breaks and page ends, which is stricter than the
    // comparison of words above.
    QCOMPARE(pages[1], pages[0]);
}

void InfoTest::cancelledPrintDialogPrintsNothing()
{
    SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG();
    InfoWindowsFixture start(kPolish);
    start.window("Form_Help")->show();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("never.pdf");
    auto* RichEdit1 = start.control<QTextEdit>("Form_Help", "RichEdit1");
    QSignalSpy changes(RichEdit1, &QTextEdit::textChanged);

    WhenModal<QPrintDialog> cancel([&pdf](QPrintDialog* dialog) {
        // The file name is filled in although the dialog is cancelled, so that a printing which
        // ignored the cancel would leave a file to be found.
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        dialog->reject();
    });
    start.control<QPushButton>("Form_Help", "Button_drukuj")->click();
    QVERIFY(cancel.seen);
    // The text is not even copied to RichEdit1 when the dialog is cancelled.
    QCOMPARE(changes.count(), 0);
    QVERIFY(!QFile::exists(pdf));
}

void InfoTest::longTextGoesOnAsManyPagesAsItNeeds()
{
    SKIP_WHERE_THE_SYSTEM_DRAWS_THE_PRINT_DIALOG();
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("long.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A7)); // taken over by the dialog
    // The window is declared before the dialog and the two edits that are its children, so it is
    // destroyed after them. In the other order it would delete children that live on the stack.
    QWidget window;
    QPrintDialog PrintDialog1(&printer, &window);
    QTextEdit RichEdit1(&window);
    QStringList lines;
    // The number in each line makes a lost, doubled or misplaced line show up in the comparison of
    // words.
    for (int line = 1; line <= 60; ++line)
        lines.append(QStringLiteral("line%1 goes on with words enough to be wrapped on a page this narrow").arg(line));
    QPlainTextEdit memo(lines.join('\n'), &window);

    WhenModal<QPrintDialog> accept([](QPrintDialog* dialog) { dialog->accept(); });
    printMemo(&PrintDialog1, &RichEdit1, &memo);
    QVERIFY(accept.seen);

    const QString printed = pdfText(folder.filePath("long.pdf"));
    // pdftotext ends each page with a form feed. Leaving out empty parts drops the piece after the
    // last one, which would count as a page too many.
    const QStringList pages = printed.split('\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
    QCOMPARE(wordsOf(printed), wordsOf(lines.join('\n'))); // every word, in order, nothing twice
    QVERIFY2(!printed.contains(lines.first()), "each line is wrapped to the page's width");
    QCOMPARE(RichEdit1.toPlainText(), QString());
}
