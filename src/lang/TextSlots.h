#pragma once

namespace velinor {

// Slots of the program's text table by what they say; front ends name them, never number them.
namespace TextSlot {
// The main window's captions.
constexpr int kFileMenu = 0;
constexpr int kNewSettings = 1;
constexpr int kOpenSettings = 2;
constexpr int kSaveSettings = 3;
constexpr int kSaveSettingsAs = 4;
constexpr int kClose = 5;
constexpr int kOptionsMenu = 10;
constexpr int kLogin = 11;
constexpr int kFactoryReset = 12;
constexpr int kVersionCheck = 18;
constexpr int kLanguageMenu = 20;
constexpr int kFirstLanguageName = 21; // then one a language, in the table's order
constexpr int kUsbCable = 27;
constexpr int kKeypadReference = 28;
constexpr int kAboutUs = 29;
constexpr int kFileOperations = 30;
constexpr int kModuleOperations = 40;
constexpr int kReadModule = 42;
constexpr int kWriteModule = 43;
constexpr int kEditorPage = 50;
constexpr int kPanelTitle = 51; // followed by the panel's module names
constexpr int kTerminalNumber = 52; // followed by the number
constexpr int kCallingWithButton = 53; // followed by the number
constexpr int kModuleChoice = 54;
constexpr int kUpperButton = 55;
constexpr int kLowerButton = 56;
constexpr int kSortingGroup = 175;
constexpr int kNumbersFrom = 176;
constexpr int kActivePanelOnly = 177;
// The status line, boxes and dialogs.
constexpr int kNoStatus = 32; // the status line with nothing to say
constexpr int kShortDescription = 34;
constexpr int kOpenDialogTitle = 80;
constexpr int kSaveDialogTitle = 81;
constexpr int kSettingsFileFilter = 82;
constexpr int kOverwriteFile = 120;
constexpr int kFileForOtherDevice = 121;
constexpr int kResetWarning = 123;
constexpr int kResetQuestion = 124;
constexpr int kTransmissionError = 127;
constexpr int kNotSavedInFull = 128;
constexpr int kRepeatOperation = 129;
constexpr int kNoSupportedModule = 131;
constexpr int kCannotOpenTransmission = 132;
constexpr int kNoCable = 133;
constexpr int kReadingError = 134;
constexpr int kDataNotRead = 136;
constexpr int kCheckModule = 142;
constexpr int kWrongModuleNumber = 143;
constexpr int kDataSaved = 144;
constexpr int kDataNotSaved = 145;
constexpr int kInstallDriver = 151;
constexpr int kExitQuestion = 152;
constexpr int kNewSettingsQuestion = 153;
constexpr int kConnectedModule = 169;
constexpr int kOtherFileVersion = 174;
} // namespace TextSlot

} // namespace velinor
