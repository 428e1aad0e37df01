// Files that hold no settings, opened once in the window and once by velinor: both say the
// core's one verdict, and a file that is no settings file at all is named.
#include "CliTest.h"

#include "MainWindowFixture.h"
#include "MessageBoxLog.h"

#include <QDir>
#include <QtTest>

using namespace velinor;

namespace {

// The tests put two different names into %1: velinor must repeat the name as it was typed, the
// window must give the full path in the platform's own separators.
const QString kNotSettingsFile =
    QStringLiteral("The file %1 is not a settings file of the modules and has not been opened.");
const QString kOtherDevice =
    QStringLiteral("Settings file can not be read, because it is intended for another device.");
const QString kChooseFile =
    QStringLiteral(" Choose a settings file saved by Mod Velinor, or a JSON or CSV file of velinor.\n");

} // namespace

// The first five rows and the JSON array are no settings file of any kind. The last row is a
// complete file whose device byte alone is wrong, so it must get the other text.
void CliTest::fileWithoutSettingsGetsOneVerdict_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("otherDevice"); // a settings file, of another device; else none at all

    QTest::newRow("PNG picture") << "picture.png"
                                 << QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000100000001") << false;
    QTest::newRow("empty file") << "nothing.kesto" << QByteArray() << false;
    QTest::newRow("text file") << "notes.txt" << QByteArray("Klatka 2, wejscie A: 1-10\n") << false;
    QTest::newRow("CSV with another header") << "tenants.csv" << QByteArray("name;flat\nKowalski;12\n") << false;
    QTest::newRow("JSON of another program")
        << "package.json" << QByteArray("{\"name\": \"x\", \"version\": \"1.0\"}\n") << false;
    QTest::newRow("JSON array") << "list.json" << QByteArray("[1, 2, 3]\n") << false;
    // The golden file begins with byte 10. Writing 11 there and leaving the length and the block
    // intact means that only this byte can bring about the verdict.
    QByteArray otherDevice = goldenSettingsFile(9);
    otherDevice[0] = 11;
    QTest::newRow("settings file of another device") << "device-11.kesto" << otherDevice << true;
}

void CliTest::fileWithoutSettingsGetsOneVerdict()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, otherDevice);
    const QString path = folder_.filePath(name);
    QVERIFY(writeFile(path, content));

    const VelinorRun run = runVelinor(folder_.path(), {"show", name});
    // kOtherDevice has no place for a name, so velinor is expected to put the name and a colon
    // before it. The other text names the file itself.
    const QString velinorVerdict =
        otherDevice ? name + QStringLiteral(": ") + kOtherDevice : kNotSettingsFile.arg(name);
    // The whole of stderr is compared, so a second message or a missing line end fails too.
    QCOMPARE(run.err, QStringLiteral("velinor: ") + velinorVerdict + kChooseFile);
    QCOMPARE(run.exitCode, 8);
    QCOMPARE(run.out, QString());

    MainWindowFixture fixture;
    TForm_Main& form = fixture.form();
    // The window gets its path from the document, so the read runs here without a file dialog.
    form.document.Nazwa_Pliku = path;
    MessageBoxLog boxes;
    QVERIFY(!form.Odczyt_danych_podstawowych_z_pliku());
    const QString windowVerdict = otherDevice ? kOtherDevice : kNotSettingsFile.arg(QDir::toNativeSeparators(path));
    QCOMPARE(boxes.texts(), QStringList{windowVerdict});
    // Checked after both front ends have opened the file: a refused file keeps its bytes.
    QCOMPARE(contentOf(path), content);
}
