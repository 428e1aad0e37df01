#include "info/ManualText.h"

#include "lang/LanguageCodes.h"

#include <QFile>

namespace velinor {

namespace {

QString manualFile(const QString& code)
{
    return QStringLiteral(":/manual/manual_%1.md").arg(code);
}

} // namespace

QString manualText(int language)
{
    QFile file(manualFile(languageCode(language)));
    if (!file.exists())
        file.setFileName(manualFile(QStringLiteral("en")));
    // Carried inside the program: a manual that cannot be read is a broken build.
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT_X(opened, "manualText", qPrintable(file.fileName()));
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace velinor
