/*
 * Creates the About window in the test's own process and compares its place, controls and
 * visibility with the design. Positions are read from the live windows and converted to the
 * parent's client coordinates, while the size expected of a label is measured in the font it
 * really uses. The later tests close, cover and minimise the window and call showForward again,
 * which must bring back the same handle each time. They need a desktop on which the test process
 * may take the foreground.
 */
#include "DialogDriver.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Unit2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace morvanta::win32 {
namespace {

// A null source window stands for the screen. The RECT is passed as two points, its top left and
// bottom right corners, so both are moved by one call.
RECT boundsIn(HWND child, HWND parent) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Gives place and size in one string, so that a failed comparison shows all four numbers: a
// rectangle from 134,172 to 569,305 reads "134,172 435x133".
std::string describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

// The width and height a label's text takes in the label's own font.
SIZE textExtent(HWND label) {
    const std::wstring text = test::windowText(label);
    HDC dc = GetDC(label);
    // A fresh DC measures with the system font, so the label's own has to be selected first. The
    // old one is put back before the DC is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return size;
}

// Some other window of the program, which takes the foreground first.
class OtherWindow {
public:
    // STATIC is a window class the system provides, so none has to be registered for a plain
    // visible window.
    OtherWindow()
        : handle_(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 150, 500, 200,
                                  nullptr, nullptr, nullptr, nullptr)) {}
    ~OtherWindow() { DestroyWindow(handle_); }
    // A copy would destroy the same handle a second time.
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    HWND handle() const { return handle_; }

private:
    HWND handle_;
};

TEST(AboutWindow, StartsHiddenWithItsCaptionAndPlace) {
    TForm2 about(nullptr);
    ASSERT_TRUE(IsWindow(about.handle()));
    EXPECT_FALSE(IsWindowVisible(about.handle()));
    EXPECT_EQ(test::windowText(about.handle()), L"About...");
    RECT r;
    GetWindowRect(about.handle(), &r);
    EXPECT_EQ(describe(r), "134,172 435x133");
}

// Each control sits where it was designed. A label is as large as designed
// or, where the system's font is wider than the designer's, as its text
// needs: its text is never cut short, nor runs past the window's edge.
TEST(AboutWindow, HoldsItsControlsAsDesignedWithTheTextsShownWhole) {
    TForm2 about(nullptr);
    HWND window = about.handle();
    HWND panel = GetDlgItem(window, AboutPanel1Id);
    ASSERT_NE(panel, nullptr);
    // Left and top are relative to the parent in the first column, so the last label is placed
    // within the panel and not within the window.
    const struct {
        HWND parent;
        int id;
        bool label;
        int left, top, width, height;
        const wchar_t* text;
    } designed[] = {
        {window, AboutLabel1Id, true, 0, 40, 241, 37, L"Morvanta_PL (A)"},
        {window, AboutLabel2Id, true, 8, 8, 380, 13,
         L"Text mode printing for dot matrix printers. Able to print all chars of polish alphabet."},
        {window, AboutLabel3Id, true, 8, 24, 386, 13,
         L"Druk w trybie tekstowym na drukarkach iglowych. Drukuje wszystkie polskie litery."},
        {window, AboutEdit1Id, false, 248, 48, 177, 21, L"dev@morvanta.pl"},
        {window, AboutPanel1Id, false, 0, 72, 425, 33, L""},
        {panel, AboutLabel5Id, true, 8, 8, 411, 13, L"Program darmowy, bez gwarancji / Freeware, no warranty"},
    };
    for (const auto& control : designed) {
        SCOPED_TRACE(control.id);
        HWND child = GetDlgItem(control.parent, control.id);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(test::windowText(child), control.text);
        const RECT shown = boundsIn(child, control.parent);
        EXPECT_EQ(shown.left, control.left);
        EXPECT_EQ(shown.top, control.top);
        int width = control.width;
        int height = control.height;
        // Only labels may grow. If the text of the first one took 250 pixels, 250 would be
        // expected instead of the designed 241; at 230 it would stay 241. The edit field and the
        // panel must match exactly.
        if (control.label) {
            const SIZE needed = textExtent(child);
            width = std::max(width, static_cast<int>(needed.cx));
            height = std::max(height, static_cast<int>(needed.cy));
        }
        EXPECT_EQ(shown.right - shown.left, width);
        EXPECT_EQ(shown.bottom - shown.top, height);
        RECT parentArea;
        GetClientRect(control.parent, &parentArea);
        EXPECT_LE(shown.right, parentArea.right);
    }
    // The title is designed to end at 0 + 241 and the field begins at 248, which leaves 7 pixels
    // for a wider font before the two meet.
    RECT title = boundsIn(GetDlgItem(window, AboutLabel1Id), window);
    RECT contact = boundsIn(GetDlgItem(window, AboutEdit1Id), window);
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &title, &contact)) << "the title runs into the contact field";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, AboutEdit1Id)));
}

TEST(AboutWindow, ClosingOnlyHidesItAndAboutShowsTheSameWindowAgain) {
    TForm2 about(nullptr);
    HWND window = about.handle();
    about.showForward();
    EXPECT_TRUE(IsWindowVisible(window));

    // Sent and not posted, so the close has been handled when the call returns and the result can
    // be checked without waiting.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));

    about.showForward();
    EXPECT_EQ(about.handle(), window);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST(AboutWindow, ComesForwardOverOtherWindowsAndLeavesThemUsable) {
    OtherWindow owner;
    // Declared after its owner and therefore destroyed before it. Destroying an owner window first
    // would take the windows it owns along.
    TForm2 about(owner.handle());
    about.showForward();
    EXPECT_EQ(GetForegroundWindow(), about.handle());
    // A modal window would have disabled its owner; this one must leave it usable.
    EXPECT_TRUE(IsWindowEnabled(owner.handle()));

    // Another window comes over it; About brings it back in front.
    OtherWindow other;
    SetForegroundWindow(other.handle());
    // Windows may refuse a change of foreground. Unless the other window really is in front, the
    // check after showForward would prove nothing.
    ASSERT_EQ(GetForegroundWindow(), other.handle());
    about.showForward();
    EXPECT_EQ(GetForegroundWindow(), about.handle());

    // Minimised, it comes back too.
    ShowWindow(about.handle(), SW_MINIMIZE);
    about.showForward();
    EXPECT_FALSE(IsIconic(about.handle()));
    EXPECT_EQ(GetForegroundWindow(), about.handle());
}

}  // namespace
}  // namespace morvanta::win32
