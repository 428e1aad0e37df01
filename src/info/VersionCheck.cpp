#include "info/VersionCheck.h"

#include "lang/TextTable.h"

namespace velinor {

namespace {

// The script's own numbering of this program's releases, not the file version.
constexpr int kScriptVersionNumber = 12;

} // namespace

QUrl updateCheckUrl(const QString& Adres_Aktualizacji, int Nr_Jezyka)
{
    const QString language = Nr_Jezyka == kPolish ? QStringLiteral("pl") : QStringLiteral("en");
    return QUrl(Adres_Aktualizacji
                + QStringLiteral("?ver_nmb=%1&prog=VELINOR&lang=%2").arg(kScriptVersionNumber).arg(language));
}

QString programFileVersion()
{
    return QStringLiteral(VELINOR_VERSION);
}

QString versionCaption(const QString& fileVersion)
{
    return QStringLiteral("Mod v ") + fileVersion;
}

} // namespace velinor
