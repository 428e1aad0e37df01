/*
 * Turns left-button releases on a watched widget into a signal, and is owned by that widget.
 */
#include "settings/window/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace velinor {

ClickFilter::ClickFilter(QWidget* watched) : QObject(watched)
{
    watched->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // A release after dragging off the widget does not count as a click.
        if (release->button() == Qt::LeftButton && widget->rect().contains(release->position().toPoint()))
            emit clicked();
    }
    // The event goes on to the widget as usual.
    return false;
}

} // namespace velinor
