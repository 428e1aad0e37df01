// svg-to-png run on the program's icon: the PNG at the picture's own size, and the Windows icon
// file with the picture at every size, its directory written as Windows reads it.
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kIconDirectorySize = 6;
constexpr int kIconEntrySize = 16;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// One 16-byte directory entry, its fields declared in the order they are read: four single bytes,
// two 16-bit and two 32-bit numbers, 4 + 4 + 8 = 16.
struct IconEntry {
    quint8 width = 0;
    quint8 height = 0;
    quint8 colourCount = 0;
    quint8 reserved = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 bytesInResource = 0;
    quint32 offset = 0;
};

struct IconDirectory {
    quint16 reserved = 0;
    quint16 type = 0;
    QList<IconEntry> entries;
};

IconDirectory readIconDirectory(const QByteArray& file)
{
    QDataStream in(file);
    // QDataStream reads big-endian by default, which would turn a count of 6, stored as 06 00,
    // into 1536.
    in.setByteOrder(QDataStream::LittleEndian);
    IconDirectory directory;
    quint16 count = 0;
    in >> directory.reserved >> directory.type >> count;
    // The status ends the loop when the file runs out before the promised count, which can be as
    // high as 65535.
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        IconEntry entry;
        in >> entry.width >> entry.height >> entry.colourCount >> entry.reserved >> entry.planes >> entry.bitCount
            >> entry.bytesInResource >> entry.offset;
        directory.entries.append(entry);
    }
    return directory;
}

// True when some pixel is not fully transparent: the picture was drawn, not just the ground.
bool hasDrawing(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class SvgToPngTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pngKeepsThePictureOwnSize();
    void iconDirectoryIsAsWindowsReadsIt();
    void iconHoldsThePictureAtEachSize_data();
    void iconHoldsThePictureAtEachSize();

private:
    // Runs the tool on the program's icon and gives the bytes of the file it wrote; empty when the
    // tool or the reading fails, so callers check the content.
    QByteArray converted(const QString& outputName);

    QTemporaryDir folder;
    QByteArray icon;
};

QByteArray SvgToPngTest::converted(const QString& outputName)
{
    const QString output = folder.filePath(outputName);
    QProcess tool;
    tool.start(QStringLiteral(SVG_TO_PNG), {QStringLiteral(APP_ICON_SVG), output});
    // Failing to start, not ending in time, a crash and a non-zero exit code all end here, with
    // the tool's stderr in the test log.
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning() << "svg-to-png failed:" << tool.readAllStandardError();
        return {};
    }
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SvgToPngTest::initTestCase()
{
    // A failed check here makes Qt Test skip the other test functions, so the icon tests can count
    // on a non-empty icon.
    QVERIFY(folder.isValid());
    icon = converted(QStringLiteral("app_icon.ico"));
    QVERIFY(!icon.isEmpty());
}

void SvgToPngTest::pngKeepsThePictureOwnSize()
{
    const QByteArray png = converted(QStringLiteral("app_icon.png"));
    QVERIFY(png.startsWith(kPngSignature));
    const QImage picture = QImage::fromData(png, "PNG");
    QCOMPARE(picture.size(), QSize(64, 64));
    QVERIFY(hasDrawing(picture));
}

void SvgToPngTest::iconDirectoryIsAsWindowsReadsIt()
{
    const IconDirectory directory = readIconDirectory(icon);
    QCOMPARE(directory.reserved, quint16(0));
    QCOMPARE(directory.type, quint16(1));
    QCOMPARE(directory.entries.size(), 6);
    // The images follow the directory one after the other, up to the end of the file.
    quint32 expectedOffset = kIconDirectorySize + kIconEntrySize * quint32(directory.entries.size());
    for (const IconEntry& entry : directory.entries) {
        QCOMPARE(entry.colourCount, quint8(0));
        QCOMPARE(entry.reserved, quint8(0));
        QCOMPARE(entry.planes, quint16(1));
        QCOMPARE(entry.bitCount, quint16(32));
        // Starts at 6 + 16 * 6 = 102 and grows by each image's length, so a gap or an overlap
        // between images shows here.
        QCOMPARE(entry.offset, expectedOffset);
        expectedOffset += entry.bytesInResource;
    }
    QCOMPARE(qsizetype(expectedOffset), icon.size());
}

void SvgToPngTest::iconHoldsThePictureAtEachSize_data()
{
    // The index is the entry's place in the directory, so the rows follow the order in which the
    // tool writes its sizes.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sizeByte");
    QTest::newRow("16 px, lists and the title bar") << 0 << 16 << 16;
    QTest::newRow("24 px") << 1 << 24 << 24;
    QTest::newRow("32 px, the desktop") << 2 << 32 << 32;
    QTest::newRow("48 px") << 3 << 48 << 48;
    QTest::newRow("64 px") << 4 << 64 << 64;
    QTest::newRow("256 px, written as size 0") << 5 << 256 << 0;
}

void SvgToPngTest::iconHoldsThePictureAtEachSize()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, sizeByte);
    const IconDirectory directory = readIconDirectory(icon);
    QVERIFY(index < directory.entries.size());
    const IconEntry& entry = directory.entries.at(index);
    QCOMPARE(int(entry.width), sizeByte);
    QCOMPARE(int(entry.height), sizeByte);
    // Widened before adding, since a 32-bit sum could wrap round to a small one. Without this
    // check mid() would just return fewer bytes.
    QVERIFY(qsizetype(entry.offset) + qsizetype(entry.bytesInResource) <= icon.size());
    const QByteArray png = icon.mid(entry.offset, entry.bytesInResource);
    QVERIFY(png.startsWith(kPngSignature));
    const QImage picture = QImage::fromData(png, "PNG");
    // The PNG's own size is compared too: the last row has 0 in its entry but 256 by 256 pixels in
    // its image.
    QCOMPARE(picture.size(), QSize(size, size));
    QVERIFY(hasDrawing(picture));
}

// No GUI application is needed: QImage decodes without one, and the drawing happens in the tool's
// own process.
QTEST_GUILESS_MAIN(SvgToPngTest)
#include "test_svg_to_png.moc"
