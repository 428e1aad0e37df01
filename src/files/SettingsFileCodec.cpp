#include "files/SettingsFileCodec.h"

#include "lang/AnsiCodePage.h"

#include <QtEndian>

#include <algorithm>

namespace velinor {

namespace {

constexpr qsizetype kHeaderValueSize = 4;
constexpr qsizetype kDescriptionOffset = 2 * kHeaderValueSize;
constexpr qsizetype kDescriptionFieldSize = 1 + kDescriptionLimit;
constexpr qsizetype kBlockOffset = kDescriptionOffset + kDescriptionFieldSize;
static_assert(kBlockOffset + kBlockSize == kSettingsFileSize);

QByteArray littleEndian(qint32 value)
{
    QByteArray bytes(kHeaderValueSize, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray descriptionField(const QString& description)
{
    const QByteArray text = toAnsi(description).left(kDescriptionLimit);
    QByteArray field(kDescriptionFieldSize, '\0');
    field[0] = char(text.size());
    std::copy(text.begin(), text.end(), field.begin() + 1);
    return field;
}

QString descriptionFrom(const QByteArray& field)
{
    // A damaged or foreign file may claim more than the field holds.
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), kDescriptionLimit);
    QByteArray text = field.mid(1, length);
    // The edit box cannot hold a NUL; the text ends there.
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    return fromAnsi(text);
}

bool headerValueIs(const QByteArray& fileStart, qsizetype offset, qint32 expected)
{
    return fileStart.size() >= offset + kHeaderValueSize
           && qFromLittleEndian<qint32>(fileStart.constData() + offset) == expected;
}

// Device codes are small numbers: a first value that is none (a text, a picture) tells a file
// that was never a settings file from one made for another device.
bool holdsDeviceCode(const QByteArray& fileStart)
{
    constexpr qint32 kLargestDeviceCode = 255;
    if (fileStart.size() < kHeaderValueSize)
        return false;
    const qint32 value = qFromLittleEndian<qint32>(fileStart.constData());
    return value > 0 && value <= kLargestDeviceCode;
}

} // namespace

QByteArray encodeSettingsFile(const SettingsFileHeader& header, const SettingsFileContent& content)
{
    QByteArray file = littleEndian(header.deviceCode) + littleEndian(header.formatVersion)
                      + descriptionField(content.description);
    file.append(reinterpret_cast<const char*>(content.block.data()), kBlockSize);
    return file;
}

DecodedSettingsFile decodeSettingsFile(const SettingsFileHeader& header, const QByteArray& fileStart,
                                       const SettingsFileContent& current)
{
    if (!holdsDeviceCode(fileStart))
        return {SettingsFileVerdict::kNotSettingsFile, current};
    if (!headerValueIs(fileStart, 0, header.deviceCode))
        return {SettingsFileVerdict::kOtherDevice, current};
    if (!headerValueIs(fileStart, kHeaderValueSize, header.formatVersion))
        return {SettingsFileVerdict::kOtherVersion, current};

    // What the file leaves out keeps what is there now.
    QByteArray whole = encodeSettingsFile(header, current);
    const qsizetype supplied = std::min(fileStart.size(), kSettingsFileSize);
    std::copy_n(fileStart.begin(), supplied, whole.begin());

    DecodedSettingsFile decoded;
    decoded.content.description = descriptionFrom(whole.mid(kDescriptionOffset, kDescriptionFieldSize));
    std::copy_n(whole.begin() + kBlockOffset, kBlockSize, decoded.content.block.begin());
    return decoded;
}

bool holdsModuleKind(qsizetype fileSize)
{
    return fileSize > kBlockOffset + kActivePanelByte;
}

} // namespace velinor
