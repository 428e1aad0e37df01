#pragma once

// Whether one of the program's picture widgets holds its picture: the SVG drawing, or on
// Windows the PNG drawn from it.

#if defined(VELINOR_PNG_PICTURES)
#include <QLabel>
#include <QPixmap>
#else
#include <QSvgRenderer>
#include <QSvgWidget>
#endif

inline bool pictureShown(QWidget* picture)
{
#if defined(VELINOR_PNG_PICTURES)
    const auto* image = qobject_cast<QLabel*>(picture);
    return image && !image->pixmap().isNull();
#else
    const auto* drawing = qobject_cast<QSvgWidget*>(picture);
    return drawing && drawing->renderer()->isValid();
#endif
}

// A picture reads its drawing when it is first shown: shows it, with its window, and tells
// whether it then holds its picture.
inline bool pictureShownOnceVisible(QWidget* picture)
{
    picture->window()->show();
    picture->show();
    return pictureShown(picture);
}
