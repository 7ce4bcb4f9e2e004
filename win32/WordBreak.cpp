#include "win32/WordBreak.h"

#include "text/DisplayColumns.h"

namespace morvanta::win32 {
namespace {

int wrapColumns = 0;

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool breaksAt(LPCWSTR text, int position, int length) {
    return isBlank(text[position - 1]) || (position < length && isBlank(text[position]));
}

int columnsAfter(int column, wchar_t c) { return columnAfter(column, c == L'\t' ? '\t' : ' '); }

// Where a line that starts at `text` ends: `length` when all of it fits. A
// break between words needs a word before it; blanks that lead the line
// are no word.
int lineEnd(LPCWSTR text, int length) {
    int column = 0;
    int fitting = 0;
    while (fitting < length && columnsAfter(column, text[fitting]) <= wrapColumns) {
        column = columnsAfter(column, text[fitting]);
        ++fitting;
    }
    if (fitting == length) {
        return length;
    }
    int firstWord = 0;
    while (firstWord < fitting && isBlank(text[firstWord])) {
        ++firstWord;
    }
    for (int position = fitting; position > firstWord; --position) {
        if (breaksAt(text, position, length)) {
            return position;
        }
    }
    return fitting > 0 ? fitting : 1;
}

// The start of the word before `current`, as the cursor keys move.
int wordStart(LPCWSTR text, int current) {
    while (current > 0 && isBlank(text[current - 1])) {
        --current;
    }
    while (current > 0 && !isBlank(text[current - 1])) {
        --current;
    }
    return current;
}

int nextWordStart(LPCWSTR text, int current, int length) {
    while (current < length && !isBlank(text[current])) {
        ++current;
    }
    while (current < length && isBlank(text[current])) {
        ++current;
    }
    return current;
}

}  // namespace

// The control asks for a break left of a guess of its own, which can lie
// short of the line's end, then again left of each answer it finds too
// wide. The answer is the line's end by columns, for a guess short of it
// too; should the control still find that too wide, every later answer
// lies left of the one before, so the asking ends.
int CALLBACK wordBreakProcedure(LPWSTR text, int current, int length, int code) {
    switch (code) {
    case WB_LEFT: {
        const int end = wrapColumns > 0 ? lineEnd(text, length) : length;
        return end < length ? end : wordStart(text, current);
    }
    case WB_RIGHT: return nextWordStart(text, current, length);
    case WB_ISDELIMITER: return isBlank(text[current]);
    default: return 0;
    }
}

void setWrapColumns(int columns) { wrapColumns = columns; }

}  // namespace morvanta::win32
