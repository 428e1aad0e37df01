/*
 * Drives real main windows and compares what their controls show, what their INI file holds and
 * what their message boxes say. A test takes its row from the _data function of the same name,
 * starts a window through MainWindowFixture or directly on unusable folders, triggers language
 * items and reads captions back through captionOf. Controls are found by object name, which stays
 * put while the caption changes with the language. The catcher for an expected warning or box has
 * to be set up before the step that raises it.
 */
#include "LangTest.h"

#include "FileDialogUse.h"
#include "MainWindowFixture.h"
#include "MessageBoxAnswer.h"
#include "MessageBoxLog.h"

#include "main/Mnemonics.h"

#include <QtTest>
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using namespace velinor;

namespace {

QString shownCaptionOf(const QObject* control);

// What a control shows as its caption, whatever kind it is, without its Alt key's mark.
QString captionOf(const QObject* control)
{
    return withoutMnemonic(shownCaptionOf(control));
}

// Tries one Qt class after another and returns from the first that fits. The general QWidget test
// comes last and asks for an object name too, since labels, buttons, menus and dialogs are also
// widgets. A null control fails each cast and gets the closing text instead of crashing the test.
QString shownCaptionOf(const QObject* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    // A file dialog has two translated texts, so they are joined: the title, a bar, then the name
    // filters parted by semicolons. Title T with filters A and B gives "T|A;B".
    if (auto* dialog = qobject_cast<const QFileDialog*>(control))
        return dialog->windowTitle() + QLatin1Char('|') + dialog->nameFilters().join(QLatin1Char(';'));
    if (auto* page = qobject_cast<const QWidget*>(control); page && page->objectName() == QLatin1String("TabSheet_Nona")) {
        // The text of a tab belongs to the tab widget and not to the page. QTabWidget keeps its
        // pages in an inner stacked widget, which makes it the page's grandparent, so the page
        // must already have been added to one.
        auto* pages = page->parentWidget()->parentWidget();
        auto* tabs = qobject_cast<const QTabWidget*>(pages);
        return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(page)));
    }
    return QStringLiteral("<no caption>");
}

// Every caption of the main window, by control name.
QMap<QString, QString> allCaptions(const QObject& window)
{
    // findChildren goes through the whole tree below the window. Unnamed objects are left out,
    // since they have no key, and when two objects share a name insert keeps the later one.
    QMap<QString, QString> captions;
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty())
            captions.insert(child->objectName(), captionOf(child));
    }
    return captions;
}

// The language number is the tail of the item's object name: kGerman gives "Jezyk2". The result is
// null when the window has no such action, and the callers use it without a check, so numbers and
// names must stay in step.
QAction* languageItem(TForm_Main& form, int language)
{
    return form.findChild<QAction*>(QStringLiteral("Jezyk%1").arg(language));
}

// The visible items of the language menu that carry a check mark.
QStringList checkedVisibleLanguages(TForm_Main& form)
{
    // Collected in order of language number. A comparison with a list of one name thus proves both
    // that the right item is checked and that no other visible one is.
    QStringList checked;
    for (int language = 0; language < kLanguageCount; ++language) {
        QAction* item = languageItem(form, language);
        if (item->isVisible() && item->isChecked())
            checked.append(item->objectName());
    }
    return checked;
}

// A program folder that does not exist, and a file where the user's folder should be:
// nowhere to keep an INI file.
ProgramFolders foldersWithoutAnIni(const QTemporaryDir& folder)
{
    // The file is closed at the end of the function but stays on disk inside the temporary folder.
    // The caller has to keep that folder alive for as long as a window uses these paths.
    QFile blocker(folder.filePath(QStringLiteral("user")));
    if (!blocker.open(QIODevice::WriteOnly))
        qFatal("cannot lay the file that blocks the user's folder");
    return {folder.filePath(QStringLiteral("missing")), blocker.fileName(), folder.path()};
}

} // namespace

void LangTest::startLanguageFromIni_data()
{
    // The values of a row go to the columns by position, so the order here must match the rows.
    // ini is what the start finds and iniAfterStart the exact content expected once the window is
    // up; they differ just where the start has something to put right.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QByteArray>("iniAfterStart");

    QTest::newRow("no file: english, written")
        << QByteArray() << int(kEnglish) << QStringList{"Jezyk1"} << "File" << iniWithLanguage(kEnglish);
    QTest::newRow("polish") << iniWithLanguage(kPolish) << int(kPolish) << QStringList{"Jezyk0"} << "Plik"
                            << iniWithLanguage(kPolish);
    QTest::newRow("german") << iniWithLanguage(kGerman) << int(kGerman) << QStringList{"Jezyk2"} << "Datei"
                            << iniWithLanguage(kGerman);
    // The valid numbers are 0 to 5. One above, one below and a value that is no number each fall
    // back to English, and the start writes English back so that the file agrees with what is
    // shown.
    QTest::newRow("6 rewritten as english")
        << QByteArray("[Mod_Velinor]\nJezyk=6\n") << int(kEnglish) << QStringList{"Jezyk1"} << "File"
        << iniWithLanguage(kEnglish);
    QTest::newRow("-1 rewritten as english")
        << QByteArray("[Mod_Velinor]\nJezyk=-1\n") << int(kEnglish) << QStringList{"Jezyk1"} << "File"
        << iniWithLanguage(kEnglish);
    QTest::newRow("abc rewritten as english")
        << QByteArray("[Mod_Velinor]\nJezyk=abc\n") << int(kEnglish) << QStringList{"Jezyk1"} << "File"
        << iniWithLanguage(kEnglish);
    QTest::newRow("russian") << iniWithLanguage(kRussian) << int(kRussian) << QStringList{"Jezyk3"} << "Файл"
                             << iniWithLanguage(kRussian);
    QTest::newRow("czech") << iniWithLanguage(kCzech) << int(kCzech) << QStringList{"Jezyk4"} << "Soubor"
                           << iniWithLanguage(kCzech);
    QTest::newRow("slovak") << iniWithLanguage(kSlovak) << int(kSlovak) << QStringList{"Jezyk5"} << "Súbor"
                            << iniWithLanguage(kSlovak);
    QTest::newRow("other keys kept")
        << QByteArray("[Mod_Velinor]\nOkno=7\nJezyk=0\n[Inne]\nx=1\n") << int(kPolish) << QStringList{"Jezyk0"}
        << "Plik" << QByteArray("[Mod_Velinor]\nOkno=7\nJezyk=0\n[Inne]\nx=1\n");
}

void LangTest::startLanguageFromIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, language);
    QFETCH(QStringList, checked);
    QFETCH(QString, fileMenu);
    QFETCH(QByteArray, iniAfterStart);

    MainWindowFixture start(ini);
    TForm_Main& form = start.form();
    QCOMPARE(form.texts().Nr_Jezyka, language);
    QCOMPARE(languageItem(form, language)->isChecked(), true);
    QCOMPARE(checkedVisibleLanguages(form), checked);
    QCOMPARE(captionOf(form.findChild<QMenu*>(QStringLiteral("Plik"))), fileMenu);
    QCOMPARE(start.iniContent(), iniAfterStart);
}

void LangTest::captions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");

    // Button labels: the highest button is the upper one, button 1 the lower one.
    QTest::newRow("pl deka top") << int(kPolish) << "Label1010" << "Dzwonienie przyciskiem 10 (górnym)";
    // Label names are a prefix and a number: Label10 plus 5 is button 5 of the Deka, and Label10
    // plus 10 its button 10. Just the two ends carry a word for upper or lower, so a middle button
    // has none.
    QTest::newRow("pl deka middle") << int(kPolish) << "Label105" << "Dzwonienie przyciskiem 5";
    QTest::newRow("pl deka bottom") << int(kPolish) << "Label101" << "Dzwonienie przyciskiem 1 (dolnym)";
    // Terminal labels count on from 110: Label113 is terminal 3 and Label120 terminal 10. Label121
    // is no longer one of them but the first button of the Duo.
    QTest::newRow("pl deka terminal") << int(kPolish) << "Label113" << "Zacisk nr: 3";
    QTest::newRow("pl nona top") << int(kPolish) << "Label99" << "Dzwonienie przyciskiem 9 (górnym)";
    QTest::newRow("pl hexa bottom") << int(kPolish) << "Label61" << "Dzwonienie przyciskiem 1 (dolnym)";
    // Blanks are part of the expected text, here two before the number and in the English button
    // rows one at the end. QCOMPARE wants an exact match, so they must not be tidied away in this
    // table.
    QTest::newRow("pl duo two blanks") << int(kPolish) << "Label121" << "Dzwonienie przyciskiem  1 (dolnym)";
    QTest::newRow("pl duo top two blanks") << int(kPolish) << "Label122" << "Dzwonienie przyciskiem  2 (górnym)";
    QTest::newRow("en duo two blanks") << int(kEnglish) << "Label121" << "Calling with button  1 (lower) ";
    QTest::newRow("en duo top") << int(kEnglish) << "Label122" << "Calling with button  2 (upper) ";
    QTest::newRow("en hexa top") << int(kEnglish) << "Label66" << "Calling with button 6 (upper) ";
    QTest::newRow("en deka terminal") << int(kEnglish) << "Label120" << "Clamp NO. 10";
    // German has no blank before the number in the Deka, Nona and Hexa rows but one in the Duo
    // row, so a single rule for joining text and number would not give all of these.
    QTest::newRow("de deka top, no blank") << int(kGerman) << "Label1010" << "Klingeln mit Taste10 (oben)";
    QTest::newRow("de deka terminal, no blank") << int(kGerman) << "Label111" << "Klemme Nr:1";
    QTest::newRow("de nona bottom") << int(kGerman) << "Label91" << "Klingeln mit Taste1 (unten)";
    QTest::newRow("de hexa middle") << int(kGerman) << "Label63" << "Klingeln mit Taste3";
    QTest::newRow("de duo one blank") << int(kGerman) << "Label121" << "Klingeln mit Taste 1 (unten)";
    QTest::newRow("sk nona bottom") << int(kSlovak) << "Label91" << "Volanie tlačidlom 1 (dolným)";
    QTest::newRow("sk duo two blanks") << int(kSlovak) << "Label122" << "Volanie tlačidlom  2 (horným)";
    QTest::newRow("cs deka top") << int(kCzech) << "Label1010" << "Volání tlačítkem 10 (horním)";
    QTest::newRow("cs deka terminal") << int(kCzech) << "Label113" << "Svorka č. 3";
    QTest::newRow("ru hexa bottom") << int(kRussian) << "Label61" << "Вызов кнопкой 1 (нижней)";
    QTest::newRow("ru deka terminal") << int(kRussian) << "Label120" << "Клемма № 10";

    // Menus, groups and the rest.
    QTest::newRow("en save as action") << int(kEnglish) << "Action_Plik_Zapisz_jako_ustawienia" << "Save settings as";
    QTest::newRow("en file button follows its action") << int(kEnglish) << "Button_Zapisz_Jako_Ustawienia"
                                                       << "Save settings as";
    QTest::newRow("de tool button follows its action") << int(kGerman) << "ToolButton1" << "Neue Einstellungen";
    QTest::newRow("en hidden admin action") << int(kEnglish) << "Action_Opcje_Admin" << "Login";
    QTest::newRow("en info menu fixed") << int(kGerman) << "Info1" << "Info";
    QTest::newRow("de check version") << int(kGerman) << "Sprwersj2" << "Updates";
    QTest::newRow("sk reset") << int(kSlovak) << "Reset_centrali" << "Výrobné nastavenia";
    QTest::newRow("de series programming") << int(kGerman) << "SeriesWriteAction" << "Serienprogrammierung…";
    QTest::newRow("cs options menu") << int(kCzech) << "Opcje1" << "Možnosti";
    QTest::newRow("sk check version") << int(kSlovak) << "Sprwersj2" << "Skontrolovať verziu";
    QTest::newRow("sk panel title") << int(kSlovak) << "GroupBox_deka" << "Nastavenie volaní Kesto Deka; Kesto Deka-S ";
    QTest::newRow("cs write button") << int(kCzech) << "Button_Zapisz_Dane_Podstawowe" << "Zapsat nastavení ";
    QTest::newRow("ru sorting group") << int(kRussian) << "GroupBox1" << "Нумерация кнопок";
    QTest::newRow("de deka title, module apart") << int(kGerman) << "GroupBox_deka"
                                                 << "Klingeleinstellungen Kesto Deka; Kesto Deka-S ";
    QTest::newRow("en nona title") << int(kEnglish) << "GroupBox_nona" << "Calling settings Domira Nona ";
    QTest::newRow("pl device group") << int(kPolish) << "GroupBox_Zapisz_Odczyt_Vantor"
                                     << " Zapis/Odczyt ustawień urządzenia";
    QTest::newRow("en read button") << int(kEnglish) << "Button_Odczytaj_Dane_Podstawowe" << "Read settings ";
    QTest::newRow("pl page tab") << int(kPolish) << "TabSheet_Nona" << "Moduły Velinor ";
    QTest::newRow("en module choice") << int(kEnglish) << "GroupBox_wybor_modulu" << "Module choice ";
    QTest::newRow("radio buttons fixed") << int(kGerman) << "RadioButtonDeka" << "Deka, Deka-S";
    QTest::newRow("en second status label empty") << int(kEnglish) << "Label2_statusbar1" << "";
    QTest::newRow("ru second status label empty") << int(kRussian) << "Label2_statusbar1" << "";
    QTest::newRow("status text is not the table's") << int(kPolish) << "Label_statusbar1" << "info";
    QTest::newRow("ru language menu") << int(kRussian) << "Jezyk" << "Язык";
    QTest::newRow("ru english item") << int(kRussian) << "Jezyk1" << "Английский";
    QTest::newRow("cs czech item") << int(kCzech) << "Jezyk4" << "Česky";
    QTest::newRow("sk russian item") << int(kSlovak) << "Jezyk3" << "Rusky";
    QTest::newRow("de slovak item") << int(kGerman) << "Jezyk5" << "Slovakisch";
    // Dialogs are compared in the joined form that shownCaptionOf builds: the title before the
    // bar, then three name filters. The JSON and CSV filters read the same in all these rows,
    // while the first one varies.
    QTest::newRow("en open dialog") << int(kEnglish) << "OpenDialog"
                                    << "Open saved settings|Module Velinor (*.velinor *.kesto);JSON (*.json);CSV (*.csv)";
    QTest::newRow("pl save dialog") << int(kPolish) << "SaveDialog"
                                    << "Zapisz ustawienia jako...|Mod Velinor (*.velinor *.kesto);JSON (*.json);CSV (*.csv)";
    QTest::newRow("sk open dialog filter") << int(kSlovak) << "OpenDialog" << "Otvoriť uložené nastavenia|Mod Velinor (*.kesto);JSON (*.json);CSV (*.csv)";
    QTest::newRow("ru open dialog") << int(kRussian) << "OpenDialog"
                                    << "Открыть сохраненные настройки|Настройки Mod Velinor (*.velinor *.kesto);JSON (*.json);CSV (*.csv)";
    QTest::newRow("cs save dialog") << int(kCzech) << "SaveDialog"
                                    << "Uložit nastavení jako...|Nastavení Mod Velinor (*.velinor *.kesto);JSON (*.json);CSV (*.csv)";
    QTest::newRow("de sorting note") << int(kGerman) << "Label_w_zaznaczonym" << "(Nur im aktiven Modul)";
    QTest::newRow("en description label") << int(kEnglish) << "Label_krotki_opis" << " Short description ";
}

void LangTest::captions()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, expected);

    MainWindowFixture start(iniWithLanguage(language));
    if (control == "OpenDialog" || control == "SaveDialog")
        usedFileDialog(start.form(), control);
    const QObject* found = start.form().findChild<QObject*>(control);
    // Without this stop a mistyped name would show up as a wrong caption, since captionOf answers
    // for null too. The message gives the name instead.
    QVERIFY2(found, qPrintable(control));
    QCOMPARE(captionOf(found), expected);
}

// Goes from German to English and back and compares the full set of captions, not a sample. A
// caption built from its own former text, for instance by adding a number once more, would differ
// on the second visit.
void LangTest::switchingBackGivesIdenticalCaptions()
{
    MainWindowFixture start;
    TForm_Main& form = start.form();

    languageItem(form, kGerman)->trigger();
    const QMap<QString, QString> firstGerman = allCaptions(form);
    languageItem(form, kEnglish)->trigger();
    // Shows that the switch to English took effect. Had it done nothing, the two German sets would
    // be equal anyway and the comparison below would prove little.
    QCOMPARE(captionOf(form.findChild<QLabel*>(QStringLiteral("Label1010"))), "Calling with button 10 (upper) ");
    languageItem(form, kGerman)->trigger();

    QCOMPARE(allCaptions(form), firstGerman);
    QCOMPARE(captionOf(form.findChild<QLabel*>(QStringLiteral("Label1010"))), "Klingeln mit Taste10 (oben)");
    QCOMPARE(checkedVisibleLanguages(form), QStringList{"Jezyk2"});
    QCOMPARE(form.texts().Nr_Jezyka, int(kGerman));
    QCOMPARE(start.iniContent(), iniWithLanguage(kGerman));
}

void LangTest::chosenLanguageSurvivesRestart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileMenu");

    QTest::newRow("polish") << int(kPolish) << "Plik";
    QTest::newRow("russian, kept as 3") << int(kRussian) << "Файл";
    QTest::newRow("czech, kept as 4") << int(kCzech) << "Soubor";
    QTest::newRow("slovak, kept as 5") << int(kSlovak) << "Súbor";
}

void LangTest::chosenLanguageSurvivesRestart()
{
    QFETCH(int, language);
    QFETCH(QString, fileMenu);

    MainWindowFixture start;
    QAction* item = languageItem(start.form(), language);
    QVERIFY(item->isVisible());
    item->trigger();
    // The file is checked before the restart: a choice is saved at once and not when the window
    // closes.
    QCOMPARE(start.iniContent(), iniWithLanguage(language));
    start.restart();
    QCOMPARE(start.form().texts().Nr_Jezyka, language);
    QCOMPARE(checkedVisibleLanguages(start.form()), QStringList{QStringLiteral("Jezyk%1").arg(language)});
    QCOMPARE(captionOf(start.form().findChild<QMenu*>(QStringLiteral("Plik"))), fileMenu);
}

void LangTest::startGoesOnWhenIniCannotBeWritten()
{
    QTemporaryDir folder;
    const ProgramFolders nowhere = foldersWithoutAnIni(folder);

    MessageBoxLog boxes; // the language choice below is told as not kept
    // Each ignoreMessage takes up one matching warning and fails the test if none comes, so it
    // must stand before the step that logs it. One is set for the start and another for the
    // choice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Mod Velinor: cannot save the language in .*")));
    TForm_Main form(nowhere, simulatorLibrary());
    QCOMPARE(form.texts().Nr_Jezyka, int(kEnglish));
    QCOMPARE(captionOf(form.findChild<QMenu*>(QStringLiteral("Plik"))), "File");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Mod Velinor: cannot save the language in .*")));
    languageItem(form, kGerman)->trigger();
    QCOMPARE(captionOf(form.findChild<QMenu*>(QStringLiteral("Plik"))), "Datei");
}

void LangTest::unsavedLanguageIsToldOnce_data()
{
    // The first two columns set when the failure may be told: by the splash timer before a
    // language is chosen, and with the window locked meanwhile or not. told fixes the language of
    // the box, and thereby the moment its text was made.
    QTest::addColumn<bool>("splashFades");
    QTest::addColumn<bool>("lockedAsItFades"); // a device command begun under the splash still runs
    QTest::addColumn<QString>("told"); // the start of the one box

    QTest::newRow("start-up's failure told after the splash, in the language read")
        << true << false << "The chosen language cannot be kept for the next start";
    QTest::newRow("start-up's failure held by a command under the splash, told at its end")
        << true << true << "The chosen language cannot be kept for the next start";
    // No timer runs in this row, so the start's failure is still untold when the first choice,
    // German, fails as well. The one box then speaks German.
    QTest::newRow("a choice's failure told at once, in the language chosen")
        << false << false << "Die gewählte Sprache kann nicht für den nächsten Start gespeichert werden";
}

void LangTest::unsavedLanguageIsToldOnce()
{
    QFETCH(bool, splashFades);
    QFETCH(bool, lockedAsItFades);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const ProgramFolders nowhere = foldersWithoutAnIni(folder);
    const QRegularExpression warning(QStringLiteral("^Mod Velinor: cannot save the language in .*"));

    MessageBoxLog boxes;
    QTest::ignoreMessage(QtWarningMsg, warning);
    TForm_Main form(nowhere, simulatorLibrary());
    QCOMPARE(boxes.boxes.size(), 0); // not under the splash
    // The lock comes before the timer, as with a command already under way. The other order would
    // let the box out at once, as in the first row.
    if (lockedAsItFades)
        form.D1_Blokada(true, false);
    if (splashFades)
        form.Timer_SplashTimer();
    if (lockedAsItFades) {
        QCOMPARE(boxes.boxes.size(), 0); // not over the command
        // Unlocking brings up the box that was held back. No language has been chosen yet, so its
        // text is still English.
        form.D1_Blokada(false, false);
    }
    // Each of these three saves fails and logs its warning, but they must not add a box for each.
    // Ending on German gives all rows the same menu caption to check at the end.
    for (int language : {kGerman, kPolish, kGerman}) {
        QTest::ignoreMessage(QtWarningMsg, warning);
        languageItem(form, language)->trigger();
    }

    QCOMPARE(boxes.boxes.size(), 1);
    const MessageBoxLog::Shown& box = boxes.boxes.first();
    QVERIFY2(box.text.startsWith(told), qPrintable(box.text));
    // The box must name the file that the user's folder would have held, written with the system's
    // own separators and on a line by itself.
    const QString ini = QDir::toNativeSeparators(QDir(nowhere.userConfigDir).filePath(QStringLiteral("Mod_Velinor.ini")));
    QVERIFY2(box.text.contains(QLatin1Char('\n') + ini + QLatin1Char('\n')), qPrintable(box.text));
    QVERIFY2(!box.text.endsWith(ini + QLatin1Char('\n')), qPrintable(box.text)); // the system's reason follows
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Mod Velinor v1.2"));
    QCOMPARE(captionOf(form.findChild<QMenu*>(QStringLiteral("Plik"))), "Datei");
}

void LangTest::messageBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("answer");

    const QList<int> yesNo = {QMessageBox::Yes, QMessageBox::No};
    const QList<int> ok = {QMessageBox::Ok};
    // Flags and answers follow the Windows message box: 4 asks for Yes and No, 32 is the question
    // icon, 48 the warning and 16 the error. So 36 is 4 + 32 and 52 is 4 + 48. The answers are 6
    // for Yes, 7 for No and 1 for OK.
    QTest::newRow("question, yes") << "" << 36 << int(QMessageBox::Yes) << "Mod Velinor v1.2"
                                   << int(QMessageBox::Question) << yesNo << 6;
    QTest::newRow("question, no") << "" << 36 << int(QMessageBox::No) << "Mod Velinor v1.2"
                                  << int(QMessageBox::Question) << yesNo << 7;
    QTest::newRow("warning yes/no, no") << "" << 52 << int(QMessageBox::No) << "Mod Velinor v1.2"
                                        << int(QMessageBox::Warning) << yesNo << 7;
    QTest::newRow("error") << "" << 16 << int(QMessageBox::Ok) << "Mod Velinor v1.2" << int(QMessageBox::Critical) << ok
                           << 1;
    QTest::newRow("warning") << "" << 48 << int(QMessageBox::Ok) << "Mod Velinor v1.2" << int(QMessageBox::Warning)
                             << ok << 1;
    QTest::newRow("own caption") << "Own caption" << 48 << int(QMessageBox::Ok) << "Own caption"
                                 << int(QMessageBox::Warning) << ok << 1;
    // NoButton is a box closed without a choice. It counts as No, so that closing a question does
    // not agree to it.
    QTest::newRow("yes/no closed without a choice is no") << "" << 36 << int(QMessageBox::NoButton)
                                                          << "Mod Velinor v1.2" << int(QMessageBox::Question) << yesNo
                                                          << 7;
}

void LangTest::messageBox()
{
    QFETCH(QString, caption);
    QFETCH(int, flags);
    QFETCH(int, pressed);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QList<int>, buttons);
    QFETCH(int, answer);

    MainWindowFixture start;
    // The reply has to be ready before MessageBox is called, since that call gives back the answer
    // and so cannot return until the box is answered.
    MessageBoxAnswer reply(static_cast<QMessageBox::StandardButton>(pressed));
    QCOMPARE(start.form().MessageBox(QStringLiteral("Text"), caption, flags), answer);
    QVERIFY(reply.seen);
    QCOMPARE(reply.title, title);
    QCOMPARE(reply.text, QStringLiteral("Text"));
    QCOMPARE(int(reply.icon), icon);
    // The buttons become plain numbers to match the int column, and their order counts: Yes stands
    // before No.
    QList<int> shown;
    for (QMessageBox::StandardButton button : reply.buttons)
        shown.append(int(button));
    QCOMPARE(shown, buttons);
}
