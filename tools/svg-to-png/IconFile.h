// A Windows icon file (.ico) whose images are PNG data, as Windows Vista and later read them.
#pragma once

#include <QByteArray>
#include <QList>

struct IconImage {
    int size = 0; // width and height in pixels, 1 to 256
    QByteArray png;
};

// The icon directory (reserved 0, type 1, the count), one 16-byte entry per image, then the
// images' PNG data in the same order.
QByteArray iconFile(const QList<IconImage>& images);
