/*
 * Checks the settings-file format without opening the main window. Text goes through the code page
 * in both directions, then the description field is decoded from and encoded into whole files, and
 * last come the rules for a file dialog's folder, filter and suffix. The field takes 51 bytes from
 * offset 8: a length byte and 50 bytes of text padded with zeros. Expected bytes are written out
 * by hand, so the encoder and decoder cannot agree on a shared mistake.
 */
#include "FilesTest.h"

#include "InstalledTree.h"

#include "lang/AnsiCodePage.h"
#include "files/FileDialogChoices.h"
#include "files/SettingsFileCodec.h"

#include <QtTest>

using namespace velinor;

void FilesTest::descriptionCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("ansi");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QString>("lacking"); // what the description box refuses

    QTest::newRow("Polish letters") << "Zażółć gęślą jaźń ŻÓŁĆ" << QByteArray::fromHex("5a61bff3b3e62067ea9c6cb9206a619ff120afd3a3c6")
                                    << "Zażółć gęślą jaźń ŻÓŁĆ" << "";
    QTest::newRow("German letters") << "Größe Übel" << QByteArray::fromHex("4772f6df6520dc62656c") << "Größe Übel" << "";
    QTest::newRow("Czech and Slovak letters") << "čřľŕ" << QByteArray::fromHex("e8f8bee0") << "čřľŕ" << "";
    // A letter with a plain base letter is simplified, not refused: ñ becomes n, so nothing counts
    // as lacking.
    QTest::newRow("accented letter outside the code page") << "mañana" << QByteArray("manana") << "manana" << "";
    // One character can become two bytes, so a text's length in characters does not tell its
    // length in the file.
    QTest::newRow("ligature outside the code page") << "ﬁt" << QByteArray("fit") << "fit" << "";
    QTest::newRow("no letter in the code page") << "Nr 日本" << QByteArray("Nr ??") << "Nr ??" << "日本";
    // The lacking letters come in text order with repeats kept, here both о and both д, while the
    // space, the 5 and the comma convert and are left out.
    QTest::newRow("Cyrillic") << "Блок 5, подъезд" << QByteArray("???? 5, ???????") << "???? 5, ???????"
                              << "Блокподъезд";
    // The byte equals the replacement for a lacking letter, yet a typed question mark must not be
    // reported as lacking.
    QTest::newRow("a question mark of its own") << "Nr ?" << QByteArray("Nr ?") << "Nr ?" << "";
    QTest::newRow("empty") << "" << QByteArray() << "" << "";
}

void FilesTest::descriptionCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, ansi);
    QFETCH(QString, readBack);
    QFETCH(QString, lacking);
    QCOMPARE(toAnsi(text), ansi);
    QCOMPARE(fromAnsi(ansi), readBack);
    QCOMPARE(charactersAnsiLacks(text), lacking);
}

void FilesTest::bytesOutsideTheCodePageReadAsQuestionMarks()
{
    // 0x98 has no character in Windows-1250.
    QCOMPARE(fromAnsi(QByteArray::fromHex("41984220")), QStringLiteral("A?B "));
}

void FilesTest::descriptionField_data()
{
    QTest::addColumn<QByteArray>("field"); // file bytes 8 to 58
    QTest::addColumn<QString>("description");

    // Puts the length byte in front and pads to 51 bytes. The length is given apart from the text
    // so that the two can disagree.
    const auto field = [](int length, const QByteArray& text) {
        QByteArray bytes(1, char(length));
        bytes += text;
        return bytes.leftJustified(51, '\0');
    };
    QTest::newRow("empty") << field(0, {}) << "";
    QTest::newRow("fifty letters") << field(50, QByteArray(50, 'x')) << QString(50, 'x');
    QTest::newRow("length above 50 is cut to 50") << field(200, QByteArray(50, 'y')) << QString(50, 'y');
    QTest::newRow("padding beyond the length is ignored") << field(3, "abcdef") << "abc";
    // The explicit size 5 is needed: built from the literal alone, the array would stop at the NUL
    // and hold two bytes.
    QTest::newRow("a NUL ends the text") << field(6, QByteArray("ab\0cd", 5)) << "ab";
}

void FilesTest::descriptionField()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, description);
    // The header is two little-endian numbers, 0a000000 for 10 and 19000000 for 25. With the field
    // and a full block the file is whole, so the verdict is a plain acceptance.
    const QByteArray file = QByteArray::fromHex("0a00000019000000") + field + QByteArray(kBlockSize, '\0');
    // No row expects "current", so a decoder that left the old description in place would fail.
    const DecodedSettingsFile decoded = decodeSettingsFile({}, file, {QStringLiteral("current"), {}});
    QCOMPARE(decoded.verdict, SettingsFileVerdict::kAccepted);
    QCOMPARE(decoded.content.description, description);
}

void FilesTest::writtenDescriptionField_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("field"); // file bytes 8 to 58

    QTest::newRow("empty: length 0 and zeros") << "" << QByteArray(51, '\0');
    QTest::newRow("Polish text and zero padding")
        << "Klatka Ą" << (QByteArray::fromHex("08") + "Klatka " + QByteArray::fromHex("a5")).leftJustified(51, '\0');
    // Each U+FB01 becomes "fi", so 30 characters give 60 bytes. The cut comes after conversion and
    // keeps 50 bytes, 0x32, which are 25 pairs.
    QTest::newRow("longer than 50 bytes once converted is cut")
        << QString(30, QChar(0xFB01)) << QByteArray::fromHex("32") + QByteArray("fi").repeated(25);
}

void FilesTest::writtenDescriptionField()
{
    QFETCH(QString, description);
    QFETCH(QByteArray, field);
    const QByteArray file = encodeSettingsFile({}, {description, {}});
    QCOMPARE(file.size(), kSettingsFileSize);
    QCOMPARE(file.mid(8, 51), field);
}

void FilesTest::dialogChoices()
{
    QTemporaryDir folder;
    const QString documents = folder.filePath(QStringLiteral("documents"));
    QCOMPARE(dialogStartFolder(folder.path(), documents), folder.path());
    // A remembered folder that no longer exists gives way to the documents folder.
    QCOMPARE(dialogStartFolder(folder.filePath(QStringLiteral("missing")), documents), documents);
    const InstalledTree installed; // its bin folder may be writable, as for root
    QCOMPARE(dialogStartFolder(installed.programFolder(), documents), documents);

    // Every filter lists the settings files' own suffix, whatever the language's text says.
    QCOMPARE(nameFilter(QStringLiteral("Module Velinor (*.velinor)|*.velinor")),
             QStringLiteral("Module Velinor (*.velinor *.kesto)"));
    // The suffix is already listed, so it is not added a second time.
    QCOMPARE(nameFilter(QStringLiteral("Mod Velinor (*.kesto)|*.kesto")), QStringLiteral("Mod Velinor (*.kesto)"));
    // A text with no "|" has no pattern to take over: the whole text becomes the label and the
    // files' own suffix is used.
    QCOMPARE(nameFilter(QStringLiteral("?82")), QStringLiteral("?82 (*.kesto)"));
    QCOMPARE(defaultSuffix(QStringLiteral("Module Velinor (*.velinor)|*.velinor")), QStringLiteral("velinor"));
    QCOMPARE(defaultSuffix(QStringLiteral("Mod Velinor (*.kesto)|*.kesto")), QStringLiteral("kesto"));
    QCOMPARE(defaultSuffix(QStringLiteral("?82")), QStringLiteral("kesto"));
}
