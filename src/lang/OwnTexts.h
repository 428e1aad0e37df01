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
    kRecentFiles, // the File menu's list of the settings files opened or saved last
    kRecentFileGone, // a recent file that is no longer there: %1 its path
    kCableHeld, // added to the "no cable" message when the cable is there but another program holds it
    kSaveToFileTip, // tool tip of the button that saves the settings to a file
    kWriteToModuleTip, // tool tip of the button that writes the settings to the module
    kSortUpwardsTip, // tool tip of the upper sorting arrow
    kSortDownwardsTip, // tool tip of the lower sorting arrow
    kDescriptionTip, // tool tip of the short description box: %1 its most characters
    kLampTip, // tool tip of the connection lamp: what its colours mean
    kVersion, // the about window's version line: %1 the version
    kUsbWindowCaption, // the caption of the USB-cable window
};

QString ownText(OwnText text, int Nr_Jezyka);

} // namespace velinor
