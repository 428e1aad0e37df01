#pragma once

#include <QString>

namespace velinor {

// The program's manual, in Markdown, as carried with the program: one file per language beside
// the others, so that a language is added by adding its file. A language without a file of its
// own gets the English manual.
QString manualText(int language);

} // namespace velinor
