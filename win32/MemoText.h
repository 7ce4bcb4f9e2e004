#pragma once

#include <string>
#include <string_view>

namespace morvanta::win32 {

// The editor's text: one UTF-16 unit for each Windows-1250 byte, CR LF
// between the lines. Characters the EDIT control would give no width (the
// form feed, the soft hyphen, NUL and a few other controls) are held as
// stand-ins that take their one column, as they do on paper; NUL could not
// be held at all.

// A document's bytes as the editor holds them; every CR LF, lone CR and
// lone LF becomes one line break.
std::wstring editorText(std::string_view documentBytes);

// Typed or pasted text as the editor takes it: every way of starting a line
// is one line break, a stand-in or the character it stands for is that
// character, and anything else Windows-1250 lacks is "?".
std::wstring editorInput(std::wstring_view text);

// The bytes the editor's text stands for.
std::string documentBytes(std::wstring_view editorText);

}  // namespace morvanta::win32
