/*
 * Decides where the INI file lives and keeps the chosen language number in it. The two-argument
 * iniFilePath looks at the disk and hands its findings to the four-argument one, which decides
 * from its arguments alone. LanguageSetting then reads and writes one key at the path it was built
 * with, and holds no copy of the number, so each read goes back to the IniFile.
 */
#include "lang/LanguageSetting.h"

#include "lang/FolderAccess.h"
#include "lang/TextTable.h"
#include "link/DriverLocation.h"

#include <QDir>
#include <QFileInfo>

namespace velinor {

namespace {

const QString kIniFileName = QStringLiteral("Mod_Velinor.ini");
const QString kSection = QStringLiteral("Mod_Velinor");
const QString kLanguageKey = QStringLiteral("Jezyk");

} // namespace

QString iniFilePath(const QString& programDir, const QString& userConfigDir, bool installedProgram, bool writable)
{
    if (!installedProgram && writable)
        return QDir(programDir).filePath(kIniFileName);
    return QDir(userConfigDir).filePath(kIniFileName);
}

QString iniFilePath(const QString& programDir, const QString& userConfigDir)
{
    const QString besideProgram = QDir(programDir).filePath(kIniFileName);
    // Either answer is enough: an INI file that can be written counts even where the folder takes
    // no new files.
    return iniFilePath(programDir, userConfigDir, isInstalledProgramFolder(programDir),
                       canCreateFilesIn(programDir) || canWriteFile(besideProgram));
}

int LanguageSetting::read() const
{
    const std::optional<QString> stored = ini_.read(kSection, kLanguageKey);
    if (!stored)
        return kDefaultLanguage;
    bool isNumber = false;
    const int language = stored->toInt(&isNumber);
    // toInt gives 0 for text that is no number, and 0 is kPolish, so isNumber has to be tested as
    // well as the range. "5" passes as kSlovak; "6", "-1" and "abc" all give the default.
    if (!isNumber || language < 0 || language >= kLanguageCount)
        return kDefaultLanguage;
    return language;
}

std::optional<QString> LanguageSetting::write(int language) const
{
    const QString folder = QFileInfo(ini_.path()).absolutePath();
    // The folder must exist before the INI file can be created in it. mkpath makes missing parents
    // too and also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    return ini_.write(kSection, kLanguageKey, QString::number(language));
}

} // namespace velinor
