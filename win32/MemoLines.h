#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace morvanta::win32 {

// Where the editor's screen lines start in its text, which keeps CR LF
// between paragraphs: each paragraph's lines are the core's screen lines,
// so that the screen shows the printer's lines, hanging blanks and all. An
// edit lays out again only the paragraphs it touched.
class MemoLines {
public:
    explicit MemoLines(const std::wstring& text) : text_(text) {}

    // Lays the whole text out at this many columns.
    void layOut(int columns);
    int columns() const { return columns_; }
    // After `removed` characters at `from` became `inserted` others.
    void update(std::size_t from, std::size_t removed, std::size_t inserted);

    int count() const { return static_cast<int>(starts_.size()); }
    std::size_t start(int line) const { return starts_[static_cast<std::size_t>(line)]; }
    // Where the line's characters end: at its paragraph's line break, or
    // where the next screen line starts.
    std::size_t end(int line) const;
    bool endsParagraph(int line) const;
    // The line that starts at or holds `position`.
    int lineOf(std::size_t position) const;

private:
    std::vector<std::size_t> paragraphLines(std::size_t from, std::size_t to) const;

    const std::wstring& text_;
    int columns_ = std::numeric_limits<int>::max();
    std::vector<std::size_t> starts_{0};
};

}  // namespace morvanta::win32
