// The window on the screen: at the size of its controls where the screen holds it, else within
// the screen, resizable, the controls scrolled.
#include "main/window/FormMain.h"

#include "main/WindowFit.h"

#include <QLayout>
#include <QScrollArea>
#include <QStyle>

namespace velinor {

void TForm_Main::fitToScreen(const QRect& available)
{
    auto* scroller = control<QScrollArea>(QStringLiteral("ClientScroller"));
    const QSize client = scroller->widget()->size();

    // The size of the controls, measured with the whole client area shown.
    scroller->setMinimumSize(client);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    const QSize whole = size();

    // The window's flags stay as they are, with no maximise button: a change of them makes the
    // window anew and restyles every control in it, and a restyled call-number box builds its
    // list of 256 rows at once. Its edges still resize it.
    WindowPlace place = placeWindow(whole, available);
    if (!place.scrolls) {
        // No resizing: the window keeps the size of its controls.
        move(place.frame.topLeft());
        return;
    }
    // Room for the scroll bars, so that the direction the screen holds needs no bar of its own.
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    const QSize withBars = whole + QSize(bar, bar);
    place = placeWindow(withBars, available);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    scroller->setMinimumSize(0, 0);
    setMinimumSize(place.smallest);
    setMaximumSize(withBars);
    resize(place.content);
    move(place.frame.topLeft());
}

} // namespace velinor
