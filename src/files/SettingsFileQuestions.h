#pragma once

#include <QString>

namespace velinor {

// What the window asks and says about settings files before it drops edits or opens a file
// that is not quite one. Worded here once, in the language of the program.

// Asked before unsaved edits would be dropped: the current file's name without its folder, or
// the new settings when there is no file yet.
QString saveChangesQuestion(const QString& currentFile, int language);

// A file that holds no settings file at all, named by its path.
QString notSettingsFileText(const QString& path, int language);

// Asked before a settings file that ends early is opened: its path, how many bytes it has, and
// that the buttons it lacks will be off.
QString shortSettingsFileQuestion(const QString& path, qsizetype size, int language);

// Asked before the settings of such a file are written to a module.
QString shortSettingsFileWriteQuestion(const QString& path, qsizetype size, int language);

} // namespace velinor
