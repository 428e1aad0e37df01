// The program's manual, opened by F1, and the door panel's keypad reference in every language.
#include "InfoTest.h"

#include "InfoWindowsFixture.h"

#include "info/HelpText.h"
#include "info/ManualText.h"
#include "info/window/FormHelp.h"
#include "info/window/ManualWindow.h"
#include "lang/LanguageCodes.h"
#include "lang/OwnTexts.h"

#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>

using namespace velinor;

namespace {

// The headings of a document, as the reader sees them.
QStringList headingsOf(const QTextDocument* document)
{
    QStringList headings;
    // Ordinary paragraphs have heading level 0 and are passed over, so the list holds the headings
    // of every level in reading order.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings.append(block.text());
    }
    return headings;
}

// Goes through the menu action instead of asking for the window, so the link between action and
// window is tried as well. The action has to exist under its object name, as the pointer is used
// at once.
ManualWindow* openManual(InfoWindowsFixture& start)
{
    start.form().findChild<QAction*>(QStringLiteral("ManualAction"))->trigger();
    return start.window<ManualWindow>("ManualWindow");
}

// The menu items a section of the manual names: the bold words that open its list items
// ("- **Save settings** (Ctrl+S): ..."), two items joined by " / ", key combinations left out.
QStringList captionsQuotedUnder(const QString& manual, const QString& heading)
{
    // The lazy group ends at the first closing "**", and a colon just before it is left out: "-
    // **Exit:** ..." and "- **Exit** ..." both give "Exit".
    static const QRegularExpression item(QStringLiteral("^- \\*\\*(.+?):?\\*\\*"));
    // A bold word can also be a shortcut, written with the modifier names of English or German
    // keyboards. "Ctrl+S" and "Strg+S" are both recognised by their beginning.
    static const QRegularExpression keys(QStringLiteral("^(Shift|Umschalt|Ctrl|Strg)\\+"));
    QStringList captions;
    bool inSection = false;
    for (const QString& line : manual.split(QLatin1Char('\n'))) {
        // Each second-level heading switches the section on or off. A "### " line does not begin
        // with "## ", so deeper headings leave the current section running.
        if (line.startsWith(QLatin1String("## ")))
            inSection = line.mid(3) == heading;
        const QRegularExpressionMatch match = item.match(line);
        if (!inSection || !match.hasMatch())
            continue;
        // Only a slash with a space on both sides separates items. "Save / Load" gives two
        // captions, while "On/Off" stays one.
        for (const QString& caption : match.captured(1).split(QStringLiteral(" / "))) {
            if (!keys.match(caption).hasMatch())
                captions.append(caption.simplified());
        }
    }
    return captions;
}

} // namespace

// Qt Test runs the test of the same name once for each row. The casts to int are needed because
// QFETCH wants exactly the type the column was declared with.
void InfoTest::manualInTheLanguageWithTheMenusAsHeadings_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("Polish") << int(kPolish) << "Mod Velinor — instrukcja programu"
                            << QStringList{"Kesto-USB", "udev", "Ctrl+Q", "JSON", "velinor", "Stan połączenia"};
    QTest::newRow("English") << int(kEnglish) << "Mod Velinor — manual"
                             << QStringList{"Kesto-USB", "udev", "Ctrl+Q", "JSON", "velinor", "Connection status"};
    // The key name is translated too: Strg+Q here, where the other languages have Ctrl+Q.
    QTest::newRow("German") << int(kGerman) << "Mod Velinor — Handbuch"
                            << QStringList{"Kesto-USB", "udev", "Strg+Q", "JSON", "velinor", "Verbindungsstatus"};
    QTest::newRow("Russian") << int(kRussian) << "Mod Velinor — руководство"
                             << QStringList{"Kesto-USB", "udev", "Ctrl+Q", "JSON", "velinor", "Состояние связи"};
    QTest::newRow("Czech") << int(kCzech) << "Mod Velinor — příručka programu"
                           << QStringList{"Kesto-USB", "udev", "Ctrl+Q", "JSON", "velinor", "Stav připojení"};
    QTest::newRow("Slovak") << int(kSlovak) << "Mod Velinor — príručka programu"
                            << QStringList{"Kesto-USB", "udev", "Ctrl+Q", "JSON", "velinor", "Stav pripojenia"};
}

void InfoTest::manualInTheLanguageWithTheMenusAsHeadings()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, mentions);
    InfoWindowsFixture start(language);

    ManualWindow* manual = openManual(start);

    QVERIFY(manual->isVisible());
    QVERIFY(!manual->isModal()); // it stays open beside the main window
    QCOMPARE(manual->windowTitle(), ownText(OwnText::kManual, language) + QStringLiteral(" — Mod Velinor v1.2"));
    // The document shown in the window is examined, not the Markdown source, so the test also
    // covers the loading of the text.
    const QTextDocument* text = start.control<QTextBrowser>("ManualWindow", "ManualText")->document();
    const QStringList headings = headingsOf(text);
    // value(0) gives an empty string when there are no headings, so the comparison fails instead
    // of reading past the end.
    QCOMPARE(headings.value(0), title);
    // A heading for each menu the user sees, under the menu's own caption.
    const TextTable& texts = start.form().texts();
    for (const QString& menu : {texts.text(0), QStringLiteral("Info")})
        QVERIFY2(headings.contains(menu), qPrintable(menu + " in " + headings.join('|')));
    // A lower bound, so that sections can be added to the manual without changing the test.
    QVERIFY(headings.size() >= 8);
    for (const QString& words : mentions)
        QVERIFY2(text->toPlainText().contains(words), qPrintable(words));
    // The window's groups and buttons under their captions in this language.
    for (int slot : {34, 40, 42, 43, 54, 175})
        QVERIFY2(text->toPlainText().contains(texts.text(slot).trimmed()), qPrintable(texts.text(slot)));
    // The Markdown is rendered a second time and both results are compared as plain text, since
    // the source itself still holds the markup that rendering removes.
    QCOMPARE(text->toPlainText(), [&] {
        QTextDocument same;
        same.setMarkdown(manualText(language));
        return same.toPlainText();
    }());
}

void InfoTest::manualNamesEveryMenuItemAsTheMenuShowsIt_data()
{
    QTest::addColumn<int>("language");
    // The loop takes its languages from kLanguageCount, so a language added there is tested
    // without a new row. The language code serves as the row's name.
    for (int language = 0; language < kLanguageCount; ++language)
        QTest::addRow("%s", qPrintable(languageCode(language))) << language;
}

// Compares the menus and the manual in both directions, so an item renamed, added or dropped on
// one side alone makes the test fail.
void InfoTest::manualNamesEveryMenuItemAsTheMenuShowsIt()
{
    QFETCH(int, language);
    InfoWindowsFixture start(language);
    const QString manual = manualText(language);

    for (const char* menuName : {"Plik", "Info1"}) {
        const auto* menu = start.form().findChild<QMenu*>(QLatin1String(menuName));
        QStringList shown;
        for (const QAction* item : menu->actions()) {
            // Hidden items, such as the one for the keypad reference, are not expected in the
            // manual, as the user cannot see them.
            if (item->isVisible() && !item->isSeparator())
                shown.append(item->text().remove(QLatin1Char('&')).simplified());
        }
        // The menu's own title, without its mnemonic sign, is the heading to look under. If no
        // section has that heading, the list is empty: the first loop below then has nothing to
        // check, and the second fails on the first visible item.
        const QStringList quoted = captionsQuotedUnder(manual, menu->title().remove(QLatin1Char('&')));
        // Every item the manual quotes is in the menu as the user sees it, and every item of the
        // menu is in the manual.
        for (const QString& caption : quoted)
            QVERIFY2(shown.contains(caption), qPrintable(caption + " not in " + shown.join('|')));
        for (const QString& caption : shown)
            QVERIFY2(quoted.contains(caption), qPrintable(caption + " not in the manual: " + quoted.join('|')));
    }
}

void InfoTest::manualOpensByF1AndTheMenu()
{
    InfoWindowsFixture start(kEnglish);
    auto* item = start.form().findChild<QAction*>(QStringLiteral("ManualAction"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(item->isVisible());
    // The parent's name shows which menu the item belongs to.
    QCOMPARE(item->parent()->objectName(), QStringLiteral("Info1"));
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Manual"));
    // The keypad reference keeps its hidden menu item, and Shift+F1.
    QVERIFY(!start.form().findChild<QAction*>(QStringLiteral("Dodatkowe1"))->isVisible());
    // Shift+F1 belongs to an action of its own, separate from the hidden menu item checked above.
    QCOMPARE(start.form().findChild<QAction*>(QStringLiteral("Action_Pomoc"))->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F1));

    // Opened again after a change of language, it shows the new one.
    openManual(start)->close();
    start.switchLanguage(kGerman);
    // The first heading is enough to tell the languages apart, since it was "Mod Velinor — manual"
    // in English.
    QCOMPARE(headingsOf(openManual(start)->findChild<QTextBrowser*>(QStringLiteral("ManualText"))->document()).value(0),
             QStringLiteral("Mod Velinor — Handbuch"));
}

void InfoTest::manualSearchFindsAndStartsAgainFromTheTop_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    QTest::newRow("a word of the manual") << "udev" << true;
    QTest::newRow("any case") << "UDEV" << true;
    // A word in none of the texts, so that a failed search is tried as well.
    QTest::newRow("a word it does not hold") << "Zebrafisch" << false;
}

// Walks through all places where the word is found, until the search comes round to the first one
// again.
void InfoTest::manualSearchFindsAndStartsAgainFromTheTop()
{
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    InfoWindowsFixture start(kEnglish);
    ManualWindow* manual = openManual(start);
    auto* text = start.control<QTextBrowser>("ManualWindow", "ManualText");
    start.control<QLineEdit>("ManualWindow", "ManualFind")->setText(wanted);

    QCOMPARE(manual->findNext(), found);
    // Without a match there is no selection to follow.
    if (!found)
        return;
    const int first = text->textCursor().selectionStart();
    // The selection keeps the manual's spelling and the search ignores case, so both sides are
    // lowered: "UDEV" may have selected "udev".
    QCOMPARE(text->textCursor().selectedText().toLower(), wanted.toLower());
    // On to the next place, and after the last one back to the first.
    int position = first;
    // With three places the third step is back at the first, and with a single place the first
    // step already is. The limit ends the loop if the search never comes round; position then
    // differs from first and the comparison below fails.
    for (int step = 0; step < 50; ++step) {
        QVERIFY(manual->findNext());
        position = text->textCursor().selectionStart();
        if (position == first)
            break;
    }
    QCOMPARE(position, first);
}

void InfoTest::keypadReferenceInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("p8");
    QTest::newRow("Polish: the maker's reference") << int(kPolish) << "Memo1" << "P8 USTAWIANIE ADRESU DZWONIENIA PRZYCISKU";
    QTest::newRow("English") << int(kEnglish) << "Memo2" << "P8 SETTING THE CALL ADDRESS OF A BUTTON";
    QTest::newRow("German") << int(kGerman) << "Memo2" << "P8 EINSTELLEN DER RUFADRESSE EINER TASTE";
    // Languages without a reference of their own show the English one, in the same Memo2.
    QTest::newRow("Czech: the English") << int(kCzech) << "Memo2" << "P8 SETTING THE CALL ADDRESS OF A BUTTON";
}

void InfoTest::keypadReferenceInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, memo);
    QFETCH(QString, p8);
    InfoWindowsFixture start(language);
    auto* help = start.window<TForm_Help>("Form_Help");
    // The handler is called directly, because the menu would open the window modally and hold the
    // test here until it was closed.
    help->Formshow();

    const QStringList lines = start.control<QPlainTextEdit>("Form_Help", qPrintable(memo))->toPlainText().split('\n');
    // isVisibleTo asks whether the memo would be seen if the window were, so the answer does not
    // depend on the window being on screen.
    QVERIFY(start.control<QPlainTextEdit>("Form_Help", qPrintable(memo))->isVisibleTo(help));
    QVERIFY(lines.contains(p8));
    // Line by line as the Polish reference: a heading, the ten functions, and under P1 to P5
    // what the number keyed in selects.
    const QStringList polish = keypadReferencePolish();
    // Comes before the loop because a failed comparison leaves the test, which keeps the index
    // into lines within range.
    QCOMPARE(lines.size(), polish.size());
    for (int line = 0; line < polish.size(); ++line) {
        QCOMPARE(lines[line].isEmpty(), polish[line].isEmpty());
        // Three characters cover what is the same in every language: "P8 USTAWIANIE" and "P8
        // SETTING" both begin with "P8 ", and the indented lines keep their tab and their key.
        QCOMPARE(lines[line].left(3), polish[line].left(3));
    }
    // The window keeps its caption and its buttons in every language.
    QCOMPARE(help->windowTitle(), QStringLiteral("Domira-P"));
}
