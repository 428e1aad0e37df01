#include "info/window/OpenLink.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace velinor {

void openLink(const QUrl& address)
{
    // A link on a served page can name anything, and the system would open a local file, a
    // network share or whatever program claims the scheme: only web and mail links go on.
    const QStringList handedOn = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")};
    if (!handedOn.contains(address.scheme(), Qt::CaseInsensitive)) {
        qWarning().noquote() << "Mod Velinor: not opened, not a web or mail link:" << address.toString(QUrl::FullyEncoded);
        return;
    }
    // Any message to the user is the system's; the program only notes that nothing opened.
    if (!QDesktopServices::openUrl(address))
        qWarning().noquote() << "Mod Velinor: no program opened" << address.toString();
}

} // namespace velinor
