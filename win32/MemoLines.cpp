#include "win32/MemoLines.h"

#include "text/ScreenLines.h"

#include <algorithm>
#include <string_view>

namespace morvanta::win32 {
namespace {

constexpr wchar_t LineBreak[] = L"\r\n";
constexpr std::size_t LineBreakLength = 2;

}  // namespace

void MemoLines::layOut(int columns) {
    columns_ = columns;
    starts_ = paragraphLines(0, text_.size());
}

// Only the paragraphs from the one that holds `from` to the one that holds
// the inserted text's end change; the lines after them move.
void MemoLines::update(std::size_t from, std::size_t removed, std::size_t inserted) {
    const std::size_t before = from == 0 ? std::wstring::npos : text_.rfind(L'\n', from - 1);
    const std::size_t first = before == std::wstring::npos ? 0 : before + 1;
    const std::size_t last = std::min(text_.find(LineBreak, from + inserted), text_.size());
    const std::size_t oldLast = last - inserted + removed;

    const auto begin = starts_.begin() + lineOf(first);
    const auto end = std::upper_bound(begin, starts_.end(), oldLast);
    const std::size_t after = static_cast<std::size_t>(end - starts_.begin());
    const std::vector<std::size_t> lines = paragraphLines(first, last);
    const std::size_t moved = starts_.size() - after;
    starts_.erase(begin, end);
    starts_.insert(starts_.end() - static_cast<std::ptrdiff_t>(moved), lines.begin(), lines.end());
    for (auto line = starts_.end() - static_cast<std::ptrdiff_t>(moved); line != starts_.end(); ++line) {
        *line = *line - removed + inserted;
    }
}

std::size_t MemoLines::end(int line) const {
    if (line + 1 >= count()) {
        return text_.size();
    }
    const std::size_t next = start(line + 1);
    return endsParagraph(line) ? next - LineBreakLength : next;
}

bool MemoLines::endsParagraph(int line) const {
    if (line + 1 >= count()) {
        return true;
    }
    const std::size_t next = start(line + 1);
    return next >= LineBreakLength && text_[next - 1] == L'\n';
}

int MemoLines::lineOf(std::size_t position) const {
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

// The screen lines of the paragraphs in [from, to], where `from` starts one
// and `to` ends one.
std::vector<std::size_t> MemoLines::paragraphLines(std::size_t from, std::size_t to) const {
    std::vector<std::size_t> lines;
    for (std::size_t paragraph = from;;) {
        const std::size_t end = std::min(text_.find(LineBreak, paragraph), to);
        // wchar_t is the 16-bit unit of UTF-16 here, as char16_t is in the core.
        const std::u16string_view line(reinterpret_cast<const char16_t*>(text_.data()) + paragraph, end - paragraph);
        for (const std::size_t start : screenLineStarts(line, columns_)) {
            lines.push_back(paragraph + start);
        }
        if (end >= to) {
            return lines;
        }
        paragraph = end + LineBreakLength;
    }
}

}  // namespace morvanta::win32
