// Settings files as they come, damaged or foreign: whatever the decoder accepts must come back
// unchanged once saved and opened again.
#include "FuzzCheck.h"
#include "files/SettingsFileCodec.h"

#include <cstddef>
#include <cstdint>

using namespace velinor;

namespace {

// What the program holds before the file is opened, which a file that ends early keeps in
// part: letters of the code page and a marked block, so that mixed-up sources show.
SettingsFileContent currentContent()
{
    SettingsFileContent current{QStringLiteral("Klatka B, Łódź"), {}};
    current.block.fill(0xAB);
    return current;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedSettingsFile opened = decodeSettingsFile({}, file, currentContent());
    if (opened.verdict != SettingsFileVerdict::kAccepted)
        return 0;

    const QByteArray saved = encodeSettingsFile({}, opened.content);
    check(saved.size() == kSettingsFileSize, "a saved settings file has 126 bytes");
    // A whole file owes nothing to what was there before it.
    const DecodedSettingsFile reopened = decodeSettingsFile({}, saved, SettingsFileContent{});
    check(reopened.verdict == SettingsFileVerdict::kAccepted, "a saved settings file opens again");
    check(reopened.content.description == opened.content.description, "the description survives saving");
    check(reopened.content.block == opened.content.block, "the settings survive saving");
    return 0;
}
