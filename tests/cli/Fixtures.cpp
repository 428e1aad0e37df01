/*
 * Builds one golden set of settings as a binary file, as JSON and as CSV lines, and runs velinor
 * as a child process against a simulated module. The three forms come from the same panel table
 * and the same list of unused bytes, so a test can convert one form and compare the result with
 * another. runVelinor starts a process and waits for it through startVelinor and finishedRun; a
 * test that must prepare the QProcess first, for example to redirect its output, calls those two
 * itself in that order. A small pair of helpers writes and reads back the files that the tests
 * compare.
 */
#include "CliTest.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

namespace {

// A hang guard, never a measure of speed.
constexpr int kRunLimitMs = 30000;

// "Klatka Ą, wejście 2" in Windows-1250.
const QByteArray kGoldenDescription = QByteArray("Klatka ") + char(0xA5) + ", wej" + char(0x9C) + "cie 2";

// A table takes one byte for the panel's size at start and then one byte for each button. For
// deka, byte 30 holds 10 and bytes 31 to 40 hold the numbers. The duo table starts at 0, where the
// active panel byte stands in place of a size.
struct GoldenPanel {
    const char* key;
    int panel;
    int start; // where the block's table starts
    QList<int> numbers; // from button 1; 0 is off
};

// The tables cover block bytes 0 to 2, 10 to 16, 20 to 29 and 30 to 40. Together with
// unusedIndexes() they fill the 67 bytes without overlap, so a changed start or size needs a
// change there too.
const QList<GoldenPanel>& goldenPanels()
{
    static const QList<GoldenPanel> panels = {
        {"deka", 10, 30, {201, 202, 203, 204, 205, 206, 207, 208, 209, 255}},
        {"nona", 9, 20, {31, 32, 33, 34, 0, 36, 37, 38, 39}},
        {"hexa", 6, 10, {21, 22, 23, 24, 25, 26}},
        {"duo", 2, 0, {11, 0}},
    };
    return panels;
}

// The bytes between the tables, left by an earlier device read: block bytes 3 to 9, 17 to 19
// and 41 to 66.
QList<int> unusedIndexes()
{
    QList<int> indexes;
    for (int i = 3; i <= 9; ++i)
        indexes.append(i);
    for (int i = 17; i <= 19; ++i)
        indexes.append(i);
    for (int i = 41; i <= 66; ++i)
        indexes.append(i);
    return indexes;
}

// Gives each unused byte a value of its own that is not zero, 0x83 for index 3 up to 0xC2 for
// index 66, so a byte that is cleared or moved shows in a comparison.
char leftover(int index)
{
    return char(0x80 + index);
}

} // namespace

// A null description selects the golden one, while an empty one that is not null is stored with
// length 0. The file is 8 header bytes, a length byte, 50 bytes of text and the 67-byte block, 126
// in all. The description must fit in 50 bytes: leftJustified pads but does not cut, so a longer
// one would push the block back.
QByteArray goldenSettingsFile(int activePanelByte, const QByteArray& description)
{
    const QByteArray text = description.isNull() ? kGoldenDescription : description;
    QByteArray file = QByteArray::fromHex("0a00000019000000");
    file += char(text.size());
    file += text.leftJustified(50, '\0');
    QByteArray block(67, '\0');
    block[0] = char(activePanelByte);
    for (const GoldenPanel& panel : goldenPanels()) {
        // Byte 0 already holds the active panel; writing duo's size there would overwrite it.
        if (panel.start != 0)
            block[panel.start] = char(panel.panel);
        for (int button = 1; button <= panel.panel; ++button)
            block[panel.start + button] = char(panel.numbers[button - 1]);
    }
    for (int index : unusedIndexes())
        block[index] = leftover(index);
    return file + block;
}

// Matches goldenSettingsFile(9) only, because the active panel is fixed as nona. A button that is
// off, 0 in the table, becomes null.
QJsonObject goldenJson()
{
    QJsonObject panels;
    for (const GoldenPanel& panel : goldenPanels()) {
        QJsonObject buttons;
        for (int button = 1; button <= panel.panel; ++button) {
            const int number = panel.numbers[button - 1];
            buttons.insert(QString::number(button), number == 0 ? QJsonValue() : QJsonValue(number));
        }
        panels.insert(QLatin1String(panel.key), buttons);
    }
    // The bytes are joined in rising index order without their positions: 36 bytes give 72 hex
    // digits, beginning with 838485.
    QByteArray unused;
    for (int index : unusedIndexes())
        unused += leftover(index);
    return QJsonObject{
        {"schema", "velinor/1"},
        {"description", QStringLiteral("Klatka Ą, wejście 2")},
        {"activePanel", "nona"},
        {"panels", panels},
        {"unusedBytes", QString::fromLatin1(unused.toHex())},
    };
}

// The lines carry no line ends, so callers can join them in their own way. The description is
// quoted because it contains a comma; an off button reads as in nona,5,off.
QStringList goldenCsvLines()
{
    const QJsonObject json = goldenJson();
    QStringList lines{"field,button,value", "schema,,velinor/1", "description,,\"Klatka Ą, wejście 2\"",
                      "activePanel,,nona"};
    for (const GoldenPanel& panel : goldenPanels()) {
        for (int button = 1; button <= panel.panel; ++button) {
            const int number = panel.numbers[button - 1];
            lines.append(QStringLiteral("%1,%2,%3").arg(QLatin1String(panel.key)).arg(button)
                             .arg(number == 0 ? QStringLiteral("off") : QString::number(number)));
        }
    }
    lines.append(QStringLiteral("unusedBytes,,") + json.value("unusedBytes").toString());
    return lines;
}

// Each entry is NAME=value, the form that startVelinor takes apart. The caller can append more
// entries, such as a state file.
QStringList simulatedModule(const QString& module, const QString& behaviour, const QString& cable)
{
    return {QStringLiteral("MOD_VELINOR_DRIVER=") + QStringLiteral(KESTO_SIM_LIBRARY), QStringLiteral("KESTO_SIM_CLOCK=virtual"),
            QStringLiteral("KESTO_SIM_MODULE=") + module, QStringLiteral("KESTO_SIM_BEHAVIOUR=") + behaviour,
            QStringLiteral("KESTO_SIM_CABLE=") + cable};
}

void startVelinor(QProcess& process, const QString& folder, const QStringList& arguments, const QString& lang,
                  const QStringList& settings)
{
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANG alone chooses the language unless a case sets LC_ALL or LC_MESSAGES.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    // Every run starts with a module fresh from the factory unless a case keeps its state.
    environment.remove(QStringLiteral("KESTO_SIM_STATE"));
    environment.insert(QStringLiteral("LANG"), lang);
    // Only the first = divides name from value, so a behaviour such as fault-from=lost@13 keeps
    // its own. This runs after the removals above, which lets a test put back a variable that was
    // removed.
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELINOR_PROGRAM), arguments);
}

VelinorRun runVelinor(const QString& folder, const QStringList& arguments, const QString& lang,
                      const QStringList& environment)
{
    QProcess process;
    startVelinor(process, folder, arguments, lang, environment);
    return finishedRun(process);
}

// A run that came to no exit code says why in the test's log: it never started, it did not end in
// time, or it crashed.
VelinorRun finishedRun(QProcess& process)
{
    if (!process.waitForFinished(kRunLimitMs)) {
        qWarning("velinor %s: %s", process.state() == QProcess::NotRunning ? "did not start" : "did not end in time",
                 qPrintable(process.errorString()));
        process.kill();
        // Waits until the killed process is gone, so that the QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning("velinor crashed with code 0x%x: %s", unsigned(process.exitCode()),
                 qPrintable(QString::fromUtf8(process.readAllStandardError())));
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The marker text keeps a file that is missing or cannot be opened apart from one that is empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Replaces any earlier content. A write that takes only part of the bytes counts as failed.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
