// velinor, the command line: its failures, conversions, edits and show, run as a program.
#include "CliTest.h"

#include <QJsonDocument>
#include <QtTest>

// Compares the whole output, so spacing, blank lines and panel order are all part of what is
// checked here.
void CliTest::showPrintsEveryPanel()
{
    QVERIFY(writeFile(folder_.filePath("show.kesto"), goldenSettingsFile(9)));
    const VelinorRun run = runVelinor(folder_.path(), {"show", "show.kesto"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The raw string starts right after its opening bracket and ends with a newline, just as the
    // output does. Columns are right-aligned under their headings, buttons run from the highest
    // down, and a button without an apartment reads off.
    QCOMPARE(run.out, QStringLiteral(R"(Short description: Klatka Ą, wejście 2
Active panel: nona (active when the file was saved; the window opens the file on it)

deka (Deka, Deka-S)
  Button  Apartment
      10        255
       9        209
       8        208
       7        207
       6        206
       5        205
       4        204
       3        203
       2        202
       1        201

nona (Nona), active
  Button  Apartment
       9         39
       8         38
       7         37
       6         36
       5        off
       4         34
       3         33
       2         32
       1         31

hexa (Hexa)
  Button  Apartment
       6         26
       5         25
       4         24
       3         23
       2         22
       1         21

duo (Duo)
  Button  Apartment
       2        off
       1         11
)"));
}

// A file whose panel byte is 0 still has to be shown: the panel the window would fall back to,
// deka, is marked active.
void CliTest::showSaysWhenNoPanelIsRecorded()
{
    QVERIFY(writeFile(folder_.filePath("no-panel.kesto"), goldenSettingsFile(0)));
    const VelinorRun run = runVelinor(folder_.path(), {"--lang", "de", "show", "no-panel.kesto"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Kurzbeschreibung: Klatka Ą, wejście 2"));
    QCOMPARE(lines.value(1), QStringLiteral("Aktives Panel: nicht gespeichert (die Datei enthält dort 0); "
                                            "das Programm öffnet die Datei auf dem Panel deka"));
    QCOMPARE(lines.value(3), QStringLiteral("deka (Deka, Deka-S), aktiv"));
    QCOMPARE(lines.value(4), QStringLiteral("  Taste  Wohnung"));
    QCOMPARE(lines.value(9), QStringLiteral("      6      206"));
    // Widths follow the translated headings: Taste and Wohnung with two spaces each give 7 and 9
    // places, where English has 8 and 11.
    QVERIFY(run.out.contains(QStringLiteral("\n      5      aus\n")));
}

void CliTest::showJsonIsTheSettingsDocument()
{
    QVERIFY(writeFile(folder_.filePath("show.kesto"), goldenSettingsFile(9)));
    const VelinorRun run = runVelinor(folder_.path(), {"show", "show.kesto", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Compares the parsed values only, as a QJsonObject does not keep the order of the text; the
    // order is checked on the raw output below.
    QCOMPARE(document.object(), goldenJson());
    // Written in a reading order, one panel a line.
    QVERIFY(run.out.startsWith(QStringLiteral("{\n  \"schema\": \"velinor/1\",\n  \"description\": ")));
    // No comma follows the brace, so duo is the last panel; a button that is off is null.
    QVERIFY(run.out.contains(QStringLiteral("\n    \"duo\": {\"1\": 11, \"2\": null}\n")));
}

// The one main of the test program, for the CliTest cases in the other files as well.
QTEST_MAIN(CliTest)
