/*
 * Supplies the maker's addresses and derives from them what a link shows and opens, the language
 * number choosing between two addresses.
 */
#include "info/MakerAddresses.h"

#include "lang/TextTable.h"

#include <QUrlQuery>

namespace velinor {

MakerAddresses makerAddresses()
{
    // Filled by position: all seven fields are QStrings, so two swapped lines still compile.
    return {
        QStringLiteral("https://www.tarvel.example/"),
        QStringLiteral("https://wsparcie.tarvel.example/"),
        QStringLiteral("https://support.tarvel.example/"),
        QStringLiteral("https://serwis.tarvel.example/logowanie"),
        QStringLiteral("eksport@tarvel.example"),
        QStringLiteral("obsluga@tarvel.example"),
        QStringLiteral("https://www.tarvel.example/update/chkupdate.php"),
    };
}

QString hostOf(const QString& address)
{
    // An address without a scheme is parsed as a path and gives an empty host.
    return QUrl(address).host();
}

QString supportSite(const MakerAddresses& addresses, int Nr_Jezyka)
{
    return Nr_Jezyka == kPolish ? addresses.Adres_WWW_Wsparcia_PL : addresses.Adres_WWW_Wsparcia;
}

QUrl mailLink(const MakerAddresses& addresses, int Nr_Jezyka)
{
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    // A mailto link has no host, so the mailbox is its path.
    link.setPath(Nr_Jezyka == kPolish ? addresses.Adres_Mail_Sprzedazy : addresses.Adres_Mail_Obslugi);
    QUrlQuery subject;
    subject.addQueryItem(QStringLiteral("Subject"), QStringLiteral("Dot. programu Tarvel Kesto"));
    link.setQuery(subject);
    return link;
}

} // namespace velinor
