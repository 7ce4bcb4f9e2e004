#pragma once

#include "win32/MemoLines.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvanta::win32 {

// What the editor holds: its text with CR LF between the lines, the
// selection, the one step of undo, and the screen lines. A position never
// falls between the CR and the LF of a line break.
class MemoBuffer {
public:
    MemoBuffer() = default;
    MemoBuffer(const MemoBuffer&) = delete;
    MemoBuffer& operator=(const MemoBuffer&) = delete;

    const std::wstring& text() const { return text_; }
    const MemoLines& lines() const { return lines_; }
    void wrapAt(int columns);

    // New text, caret at the start, nothing to undo.
    void setText(std::wstring text);

    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    std::wstring_view selection() const;
    void select(std::size_t anchor, std::size_t caret);

    // The selection replaced by `text` (in the editor's form), the caret
    // after it. A key's edits next to the key's before are one step to undo,
    // as the system's edit control keeps them.
    enum class Edit { key, other };
    void replaceSelection(std::wstring_view text, Edit edit = Edit::other);
    // Undoes the last step; undoing again redoes it.
    void undo();
    bool canUndo() const { return undoable_; }
    void forgetUndo() { undoable_ = false; }

    // The positions one character, or one word, away: a line break is one.
    std::size_t before(std::size_t position) const;
    std::size_t after(std::size_t position) const;
    std::size_t wordBefore(std::size_t position) const;
    std::size_t wordAfter(std::size_t position) const;
    // The word, with the blanks after it, around `position`.
    std::size_t wordStart(std::size_t position) const;

    // The column where `position` stands on screen line `line`.
    int columnOf(int line, std::size_t position) const;
    // The position on `line` nearest to `column`, which may be a fraction.
    std::size_t positionAt(int line, double column) const;

private:
    std::size_t valid(std::size_t position) const;

    std::wstring text_;
    MemoLines lines_{text_};
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;

    // The step that undo takes back: `inserted` at `at` stood where
    // `removed` stood before.
    struct Step {
        std::size_t at = 0;
        std::wstring removed;
        std::wstring inserted;
        bool byKeys = false;
    };
    bool merged(std::wstring_view text, Edit edit);
    Step step_;
    bool undoable_ = false;
};

}  // namespace morvanta::win32
