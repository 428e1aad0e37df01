#pragma once

#include <QStringList>

namespace velinor {

// The help window's texts, line by line: the keypad reference of the Domira-P door panel for
// Polish users, and for every other language the single word that stands in for it.
QStringList keypadReferencePolish();
QStringList keypadReferenceOtherLanguages();

} // namespace velinor
