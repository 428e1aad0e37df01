#pragma once

#include <QTranslator>

namespace velinor {

// The texts of Qt's standard buttons (Yes, No, Cancel, Open, Save) in a language whose Qt
// translation leaves them in English: Debian's Slovak one has none. Installed beneath Qt's own
// translation, it is asked only for what that one does not know.
class ButtonTexts : public QTranslator {
public:
    ButtonTexts(int language, QObject* parent = nullptr);

    // Whether the language needs this: whether it has texts of its own here.
    static bool cover(int language);

    bool isEmpty() const override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    int language_;
};

} // namespace velinor
