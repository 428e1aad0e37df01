/*
 * Paints the status lamp as a filled rectangle, framed unless idle, and turns a left click into
 * clicked().
 */
#include "link/window/StatusLamp.h"

#include <QMouseEvent>
#include <QPainter>

namespace velinor {

StatusLamp::StatusLamp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setCursor(Qt::PointingHandCursor);
}

void StatusLamp::setColor(const QColor& color)
{
    if (color == color_)
        return; // ten polls a second need no repaint while nothing changes
    color_ = color;
    update();
}

void StatusLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    if (color_ != kIdle) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws past the rectangle's width and height: a 16 by 16 lamp needs 15 by
        // 15 to keep its right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void StatusLamp::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting the button go outside the lamp cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace velinor
