#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta {

// How an editor holds Windows-1250 text as UTF-16: one unit for each byte.
// A character that an editor would draw without width, or could not hold at
// all, is held as a stand-in that takes its one column, as the byte does on
// paper.

// The character an editor shows for `byte`: a stand-in or the byte's own.
char16_t shownCharacter(std::uint8_t byte);

// Whether `c` is one of the stand-ins.
bool isStandIn(char16_t c);

// The byte `c` of an editor's text stands for: a stand-in gives the byte it
// shows, and so does the character it stands for.
std::optional<std::uint8_t> byteShownBy(char16_t c);

// The editor's text for `bytes`, one unit a byte; line breaks are bytes like
// any other here, the editor's own way of keeping lines is its business.
std::u16string editorText(std::string_view bytes);

// The bytes an editor's text stands for; a character that stands for none,
// a pair of surrogates among them, becomes one "?".
std::string documentBytes(std::u16string_view editorText);

// A stand-in typed or pasted is taken as the character it stands for in an
// editor whose own copies carry the stand-ins onto the clipboard, as the
// native edit control's do: pasting a copy must give back the same bytes.
// Where copies carry the real characters, a stand-in typed is a foreign
// character like any other, and a pasted "♀" never ejects a page.
enum class TypedStandIns { AreTheirCharacters, AreForeign };

// Typed or pasted text as the editor holds it: every way of starting a line
// one line feed, each character that stands for a byte shown as the editor
// shows that byte, and "?" for every other.
std::u16string editorInput(std::u16string_view typed, TypedStandIns standIns);

// The editor's text with the real characters in place of the stand-ins, as
// other programs are to get it.
std::u16string plainText(std::u16string editorText);

}  // namespace morvanta
