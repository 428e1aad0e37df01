#include "LangTest.h"

#include "lang/LanguageSetting.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

namespace {

void layFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

void LangTest::storedLanguage_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no file at all
    QTest::addColumn<int>("expected");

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
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("no file") << QByteArray() << QByteArray("[Mod_Velinor]\nJezyk=2\n");
    QTest::newRow("value replaced, other keys and comments kept")
        << QByteArray("; settings\n[Other]\nJezyk=4\n[Mod_Velinor]\nOkno=1\nJezyk=0\nKolor=abc\n\n[Last]\nx=y\n")
        << QByteArray("; settings\n[Other]\nJezyk=4\n[Mod_Velinor]\nOkno=1\nJezyk=2\nKolor=abc\n\n[Last]\nx=y\n");
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Mod_Velinor]\nOkno=1\n\n[Last]\nx=y\n")
        << QByteArray("[Mod_Velinor]\nOkno=1\nJezyk=2\n\n[Last]\nx=y\n");
    QTest::newRow("section added") << QByteArray("[Other]\nx=1\n") << QByteArray("[Other]\nx=1\n[Mod_Velinor]\nJezyk=2\n");
    QTest::newRow("last line without line break") << QByteArray("[Mod_Velinor]\nJezyk=1")
                                                   << QByteArray("[Mod_Velinor]\nJezyk=2\n");
    QTest::newRow("windows line endings kept") << QByteArray("[Other]\r\nx=1\r\n")
                                               << QByteArray("[Other]\r\nx=1\r\n[Mod_Velinor]\r\nJezyk=2\r\n");
}

void LangTest::writeChangesOnlyTheLanguageLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Mod_Velinor.ini"));
    if (!before.isEmpty())
        layFile(path, before);
    const LanguageSetting setting(path);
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
}
