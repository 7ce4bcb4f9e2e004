#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta::win32 {

// The editor whose screen lines are the printer's lines: an EDIT control in
// a fixed-pitch font that wraps at the printer's column count whatever the
// font's advance, never wider than it shows, with tab stops every eight
// columns and only characters that Windows-1250 has. Its display lines are
// the lines the control itself shows.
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

    // The lines the control shows, less a last empty one, as Windows-1250
    // bytes without the blanks that hang past the line's last column.
    int displayLineCount() const;
    std::string displayLine(int index) const;

    // The text's bytes with CR LF between its lines. Setting them throws
    // when the editor cannot take them, and keeps the text as it was.
    std::string documentBytes() const;
    void setDocumentBytes(std::string_view bytes);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT typed(WPARAM character, LPARAM keyData);
    LRESULT original(UINT message, WPARAM wParam, LPARAM lParam);
    void setFormattingRectangle();
    void paste();
    bool fits(const std::wstring& text) const;
    int characterAdvance() const;
    void resize(std::int32_t width, std::int32_t height);

    int fontPixels_;
    HFONT font_;
    HWND handle_;
    WNDPROC originalProcedure_;
    int advance_;
    int designedAdvance_;
    std::int32_t designedWidth_;
    int columns_ = 0;
    std::int32_t printerColumns_ = -1;
    bool swallowLowSurrogate_ = false;
};

}  // namespace morvanta::win32
