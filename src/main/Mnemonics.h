#pragma once

#include <QString>
#include <QStringList>

namespace velinor {

// Gives each caption of one menu, or of one window, a key of its own (Alt and the underlined
// letter): the first letter of a word that no caption before it has taken, else any other of
// its letters, Latin letters before others. `taken` holds the keys already used in the same
// place. A caption that finds no free letter stays without a key; a "&" of a caption stays
// an "&".
QStringList withMnemonics(const QStringList& captions, QString taken = {});

// A caption without its key mark, as the text table holds it.
QString withoutMnemonic(const QString& caption);

} // namespace velinor
