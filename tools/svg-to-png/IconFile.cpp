/*
 * Writes the whole icon in one forward pass: header, entries, then images. Nothing is patched
 * afterwards, so each entry's offset is worked out from the sizes of the images before it.
 */
#include "IconFile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint16 kIconType = 1;
constexpr quint32 kDirectorySize = 6;
constexpr quint32 kEntrySize = 16;
constexpr int kLargestSize = 256;

} // namespace

QByteArray iconFile(const QList<IconImage>& images)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << kIconType << quint16(images.size());
    // The first image starts right after the directory: with six images at 6 + 16 * 6 = 102.
    quint32 offset = kDirectorySize + kEntrySize * quint32(images.size());
    for (const IconImage& image : images) {
        Q_ASSERT(image.size >= 1 && image.size <= kLargestSize);
        // A size byte of 0 stands for 256.
        const auto sizeByte = quint8(image.size == kLargestSize ? 0 : image.size);
        const quint8 colourCount = 0; // not a palette image
        const quint8 reserved = 0;
        const quint16 planes = 1;
        const quint16 bitCount = 32;
        out << sizeByte << sizeByte << colourCount << reserved << planes << bitCount
            << quint32(image.png.size()) << offset;
        offset += quint32(image.png.size());
    }
    // Raw, because << on a QByteArray would put a length before the data and shift the images off
    // their offsets.
    for (const IconImage& image : images)
        out.writeRawData(image.png.constData(), int(image.png.size()));
    return file;
}
