#pragma once

#include <QRect>
#include <QSize>

namespace velinor {

// Room the system's title bar and borders take around a window, for screens where they are not
// known before the window is shown; generous, as a scaled Windows title bar is.
constexpr QSize kFrameAllowance{16, 40};

struct WindowPlace {
    bool scrolls = false; // the screen cannot hold the window: it shows part and scrolls
    QSize content;        // the window's size without its frame
    QRect frame;          // where the window goes, frame included
    QSize smallest;       // the least size the user may make it, when it scrolls
};

// Where a window of this content size goes within the screen's available area: whole and
// centred when it fits with its frame, else as large as the area holds.
WindowPlace placeWindow(const QSize& whole, const QRect& available);

} // namespace velinor
