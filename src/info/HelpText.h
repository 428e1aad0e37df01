#pragma once

#include <QStringList>

namespace velinor {

// The help window's texts, line by line: the keypad reference of the Domira-P door panel as the
// maker wrote it in Polish, and the same in the language given (German, else English).
QStringList keypadReferencePolish();
QStringList keypadReference(int language);

} // namespace velinor
