#pragma once

#include "files/SettingsFields.h"
#include "lang/FileStorage.h"

#include <QString>

#include <optional>

namespace velinor {

// Settings kept in a settings file, or in a JSON or CSV file for scripts and spreadsheets.
enum class SettingsFormat {
    kSettingsFile,
    kJson,
    kCsv,
};

// By the name's suffix: .kesto or .velinor, .json, .csv; none for any other.
std::optional<SettingsFormat> formatForName(const QString& path);

// By the content: a JSON object, the CSV header line, or else a settings file.
SettingsFormat formatOfContent(const QByteArray& content);

enum class SettingsLoadProblem {
    kNone,
    kCannotRead,      // failure says why
    kNotSettingsFile, // no settings of any kind: a picture, an empty file, another program's text or JSON
    kOtherDevice,     // a settings file made for another device
    kOtherVersion,    // a settings file of another format version
    kBadFields,       // a JSON or CSV file that is not right; fieldError says where
    kTooLarge,        // far larger than any JSON or CSV of settings
};

struct LoadedSettings {
    SettingsLoadProblem problem = SettingsLoadProblem::kNone;
    SettingsFormat format = SettingsFormat::kSettingsFile;
    SettingsFileContent content; // as the file holds it, when there is no problem
    std::optional<FileFailure> failure;
    std::optional<SettingsFieldError> fieldError;
    // A settings file that ends before its 126 bytes: how many are missing. What they would
    // have held is the defaults', so such a file is not written to a module unasked.
    std::optional<qsizetype> shortBy;
};

// The size of a loaded settings file that goes to a module only when the user confirms it (the
// window asks, velinor wants --force): one cut short, whose missing bytes hold the defaults
// instead of what its maker meant. None for a file that may be written as it is.
std::optional<qsizetype> sizeNeedingWriteConfirmation(const LoadedSettings& loaded);

// Reads a file of any of the three formats, judged by its content. A settings file is read as
// a freshly started window reads it.
LoadedSettings loadSettings(const QString& path);

// Whether the file holds settings of any of the three formats that loadSettings reads.
bool holdsSettings(const QString& path);

QByteArray encodeSettings(const SettingsFileContent& content, SettingsFormat format);

// Replaces the file in one step, as the window saves.
std::optional<FileFailure> saveSettings(const QString& path, const SettingsFileContent& content,
                                        SettingsFormat format);

} // namespace velinor
