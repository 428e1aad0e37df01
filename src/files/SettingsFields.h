#pragma once

#include "files/DescriptionCheck.h"
#include "files/SettingsFileCodec.h"

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QStringList>

#include <optional>

namespace velinor {

// What JSON and CSV files of settings carry, one field per key:
//   schema        "velinor/1", the version of this layout
//   description   the short description: at most 50 characters of Windows-1250, no controls
//   activePanel   "deka", "nona", "hexa" or "duo"; none (JSON null, empty in CSV) when the
//                 settings file records no panel
//   deka.1 ...    the call number of each button of each panel, 1 to 255, or off (JSON null,
//                 "off" in CSV): deka.1 to deka.10, nona.1 to nona.9, hexa.1 to hexa.6, duo.1, duo.2
//   unusedBytes   the 36 bytes between the panels' tables, which a settings file keeps and no
//                 panel uses, in hex; empty for zeros
inline const QString kSettingsSchema = QStringLiteral("velinor/1");

struct SettingsFields {
    QMap<QString, QJsonValue> values;
    QHash<QString, int> lines; // where a CSV file gave each key, for its errors
};

// Every key, in the order files list them.
QStringList settingsFieldKeys();

// The key of one button: panel key, dot, button number.
QString buttonKey(int panel, int button);

SettingsFields fieldsOfSettings(const SettingsFileContent& content);

enum class SettingsFieldProblem {
    kUnreadable,   // no JSON object, or a CSV line that is not three fields; detail says where
    kMissingKey,
    kExtraKey,
    kTwiceGiven,   // a CSV key on two lines
    kNoSuchButton, // a button number the panel does not have
    kOutOfRange,   // a call number outside 1 to 255
    kBadValue,     // a value of the wrong kind for its key
    kOtherSchema,  // another layout than velinor/1
    kBadDescription, // a description a settings file cannot hold; description says why
};

struct SettingsFieldError {
    SettingsFieldProblem problem;
    QString key;
    int line = 0;    // 1 and up for a CSV file
    QString detail;  // the value given, or what the parser said
    std::optional<DescriptionProblem> description;
};

struct ParsedSettings {
    SettingsFileContent content;
    std::optional<SettingsFieldError> error; // when set, the content means nothing
};

// Checks every key and value; the first fault found is the error.
ParsedSettings settingsFromFields(const SettingsFields& fields);

} // namespace velinor
