#pragma once

#include <string>
#include <string_view>

namespace morvanta::win32 {

// The core's editor text as the EDIT control holds it: the same UTF-16
// units, with CR LF between the lines.

// A document's bytes as the editor holds them; every CR LF, lone CR and
// lone LF becomes one line break.
std::wstring editorText(std::string_view documentBytes);

// Typed or pasted text as the editor takes it. The control copies its own
// text, stand-ins and all, so a stand-in or the character it stands for is
// that character; anything else Windows-1250 lacks is "?".
std::wstring editorInput(std::wstring_view text);

// The bytes the editor's text stands for.
std::string documentBytes(std::wstring_view editorText);

}  // namespace morvanta::win32
