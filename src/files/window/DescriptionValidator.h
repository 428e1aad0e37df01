#pragma once

#include <QValidator>

#include <functional>

namespace velinor {

// The short description is saved in Windows-1250: the box takes no character that the code
// page cannot hold, so a Cyrillic letter is refused as it is typed or pasted instead of being
// saved as "?". The window is told of each refusal, to say why.
class DescriptionValidator : public QValidator {
public:
    DescriptionValidator(std::function<void()> refused, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    std::function<void()> refused_;
};

} // namespace velinor
