#pragma once

#include <QString>

namespace velinor {

// The file dialogs start in the program's folder, where installers keep their settings
// files beside the program; users of an installed program, or of a folder they cannot write,
// start in their documents folder.
QString dialogStartFolder(const QString& programDir, const QString& documentsDir);

// The dialogs' filter texts read "description (*.suffix)|*.suffix".

// The part the dialogs show: the description, with its pattern in brackets.
QString nameFilter(const QString& filterText);

// The suffix a saved file gets when the user types none: the one the open dialog lists, so
// that a file just saved always shows up there.
QString defaultSuffix(const QString& filterText);

} // namespace velinor
