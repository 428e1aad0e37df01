#pragma once

#include <QString>

namespace velinor {

// The language's two-letter code ("pl", "en", "de", "ru", "cs", "sk"), by which files made
// per language are named: Qt's translations, the manual.
QString languageCode(int Nr_Jezyka);

} // namespace velinor
