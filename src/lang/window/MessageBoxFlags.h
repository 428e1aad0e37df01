#pragma once

namespace velinor {

// Message-box flags and answers, with the values of the Windows message box that callers
// of the main window's MessageBox combine and compare.
constexpr int kButtonsOk = 0x00;
constexpr int kButtonsYesNo = 0x04;
constexpr int kButtonsSaveDiscardCancel = 0x08; // ours: Yes, No and Cancel, worded Save, Don't save, Cancel
constexpr int kButtonsMask = 0x0F;

constexpr int kIconError = 0x10;
constexpr int kIconQuestion = 0x20;
constexpr int kIconWarning = 0x30;
constexpr int kIconInformation = 0x40;
constexpr int kIconMask = 0xF0;

constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

} // namespace velinor
