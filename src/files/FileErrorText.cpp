/*
 * Builds the message for a failed file operation: a path that is not a regular file gets its own
 * sentence in the chosen language, a system refusal the fixed English one with the failure's
 * reason.
 */
#include "files/FileErrorText.h"

#include "lang/OwnTexts.h"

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
    // One arg() call fills all three markers in a single pass, so a "%3" inside the path stays as
    // it is.
    return QStringLiteral("Cannot %1 file \"%2\". %3").arg(verb, QDir::toNativeSeparators(path), reason);
}

QString fileFailureText(const FileFailure& failure, const QString& path, int language)
{
    switch (failure.fault) {
    case FileFault::kSystemRefused:
        break;
    case FileFault::kNotRegularFile:
        return ownText(OwnText::kNotRegularFile, language).arg(QDir::toNativeSeparators(path));
    }
    return fileErrorText(failure.operation, path, failure.reason);
}

} // namespace velinor
