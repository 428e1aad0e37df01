// svg-to-png IN.svg OUT.png: draws the picture at its own size on a transparent ground.
// svg-to-png IN.svg OUT.ico: draws it at the sizes Windows shows a program's icon at, into one
// icon file.
#include "IconFile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// From the smallest (lists, the title bar) to the largest (Explorer's big tiles).
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 256};

QImage drawn(QSvgRenderer& drawing, const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return picture;
}

bool writeIcon(QSvgRenderer& drawing, const QString& path)
{
    QList<IconImage> images;
    for (const int size : kIconSizes) {
        IconImage image{size, {}};
        QBuffer buffer(&image.png);
        if (!buffer.open(QIODevice::WriteOnly) || !drawn(drawing, QSize(size, size)).save(&buffer, "PNG"))
            return false;
        images.append(image);
    }
    QFile file(path);
    const QByteArray data = iconFile(images);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing into an image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        errors << "usage: svg-to-png IN.svg OUT.png|OUT.ico\n";
        return 2;
    }
    QSvgRenderer drawing(arguments.at(1));
    if (!drawing.isValid()) {
        errors << "svg-to-png: not a picture: " << arguments.at(1) << '\n';
        return 1;
    }
    const QString& output = arguments.at(2);
    const bool written = output.endsWith(QLatin1String(".ico"))
                             ? writeIcon(drawing, output)
                             : drawn(drawing, drawing.defaultSize()).save(output, "PNG");
    if (!written) {
        errors << "svg-to-png: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
