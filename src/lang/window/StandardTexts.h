#pragma once

#include <QTranslator>

#include <memory>

namespace velinor {

// The texts that Qt itself draws (Yes and No in message boxes, the file dialogs) follow
// the program's language, as the system's own message boxes do on an installer's laptop.
class StandardTexts {
public:
    ~StandardTexts();

    // Switches to the language's translation; English, or a language whose translation is
    // not installed, shows Qt's own English texts. Returns whether a translation is in use.
    bool apply(int language);

private:
    void remove();

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> buttonTexts_; // beneath translator_
};

} // namespace velinor
