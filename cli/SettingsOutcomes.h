#pragma once

#include "Console.h"

#include "files/SettingsDocuments.h"

namespace velinor::cli {

// A --description as it will be stored, or none when the usage error is told (failure holds its code).
std::optional<QString> checkedDescriptionOption(const Console& console, const QString& given, ExitCode& failure);

// A file that could not be loaded, told in one line: what is wrong with it, and what to do.
ExitCode failLoading(const Console& console, const QString& path, const LoadedSettings& loaded);

// A file that could not be saved, told in one line.
ExitCode failSaving(const Console& console, const QString& path, const FileFailure& failure);

// Saves the settings in the form the name asks for (a settings file for any other name) and
// says so, or tells why not.
ExitCode saveAndReport(const Console& console, const QString& path, const SettingsFileContent& content,
                       SettingsFormat format);

} // namespace velinor::cli
