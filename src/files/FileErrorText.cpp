#include "files/FileErrorText.h"

#include <QDir>

namespace velinor {

QString fileErrorText(FileOperation operation, const QString& path, const QString& reason)
{
    QString verb;
    switch (operation) {
    case FileOperation::kOpen:
        verb = QStringLiteral("open");
        break;
    case FileOperation::kCreate:
        verb = QStringLiteral("create");
        break;
    case FileOperation::kWrite:
        verb = QStringLiteral("write");
        break;
    }
    return QStringLiteral("Cannot %1 file \"%2\". %3").arg(verb, QDir::toNativeSeparators(path), reason);
}

} // namespace velinor
