#pragma once

#include <QString>
#include <QUrl>

namespace velinor {

// The maker's addresses that the information windows open, kept together so that a move of
// the maker's pages is one edit.
struct MakerAddresses {
    QString Adres_WWW_Firmy;        // web site
    QString Adres_WWW_Wsparcia_PL;  // support site for Polish users
    QString Adres_WWW_Wsparcia;     // support site for everyone else
    QString Adres_WWW_Logowania;    // login page
    QString Adres_Mail_Sprzedazy;   // export and sales mailbox
    QString Adres_Mail_Obslugi;     // customer-service mailbox
    QString Adres_Aktualizacji;     // update-check script
};

// The addresses the program ships with.
MakerAddresses makerAddresses();

// What a link label shows for a web address: its host name alone.
QString hostOf(const QString& address);

// Polish users have a support site of their own.
QString supportSite(const MakerAddresses& addresses, int Nr_Jezyka);

// A message to the sales mailbox from Polish users, to customer service from all others,
// with the subject that the maker's mail filters look for.
QUrl mailLink(const MakerAddresses& addresses, int Nr_Jezyka);

} // namespace velinor
