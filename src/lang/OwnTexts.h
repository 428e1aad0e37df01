#pragma once

#include <QString>
#include <QStringList>

namespace velinor {

// Messages of our own that the text table has no slot for, in the six languages of the table.
// A text not yet translated into a language shows the English one there.
enum class OwnText {
    kSettingsFileFor, // the status line for a module kind taken from a settings file; the kind follows
    kLanguageNotSaved, // the language choice cannot be kept; the INI file's path and the system's reason follow
    kWriteOtherPanel, // asked before writing a module from another panel than the one chosen: %1 the module
                      // found, %2 the panel chosen, %3 the panel that would be written
    kIdentifyingModule, // the status line while the module on the cable is identified
    kReadingAttempt, // the status line while the settings are read: %1 the attempt, %2 how many there may be
    kWritingAttempt, // the same while they are written
    kReadingBackAttempt, // the same while they are read back after a write that was not acknowledged
    kModuleHoldsNewSettings, // added to the success box of a write whose acknowledgement was lost: the read-back shows the new settings
    kModuleHoldsOldSettings, // ... the settings it held before the write
    kModuleHoldsOtherSettings, // ... neither the new ones nor, as far as they were read, its old ones
    kModuleHoldsUnknown, // ... nothing could be read back after the write: what the module holds is not known
    kModuleMayAwaitData, // a write went unanswered and nothing was read back: the module may still take bytes as data
    kEarlierWriteMayAwaitData, // shown before the next device command after such a write
    kVerifyFound, // the read-back after a write found other numbers: %1 the buttons, as kButtonHolds
    kButtonHolds, // one such button: %1 the button, %2 what it holds, %3 what was written
    kReadBackFailed, // the write was acknowledged, but the read-back that checks it failed
    kNoSettingsInFile, // a JSON or CSV file opened in the window that holds no settings it can take
    kCancelCommand, // the status line's button that stops a device command
    kCancelledBeforeWrite, // a device command stopped before anything was written
    kCancelledDuringWrite, // ... once a write frame went out, before an acknowledgement: nothing read back
    kCancelledAfterWrite, // ... after an acknowledged write, before its read-back
    kButton, // a table's heading over the button numbers
    kApartment, // a table's heading over the apartments the buttons call
    kOff, // a button that calls no apartment
    kPrintSheet, // the File menu's item that prints the installation sheet
    kSheetPdf, // the File menu's item that saves the installation sheet as a PDF file
    kSheetPdfFilter, // the PDF save dialog's list of files
    kInstallationSheet, // the sheet's heading
    kDescription, // the sheet's field with the short description
    kModule, // the sheet's field with the module kinds of the chosen panel
    kFile, // the sheet's field with the settings file's name
    kNotSaved, // the sheet's file field while the settings have no file yet
    kDate, // the sheet's field with the day it was made
    kTerminal, // the sheet's table heading over the module's terminal numbers
    kSheetNotPrinted, // printing the sheet failed; the printer's name follows
    kNotes, // the sheet's box for the installer's handwritten notes
    kRecentFiles, // the File menu's list of the settings files opened or saved last
    kRecentFileGone, // a recent file that is no longer there: %1 its path
    kSaveToFileTip, // tool tip of the button that saves the settings to a file
    kWriteToModuleTip, // tool tip of the button that writes the settings to the module
    kSortUpwardsTip, // tool tip of the upper sorting arrow
    kSortDownwardsTip, // tool tip of the lower sorting arrow
    kDescriptionTip, // tool tip of the short description box: %1 its most characters
    kDescriptionTooLong, // a description longer than the field: %1 its characters
    kDescriptionControl, // a control character in a description: %1 its code point, %2 its place
    kDescriptionNotInCodePage, // a character Windows-1250 lacks: %1 it, %2 its code point, %3 its place
    kDescriptionLetters, // shown when the description box refuses letters a settings file cannot hold
    kLampTip, // tool tip of the connection lamp: what its colours mean
    kVersion, // the about window's version line: %1 the version
    kUsbWindowCaption, // the caption of the USB-cable window
    kSaveChangesToFile, // asked before unsaved edits would be dropped: %1 the file's name
    kSaveChangesToNewSettings, // the same for settings that have no file yet
    kSaveButton, // the buttons of that question, with their keys
    kDiscardButton,
    kCancelButton,
    kClosesAfterCommand, // the status line after a close asked for while a device command runs
    kNotSettingsFile, // a file that is not a settings file at all: %1 its path
    kWriteShortSettingsFile, // asked before settings from such a file are written to a module: %1 its
                             // path, %2 its bytes, %3 those of a whole one
    kShortSettingsFile, // asked before opening a settings file that ends early: %1 its path, %2 its
                        // size, %3 the size of a whole settings file
    kNotRegularFile, // a save refused because the path names a device, a pipe, a socket or a folder: %1 the path
    kManual, // the Info menu's item and the caption of the program's manual
    kPrint, // the manual window's buttons, with their keys
    kFind,
    kFindNext,
    kClose,
    kSeriesProgramming, // the Options menu's item that opens the series window
    kSeriesCaption, // the series window's caption
    kSeriesStartNumbers, // the series window's label over the numbers its first module gets: %1 the panel
    kSeriesStep, // the label of the box with what each next module's numbers add
    kSeriesStart, // the series window's buttons, with their keys
    kSeriesStop,
    kSeriesTime, // the series table's headings
    kSeriesModule,
    kSeriesNumbers,
    kSeriesOutcome,
    kSeriesWaiting, // the series window's status while it waits for the next module
    kSeriesWritten, // a module written and read back: %1 its place in the series
    kSeriesWrittenUnchecked, // a module written without a read-back (velinor's --no-verify)
    kSeriesAlreadyWritten, // a module plugged in again: %1 the place of the module whose numbers it holds
    kSeriesOtherKind, // a module of another kind than the panel: %1 the panel; not written
    kSeriesPast255, // the series ended: the next module's numbers would pass 255; %1 modules written
    kSeriesEnded, // the series was stopped: %1 modules written
};

QString ownText(OwnText text, int Nr_Jezyka);

// One line for each text that lacks one of the six languages.
QStringList ownTextsLackingLanguages();

} // namespace velinor
