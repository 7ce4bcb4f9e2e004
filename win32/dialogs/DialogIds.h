#pragma once

#include <windows.h>

namespace morvanta::win32 {

// The program icon in the executable's resources.
inline constexpr int ProgramIconId = 1;

// The controls of the questions and of the input box. The answer buttons
// take the system's own IDs, so that Enter and Escape reach them as usual.
inline constexpr int QuestionIconId = 100;
inline constexpr int QuestionTextId = 101;
inline constexpr int YesButtonId = IDYES;
inline constexpr int NoButtonId = IDNO;
inline constexpr int CancelButtonId = IDCANCEL;

inline constexpr int InputPromptId = 110;
inline constexpr int InputFieldId = 111;
inline constexpr int InputOkId = IDOK;
inline constexpr int InputCancelId = IDCANCEL;

inline constexpr int PrinterListId = 120;
inline constexpr int PrinterOkId = IDOK;
inline constexpr int PrinterCancelId = IDCANCEL;

// The controls of the printer command's progress window.
inline constexpr int ProgressTextId = 130;
inline constexpr int ProgressLineId = 131;
inline constexpr int ProgressCancelId = IDCANCEL;
inline constexpr int RetryButtonId = IDRETRY;

// The controls of the About window.
inline constexpr int AboutLabel1Id = 201;
inline constexpr int AboutLabel2Id = 202;
inline constexpr int AboutLabel3Id = 203;
inline constexpr int AboutEdit1Id = 204;
inline constexpr int AboutPanel1Id = 205;
inline constexpr int AboutLabel5Id = 206;

}  // namespace morvanta::win32
