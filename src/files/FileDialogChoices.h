#pragma once

#include <QString>
#include <QStringList>

namespace velinor {

// The file dialogs start in the program's folder, where installers keep their settings
// files beside the program; users of an installed program, or of a folder they cannot write,
// start in their documents folder.
QString dialogStartFolder(const QString& programDir, const QString& documentsDir);

// The dialogs' filter texts read "description (*.suffix)|*.suffix".

// The suffixes the dialogs list: the text's own, then the settings files' own "kesto", which
// every language lists, also one whose text is a placeholder or names another suffix.
QStringList listedSuffixes(const QString& filterText);

// The filter the dialogs show: the description, with the listed suffixes' patterns in brackets.
QString nameFilter(const QString& filterText);

// The suffix a saved file gets when the user types none: the first one the open dialog lists,
// so that a file just saved always shows up there.
QString defaultSuffix(const QString& filterText);

// The file a name typed into the open dialog means, as a full path: the name as typed when such
// a file exists; otherwise, for a name without a suffix, the name with the first listed suffix
// under which a file exists. Empty when there is none.
QString typedFileToOpen(const QString& folder, const QString& typed, const QStringList& suffixes);

} // namespace velinor
