/*
 * Edits one UTF-16 string through a selection of two offsets, anchor and caret, and keeps the
 * screen-line table in step with it. Each change alters the string first and then has the table
 * laid out or updated, because the table reads the changed string. Replacing the selection records
 * what was removed and inserted, and undo plays that record backwards. The movement functions only
 * compute offsets; the selection changes through selecting, editing, undoing or setting new text.
 */
#include "win32/MemoBuffer.h"

#include "text/DisplayColumns.h"

#include <algorithm>

namespace morvanta::win32 {
namespace {

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// Columns count as the printer counts them: a tab to the next stop, every
// other character one.
int columnAfter(int column, wchar_t c) { return morvanta::columnAfter(column, c == L'\t' ? '\t' : 'x'); }

}  // namespace

// Anchor and caret are offsets into the text, not lines and columns, so they stay good when the
// wrapping changes.
void MemoBuffer::wrapAt(int columns) { lines_.layOut(columns); }

void MemoBuffer::setText(std::wstring text) {
    text_ = std::move(text);
    anchor_ = caret_ = 0;
    undoable_ = false;
    lines_.layOut(lines_.columns());
}

std::wstring_view MemoBuffer::selection() const {
    return std::wstring_view(text_).substr(selectionStart(), selectionEnd() - selectionStart());
}

void MemoBuffer::select(std::size_t anchor, std::size_t caret) {
    anchor_ = valid(anchor);
    caret_ = valid(caret);
}

void MemoBuffer::replaceSelection(std::wstring_view text, Edit edit) {
    const std::size_t at = selectionStart();
    const std::size_t removed = selectionEnd() - at;
    // The step must be merged or recorded before the text changes, since both read the old
    // selection.
    if (!merged(text, edit)) {
        step_ = Step{at, std::wstring(selection()), std::wstring(text), edit == Edit::key};
    }
    undoable_ = true;
    text_.replace(at, removed, text);
    lines_.update(at, removed, text.size());
    anchor_ = caret_ = at + text.size();
}

// Typing goes on where the last key's text ends; Backspace and Delete go
// on where the last key's deletion was.
bool MemoBuffer::merged(std::wstring_view text, Edit edit) {
    // Without an undoable step, step_ may still hold text from before setText or forgetUndo, so
    // nothing may be joined to it.
    if (edit != Edit::key || !undoable_ || !step_.byKeys) {
        return false;
    }
    const std::size_t at = selectionStart();
    const std::wstring_view removed = selection();
    if (removed.empty() && at == step_.at + step_.inserted.size()) {
        step_.inserted += text;
        return true;
    }
    if (!text.empty() || !step_.inserted.empty()) {
        return false;
    }
    // Backspace: with "c" removed at 2 from "abc", removing "b" at 1 meets it, as 1 + 1 = 2, and
    // the step becomes "bc" at 1.
    if (at + removed.size() == step_.at) {
        step_.removed.insert(0, removed);
        step_.at = at;
        return true;
    }
    // Delete leaves the caret in place, so the newly removed text followed the earlier text and is
    // appended.
    if (at == step_.at) {
        step_.removed += removed;
        return true;
    }
    return false;
}

void MemoBuffer::undo() {
    if (!undoable_) {
        return;
    }
    const Step last = step_;
    text_.replace(last.at, last.inserted.size(), last.removed);
    lines_.update(last.at, last.inserted.size(), last.removed.size());
    // Swapping the two texts makes the next undo a redo, and the false flag keeps later keys from
    // joining this step.
    step_ = Step{last.at, last.inserted, last.removed, false};
    anchor_ = last.at;
    caret_ = last.at + last.removed.size();
}

std::size_t MemoBuffer::before(std::size_t position) const {
    if (position == 0) {
        return 0;
    }
    // Relies on every LF having its CR before it: in "a\r\nb", 3 goes to 1.
    return position >= 2 && text_[position - 1] == L'\n' ? position - 2 : position - 1;
}

std::size_t MemoBuffer::after(std::size_t position) const {
    if (position >= text_.size()) {
        return text_.size();
    }
    return text_[position] == L'\r' && position + 1 < text_.size() ? position + 2 : position + 1;
}

std::size_t MemoBuffer::wordBefore(std::size_t position) const {
    // Blanks go first, then the word: in "ab  cd", 4 goes to 0.
    while (position > 0 && isSpace(text_[position - 1])) {
        position = before(position);
    }
    while (position > 0 && !isSpace(text_[position - 1])) {
        --position;
    }
    return position;
}

std::size_t MemoBuffer::wordAfter(std::size_t position) const {
    while (position < text_.size() && !isSpace(text_[position])) {
        ++position;
    }
    while (position < text_.size() && isSpace(text_[position])) {
        position = after(position);
    }
    return position;
}

std::size_t MemoBuffer::wordStart(std::size_t position) const {
    while (position > 0 && !isSpace(text_[position - 1])) {
        --position;
    }
    return position;
}

int MemoBuffer::columnOf(int line, std::size_t position) const {
    int column = 0;
    for (std::size_t i = lines_.start(line); i < position && i < lines_.end(line); ++i) {
        column = columnAfter(column, text_[i]);
    }
    return column;
}

std::size_t MemoBuffer::positionAt(int line, double column) const {
    int left = 0;
    for (std::size_t i = lines_.start(line); i < lines_.end(line); ++i) {
        const int right = columnAfter(left, text_[i]);
        // The middle of a character decides its side: a tab over columns 0 to 8 gives its own
        // position below 4, and the next from 4 on.
        if (column < (left + right) / 2.0) {
            return i;
        }
        left = right;
    }
    return lines_.end(line);
}

// A position inside the text and never inside a line break.
std::size_t MemoBuffer::valid(std::size_t position) const {
    position = std::min(position, text_.size());
    // In "a\r\nb", 2 lies between CR and LF and becomes 1.
    return position > 0 && text_[position - 1] == L'\r' && position < text_.size() && text_[position] == L'\n'
               ? position - 1
               : position;
}

}  // namespace morvanta::win32
