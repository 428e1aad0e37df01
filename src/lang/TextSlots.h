#pragma once

namespace velinor {

// Slots of the program's text table by what they say; front ends name them, never number them.
namespace TextSlot {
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
