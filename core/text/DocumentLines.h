#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta {

// The largest document the editor takes, in bytes: some thousand printed
// pages, and still quick to lay out.
inline constexpr std::size_t MemoCapacity = 4 * 1024 * 1024;
inline constexpr char MemoCapacityMessage[] = "Text exceeds memo capacity";

// A document's lines: every CR LF, lone CR and lone LF ends one. There is
// always at least one, so an empty document is one empty line.
std::vector<std::string_view> documentLines(std::string_view bytes);

// The bytes the text takes as a document, every line break (CR LF, lone CR
// or lone LF) counted as CR LF, as Save writes it.
std::size_t documentSize(std::string_view bytes);

// The lines with CR LF between them and nothing added after the last.
std::string documentBytes(const std::vector<std::string>& lines);

// Whether `c` starts a new line wherever it is typed or pasted: the line
// feed and carriage return, and the separators of other systems that the
// code page lacks (next line, line and paragraph separator).
bool startsLine(char32_t c);

// `text` with every CR LF and every other character that starts a line made
// one line feed.
std::u16string withLineFeeds(std::u16string_view text);

}  // namespace morvanta
