#include "files/window/DescriptionValidator.h"

#include <algorithm>

namespace velinor {

DescriptionValidator::DescriptionValidator(std::function<void(const DescriptionProblem&)> refused, QObject* parent)
    : QValidator(parent), refused_(std::move(refused))
{
}

QValidator::State DescriptionValidator::validate(QString& input, int& position) const
{
    const CheckedDescription checked = checkedDescription(input);
    if (checked.problem && checked.problem->fault != DescriptionFault::kTooLong) {
        refused_(*checked.problem);
        return Invalid;
    }
    // A pasted "e" with its accent apart becomes the one letter the file holds.
    position = std::max(0, position - int(input.size() - checked.text.size()));
    input = checked.text;
    return Acceptable;
}

} // namespace velinor
