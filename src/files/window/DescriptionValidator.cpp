#include "files/window/DescriptionValidator.h"

#include "files/AnsiCodePage.h"

namespace velinor {

DescriptionValidator::DescriptionValidator(std::function<void()> refused, QObject* parent)
    : QValidator(parent), refused_(std::move(refused))
{
}

QValidator::State DescriptionValidator::validate(QString& input, int& /*position*/) const
{
    if (charactersAnsiLacks(input).isEmpty())
        return Acceptable;
    refused_();
    return Invalid;
}

} // namespace velinor
