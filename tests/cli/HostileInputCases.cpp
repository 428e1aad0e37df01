// velinor under hostile input: option values that look like options, file options that would
// destroy a file, descriptions a settings file cannot hold, a screen that must not be driven by
// a file, and output that cannot be written.
#include "CliTest.h"

#include "lang/AnsiCodePage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Starts with a blank and ends the line, because it is appended directly to an error sentence and
// stderr is compared whole.
const QString kSeeHelp = QStringLiteral(" See velinor --help.\n");

// Reads the description back through velinor itself. If the run fails or prints no JSON, the
// result is an empty string, so a test that expects an empty description must check the run that
// stored it as well.
QString descriptionIn(const QString& folder, const QString& file)
{
    const VelinorRun run = runVelinor(folder, {"show", file, "--json"});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("description").toString();
}

} // namespace

// The values look like options of velinor, yet each must end up in the file as text. The
// decomposed row gives e followed by U+0301 and expects the single letter é back.
void CliTest::optionValuesAreTakenAsGiven_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("stored");

    QTest::newRow("a description --help saves, prints no help") << QStringList{"--description", "--help"} << "--help";
    QTest::newRow("a description --json saves, prints no JSON") << QStringList{"--description", "--json"} << "--json";
    QTest::newRow("a description -h") << QStringList{"--description", "-h"} << "-h";
    QTest::newRow("a description --lang=de") << QStringList{"--description", "--lang=de"} << "--lang=de";
    QTest::newRow("after --, --help is the file's name") << QStringList{"--description", "x", "--", "--help"} << "x";
    QTest::newRow("a decomposed é is stored composed")
        << QStringList{"--description", QStringLiteral("Cafe\u0301")} << QStringLiteral("Café");
    QTest::newRow("an empty description") << QStringList{"--description", ""} << "";
}

void CliTest::optionValuesAreTakenAsGiven()
{
    QFETCH(QStringList, options);
    QFETCH(QString, stored);

    // The row with -- carries its own file name as the last argument, so it runs as set
    // --description x -- --help. The other rows get given.kesto placed before their options.
    const QString file = options.contains("--") ? QStringLiteral("--help") : QStringLiteral("given.kesto");
    // Without this, a description left by an earlier row could pass for the one stored now.
    QFile::remove(folder_.filePath(file));
    QStringList arguments{"set"};
    if (!options.contains("--"))
        arguments << file;
    const VelinorRun run = runVelinor(folder_.path(), arguments + options);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Saved %1.\n").arg(file));
    // The ./ keeps show from taking a file named --help as the option.
    QCOMPARE(descriptionIn(folder_.path(), "./" + file), stored);
}

// Each of the six languages gives two rows for the whole help and two for each of the seven
// commands, 16 in all. The two rows at the end set --lang against the locale.
void CliTest::helpIsPerCommandAndFitsEightyColumns_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    // The locale, then the first line of the whole help and of a command's own.
    struct Language {
        const char* locale;
        const char* whole;
        const char* command;
    };
    // The rows after the loop pick Russian as index 5 and Slovak as index 4, so a new language
    // belongs at the end or those indexes must change.
    const Language languages[] = {
        {"pl_PL.UTF-8", "Użycie: velinor [OPCJE] POLECENIE [ARGUMENTY]", "Użycie: velinor [OPCJE] %1 ..."},
        {"C", "Usage: velinor [OPTIONS] COMMAND [ARGUMENTS]", "Usage: velinor [OPTIONS] %1 ..."},
        {"de_DE.UTF-8", "Aufruf: velinor [OPTIONEN] BEFEHL [ARGUMENTE]", "Aufruf: velinor [OPTIONEN] %1 ..."},
        {"cs_CZ.UTF-8", "Použití: velinor [VOLBY] PŘÍKAZ [ARGUMENTY]", "Použití: velinor [VOLBY] %1 ..."},
        {"sk_SK.UTF-8", "Použitie: velinor [VOĽBY] PRÍKAZ [ARGUMENTY]", "Použitie: velinor [VOĽBY] %1 ..."},
        {"ru_RU.UTF-8", "Использование: velinor [ПАРАМЕТРЫ] КОМАНДА [АРГУМЕНТЫ]",
         "Использование: velinor [ПАРАМЕТРЫ] %1 ..."},
    };
    for (const Language& language : languages) {
        const QString whole = QString::fromUtf8(language.whole);
        QTest::addRow("%s: --help", language.locale) << language.locale << QStringList{"--help"} << whole;
        QTest::addRow("%s: help", language.locale) << language.locale << QStringList{"help"} << whole;
        for (const char* command : {"status", "read", "write", "reset", "show", "set", "convert"}) {
            const QString first = QString::fromUtf8(language.command).arg(QLatin1String(command));
            QTest::addRow("%s: help %s", language.locale, command)
                << language.locale << QStringList{"help", command} << first;
            // A command such as write would normally need a file. Here help must win over the
            // missing argument and end with exit code 0.
            QTest::addRow("%s: %s --help, its arguments missing", language.locale, command)
                << language.locale << QStringList{command, "--help"} << first;
        }
    }
    // --lang counts over the locale.
    QTest::newRow("--lang ru over a Czech locale") << "cs_CZ.UTF-8" << QStringList{"--lang", "ru", "--help"}
                                                   << QString::fromUtf8(languages[5].whole);
    // The expected line is built from the Slovak pattern, with write in place of %1.
    QTest::newRow("--lang sk, one command") << "C" << QStringList{"--lang", "sk", "help", "write"}
                                            << QString::fromUtf8(languages[4].command).arg("write");
}

void CliTest::helpIsPerCommandAndFitsEightyColumns()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const VelinorRun run = runVelinor(folder_.path(), arguments, lang);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    // QString counts UTF-16 units, and the letters of these six languages take one unit each in
    // composed form, so size() serves as the width.
    QCOMPARE(lines.value(0), firstLine);
    // Columns are characters, not bytes: a Cyrillic letter is two bytes and one column.
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 80, qPrintable(line));
    // Every option and exit code is told in each language.
    for (const char* word : {"--json", "--lang pl|en|de|cs|sk|ru", "--help", "--version"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
    // The test looks at the locale, not at --lang, so rows with the C locale are left out, the one
    // with --lang sk among them.
    if (!lang.startsWith('C'))
        QVERIFY2(!run.out.contains(QStringLiteral("Options:")), "an English heading in another language");
}

// Each row must be refused before velinor touches a file or the module. The message repeats both
// names as they were typed, except that an absolute path is shown with the platform's separators.
void CliTest::fileOptionsNeverDestroyAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString absolute = QDir(folder_.path()).absoluteFilePath("guarded.kesto");
    const QString same = " name the same file; nothing was touched." + kSeeHelp;
    QTest::newRow("backup is the input") << QStringList{"write", "guarded.kesto", "--backup", "guarded.kesto"}
                                         << "guarded.kesto and guarded.kesto" + same;
    QTest::newRow("backup is ./input") << QStringList{"write", "guarded.kesto", "--backup", "./guarded.kesto"}
                                       << "guarded.kesto and ./guarded.kesto" + same;
    QTest::newRow("backup is the input's absolute path")
        << QStringList{"write", "guarded.kesto", "--backup", absolute}
        << "guarded.kesto and " + QDir::toNativeSeparators(absolute) + same;
    // --force would allow an existing backup to be replaced, so the refusal can come only from the
    // two names leading to one file. A hard link has a path of its own, and comparing paths would
    // not reveal it.
    QTest::newRow("backup is a hard link to the input")
        << QStringList{"write", "guarded.kesto", "--backup", "hard-link.kesto", "--force"}
        << "guarded.kesto and hard-link.kesto" + same;
#ifdef Q_OS_UNIX
    QTest::newRow("backup is a symbolic link to the input")
        << QStringList{"write", "guarded.kesto", "--backup", "symbolic-link.kesto", "--force"}
        << "guarded.kesto and symbolic-link.kesto" + same;
#endif
    QTest::newRow("trace is the input") << QStringList{"write", "guarded.kesto", "--trace", "./guarded.kesto"}
                                        << "guarded.kesto and ./guarded.kesto" + same;
    // Neither name exists yet, so the clash has to be found from the names alone. The test then
    // checks that b.kesto was not created.
    QTest::newRow("trace is the backup") << QStringList{"write", "guarded.kesto", "--backup", "b.kesto", "--trace", "b.kesto"}
                                         << "b.kesto and b.kesto" + same;
    // The two spellings differ only by ./ and there is no file on disk to compare, so the paths
    // must be brought to one form first.
    QTest::newRow("read's output is its trace") << QStringList{"read", "-o", "r.kesto", "--trace", "./r.kesto"}
                                                << "r.kesto and ./r.kesto" + same;
    // The input is another file here, so the row gets past the check for equal names and reaches
    // the one for an existing backup.
    QTest::newRow("an existing backup without --force")
        << QStringList{"write", "good.kesto", "--backup", "guarded.kesto"}
        << "The backup guarded.kesto exists already; name a new file, or add --force to replace it." + kSeeHelp;
    // status takes no settings file, so there is no second name to clash with. The refusal rests
    // on what the trace's target already holds.
    QTest::newRow("a trace into a settings file") << QStringList{"status", "--trace", "guarded.kesto"}
                                                  << "guarded.kesto holds settings; the trace goes only to a file of its own."
                                                         + kSeeHelp;
    QTest::newRow("an empty backup") << QStringList{"write", "guarded.kesto", "--backup", ""}
                                     << "Option --backup needs a value that is not empty." + kSeeHelp;
    QTest::newRow("an empty -o") << QStringList{"read", "-o", ""} << "Option -o needs a value that is not empty." + kSeeHelp;
    // Gives the empty value in the form with =, where the two rows before it pass it as an
    // argument of its own.
    QTest::newRow("an empty trace") << QStringList{"status", "--trace="}
                                    << "Option --trace needs a value that is not empty." + kSeeHelp;
}

// Sets up the guarded file and both links afresh for each row, runs velinor against a simulated
// module that would record any traffic, and then checks that the files are as they were and that
// the record does not exist.
void CliTest::fileOptionsNeverDestroyAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const QByteArray guarded = goldenSettingsFile(9);
    QVERIFY(writeFile(folder_.filePath("guarded.kesto"), guarded));
    // Links cannot be made over an existing name, so those of the row before must go first.
    QFile::remove(folder_.filePath("hard-link.kesto"));
    QFile::remove(folder_.filePath("symbolic-link.kesto"));
    QVERIFY(QFile::link(folder_.filePath("guarded.kesto"), folder_.filePath("symbolic-link.kesto")));
#ifdef Q_OS_UNIX
    QVERIFY(::link(qPrintable(folder_.filePath("guarded.kesto")), qPrintable(folder_.filePath("hard-link.kesto"))) == 0);
#else
    // QSKIP leaves the function, so the checks below run only where the hard link could be made.
    QSKIP("hard links are made here on Unix only");
#endif
    const QString trace = folder_.filePath("destroy-trace.txt");
    QFile::remove(trace);
    // This is the simulator's own record, set through the environment. It is separate from the
    // --trace option that some rows give to velinor.
    const VelinorRun run = runVelinor(folder_.path(), arguments, "C",
                                      simulatedModule() << QStringLiteral("KESTO_SIM_TRACE=") + trace);
    QCOMPARE(run.err, "velinor: " + error);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(contentOf(folder_.filePath("guarded.kesto")), guarded);
    QVERIFY(!QFile::exists(folder_.filePath("b.kesto")));
    QVERIFY(!QFile::exists(folder_.filePath("r.kesto")));
    QCOMPARE(contentOf(trace), QByteArray("<no file>")); // the cable was never opened
}

// The description carries terminal sequences and a line that imitates the output of show. As text
// it must come out on one line with its control characters spelled out; as JSON it must be escaped
// and still parse back to the same bytes.
void CliTest::showEscapesControlCharacters()
{
    // The literal is split after \x07 because B is a hex digit too and would be read as part of
    // the escape. The 36 bytes fit the 50 that the file has for a description.
    const QByteArray description = "A\x1b[2J\x1b]0;title\x07" "B\nActive panel: duo\tC";
    QVERIFY(writeFile(folder_.filePath("escape.kesto"), goldenSettingsFile(9, description)));
    const VelinorRun text = runVelinor(folder_.path(), {"show", "escape.kesto"});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out.section('\n', 0, 0),
             QStringLiteral("Short description: A\\x1b[2J\\x1b]0;title\\x07B\\nActive panel: duo\\tC"));
    // The second line must be the real panel, nona. If the line feed in the description were
    // printed as it is, the imitated line with duo would stand here.
    QCOMPARE(text.out.section('\n', 1, 1).left(20), QStringLiteral("Active panel: nona ("));

    const VelinorRun json = runVelinor(folder_.path(), {"show", "escape.kesto", "--json"});
    QCOMPARE(json.exitCode, 0);
    // The raw literal holds the backslashes exactly as velinor must print them. Parsing alone
    // would not show whether the control characters were escaped in the output.
    QVERIFY2(json.out.contains(QStringLiteral(R"("A\u001b[2J\u001b]0;title\u0007B\nActive panel: duo\tC")")), qPrintable(json.out));
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("description").toString(),
             QString::fromLatin1(description));
}

void CliTest::failedOutputEndsWithFileErrorCode()
{
#ifdef Q_OS_LINUX
    // On Linux /dev/full opens normally and fails each write with a full-disk error. The output
    // has to be redirected before the process starts, which is why runVelinor does not serve here.
    QProcess velinor;
    velinor.setStandardOutputFile(QStringLiteral("/dev/full"));
    startVelinor(velinor, folder_.path(), {"show", "good.kesto", "--json"}, "C", {});
    const VelinorRun run = finishedRun(velinor);
    QCOMPARE(run.exitCode, 8);
    QVERIFY2(run.err.startsWith(QStringLiteral("velinor: Cannot write to standard output: ")), qPrintable(run.err));
    // One line end means that the failure is reported once, not again for each attempt to write.
    QCOMPARE(run.err.count('\n'), 1);
#else
    QSKIP("/dev/full is Linux's");
#endif
}

// good.kesto gives button 10 of the deka table the number 255, while a factory module has 10
// there. The number read back thus tells whether the module of the first run was kept.
void CliTest::simulatorStateKeepsOneModuleAcrossCommands_data()
{
    QTest::addColumn<bool>("keepState");
    QTest::addColumn<QString>("moduleRead");
    QTest::addColumn<int>("button10");

    QTest::newRow("kept: the read finds what the write left") << true << "deka-s" << 255;
    QTest::newRow("not kept: every process gets a factory module") << false << "deka-s" << 10;
    QTest::newRow("kept, but another kind of module starts afresh") << true << "deka" << 10;
}

void CliTest::simulatorStateKeepsOneModuleAcrossCommands()
{
    QFETCH(bool, keepState);
    QFETCH(QString, moduleRead);
    QFETCH(int, button10);

    const QString state = folder_.filePath("module.state");
    // A state left by the row before would decide the result of this one.
    QFile::remove(state);
    // With an empty list the variable stays unset in the child, because startVelinor also removes
    // one inherited from the environment.
    const QStringList kept = keepState ? QStringList{"KESTO_SIM_STATE=" + state} : QStringList{};
    // good.kesto is made on the Nona panel: --yes writes it to the Deka-S all the same.
    QCOMPARE(runVelinor(folder_.path(), {"write", "good.kesto", "--yes"}, "C", simulatedModule("deka-s") + kept).exitCode, 0);
    const VelinorRun read = runVelinor(folder_.path(), {"read", "--json"}, "C", simulatedModule(moduleRead) + kept);
    QCOMPARE(read.exitCode, 0);
    const QJsonObject buttons = QJsonDocument::fromJson(read.out.toUtf8()).object().value("buttons").toObject();
    QCOMPARE(buttons.value("10").toInt(), button10);
    // Also shows that a run without the setting leaves no state file behind.
    QCOMPARE(QFile::exists(state), keepState);
}

namespace {

// The golden CSV as a spreadsheet saves it: another separator, blanks around the fields.
QString spreadsheetCsv(const QString& separator, const QString& blank, const QString& lineEnd)
{
    // The blanks go on both sides of each separator, so with a semicolon and two blanks
    // schema,,velinor/1 becomes schema, two blanks, a semicolon, four blanks, a semicolon, two
    // blanks and velinor/1.
    QStringList lines;
    for (const QString& line : goldenCsvLines()) {
        // The comma inside the quotes would make split cut this line into four fields, so its
        // three fields are written out here. They must stay equal to those in goldenCsvLines().
        if (line.startsWith("description"))
            lines.append(QStringList{"description", "", QStringLiteral("\"Klatka Ą, wejście 2\"")}.join(blank + separator + blank));
        else
            lines.append(line.split(',').join(blank + separator + blank));
    }
    return lines.join(lineEnd) + lineEnd;
}

} // namespace

// All rows hold the same settings and differ only in separator, blanks, line ends and encoding, so
// one expected file serves them all.
void CliTest::spreadsheetCsvIsRead_data()
{
    QTest::addColumn<QByteArray>("csv");

    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("commas, UTF-8, LF") << spreadsheetCsv(",", "", "\n").toUtf8();
    QTest::newRow("semicolons, as Polish and German spreadsheets write")
        << spreadsheetCsv(";", "", "\r\n").toUtf8();
    QTest::newRow("tabs") << spreadsheetCsv("\t", "", "\n").toUtf8();
    QTest::newRow("byte-order mark and CRLF") << bom + spreadsheetCsv(",", "", "\r\n").toUtf8();
    QTest::newRow("blanks around the fields") << spreadsheetCsv(";", "  ", "\n").toUtf8();
    // There is no mark to tell the encoding. The Polish letters become single bytes that are not
    // valid UTF-8 in these places.
    QTest::newRow("Windows-1250, semicolons") << velinor::toAnsi(spreadsheetCsv(";", "", "\r\n"));
}

void CliTest::spreadsheetCsvIsRead()
{
    QFETCH(QByteArray, csv);

    QVERIFY(writeFile(folder_.filePath("sheet.csv"), csv));
    // Makes sure that the file compared below comes from this conversion.
    QFile::remove(folder_.filePath("sheet.kesto"));
    const VelinorRun run = runVelinor(folder_.path(), {"convert", "sheet.csv", "sheet.kesto"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The comparison takes in the unused bytes between the tables, so the CSV must carry those
    // over too. Hex makes a difference readable in the log.
    QCOMPARE(contentOf(folder_.filePath("sheet.kesto")).toHex(), goldenSettingsFile(9).toHex());
}

// An apostrophe goes before a text that a spreadsheet would take for a formula. A text that
// already has an apostrophe before such a sign gets another one: otherwise '=A1 and =A1 would look
// alike in the CSV and could not both be read back. Before an ordinary letter an apostrophe is
// left as it is.
void CliTest::csvKeepsFormulasFromSpreadsheets_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("csvLine");

    QTest::newRow("=") << "=SUM(A1:A9)" << "description,,'=SUM(A1:A9)";
    QTest::newRow("+") << "+48 123" << "description,,'+48 123";
    QTest::newRow("-") << "-1" << "description,,'-1";
    QTest::newRow("@") << "@A1" << "description,,'@A1";
    QTest::newRow("an apostrophe before =") << "'=A1" << "description,,''=A1";
    QTest::newRow("an apostrophe before a letter") << "'Klatka" << "description,,'Klatka";
    QTest::newRow("a letter") << "Klatka A" << "description,,Klatka A";
}

// Takes the description from a settings file to CSV and back. The line in the CSV shows that the
// apostrophe was added, and the equal files at the end show that it was taken off again.
void CliTest::csvKeepsFormulasFromSpreadsheets()
{
    QFETCH(QString, description);
    QFETCH(QString, csvLine);

    // Lets set begin without a file, so nothing from the row before enters this one.
    QFile::remove(folder_.filePath("formula.kesto"));
    QCOMPARE(runVelinor(folder_.path(), {"set", "formula.kesto", "--description", description}).exitCode, 0);
    QCOMPARE(runVelinor(folder_.path(), {"convert", "formula.kesto", "formula.csv"}).exitCode, 0);
    const QByteArray csv = contentOf(folder_.filePath("formula.csv"));
    // The literal is split after the mark because the f of field is a hex digit and would be read
    // as part of the last escape.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF" "field,button,value\n")); // UTF-8 with its mark, for spreadsheets
    QVERIFY2(QString::fromUtf8(csv).split('\n').contains(csvLine), csv.constData());
    QCOMPARE(runVelinor(folder_.path(), {"convert", "formula.csv", "back.kesto"}).exitCode, 0);
    QCOMPARE(contentOf(folder_.filePath("back.kesto")), contentOf(folder_.filePath("formula.kesto")));
    // The next row's comparison then depends on a back.kesto that its own conversion wrote.
    QFile::remove(folder_.filePath("back.kesto"));
}

// QJsonObject sorts its keys as text, which puts 10 before 2, so a parsed object cannot show the
// order. The test therefore looks for the exact text in the output, where 10 must follow 9.
void CliTest::readJsonListsButtonsInTheirOrder()
{
    const VelinorRun run = runVelinor(folder_.path(), {"read", "--json"}, "C", simulatedModule("deka-s"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral(R"({"buttons":{"1":1,"2":2,"3":3,"4":4,"5":5,"6":6,"7":7,"8":8,"9":9,"10":10},"module":)")),
             qPrintable(run.out));
    // The order of keys does not matter for the module's code, so this value is taken from the
    // parsed object.
    QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8()).object().value("module").toObject().value("code").toInt(), 10);
}
