#pragma once

#include "files/SettingsFields.h"

#include <QByteArray>

namespace velinor {

// Settings as CSV: the header line "field,button,value", then one line per field. A
// button's line names its panel and number, other fields leave the button empty:
//   schema,,velinor/1
//   description,,Klatka A
//   activePanel,,deka
//   deka,1,101
//   duo,2,off
//   unusedBytes,,0000...
// Lines may come in any order; a field with a separator or a quote is quoted as usual in CSV.
// Read as spreadsheets save it: separated by commas, semicolons or tabs (judged from the header
// line), in UTF-8 with or without a byte-order mark or else in Windows-1250, with LF or CRLF,
// blanks around fields ignored. Written in UTF-8 with a byte-order mark, with commas; a
// description that a spreadsheet would run as a formula (= + - @ first) gets an apostrophe
// before it, which reading takes off.
inline constexpr char kSettingsCsvHeader[] = "field,button,value";

QByteArray settingsToCsv(const SettingsFileContent& content);

// Whether the first line is the header, with any of the separators.
bool startsWithSettingsCsvHeader(const QByteArray& csv);

ParsedSettings settingsFromCsv(const QByteArray& csv);

} // namespace velinor
