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

bool canEncode(QChar c);

// `text` with every character that stands for no byte replaced by "?".
QString keepEncodable(const QString& text);

}  // namespace morvanta::cp1250
