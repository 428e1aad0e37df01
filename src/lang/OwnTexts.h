#pragma once

#include <QString>

namespace velinor {

// Messages of our own that the text table has no slot for. Each is kept in Polish, English and
// German; Russian, Czech and Slovak show the English one, as the program speaks those only
// where the table has a text.
enum class OwnText {
    kSettingsFileFor, // the status line for a module kind taken from a settings file; the kind follows
    kLanguageNotSaved, // the language choice cannot be kept; the INI file's path and the system's reason follow
    kWriteOtherPanel, // asked before writing a module from another panel than the one chosen: %1 the module
                      // found, %2 the panel chosen, %3 the panel that would be written
};

QString ownText(OwnText text, int Nr_Jezyka);

} // namespace velinor
