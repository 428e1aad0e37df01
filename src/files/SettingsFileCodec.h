#pragma once

#include "settings/BasicDataBlock.h"

#include <QByteArray>
#include <QString>

namespace velinor {

// A settings file: two little-endian 32-bit header values, a 51-byte description field (a
// length byte and up to 50 bytes of text) and the 67 bytes of the block's file view.
constexpr qsizetype kSettingsFileSize = 126;
constexpr int kDescriptionLimit = 50;
constexpr qint32 kDeviceCode = 10;   // made for this kind of device
constexpr qint32 kFormatVersion = 25; // files of program version 1.x

struct SettingsFileHeader {
    qint32 deviceCode = kDeviceCode;
    qint32 formatVersion = kFormatVersion;
};

// What a settings file holds besides its header.
struct SettingsFileContent {
    QString description;
    BasicDataBlock block{};
};

QByteArray encodeSettingsFile(const SettingsFileHeader& header, const SettingsFileContent& content);

enum class SettingsFileVerdict {
    kAccepted,
    kNotSettingsFile, // no device code at all in the first value: a text, a picture, an empty file
    kOtherDevice,  // the first value is another device's code
    kOtherVersion, // the second value is missing or not the format version
};

struct DecodedSettingsFile {
    SettingsFileVerdict verdict = SettingsFileVerdict::kAccepted;
    SettingsFileContent content; // meaningful only when accepted
};

// Reads the first 126 bytes of a file's content. A file that ends early after its header
// keeps the current content where it supplies none: the current description as it would be
// written, and the current block.
DecodedSettingsFile decodeSettingsFile(const SettingsFileHeader& header, const QByteArray& fileStart,
                                       const SettingsFileContent& current);

// Whether a file of this size holds the byte that names its module kind.
bool holdsModuleKind(qsizetype fileSize);

} // namespace velinor
