// svg-to-png IN.svg OUT.png: draws the picture at its own size on a transparent ground.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Drawing into an image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        errors << "usage: svg-to-png IN.svg OUT.png\n";
        return 2;
    }
    QSvgRenderer drawing(arguments.at(1));
    if (!drawing.isValid()) {
        errors << "svg-to-png: not a picture: " << arguments.at(1) << '\n';
        return 1;
    }
    QImage picture(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    if (!picture.save(arguments.at(2), "PNG")) {
        errors << "svg-to-png: cannot write " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}
