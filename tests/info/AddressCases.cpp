/*
 * These cases check the values that the info windows depend on: the update script's URL for each
 * language, the version caption and the program's built-in addresses. The first two are
 * table-driven, with a _data slot that fills rows which its partner fetches by column name and
 * compares with what the tested function returns. The last walks over one copy of the addresses in
 * loops. No window is opened and nothing goes over the network.
 */
#include "InfoTest.h"

#include "info/MakerAddresses.h"
#include "info/VersionCheck.h"
#include "lang/TextTable.h"

#include <QtTest>

using namespace velinor;

void InfoTest::updateCheckAsksInTheScriptsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("query");

    QTest::newRow("polish") << int(kPolish) << "ver_nmb=12&prog=VELINOR&lang=pl";
    QTest::newRow("english") << int(kEnglish) << "ver_nmb=12&prog=VELINOR&lang=en";
    // Only Polish gets lang=pl; the other five languages tested, German among them, get lang=en.
    QTest::newRow("german asks in english") << int(kGerman) << "ver_nmb=12&prog=VELINOR&lang=en";
    QTest::newRow("russian") << int(kRussian) << "ver_nmb=12&prog=VELINOR&lang=en";
    QTest::newRow("czech") << int(kCzech) << "ver_nmb=12&prog=VELINOR&lang=en";
    QTest::newRow("slovak") << int(kSlovak) << "ver_nmb=12&prog=VELINOR&lang=en";
}

void InfoTest::updateCheckAsksInTheScriptsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, query);

    const QString script = QStringLiteral("https://update.maker.example/update/chkupdate.php");
    // The whole encoded URL is compared as one string, so the order of the parameters counts as
    // well as their values.
    QCOMPARE(updateCheckUrl(script, language).toString(QUrl::FullyEncoded), script + QLatin1Char('?') + query);
}

void InfoTest::captionCarriesTheFileVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("caption");

    QTest::newRow("the program's version") << "1.2.0.2" << "Mod v 1.2.0.2";
    // A null version still leaves the caption's trailing space in place.
    QTest::newRow("no version known") << QString() << "Mod v ";
    QTest::newRow("taken as it comes") << "2.0.10.300" << "Mod v 2.0.10.300";
}

void InfoTest::captionCarriesTheFileVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, caption);

    QCOMPARE(versionCaption(version), caption);
}

void InfoTest::shippedAddressesAreSafeAndKeepTheirPaths()
{
    const MakerAddresses shipped = makerAddresses();
    const QList<std::pair<QString, QString>> webAddresses = {
        {shipped.Adres_WWW_Firmy, "/"},
        {shipped.Adres_WWW_Wsparcia_PL, "/"},
        {shipped.Adres_WWW_Wsparcia, "/"},
        {shipped.Adres_WWW_Logowania, "/logowanie"},
        {shipped.Adres_Aktualizacji, "/update/chkupdate.php"},
    };
    for (const auto& [address, path] : webAddresses) {
        // StrictMode makes a malformed address invalid, where the default tolerant parsing could
        // quietly repair it and hide the mistake.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(address));
        QCOMPARE(url.scheme(), "https");
        QVERIFY2(!url.host().isEmpty(), qPrintable(address));
        QCOMPARE(url.path(), path);
        QVERIFY2(!url.hasQuery(), qPrintable(address));
    }
    // The pattern allows lower-case letters, digits, dots and hyphens around a single @, so a
    // display name, a space or a mailto: prefix fails.
    for (const QString& mailbox : {shipped.Adres_Mail_Sprzedazy, shipped.Adres_Mail_Obslugi})
        QVERIFY2(QRegularExpression("^[a-z0-9.-]+@[a-z0-9.-]+$").match(mailbox).hasMatch(), qPrintable(mailbox));
    QVERIFY(shipped.Adres_Mail_Sprzedazy != shipped.Adres_Mail_Obslugi);
    QVERIFY(shipped.Adres_WWW_Wsparcia_PL != shipped.Adres_WWW_Wsparcia);
}
