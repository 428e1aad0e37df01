/*
 * Builds the messages about settings files from translated texts, filling in file names, paths and
 * sizes.
 */
#include "files/SettingsFileQuestions.h"

#include "files/SettingsFileCodec.h"
#include "lang/OwnTexts.h"

#include <QDir>
#include <QFileInfo>

namespace velinor {

QString saveChangesQuestion(const QString& currentFile, int language)
{
    if (currentFile.isEmpty())
        return ownText(OwnText::kSaveChangesToNewSettings, language);
    return ownText(OwnText::kSaveChangesToFile, language).arg(QFileInfo(currentFile).fileName());
}

QString notSettingsFileText(const QString& path, int language)
{
    return ownText(OwnText::kNotSettingsFile, language).arg(QDir::toNativeSeparators(path));
}

// Each arg fills the lowest-numbered marker left in the text, so the path, the actual size and the
// full size of 126 bytes must match that order in each translation.
QString shortSettingsFileQuestion(const QString& path, qsizetype size, int language)
{
    return ownText(OwnText::kShortSettingsFile, language)
        .arg(QDir::toNativeSeparators(path))
        .arg(size)
        .arg(kSettingsFileSize);
}

QString shortSettingsFileWriteQuestion(const QString& path, qsizetype size, int language)
{
    return ownText(OwnText::kWriteShortSettingsFile, language)
        .arg(QDir::toNativeSeparators(path))
        .arg(size)
        .arg(kSettingsFileSize);
}

} // namespace velinor
