#pragma once

#include <QString>

class QWidget;

namespace velinor {

// The program's own pictures, named without an extension: SVG drawings among the resources,
// or on Windows, whose Qt has no SVG module, PNGs drawn from them when the program is built.
QString picturePath(const QString& name);

// A child widget that shows one of them, scaled to the widget's size; it reads the picture when
// it is first shown.
QWidget* pictureWidget(const QString& name, QWidget* parent);

} // namespace velinor
