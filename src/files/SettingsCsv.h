#pragma once

#include "files/SettingsFields.h"

#include <QByteArray>

namespace velinor {

// Settings as CSV (UTF-8): the header line "field,button,value", then one line per field. A
// button's line names its panel and number, other fields leave the button empty:
//   schema,,velinor/1
//   description,,Klatka A
//   activePanel,,deka
//   deka,1,101
//   duo,2,off
//   unusedBytes,,0000...
// Lines may come in any order; a field with a comma or a quote is quoted as usual in CSV.
inline constexpr char kSettingsCsvHeader[] = "field,button,value";

QByteArray settingsToCsv(const SettingsFileContent& content);

ParsedSettings settingsFromCsv(const QByteArray& csv);

} // namespace velinor
