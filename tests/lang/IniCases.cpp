/*
 * Checks how the language number is found in an INI file, how it is put there without disturbing
 * the rest, and in which folder the file lives. Most rows give whole files as bytes, since line
 * endings, byte-order marks and broken text are what can go wrong. The same cases run through
 * iniWithValue on bytes in memory and through LanguageSetting on a file in a temporary folder. The
 * later tests turn to folders that cannot be written.
 */
#include "LangTest.h"

#include "InstalledTree.h"
#include "WithoutFileAccessOverride.h"

#include "lang/IniFile.h"
#include "lang/LanguageSetting.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

namespace {

// A failed check leaves this helper but not the test that called it, though the failure is still
// recorded. The file is not opened in text mode, so line endings go out as given.
void layFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // A missing file gets a text of its own, so a comparison can tell it from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A UTF-16 little-endian file with its byte-order mark, as the Windows profile functions keep it.
QByteArray utf16(const char16_t* text)
{
    QByteArray bytes("\xFF\xFE");
    // Each unit goes out low byte first, and the zero unit ends the text: 0x0141 becomes 41 01. A
    // letter beyond 16 bits is already two units in the literal, so it needs no care here.
    for (const char16_t* unit = text; *unit; ++unit) {
        bytes.append(char(*unit & 0xFF));
        bytes.append(char(*unit >> 8));
    }
    return bytes;
}

} // namespace

void LangTest::storedLanguage_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no file at all
    QTest::addColumn<int>("expected");

    // Whatever does not give a number from 0 to 5 under the right section and key is read as
    // English, and read() tells the caller of no error.
    QTest::newRow("no file") << QByteArray() << int(kEnglish);
    QTest::newRow("no key") << QByteArray("[Mod_Velinor]\nOther=2\n") << int(kEnglish);
    QTest::newRow("key in another section") << QByteArray("[Other]\nJezyk=2\n") << int(kEnglish);
    QTest::newRow("polish") << QByteArray("[Mod_Velinor]\nJezyk=0\n") << int(kPolish);
    QTest::newRow("slovak, the highest") << QByteArray("[Mod_Velinor]\nJezyk=5\n") << int(kSlovak);
    QTest::newRow("russian") << QByteArray("[Mod_Velinor]\nJezyk=3\n") << int(kRussian);
    QTest::newRow("above the range") << QByteArray("[Mod_Velinor]\nJezyk=6\n") << int(kEnglish);
    QTest::newRow("below the range") << QByteArray("[Mod_Velinor]\nJezyk=-1\n") << int(kEnglish);
    QTest::newRow("not a number") << QByteArray("[Mod_Velinor]\nJezyk=abc\n") << int(kEnglish);
    QTest::newRow("empty value") << QByteArray("[Mod_Velinor]\nJezyk=\n") << int(kEnglish);
    QTest::newRow("blanks around") << QByteArray("[Mod_Velinor]\n  Jezyk = 2  \n") << int(kGerman);
    QTest::newRow("names in other case") << QByteArray("[mod_velinor]\njezyk=2\n") << int(kGerman);
    QTest::newRow("windows line endings") << QByteArray("[Mod_Velinor]\r\nJezyk=0\r\n") << int(kPolish);
    QTest::newRow("UTF-8 mark before the section") << QByteArray("\xEF\xBB\xBF[Mod_Velinor]\r\nJezyk=0\r\n")
                                                   << int(kPolish);
    QTest::newRow("UTF-16, as Windows writes it") << utf16(u"[Mod_Velinor]\r\nJezyk=2\r\n") << int(kGerman);
}

void LangTest::storedLanguage()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, expected);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Mod_Velinor.ini"));
    if (!ini.isEmpty())
        layFile(path, ini);
    QCOMPARE(LanguageSetting(path).read(), expected);
}

void LangTest::writeChangesOnlyTheLanguageLine_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file at all
    QTest::addColumn<QByteArray>("after");  // after writing German, and after writing it again

    QTest::newRow("no file") << QByteArray() << QByteArray("[Mod_Velinor]\nJezyk=2\n");
    // Jezyk=4 in the other section has to survive, so the key must be looked for within its
    // section and not taken at its first match.
    QTest::newRow("value replaced, other keys and comments kept")
        << QByteArray("; settings\n[Other]\nJezyk=4\n[Mod_Velinor]\nOkno=1\nJezyk=0\nKolor=abc\n\n[Last]\nx=y\n")
        << QByteArray("; settings\n[Other]\nJezyk=4\n[Mod_Velinor]\nOkno=1\nJezyk=2\nKolor=abc\n\n[Last]\nx=y\n");
    // The new key goes right after the last key of its section, before the blank line that parts
    // it from the next.
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Mod_Velinor]\nOkno=1\n\n[Last]\nx=y\n")
        << QByteArray("[Mod_Velinor]\nOkno=1\nJezyk=2\n\n[Last]\nx=y\n");
    QTest::newRow("section added") << QByteArray("[Other]\nx=1\n") << QByteArray("[Other]\nx=1\n[Mod_Velinor]\nJezyk=2\n");
    // A line that has to change gets a line break even where it had none. Further below, an
    // unterminated line that already has the right value is left as it is.
    QTest::newRow("last line without line break") << QByteArray("[Mod_Velinor]\nJezyk=1")
                                                   << QByteArray("[Mod_Velinor]\nJezyk=2\n");
    QTest::newRow("windows line endings kept") << QByteArray("[Other]\r\nx=1\r\n")
                                               << QByteArray("[Other]\r\nx=1\r\n[Mod_Velinor]\r\nJezyk=2\r\n");
    QTest::newRow("UTF-8 mark skipped and kept") << QByteArray("\xEF\xBB\xBF[Mod_Velinor]\r\nJezyk=0\r\n")
                                                 << QByteArray("\xEF\xBB\xBF[Mod_Velinor]\r\nJezyk=2\r\n");
    QTest::newRow("UTF-8 mark, section missing") << QByteArray("\xEF\xBB\xBF[Other]\nx=1\n")
                                                 << QByteArray("\xEF\xBB\xBF[Other]\nx=1\n[Mod_Velinor]\nJezyk=2\n");
    QTest::newRow("UTF-16 value replaced") << utf16(u"[Mod_Velinor]\r\nJezyk=0\r\n")
                                           << utf16(u"[Mod_Velinor]\r\nJezyk=2\r\n");
    QTest::newRow("UTF-16 key added, other letters kept")
        << utf16(u"[Mod_Velinor]\r\nOpis=\u0141\u00f3d\u017a \U0001F6AA\r\n")
        << utf16(u"[Mod_Velinor]\r\nOpis=\u0141\u00f3d\u017a \U0001F6AA\r\nJezyk=2\r\n");
    QTest::newRow("UTF-16 with only its mark") << QByteArray("\xFF\xFE") << utf16(u"[Mod_Velinor]\nJezyk=2\n");
    // The mark and four units make 10 bytes, and one more makes 11, which do not divide into
    // 16-bit units. The odd byte stays behind the new text so that the units before it keep their
    // alignment.
    QTest::newRow("UTF-16 odd last byte stays last") << utf16(u"[A]\n") + '\x41'
                                                     << utf16(u"[A]\n[Mod_Velinor]\nJezyk=2\n") + '\x41';
    QTest::newRow("lone CR line ends") << QByteArray("[Other]\rx=1\r")
                                       << QByteArray("[Other]\rx=1\r[Mod_Velinor]\rJezyk=2\r");
    QTest::newRow("file ending in a lone CR") << QByteArray("x\r") << QByteArray("x\r[Mod_Velinor]\rJezyk=2\r");
    // Found by fuzzing: a second write of the same value used to add CR LF and then CR.
    QTest::newRow("section line ending in a lone CR") << QByteArray("[Mod_Velinor]\r")
                                                      << QByteArray("[Mod_Velinor]\rJezyk=2\r");
    // The replaced line keeps its own ending, CR, though the line above it ends in LF.
    QTest::newRow("value line ending in a lone CR") << QByteArray("[Mod_Velinor]\nJezyk=0\r")
                                                    << QByteArray("[Mod_Velinor]\nJezyk=2\r");
    // The old last line must be ended first, or the new key would run into it as Okno=1Jezyk=2.
    // The CR LF is taken from the line above.
    QTest::newRow("CRLF, other key's last line unterminated") << QByteArray("[Mod_Velinor]\r\nOkno=1")
                                                              << QByteArray("[Mod_Velinor]\r\nOkno=1\r\nJezyk=2\r\n");
    QTest::newRow("CRLF, other section's last line unterminated")
        << QByteArray("[Other]\r\nx=1") << QByteArray("[Other]\r\nx=1\r\n[Mod_Velinor]\r\nJezyk=2\r\n");
    // The value is 2 once the blanks are off, so the line is not written anew and keeps its
    // spacing.
    QTest::newRow("value already there, with blanks") << QByteArray("[Mod_Velinor]\n Jezyk = 2 \n")
                                                      << QByteArray("[Mod_Velinor]\n Jezyk = 2 \n");
    QTest::newRow("value already there, unterminated") << QByteArray("[Mod_Velinor]\r\nJezyk=2")
                                                       << QByteArray("[Mod_Velinor]\r\nJezyk=2");
    // The literal is split because a hex escape runs on over further hex digits and would swallow
    // the d. Decoding the file as UTF-8 and encoding it again would not bring these bytes back.
    QTest::newRow("bytes that are no UTF-8 kept") << QByteArray("[Mod_Velinor]\nOpis=\xB3\xF3" "d\xBC\xA0\xFF\nJezyk=0\n")
                                                  << QByteArray("[Mod_Velinor]\nOpis=\xB3\xF3" "d\xBC\xA0\xFF\nJezyk=2\n");
}

void LangTest::writeChangesOnlyTheLanguageLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    const QString section = QStringLiteral("Mod_Velinor");
    const QString key = QStringLiteral("Jezyk");
    const QByteArray once = iniWithValue(before, section, key, QStringLiteral("2"));
    QCOMPARE(once, after);
    // Writing the same value again must change nothing, or the file could grow with each save.
    QCOMPARE(iniWithValue(once, section, key, QStringLiteral("2")), after);
    QCOMPARE(iniValue(once, section, key), QStringLiteral("2"));

    // The same through the file, twice.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Mod_Velinor.ini"));
    if (!before.isEmpty())
        layFile(path, before);
    const LanguageSetting setting(path);
    // nullopt means that the write went well; otherwise the result holds a text about the failure.
    QCOMPARE(setting.write(kGerman), std::nullopt);
    QCOMPARE(fileContent(path), after);
    QCOMPARE(setting.write(kGerman), std::nullopt);
    QCOMPARE(fileContent(path), after);
    QCOMPARE(setting.read(), int(kGerman));
}

void LangTest::unwritableIniIsReported()
{
    QTemporaryDir folder;
    // A file stands where the INI's folder should be, so the folder can never be made.
    const QString blocker = folder.filePath(QStringLiteral("blocker"));
    layFile(blocker, "not a folder");
    // A path below a plain file fails for root too, whom read-only permissions alone would not
    // stop.
    const LanguageSetting setting(blocker + QStringLiteral("/Mod_Velinor.ini"));
    const std::optional<QString> error = setting.write(kPolish);
    QVERIFY(error.has_value());
    QVERIFY(!error->isEmpty());
    QCOMPARE(fileContent(blocker), QByteArray("not a folder"));
}

void LangTest::iniLivesBesideTheProgramUnlessItCannot()
{
    QTemporaryDir program;
    QTemporaryDir user;
    QCOMPARE(iniFilePath(program.path(), user.path()), program.filePath(QStringLiteral("Mod_Velinor.ini")));

    // A program folder that cannot take a file, as with a system-wide install.
    const QString unusable = program.filePath(QStringLiteral("missing/bin"));
    QCOMPARE(iniFilePath(unusable, user.path()), user.filePath(QStringLiteral("Mod_Velinor.ini")));

    // An installed program, even where it may write its bin folder, as root may.
    const InstalledTree installed;
    QCOMPARE(iniFilePath(installed.programFolder(), user.path()), user.filePath(QStringLiteral("Mod_Velinor.ini")));
}

void LangTest::iniPlace_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("folder");

    // Both facts have to favour the program's folder: of the four combinations, just the one that
    // is writable and not installed puts the file there.
    QTest::newRow("build or unpacked folder, writable: beside the program") << false << true << "program";
    QTest::newRow("build or unpacked folder, read-only: the user's") << false << false << "user";
    QTest::newRow("installed, writable as for root: the user's") << true << true << "user";
    QTest::newRow("installed, read-only: the user's") << true << false << "user";
}

void LangTest::iniPlace()
{
    QFETCH(bool, installed);
    QFETCH(bool, writable);
    QFETCH(QString, folder);

    const QString program = QStringLiteral("/opt/velinor/bin");
    const QString user = QStringLiteral("/home/installer/.config/mod-velinor");
    QCOMPARE(iniFilePath(program, user, installed, writable),
             (folder == QLatin1String("program") ? program : user) + QStringLiteral("/Mod_Velinor.ini"));
}

void LangTest::writableIniInReadOnlyFolderIsSaved()
{
#ifndef Q_OS_LINUX
    QSKIP(kNoOwnerPermissions);
#else
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Mod_Velinor.ini"));
    layFile(path, "[Mod_Velinor]\nJezyk=0\n");
    // Without the right to write, no file can be made or renamed in this folder. A save through a
    // temporary file beside the INI would fail, so the existing file itself has to be written.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::optional<QString> error;
    {
        // The block ends this guard right after the save, before the folder gets its permissions
        // back.
        const WithoutFileAccessOverride asAnyUser;
        error = LanguageSetting(path).write(kGerman);
    }
    // Permissions come back before the checks, since a failed QCOMPARE leaves the function and the
    // temporary folder could not be emptied while read-only.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(error, std::nullopt);
    QCOMPARE(fileContent(path), QByteArray("[Mod_Velinor]\nJezyk=2\n"));
#endif
}
