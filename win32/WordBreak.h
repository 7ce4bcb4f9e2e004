#pragma once

#include <windows.h>

namespace morvanta::win32 {

// The EDIT control's word-break procedure for an editor whose screen lines
// are the printer's: a line takes as many columns as `setWrapColumns` says,
// breaking after the last blank that fits, before a blank that would not,
// and inside a word longer than the line. The control itself still decides
// by pixels whether a line needs breaking, so its formatting rectangle must
// lie between that many character widths and one more.
int CALLBACK wordBreakProcedure(LPWSTR text, int current, int length, int code);

// The procedure has no way to reach its control, and the program has one
// editor, so its column count is the program's.
void setWrapColumns(int columns);

}  // namespace morvanta::win32
