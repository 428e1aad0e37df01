/*
 * Builds the two number lists, the box list being the start list with the off item put in front,
 * which shifts each number to its own index.
 */
#include "settings/CallNumbers.h"

namespace velinor {

QStringList startNumberItems()
{
    QStringList items;
    items.reserve(kHighestCallNumber);
    for (int number = 1; number <= kHighestCallNumber; ++number)
        items.append(QString::number(number));
    return items;
}

QStringList callNumberItems()
{
    return QStringList{QStringLiteral("Wył.")} + startNumberItems();
}

} // namespace velinor
