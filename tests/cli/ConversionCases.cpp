/*
 * Runs velinor's convert and set commands and checks the files they leave behind. Conversions go
 * to JSON or CSV and back and must return the very bytes they started from, while edits are
 * measured against a file that the main window saves after the same steps on its own controls. The
 * last pair of methods checks the JSON line that names the written file. The rows share one
 * folder, so they remove their files or build on those of an earlier row, and good.kesto has to be
 * there beforehand.
 */
#include "CliTest.h"

#include "MainWindowFixture.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/PanelKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace velinor;

namespace {

using ButtonSettings = QList<QPair<int, int>>; // button and call number, 0 off

// A pair in the form --button takes: {2, 17} becomes "2=17" and {9, 0} becomes "9=off".
QString buttonArgument(const QPair<int, int>& setting)
{
    return QStringLiteral("%1=%2").arg(setting.first).arg(setting.second == 0 ? QStringLiteral("off")
                                                                              : QString::number(setting.second));
}

} // namespace

void CliTest::conversionThereAndBackIsByteIdentical_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QByteArray>("settingsFile");

    // Six rows for each format, twelve in all. The quotes, the comma and the outer blanks in one
    // description are what a CSV field loses when its quoting or trimming goes wrong.
    for (const char* via : {"json", "csv"}) {
        for (int panel : {10, 9, 6, 2})
            QTest::addRow("%s, %d-button panel active", via, panel) << via << goldenSettingsFile(panel);
        QTest::addRow("%s, description with quotes and blanks at its ends", via)
            << via << goldenSettingsFile(6, QByteArray(" \"Klatka\" A, \"B\" "));
        QTest::addRow("%s, empty description", via) << via << goldenSettingsFile(2, QByteArray(""));
    }
}

void CliTest::conversionThereAndBackIsByteIdentical()
{
    QFETCH(QString, via);
    QFETCH(QByteArray, settingsFile);

    const QString there = QStringLiteral("there.") + via;
    QVERIFY(writeFile(folder_.filePath("start.kesto"), settingsFile));
    QCOMPARE(runVelinor(folder_.path(), {"convert", "start.kesto", there}).exitCode, 0);
    // The way back has only the converted file to work from, so a byte that JSON or CSV failed to
    // carry shows up as a difference at the end.
    const VelinorRun back = runVelinor(folder_.path(), {"convert", there, "back.velinor"});
    QCOMPARE(back.err, QString());
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(back.out, QStringLiteral("Saved back.velinor.\n"));
    QCOMPARE(contentOf(folder_.filePath("back.velinor")).toHex(), settingsFile.toHex());
    QFile::remove(folder_.filePath(there));
    QFile::remove(folder_.filePath("back.velinor"));
}

void CliTest::setSavesWhatTheWindowSaves_data()
{
    QTest::addColumn<bool>("fromFile"); // the golden file with the 9-button panel active, or a new file
    QTest::addColumn<int>("panel");     // 0: no --panel
    QTest::addColumn<int>("from");      // 0: no --from
    QTest::addColumn<bool>("down");
    QTest::addColumn<ButtonSettings>("buttons");
    QTest::addColumn<QString>("description"); // null: no --description

    QTest::newRow("new file, nothing edited") << false << 0 << 0 << false << ButtonSettings{} << QString();
    QTest::newRow("new file, description only") << false << 0 << 0 << false << ButtonSettings{}
                                                << QStringLiteral("Zażółć gęślą jaźń – Größe");
    QTest::newRow("new file, nona numbered from 101 upwards")
        << false << 9 << 101 << false << ButtonSettings{} << QStringLiteral("Klatka B");
    // With no panel named, a new file has the deka panel. Button 6 gets 255 and buttons 7 to 10
    // would need 256 to 259, so window and program must treat the overflow alike.
    QTest::newRow("new file, deka numbered from 250 upwards runs off")
        << false << 0 << 250 << false << ButtonSettings{} << QString();
    QTest::newRow("new file, hexa from 255 downwards, one button set back")
        << false << 6 << 255 << true << ButtonSettings{{2, 17}} << QString();
    QTest::newRow("new file, duo with a button off") << false << 2 << 0 << false << ButtonSettings{{2, 0}} << QString();
    QTest::newRow("golden file, nothing edited") << true << 0 << 0 << false << ButtonSettings{} << QString();
    // Numbering comes before single buttons: 40 down to 32 fills the nine buttons, then button 1
    // changes from 40 to 255 and button 9 from 32 to off.
    QTest::newRow("golden file, active nona numbered downwards and buttons set")
        << true << 0 << 40 << true << ButtonSettings{{1, 255}, {9, 0}} << QString();
    QTest::newRow("golden file, deka chosen, description replaced")
        << true << 10 << 0 << false << ButtonSettings{{10, 1}} << QStringLiteral("Blok 7");
}

void CliTest::setSavesWhatTheWindowSaves()
{
    QFETCH(bool, fromFile);
    QFETCH(int, panel);
    QFETCH(int, from);
    QFETCH(bool, down);
    QFETCH(ButtonSettings, buttons);
    QFETCH(QString, description);

    // The window, freshly started, does the same steps with its controls and saves.
    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    const QString golden = fixture.folder() + QStringLiteral("/golden.kesto");
    QVERIFY(writeFile(golden, goldenSettingsFile(9)));
    if (fromFile) {
        form.document.Nazwa_Pliku = golden;
        form.Odczyt_danych_podstawowych_z_pliku();
    }
    // The panel has to be chosen first, because the numbering and the box names below go by the
    // chosen panel.
    if (panel != 0)
        form.findChild<QRadioButton*>(panelNames(panel).radioButton)->click();
    if (from != 0) {
        // The entries of this box start at 1, so number 101 sits at index 100. The button boxes
        // below have "off" at index 0, and there number and index are the same.
        form.findChild<QComboBox*>("D1_ComboBox_Wejscie_dodatkowe")->setCurrentIndex(from - 1);
        down ? form.SpinButton1DownClick() : form.SpinButton1UpClick();
    }
    for (const auto& [button, number] : buttons)
        form.findChild<QComboBox*>(QStringLiteral("ComboBox%1%2").arg(form.document.Wybrany_Modul).arg(button))->setCurrentIndex(number);
    // A null description means that the option is not given and the field stays as it is; an empty
    // one would still be typed in.
    if (!description.isNull())
        form.findChild<QLineEdit*>("Edit_Krotki_opis")->setText(description);
    // A new name before saving keeps the golden file as it was, and the comparison at the end
    // reads the window's result from this name.
    form.document.Nazwa_Pliku = fixture.folder() + QStringLiteral("/window.kesto");
    QVERIFY(form.Zapis_danych_podstawowych_do_pliku());

    // velinor set, on a new file or a copy of the golden one.
    QStringList arguments{"set", "edited.kesto"};
    if (fromFile)
        QVERIFY(writeFile(folder_.filePath("edited.kesto"), goldenSettingsFile(9)));
    if (panel != 0)
        arguments << "--panel" << panelKey(panel);
    if (from != 0)
        arguments << "--from" << QString::number(from);
    if (down)
        arguments << "--down";
    for (const auto& setting : buttons)
        arguments << "--button" << buttonArgument(setting);
    if (!description.isNull())
        arguments << "--description" << description;
    const VelinorRun run = runVelinor(folder_.path(), arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Saved edited.kesto.\n"));
    QCOMPARE(contentOf(folder_.filePath("edited.kesto")).toHex(), contentOf(form.document.Nazwa_Pliku).toHex());
    // A leftover file would be edited by the next row, which may expect set to start a new one.
    QFile::remove(folder_.filePath("edited.kesto"));
}

void CliTest::jsonResultNamesTheWrittenFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("startOfWritten");

    // The order of the rows matters: this one creates json-new.kesto, which the next one opens and
    // saves as JSON. The place of --json differs from row to row, before the command, last and
    // right after it.
    QTest::newRow("set, new settings file") << QStringList{"--json", "set", "json-new.kesto", "--panel", "duo"}
                                            << "json-new.kesto" << QByteArray::fromHex("0a00000019000000");
    QTest::newRow("set, saved as JSON") << QStringList{"set", "json-new.kesto", "-o", "json-new.json", "--json"}
                                        << "json-new.json" << QByteArray("{\n  \"schema\": \"velinor/1\",");
    // The literal is split after the byte order mark because the "f" of "field" is a hex digit and
    // would otherwise be read as part of the \xBF escape.
    QTest::newRow("convert to CSV") << QStringList{"convert", "--json", "good.kesto", "json-new.csv"} << "json-new.csv"
                                    << QByteArray("\xEF\xBB\xBF" "field,button,value\nschema,,velinor/1\n");
}

void CliTest::jsonResultNamesTheWrittenFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    QFETCH(QByteArray, startOfWritten);

    const VelinorRun run = runVelinor(folder_.path(), arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("{\"schema\":\"velinor/1\",\"written\":\"%1\"}\n").arg(written));
    QVERIFY(contentOf(folder_.filePath(written)).startsWith(startOfWritten));
}
