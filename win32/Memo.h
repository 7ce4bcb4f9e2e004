#pragma once

#include "win32/MemoBuffer.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::win32 {

// The editor whose screen lines are the printer's lines: a window of the
// program's own over the core's screen-line rule, in a fixed-pitch font,
// that wraps at the printer's column count whatever the font's advance,
// never wider than it shows, with tab stops every eight columns, blanks
// hanging past the last column, and only characters that Windows-1250
// has. It answers the edit control's messages for its text, selection,
// clipboard and undo, so that it is driven as that control is.
class Memo {
public:
    Memo(HWND parent, const RECT& bounds);
    ~Memo();
    Memo(const Memo&) = delete;
    Memo& operator=(const Memo&) = delete;

    HWND handle() const { return handle_; }
    // The width at the designed font size; at another the editor is as much
    // wider or narrower as the font's advance, so every line keeps its
    // characters. width() is the width it has.
    void setWidth(std::int32_t pixels);
    std::int32_t width() const;
    void setHeight(std::int32_t pixels);

    // The font `pixels` high, in whole pixels; the width follows.
    void setFontPixels(int pixels);
    int fontPixels() const { return fontPixels_; }

    // Puts at most this many characters on a screen line, or fewer where
    // the editor is too narrow for them.
    void wrapAtColumns(std::int32_t printerColumns);

    // The screen lines, less a last empty one, as Windows-1250 bytes
    // without the blanks that hang past the line's last column.
    std::vector<std::string> displayLines() const;
    // The same lines, found where and when the function is called, from a
    // copy of the text taken now: another thread may find them while the
    // editor goes on.
    std::function<std::vector<std::string>()> displayLinesLater() const;

    // The text's bytes with CR LF between its lines. Setting them throws
    // when the editor cannot take them, and keeps the text as it was.
    std::string documentBytes() const;
    void setDocumentBytes(std::string_view bytes);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT editMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void typed(wchar_t character);
    void keyDown(WPARAM key);
    void mouse(UINT message, LPARAM point);
    void contextMenu(LPARAM point);

    void paint();
    void paintLine(HDC context, int line, int top, int right);

    void replaceSelection(std::wstring_view text, MemoBuffer::Edit edit = MemoBuffer::Edit::other);
    void deleteBeside(bool forward);
    void undo();
    void notifyChange();
    void copy() const;
    void cut();
    void paste();
    bool fits(std::wstring_view text) const;

    // The caret to `position`; `extend` keeps the anchor of the selection.
    // `line` is where it shows when the position both ends one screen line
    // and starts the next.
    void moveCaret(std::size_t position, bool extend, int line = -1);
    void moveCaretVertically(int lines, bool extend);
    int caretLine() const;
    void placeCaret();
    void scrollTo(int top);
    void showCaretLine();
    int visibleLines() const;
    std::size_t positionAt(POINT point) const;
    void layOut();
    void measureFont();
    void resize(std::int32_t width, std::int32_t height);

    int fontPixels_;
    HFONT font_;
    int advance_ = 1;
    int designedAdvance_ = 1;
    std::int32_t designedWidth_;
    int lineHeight_ = 1;
    HWND handle_ = nullptr;
    MemoBuffer buffer_;
    int columns_ = 0;
    std::int32_t printerColumns_ = -1;
    int top_ = 0;
    // The caret shows at the end of the line before the one its position starts.
    bool caretAtLineEnd_ = false;
    // The column that Up and Down keep to across shorter lines.
    int goalColumn_ = 0;
    bool selecting_ = false;
    bool swallowLowSurrogate_ = false;
};

}  // namespace morvanta::win32
