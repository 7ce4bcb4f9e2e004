#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace morvanta::cp1250 {

// The core's editor text at the edge of Qt: one character a byte, with the
// core's stand-ins for the characters that would take no column.
QString toQString(std::string_view bytes);

// The bytes that `text` shows; a character that stands for none becomes "?".
std::string fromQString(const QString& text);

// Typed or pasted text as the editor holds it. This editor copies the real
// characters behind the stand-ins, so a stand-in typed is a foreign
// character, held as "?".
QString editorText(const QString& typed);

// The editor's text with the real characters in place of the stand-ins, as
// other programs are to get it.
QString plainText(const QString& editorText);

}  // namespace morvanta::cp1250
