#pragma once

#include <QString>
#include <QUrl>

namespace velinor {

// The page that the maker's update-check script gives for this program, its version and the
// user's language: the script knows only Polish and English.
QUrl updateCheckUrl(const QString& Adres_Aktualizacji, int Nr_Jezyka);

// The program's file version as the build stamps it ("1.2.0.2"); empty when the build gave none.
QString programFileVersion();

// The version window's caption: "Mod v " and the version, or "Mod v " alone.
QString versionCaption(const QString& fileVersion);

} // namespace velinor
