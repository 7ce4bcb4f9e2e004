#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace morvanta::win32 {

// Places a dialog's controls in pixels, measured in the dialog's own font,
// so that the dialog fits its texts whatever font the system gives it.
class DialogLayout {
public:
    explicit DialogLayout(HWND dialog);

    // Dialog units across and down, in pixels.
    int across(int units) const;
    int down(int units) const;

    // The size of `text` in the dialog's font, broken into lines no wider
    // than `maxWidth`.
    SIZE textSize(const std::wstring& text, int maxWidth) const;
    // The width that push buttons need to show each of `texts`.
    int buttonWidth(const std::vector<std::wstring>& texts) const;
    int buttonHeight() const;
    // The width of `count` push buttons side by side.
    int buttonRowWidth(int count, int buttonWidth) const;
    // Places push buttons `ids` side by side from `left`, `top`.
    void placeButtonRow(const std::vector<int>& ids, int buttonWidth, int left, int top) const;

    void place(int id, int left, int top, int width, int height) const;
    // Gives the dialog this client size and centres it on its owner, or on
    // the screen, inside the work area.
    void finish(int clientWidth, int clientHeight) const;

    HWND dialog() const { return dialog_; }

private:
    HWND dialog_;
};


}  // namespace morvanta::win32
