/*
 * Gives combo boxes a shared item list and a shared cache of size hints, measured by the first box
 * that asks in each font.
 */
#include "settings/window/CallNumberBox.h"

#include <QEvent>

namespace velinor {

CallNumberBox::CallNumberBox(QAbstractItemModel* numbers, std::shared_ptr<CallNumberBoxSizes> sizes, QWidget* parent)
    : QComboBox(parent)
    , sizes_(std::move(sizes))
{
    setModel(numbers);
}

CallNumberBoxSizes::Measured& CallNumberBox::measured() const
{
    // A font not seen before gets a new entry whose two sizes are invalid, which tells the callers
    // to measure.
    return sizes_->byFont[font().key()];
}

QSize CallNumberBox::sizeHint() const
{
    QSize& hint = measured().hint;
    if (!hint.isValid())
        hint = QComboBox::sizeHint();
    return hint;
}

QSize CallNumberBox::minimumSizeHint() const
{
    QSize& hint = measured().minimumHint;
    if (!hint.isValid())
        hint = QComboBox::minimumSizeHint();
    return hint;
}

void CallNumberBox::changeEvent(QEvent* event)
{
    // A new style may draw the boxes wider or narrower in any font.
    if (event->type() == QEvent::StyleChange)
        sizes_->byFont.clear();
    // Comes after the clearing, so sizes asked for during the base class's handling are measured
    // in the new style.
    QComboBox::changeEvent(event);
}

} // namespace velinor
