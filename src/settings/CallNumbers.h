#pragma once

#include <QStringList>

namespace velinor {

constexpr int kCallNumberOff = 0;
constexpr int kHighestCallNumber = 255;

// A button box's items: "Wył." (off) and then "1" to "255", so that an item's index is its
// call-number byte. The same in every language.
QStringList callNumberItems();

// The sorting's start numbers "1" to "255"; item k starts the numbering at k + 1.
QStringList startNumberItems();

} // namespace velinor
