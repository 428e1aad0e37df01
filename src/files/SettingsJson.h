#pragma once

#include "files/SettingsFields.h"

#include <QByteArray>

namespace velinor {

// Settings as a JSON object (UTF-8): the fields of SettingsFields, the buttons grouped by panel
// under "panels", each panel an object from "1" upwards:
//   {"schema": "velinor/1", "description": "...", "activePanel": "deka",
//    "panels": {"deka": {"1": 1, ..., "10": 10}, "nona": {...}, "hexa": {...}, "duo": {"1": 1, "2": null}},
//    "unusedBytes": "00..."}
QByteArray settingsToJson(const SettingsFileContent& content);

ParsedSettings settingsFromJson(const QByteArray& json);

// Whether the text is whole JSON of some other program: no object, or one that names no schema.
// JSON that does not parse may be a settings file edited by hand, and is told where it breaks.
bool isForeignJson(const QByteArray& json);

} // namespace velinor
