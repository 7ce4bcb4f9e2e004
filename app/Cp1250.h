#pragma once

#include <QChar>
#include <QString>

#include <string>
#include <string_view>

namespace morvanta::cp1250 {

// Each byte as the editor shows it, in Windows-1250. The five bytes the code
// page leaves undefined are shown as the C1 controls of the same number. The
// form feed and the soft hyphen would take no room on screen but a column on
// paper, so they are shown by stand-ins that take one: "♀" and a hyphen that
// never breaks a line.
QString toQString(std::string_view bytes);

// The bytes that `text` shows; a character that stands for none becomes "?".
std::string fromQString(const QString& text);

// Whether `c` of the editor's text stands for a byte.
bool canEncode(QChar c);

// Typed or pasted text as the editor holds it: every way of starting a line
// one line feed, the form feed and the soft hyphen their stand-ins, and "?"
// for every character that stands for no byte, the stand-in glyphs among
// them: typed, they are foreign characters like any other.
QString editorText(const QString& typed);

// The editor's text with the real characters in place of the stand-ins, as
// other programs are to get it.
QString plainText(QString editorText);

}  // namespace morvanta::cp1250
