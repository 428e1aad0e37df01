/*
 * Runs velinor with faulty arguments, faulty files and different locales, and compares its whole
 * error text and exit code with a table. The files are laid once into one temporary folder, each
 * spoiled one made from a golden file by a single change, and the table rows name them by relative
 * path. The test of failures also checks that nothing went to standard output, that no output file
 * appeared and that the good input kept its bytes. Two further tests check which locale variable
 * wins, and what the help and the version print. Since the folder is shared by the rows, a run
 * that left something behind would disturb those after it.
 */
#include "CliTest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// These endings open with a space because they follow a finished sentence, and close with the
// newline of the message. The error text is compared whole, so a missing space or newline fails
// the row.
const QString kSeeHelp = QStringLiteral(" See velinor --help.\n");
const QString kCorrectFile = QStringLiteral(" Correct the file; nothing was written.\n");
const QString kChooseFile =
    QStringLiteral(" Choose a settings file saved by Mod Velinor, or a JSON or CSV file of velinor.\n");

// What the system says when it cannot open a file that is not there, or one in a folder that is
// not there, as velinor sets it in its sentence: without a full stop of its own.
QString missingFileReason(const QString& relativePath, QIODevice::OpenMode mode)
{
    // A new, empty folder makes sure that the relative path names nothing. For "absent/out.json"
    // even the parent folder is missing, and QFile creates no folders when it opens a file for
    // writing.
    const QTemporaryDir folder;
    QFile file(folder.filePath(relativePath));
    // Opening is meant to fail here. If it succeeds, the text in angle brackets ends up in the
    // expected message and the row fails with a visible cause.
    if (file.open(mode))
        return QStringLiteral("<%1 could be opened>").arg(relativePath);
    // Some systems, Windows among them, end their error text with a full stop. The rows add their
    // own after the reason, so without the chop the expected text would hold two.
    QString reason = file.errorString();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// Sets one button in a copy of the settings and returns it. A button that exists is overwritten,
// as nona 5 with 256; one that does not is added, as duo 3, which gives a file with a button too
// many.
QJsonObject withPanelButton(QJsonObject json, const QString& panel, const QString& button, const QJsonValue& value)
{
    // QJsonObject hands out nested objects by value, so buttons and panels are copies. Each must
    // be inserted back into its parent, innermost first, or the change is lost.
    QJsonObject panels = json.value("panels").toObject();
    QJsonObject buttons = panels.value(panel).toObject();
    buttons.insert(button, value);
    panels.insert(panel, buttons);
    json.insert("panels", panels);
    return json;
}

QByteArray jsonFile(const QJsonObject& json)
{
    return QJsonDocument(json).toJson();
}

// Ends every line with a newline, the last one too, so the entry at index n of the list is line n
// + 1 of the file. The line numbers in the expected messages rest on this.
QByteArray csvFile(const QStringList& lines)
{
    return (lines.join('\n') + '\n').toUtf8();
}

// Exchanges the first entry that equals the whole line. A null replacement removes the entry and
// moves later lines up by one; an empty string that is not null would leave a blank line instead.
QStringList replaced(QStringList lines, const QString& line, const QString& by)
{
    const qsizetype at = lines.indexOf(line);
    // A golden file whose text has changed would no longer hold the line to spoil. In a debug
    // build the assertion stops there, before a file without the intended fault is laid.
    Q_ASSERT(at >= 0);
    if (by.isNull())
        lines.removeAt(at);
    else
        lines[at] = by;
    return lines;
}

} // namespace

// Qt Test calls this once before the test functions, and runs none of them if it fails. The files
// are not laid again between rows.
void CliTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // QVERIFY returns only from the function it stands in, here the lambda. After a failed write
    // the remaining files are still tried, but initTestCase counts as failed.
    const auto lay = [this](const char* name, const QByteArray& content) {
        QVERIFY(writeFile(folder_.filePath(QLatin1String(name)), content));
    };
    // The 9 gives a file whose active panel is nona; the row that sets button 10 without naming a
    // panel relies on this.
    lay("good.kesto", goldenSettingsFile(9));
    lay("good.json", jsonFile(goldenJson()));
    lay("good.csv", csvFile(goldenCsvLines()));

    QJsonObject missing = goldenJson();
    missing.remove("description");
    lay("missing.json", jsonFile(missing));
    QJsonObject extra = goldenJson();
    extra.insert("colour", "red");
    lay("extra.json", jsonFile(extra));
    // Duo has buttons 1 to 2, so 3 is the first one it lacks. Likewise 256 and 0 below lie just
    // outside the range 1 to 255.
    lay("button3.json", jsonFile(withPanelButton(goldenJson(), "duo", "3", 5)));
    lay("above255.json", jsonFile(withPanelButton(goldenJson(), "nona", "5", 256)));
    lay("zero.json", jsonFile(withPanelButton(goldenJson(), "deka", "1", 0)));
    // The word off is how the CSV file and the command line switch a button off. In JSON that is
    // null, so the same word as a string must be refused.
    lay("text.json", jsonFile(withPanelButton(goldenJson(), "hexa", "2", "off")));
    lay("true.json", jsonFile(withPanelButton(goldenJson(), "hexa", "2", true)));
    QJsonObject array = goldenJson();
    array.insert("description", QJsonArray{"Klatka"});
    lay("array.json", jsonFile(array));
    // Printed as it is, this description would add a line that looks like a statement about the
    // active panel. Klatka has six letters, so the newline is reported at position 7, counted from
    // 1.
    QJsonObject newline = goldenJson();
    newline.insert("description", "Klatka\nActive panel: duo");
    lay("newline.json", jsonFile(newline));
    QJsonObject otherSchema = goldenJson();
    otherSchema.insert("schema", "velinor/2");
    lay("schema2.json", jsonFile(otherSchema));
    // The text stops after the comma, 23 bytes in, and the expected message names byte 23, the end
    // of the input.
    lay("broken.json", "{\"schema\": \"velinor/1\",");

    const QStringList csv = goldenCsvLines();
    // The braces make a null QString, so the line is removed and not blanked. The message about it
    // gives no line number, as there is no line to point to.
    lay("missing.csv", csvFile(replaced(csv, "duo,2,off", {})));
    lay("extra.csv", csvFile(csv + QStringList{"colour,,red"}));
    lay("button3.csv", csvFile(csv + QStringList{"duo,3,5"}));
    lay("above255.csv", csvFile(replaced(csv, "nona,5,off", "nona,5,256")));
    lay("twice.csv", csvFile(csv + QStringList{"deka,1,7"}));
    lay("fields.csv", csvFile(replaced(csv, "hexa,2,22", "hexa,2")));
    lay("cyrillic.csv", csvFile(replaced(csv, csv[2], QStringLiteral("description,,Дом"))));

    // Only one byte differs from a good file in each of these two. The change at index 0 leads to
    // the refusal for another device, the one at index 4 to the refusal for the version.
    QByteArray otherDevice = goldenSettingsFile(9);
    otherDevice[0] = 11;
    lay("other-device.kesto", otherDevice);
    QByteArray otherVersion = goldenSettingsFile(9);
    otherVersion[4] = 24;
    lay("other-version.kesto", otherVersion);
    lay("empty.kesto", {});
}

// Qt Test calls this before the test of the same name and then runs that test once for each row. A
// new case needs only a row, provided that its outputs begin with "out" and its input files do
// not, because the test looks for leftovers by that pattern.
void CliTest::failureSaysWhatAndWhatToDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrLine");
    QTest::addColumn<QStringList>("environment");

    // Puts the program's name before the message but adds no newline, so the line passed in must
    // bring its own. The locale C, used unless a row names another, gives the English texts.
    const auto row = [](const char* name, const QStringList& arguments, int exitCode, const QString& line,
                        const QString& lang = QStringLiteral("C"), const QStringList& environment = {}) {
        // The values must be streamed in the order of the addColumn calls, which is not the order
        // of the lambda's parameters: lang comes before exitCode. Qt Test checks the types as the
        // row is filled.
        QTest::newRow(name) << arguments << lang << exitCode << QStringLiteral("velinor: ") + line << environment;
    };

    // Usage
    row("no command", {}, 2, "No command given." + kSeeHelp);
    row("unknown command", {"frob"}, 2, "Unknown command frob." + kSeeHelp);
    row("unknown option", {"set", "good.kesto", "--frob"}, 2, "Unknown option --frob." + kSeeHelp);
    row("unknown option before the command", {"--verbose", "show", "good.kesto"}, 2,
        "Unknown option --verbose." + kSeeHelp);
    row("option without its value", {"set", "good.kesto", "--panel"}, 2, "Option --panel needs a value." + kSeeHelp);
    row("trace without its file", {"show", "good.kesto", "--trace"}, 2, "Option --trace needs a value." + kSeeHelp);
    row("flag given a value", {"set", "good.kesto", "--down=yes"}, 2, "Option --down takes no value." + kSeeHelp);
    // A repeated option is refused, so neither the first nor the last value wins silently.
    row("option given twice", {"set", "good.kesto", "--from", "1", "--from", "2"}, 2,
        "Option --from is given twice." + kSeeHelp);
    row("missing argument", {"convert", "good.kesto"}, 2, "Command convert needs IN OUT." + kSeeHelp);
    row("one argument too many", {"show", "good.kesto", "good.json"}, 2, "Unexpected argument good.json." + kSeeHelp);
    row("unknown language", {"--lang", "fr", "show", "good.kesto"}, 2,
        "Unknown language fr; use pl, en, de, cs, sk or ru." + kSeeHelp);
    // No out.kesto exists in the folder, yet the complaint is about the panel. Faults in the
    // arguments are reported with exit code 2, ahead of anything about the file.
    row("unknown panel", {"set", "out.kesto", "--panel", "octa"}, 2,
        "Unknown panel octa; use deka, nona, hexa or duo." + kSeeHelp);
    row("button the panel does not have", {"set", "out.kesto", "--panel", "duo", "--button", "3=5"}, 2,
        "The duo panel has no button 3; its buttons are 1 to 2." + kSeeHelp);
    // Without --panel the buttons are checked against the file's active panel, so this usage error
    // shows only once the file has been read.
    row("button the file's active panel does not have", {"set", "good.kesto", "--button", "10=5", "-o", "out.kesto"}, 2,
        "The nona panel has no button 10; its buttons are 1 to 9." + kSeeHelp);
    // Button 0 fails as a malformed pair, while apartment number 0 in 1=0 is well formed and fails
    // for its range.
    row("button 0", {"set", "out.kesto", "--button", "0=5"}, 2, "0=5 is not BUTTON=NUMBER or BUTTON=off." + kSeeHelp);
    row("button without a number", {"set", "out.kesto", "--button", "3"}, 2,
        "3 is not BUTTON=NUMBER or BUTTON=off." + kSeeHelp);
    row("number above 255", {"set", "out.kesto", "--button", "1=256"}, 2,
        "Apartment number 256 is outside 1 to 255." + kSeeHelp);
    row("number 0 (off is written off)", {"set", "out.kesto", "--button", "1=0"}, 2,
        "Apartment number 0 is outside 1 to 255." + kSeeHelp);
    row("off misspelt", {"set", "out.kesto", "--button", "1=of"}, 2, "of is not a number." + kSeeHelp);
    row("start number of letters", {"set", "out.kesto", "--from", "abc"}, 2, "abc is not a number." + kSeeHelp);
    row("step of letters", {"write", "good.kesto", "--each", "--step", "abc"}, 2, "abc is not a number." + kSeeHelp);
    row("start number 0", {"set", "out.kesto", "--from", "0"}, 2, "Apartment number 0 is outside 1 to 255." + kSeeHelp);
    row("down without from", {"set", "out.kesto", "--down"}, 2, "Option --down numbers only together with --from." + kSeeHelp);
    row("description of 51 characters", {"set", "out.kesto", "--description", QString(51, 'x')}, 2,
        "The description has 51 characters; at most 50 fit." + kSeeHelp);
    row("output of unknown kind", {"convert", "good.kesto", "out.txt"}, 2,
        "out.txt does not end in .kesto, .velinor, .json or .csv." + kSeeHelp);

    // Files
    row("JSON without a key", {"convert", "missing.json", "out.kesto"}, 8, "missing.json lacks the key description." + kCorrectFile);
    row("JSON with an extra key", {"convert", "extra.json", "out.kesto"}, 8, "extra.json has an unknown key colour." + kCorrectFile);
    row("JSON button the panel does not have", {"convert", "button3.json", "out.kesto"}, 8,
        "button3.json gives button duo.3, which its panel does not have." + kCorrectFile);
    row("JSON number above 255", {"convert", "above255.json", "out.kesto"}, 8,
        "above255.json: nona.5 is 256, outside 1 to 255 (or off)." + kCorrectFile);
    row("JSON number 0: off is null", {"convert", "zero.json", "out.kesto"}, 8,
        "zero.json: deka.1 is 0, outside 1 to 255 (or off)." + kCorrectFile);
    row("JSON text for a number", {"convert", "text.json", "out.kesto"}, 8, "text.json: hexa.2 cannot be off." + kCorrectFile);
    row("JSON true for a number", {"convert", "true.json", "out.kesto"}, 8,
        "true.json: hexa.2 cannot be true (a boolean)." + kCorrectFile);
    row("JSON array for the description", {"convert", "array.json", "out.kesto"}, 8,
        "array.json: description cannot be an array." + kCorrectFile);
    row("JSON description with a newline", {"convert", "newline.json", "out.kesto"}, 8,
        "newline.json: The description holds the control character U+000A at position 7." + kCorrectFile);
    row("CSV description in Cyrillic", {"convert", "cyrillic.csv", "out.kesto"}, 8,
        QStringLiteral("cyrillic.csv, line 3: The description holds Д (U+0414) at position 1, which a settings file cannot "
                       "hold.") + kCorrectFile);
    row("JSON of another schema", {"convert", "schema2.json", "out.kesto"}, 8,
        "schema2.json is of schema velinor/2; velinor reads velinor/1." + kCorrectFile);
    row("JSON cut short", {"show", "broken.json"}, 8,
        "broken.json is no valid JSON object: unterminated object (byte 23)." + kCorrectFile);
    row("CSV without a key", {"convert", "missing.csv", "out.json"}, 8, "missing.csv lacks the key duo.2." + kCorrectFile);
    row("CSV with an extra key", {"convert", "extra.csv", "out.json"}, 8,
        "extra.csv, line 33 has an unknown key colour." + kCorrectFile);
    row("CSV button the panel does not have", {"convert", "button3.csv", "out.json"}, 8,
        "button3.csv, line 33 gives button duo.3, which its panel does not have." + kCorrectFile);
    // The set command is given nothing to change here; reading the file is enough to find the
    // number out of range.
    row("CSV number above 255", {"set", "above255.csv", "-o", "out.kesto"}, 8,
        "above255.csv, line 19: nona.5 is 256, outside 1 to 255 (or off)." + kCorrectFile);
    row("CSV key twice", {"convert", "twice.csv", "out.json"}, 8, "twice.csv, line 33 gives the key deka.1 twice." + kCorrectFile);
    row("CSV line of two fields", {"convert", "fields.csv", "out.json"}, 8,
        "fields.csv, line 25 does not hold the three fields field,button,value (found: hexa,2)." + kCorrectFile);
    row("settings file of another device", {"convert", "other-device.kesto", "out.json"}, 8,
        "other-device.kesto: Settings file can not be read, because it is intended for another device." + kChooseFile);
    row("settings file of another version", {"show", "other-version.kesto"}, 8,
        "other-version.kesto: This program can open settings files only for v1.x." + kChooseFile);
    row("empty file", {"set", "empty.kesto", "--from", "5"}, 8,
        "The file empty.kesto is not a settings file of the modules and has not been opened." + kChooseFile);
    // The system's own words for the reason, and its own separators in the path.
    const QString noFile = missingFileReason("absent.kesto", QIODevice::ReadOnly);
    // The mode matters: the reason must come from a failed attempt to write, as in velinor, and
    // not from a failed read.
    const QString noFolder = missingFileReason("absent/out.json", QIODevice::WriteOnly);
    const QString checkWritable = " Check that the folder exists and that you may write there; nothing was written.\n";
    row("input that is not there", {"convert", "absent.kesto", "out.json"}, 8,
        "Cannot read absent.kesto: " + noFile + ". Check the file's name and that you may read it.\n");
    // On Windows the message shows the path with backslashes, so the expected text is converted
    // too. Elsewhere the conversion changes nothing.
    row("output under a folder that is not there", {"convert", "good.kesto", "absent/out.json"}, 8,
        "Cannot write " + QDir::toNativeSeparators("absent/out.json") + ": " + noFolder + "." + checkWritable);
    row("set into a folder that is not there", {"set", "good.kesto", "--from", "3", "-o", "absent/out.kesto"}, 8,
        "Cannot write " + QDir::toNativeSeparators("absent/out.kesto") + ": " + noFolder + "." + checkWritable);

    // Languages: the option, LANG, and the text table's own text
    row("Polish by option", {"--lang", "pl", "set", "out.kesto", "--panel", "duo", "--button", "3=5"}, 2,
        "Panel duo nie ma przycisku 3; jego przyciski to 1 do 2. Zobacz velinor --help.\n");
    row("German from LANG", {"show", "other-device.kesto"}, 8,
        "other-device.kesto: Die Einstellungsdatei kann nicht gelesen werden, da sie für ein anderes Gerät bestimmt ist. "
        "Wählen Sie eine von Mod Velinor gespeicherte Einstellungsdatei oder eine JSON- oder CSV-Datei von velinor.\n",
        "de_DE.UTF-8");
    // The option outranks the locale: the answer is English although LANG is Polish. It also
    // covers the spelling with an equals sign, where the other rows give the language as a
    // separate argument.
    row("option before LANG", {"--lang=en", "frob"}, 2, "Unknown command frob." + kSeeHelp, "pl_PL.UTF-8");
    row("Czech by option", {"--lang", "cs", "set", "out.kesto", "--panel", "duo", "--button", "3=5"}, 2,
        "Panel duo nemá tlačítko 3; jeho tlačítka jsou 1 až 2. Viz velinor --help.\n");
    row("Slovak from LANG", {"show", "other-device.kesto"}, 8,
        "other-device.kesto: Súbor nastavení nie je možné načítať, pretože je určený pre iné zariadenie. "
        "Vyberte súbor nastavení uložený programom Mod Velinor alebo súbor JSON či CSV z velinor.\n",
        "sk_SK.UTF-8");
    row("Russian from LANG", {"frob"}, 2, "Неизвестная команда frob. См. velinor --help.\n", "ru_RU.UTF-8");
    // All three variables name different languages, so the German answer can only come from
    // LC_ALL.
    row("LC_ALL before LANG", {"frob"}, 2, "Unbekannter Befehl frob. Siehe velinor --help.\n", "pl_PL.UTF-8",
        {"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_GB.UTF-8"});
    row("LC_MESSAGES before LANG", {"frob"}, 2, "Nieznane polecenie frob. Zobacz velinor --help.\n", "de_DE.UTF-8",
        {"LC_MESSAGES=pl_PL.UTF-8"});
    row("--lang after a fault does not count", {"frob", "--lang", "de"}, 2, "Unbekannter Befehl frob. Siehe velinor --help.\n");
    // The unknown option is met before --lang is read, so the message follows the Polish locale.
    row("a fault before --lang in the language of the locale", {"--frob", "--lang", "de"}, 2,
        "Nieznana opcja --frob. Zobacz velinor --help.\n", "pl_PL.UTF-8");

    // One parser: options that do nothing for the command, empty names, per-command help
    row("trace for show", {"show", "good.kesto", "--trace", "out.txt"}, 2, "Option --trace does nothing for show." + kSeeHelp);
    row("driver for convert", {"convert", "good.kesto", "out.json", "--driver", "x.so"}, 2,
        "Option --driver does nothing for convert." + kSeeHelp);
    // The option itself is known, to set and convert for instance, but each command refuses those
    // it would ignore.
    row("-o for write", {"write", "good.kesto", "-o", "out.kesto"}, 2, "Option -o does nothing for write." + kSeeHelp);
    row("read's description without -o", {"read", "--description", "A"}, 2,
        "Option --description works only together with -o." + kSeeHelp);
    // An empty value is told apart from a missing one, which gets the message "needs a value". The
    // next row does the same with the empty text as an argument of its own.
    row("empty driver", {"status", "--driver="}, 2, "Option --driver needs a value that is not empty." + kSeeHelp);
    row("empty output of set", {"set", "good.kesto", "--from", "3", "-o", ""}, 2,
        "Option -o needs a value that is not empty." + kSeeHelp);
    row("help for an unknown command", {"help", "frob"}, 2, "Unknown command frob." + kSeeHelp);
    row("help for two commands", {"help", "show", "set"}, 2, "Unexpected argument set." + kSeeHelp);
    row("a value-taking option at the end", {"set", "out.kesto", "--description"}, 2,
        "Option --description needs a value." + kSeeHelp);

    // Descriptions a settings file cannot hold
    row("description with an escape", {"set", "out.kesto", "--description", "A\x1b[2JB"}, 2,
        "The description holds the control character U+001B at position 2." + kSeeHelp);
    row("description with a newline", {"set", "out.kesto", "--description", "A\nActive panel: duo"}, 2,
        "The description holds the control character U+000A at position 2." + kSeeHelp);
    row("description in Cyrillic", {"set", "out.kesto", "--description", QStringLiteral("Дом 5")}, 2,
        QStringLiteral("The description holds Д (U+0414) at position 1, which a settings file cannot hold.") + kSeeHelp);
    // The emoji takes two UTF-16 units in a QString. The message must still name one whole
    // character, U+1F600, at position 3 after A and b, and not half of the pair.
    row("description with an emoji", {"set", "out.kesto", "--description", QStringLiteral("Ab\U0001F600")}, 2,
        QStringLiteral("The description holds \U0001F600 (U+1F600) at position 3, which a settings file cannot hold.")
            + kSeeHelp);
    // A text of 26 is within the limit of 50, so the refusal is for the first character and not
    // for the length.
    row("26 emoji are refused, not counted as 52", {"set", "out.kesto", "--description", QString(26, QChar(0x263A))}, 2,
        QStringLiteral("The description holds \u263A (U+263A) at position 1, which a settings file cannot hold.") + kSeeHelp);
    // The limit counts characters and not bytes: this letter takes two bytes in UTF-8, yet the
    // message says 51 and not 102.
    row("description of 51 letters with accents", {"set", "out.kesto", "--description", QString(51, QChar(0x0105))}, 2,
        "The description has 51 characters; at most 50 fit." + kSeeHelp);
    row("a read's description in Polish", {"--lang", "pl", "read", "-o", "out.kesto", "--description", QStringLiteral("日")}, 2,
        QStringLiteral("Opis zawiera znak 日 (U+65E5) na pozycji 1, którego plik ustawień nie może przechować. Zobacz velinor --help.\n"));
}

// The test runs each row with LANG set to Polish, and no row expects Polish, so a Polish answer
// means that LANG was wrongly preferred. These lines carry the "velinor: " prefix themselves, as
// no helper adds it.
void CliTest::messagesLocaleOutranksLang_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("stderrLine");

    QTest::newRow("LC_ALL over LC_MESSAGES and LANG")
        << QStringList{"LC_ALL=cs_CZ.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << "velinor: Neznámý příkaz frob. Viz velinor --help.\n";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=ru_RU.UTF-8"} << "velinor: Неизвестная команда frob. См. velinor --help.\n";
    // An empty variable counts as unset, as POSIX has it, so the choice passes to LC_MESSAGES and
    // the answer is Slovak.
    QTest::newRow("an empty LC_ALL is not set") << QStringList{"LC_ALL=", "LC_MESSAGES=sk_SK.UTF-8"}
                                                << "velinor: Neznámy príkaz frob. Pozri velinor --help.\n";
}

void CliTest::messagesLocaleOutranksLang()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, stderrLine);

    // An unknown command fails without any file, which leaves the language as the only thing that
    // varies between rows.
    const VelinorRun run = runVelinor(folder_.path(), {"frob"}, QStringLiteral("pl_PL.UTF-8"), environment);
    QCOMPARE(run.err, stderrLine);
    QCOMPARE(run.exitCode, 2);
}

void CliTest::failureSaysWhatAndWhatToDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrLine);
    QFETCH(QStringList, environment);

    // Read before the run, to have the bytes to compare with afterwards. Some rows give good.kesto
    // to set without -o.
    const QByteArray good = contentOf(folder_.filePath("good.kesto"));
    const VelinorRun run = runVelinor(folder_.path(), arguments, lang, environment);
    // A failed QCOMPARE leaves the function, so the text is compared first: it tells more about
    // what went wrong than the exit code.
    QCOMPARE(run.err, stderrLine);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    // Nothing written, nothing changed.
    QCOMPARE(QDir(folder_.path()).entryList({"out*"}), QStringList());
    // A changed good.kesto would also reach every later row that reads it, as it is laid only
    // once.
    QCOMPARE(contentOf(folder_.filePath("good.kesto")), good);
}

// Help that was asked for is a success: it goes to standard output with exit code 0 and leaves the
// error output empty, the reverse of the failures above.
void CliTest::helpListsCommandsAndExitCodes()
{
    const VelinorRun run = runVelinor(folder_.path(), {"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // The leading spaces and the space after an argument's name are part of the match, so the
    // layout is checked too, though not the order. The fragment itself is the failure message and
    // shows which one is absent.
    for (const char* line : {"  show FILE ", "  set FILE ", "  convert IN OUT ", "  --json ", "  --lang pl|en|de|cs|sk|ru\n", "  --trace FILE ",
                             "  0  done", "  2  usage", "  3  no cable", "  4  no module answered",
                             "  5  refused by the module", "  6  transmission error", "  7  verify found a difference",
                             "  8  a file could not be read"})
        QVERIFY2(run.out.contains(QLatin1String(line)), line);

    const VelinorRun version = runVelinor(folder_.path(), {"--version"});
    QCOMPARE(version.exitCode, 0);
    // The macro must expand to a string literal, since it is joined with its neighbours at compile
    // time.
    QCOMPARE(version.out, QStringLiteral("velinor " VELINOR_VERSION "\n"));
}
