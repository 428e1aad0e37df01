/*
 * Loads and saves settings in three formats. loadSettings goes by the content and never by the
 * name: it reads a limited start of the file, picks the format and passes the bytes to that
 * format's reader. It stops at the first problem, so content counts only when problem is kNone.
 * When saving, the caller states the format, for which formatForName can judge a name.
 */
#include "files/SettingsDocuments.h"

#include "files/SettingsCsv.h"
#include "files/SettingsJson.h"

#include <QFileInfo>

namespace velinor {

namespace {

// A JSON or CSV file of settings holds about 1 KiB; anything far larger is no such file.
constexpr qsizetype kLargestTextFile = 64 * 1024;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QByteArray withoutByteOrderMark(const QByteArray& content)
{
    return content.startsWith(kByteOrderMark) ? content.mid(3) : content;
}

} // namespace

std::optional<SettingsFormat> formatForName(const QString& path)
{
    // Only the last suffix counts, in either case: A.JSON is JSON, a.json.bak is none of the
    // formats.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("kesto") || suffix == QLatin1String("velinor"))
        return SettingsFormat::kSettingsFile;
    if (suffix == QLatin1String("json"))
        return SettingsFormat::kJson;
    if (suffix == QLatin1String("csv"))
        return SettingsFormat::kCsv;
    return std::nullopt;
}

SettingsFormat formatOfContent(const QByteArray& content)
{
    const QByteArray text = withoutByteOrderMark(content);
    // The first character that is not blank decides, so broken JSON is still reported as JSON.
    if (text.trimmed().startsWith('{'))
        return SettingsFormat::kJson;
    if (startsWithSettingsCsvHeader(text))
        return SettingsFormat::kCsv;
    // Whatever is left, even an empty file, goes to decodeSettingsFile, whose verdict says whether
    // it is one.
    return SettingsFormat::kSettingsFile;
}

LoadedSettings loadSettings(const QString& path)
{
    LoadedSettings loaded;
    // The extra byte tells a file of just the largest size from a larger one: 65536 bytes pass,
    // and 65537 read means too large.
    const FileStart start = readFileStart(path, kLargestTextFile + 1);
    if (start.failure) {
        loaded.problem = SettingsLoadProblem::kCannotRead;
        loaded.failure = start.failure;
        return loaded;
    }
    loaded.format = formatOfContent(start.bytes);
    if (loaded.format == SettingsFormat::kSettingsFile) {
        // Only the first kSettingsFileSize bytes are decoded. Bytes after them play no part, so
        // the limit for text files is not applied here.
        const DecodedSettingsFile decoded = decodeSettingsFile({}, start.bytes.left(kSettingsFileSize), {});
        switch (decoded.verdict) {
        case SettingsFileVerdict::kNotSettingsFile:
            loaded.problem = SettingsLoadProblem::kNotSettingsFile;
            break;
        case SettingsFileVerdict::kOtherDevice:
            loaded.problem = SettingsLoadProblem::kOtherDevice;
            break;
        case SettingsFileVerdict::kOtherVersion:
            loaded.problem = SettingsLoadProblem::kOtherVersion;
            break;
        case SettingsFileVerdict::kAccepted:
            loaded.content = decoded.content;
            // With a full size of 126 bytes, an accepted file of 100 has shortBy 26. That is no
            // problem to loadSettings, only a mark for sizeNeedingWriteConfirmation.
            if (start.bytes.size() < kSettingsFileSize)
                loaded.shortBy = kSettingsFileSize - start.bytes.size();
            break;
        }
        return loaded;
    }
    // Has to come before parsing, as the bytes of a larger file are cut off and would give a
    // misleading field error.
    if (start.bytes.size() > kLargestTextFile) {
        loaded.problem = SettingsLoadProblem::kTooLarge;
        return loaded;
    }
    // Another program's JSON is reported as no settings file, not as settings with bad fields.
    if (loaded.format == SettingsFormat::kJson && isForeignJson(start.bytes)) {
        loaded.problem = SettingsLoadProblem::kNotSettingsFile;
        return loaded;
    }
    const ParsedSettings parsed = loaded.format == SettingsFormat::kJson ? settingsFromJson(start.bytes)
                                                                         : settingsFromCsv(start.bytes);
    if (parsed.error) {
        loaded.problem = SettingsLoadProblem::kBadFields;
        loaded.fieldError = parsed.error;
        return loaded;
    }
    loaded.content = parsed.content;
    return loaded;
}

std::optional<qsizetype> sizeNeedingWriteConfirmation(const LoadedSettings& loaded)
{
    if (loaded.problem != SettingsLoadProblem::kNone || !loaded.shortBy)
        return std::nullopt;
    // Turns the missing count back into the size on disk: 126 less 26 gives 100.
    return kSettingsFileSize - *loaded.shortBy;
}

bool holdsSettings(const QString& path)
{
    // Runs a full load, so a JSON or CSV file with one bad field does not count, while a settings
    // file cut short does.
    return loadSettings(path).problem == SettingsLoadProblem::kNone;
}

QByteArray encodeSettings(const SettingsFileContent& content, SettingsFormat format)
{
    switch (format) {
    case SettingsFormat::kJson:
        return settingsToJson(content);
    case SettingsFormat::kCsv:
        return settingsToCsv(content);
    case SettingsFormat::kSettingsFile:
        break;
    }
    return encodeSettingsFile({}, content);
}

std::optional<FileFailure> saveSettings(const QString& path, const SettingsFileContent& content,
                                        SettingsFormat format)
{
    // The content is encoded in full before the file is touched.
    return saveWholeFile(path, encodeSettings(content, format));
}

} // namespace velinor
