#include "main/WindowFit.h"

#include <algorithm>

namespace velinor {

namespace {

// Enough to see a panel's row of buttons and reach the scroll bars.
constexpr QSize kSmallestScrolled{480, 320};

} // namespace

WindowPlace placeWindow(const QSize& whole, const QRect& available)
{
    const QSize room = available.size() - kFrameAllowance;
    WindowPlace place;
    place.scrolls = whole.width() > room.width() || whole.height() > room.height();
    place.content = whole.boundedTo(room).expandedTo(kSmallestScrolled.boundedTo(whole));
    place.smallest = kSmallestScrolled.boundedTo(place.content);
    const QSize framed = place.content + kFrameAllowance;
    // Centred, but never with the title bar above the area or beyond its left edge.
    const int left = available.left() + std::max(0, (available.width() - framed.width()) / 2);
    const int top = available.top() + std::max(0, (available.height() - framed.height()) / 2);
    place.frame = QRect(QPoint(left, top), framed);
    return place;
}

} // namespace velinor
