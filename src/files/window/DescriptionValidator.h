#pragma once

#include "files/DescriptionCheck.h"

#include <QValidator>

#include <functional>

namespace velinor {

// The short description is saved in Windows-1250: the box holds the core's check, as velinor's
// --description does, so a control character or a letter the code page cannot hold is refused
// as it is typed or pasted instead of being saved as "?". The window is told of each refusal,
// to say why. The length is the box's own limit.
class DescriptionValidator : public QValidator {
public:
    DescriptionValidator(std::function<void(const DescriptionProblem&)> refused, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    std::function<void(const DescriptionProblem&)> refused_;
};

} // namespace velinor
