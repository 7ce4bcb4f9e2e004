#pragma once

#include <QStringList>

#include <string>
#include <string_view>

namespace morvanta {

// A document's lines: every CR LF, lone CR and lone LF ends one, and every
// other byte is its Windows-1250 character. There is always at least one.
QStringList editorLines(std::string_view bytes);

// The lines with CR LF between them and nothing added after the last.
std::string documentBytes(const QStringList& lines);

}  // namespace morvanta
