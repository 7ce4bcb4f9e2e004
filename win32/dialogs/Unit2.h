#pragma once

#include <windows.h>

namespace morvanta::win32 {

// The About window. Created hidden at start-up; it is not modal, so the main
// window stays usable while it is open, and closing it only hides it. It is
// a plain window, so the message loop needs nothing of its own for it.
class TForm2 {
public:
    explicit TForm2(HWND owner);
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    // Shows the window, or brings it forward when it is already shown.
    void showForward();
    HWND handle() const { return handle_; }

private:
    void createControls();

    HFONT formFont_;
    HFONT titleFont_;
    HWND handle_ = nullptr;
};

}  // namespace morvanta::win32
