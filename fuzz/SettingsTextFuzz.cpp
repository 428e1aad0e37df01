// JSON and CSV files of settings as they come, hand-edited or from a spreadsheet: whatever
// either reader accepts must, written back in either format and read again, give the very same
// settings, and writing those again must give the very same bytes.
#include "FuzzCheck.h"
#include "files/SettingsCsv.h"
#include "files/SettingsJson.h"

#include <cstddef>
#include <cstdint>

using namespace velinor;

namespace {

bool sameSettings(const SettingsFileContent& first, const SettingsFileContent& second)
{
    return first.description == second.description && first.block == second.block;
}

void checkRoundTrip(const SettingsFileContent& accepted)
{
    const QByteArray json = settingsToJson(accepted);
    const ParsedSettings fromJson = settingsFromJson(json);
    check(!fromJson.error, "written JSON is read again");
    check(sameSettings(fromJson.content, accepted), "the settings survive JSON");
    check(settingsToJson(fromJson.content) == json, "JSON written again is the same");

    const QByteArray csv = settingsToCsv(accepted);
    const ParsedSettings fromCsv = settingsFromCsv(csv);
    check(!fromCsv.error, "written CSV is read again");
    check(sameSettings(fromCsv.content, accepted), "the settings survive CSV");
    check(settingsToCsv(fromCsv.content) == csv, "CSV written again is the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ParsedSettings& parsed : {settingsFromJson(text), settingsFromCsv(text)}) {
        if (!parsed.error)
            checkRoundTrip(parsed.content);
    }
    return 0;
}
