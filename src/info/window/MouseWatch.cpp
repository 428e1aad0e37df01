/*
 * Turns the mouse events of a watched widget into signals; the constructor installs the filter,
 * which sees each event before the widget does.
 */
#include "info/window/MouseWatch.h"

#include <QMouseEvent>
#include <QWidget>

namespace velinor {

MouseWatch::MouseWatch(QWidget* watched) : QObject(watched)
{
    watched->installEventFilter(this);
}

bool MouseWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        emit entered();
        return false;
    case QEvent::Leave:
        emit left();
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // A button let go outside the widget, after the pointer was dragged off it, makes no
        // click.
        if (release->button() != Qt::LeftButton || !widget->rect().contains(release->position().toPoint()))
            return false;
        emit clicked();
        return true;
    }
    default:
        return false;
    }
}

} // namespace velinor
