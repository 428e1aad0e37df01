#include "info/OpenLink.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace velinor {

void openLink(const QUrl& address)
{
    // Any message to the user is the system's; the program only notes that nothing opened.
    if (!QDesktopServices::openUrl(address))
        qWarning().noquote() << "Mod Velinor: no program opened" << address.toString();
}

} // namespace velinor
