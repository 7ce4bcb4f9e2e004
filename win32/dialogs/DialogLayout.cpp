/*
 * Measures texts and places controls for a dialog that already exists, turning dialog units into
 * pixels through the dialog itself. A caller sizes its texts and buttons first, places the
 * controls by ID, and calls finish with the resulting client size, which sets the outer size and
 * position. The only state is the dialog's handle, so measurements follow whatever font the dialog
 * has at the time.
 */
#include "win32/dialogs/DialogLayout.h"

#include <algorithm>

namespace morvanta::win32 {
namespace {

// The smallest push button, as the system's own message boxes make it.
constexpr int MinButtonUnits = 50;
constexpr int ButtonPaddingUnits = 8;
constexpr int ButtonHeightUnits = 14;
constexpr int ButtonGapUnits = 4;

RECT workAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

DialogLayout::DialogLayout(HWND dialog) : dialog_(dialog) {}

int DialogLayout::across(int units) const {
    RECT r{0, 0, units, 0};
    MapDialogRect(dialog_, &r);
    return r.right;
}

int DialogLayout::down(int units) const {
    RECT r{0, 0, 0, units};
    MapDialogRect(dialog_, &r);
    return r.bottom;
}

SIZE DialogLayout::textSize(const std::wstring& text, int maxWidth) const {
    HDC dc = GetDC(dialog_);
    // A fresh device context holds the system's default font, so measuring without this would give
    // the wrong size. The old font is put back before the context is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog_, WM_GETFONT, 0, 0)));
    RECT r{0, 0, maxWidth, 0};
    // DT_CALCRECT only adjusts the rectangle and draws nothing. With DT_NOPREFIX an ampersand is
    // measured as a character.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(dialog_, dc);
    return {r.right - r.left, r.bottom - r.top};
}

int DialogLayout::buttonWidth(const std::vector<std::wstring>& texts) const {
    int width = across(MinButtonUnits);
    for (const std::wstring& text : texts) {
        const int textWidth = static_cast<int>(textSize(text, GetSystemMetrics(SM_CXSCREEN)).cx);
        width = std::max(width, textWidth + across(ButtonPaddingUnits));
    }
    return width;
}

int DialogLayout::buttonHeight() const { return down(ButtonHeightUnits); }

int DialogLayout::buttonRowWidth(int count, int buttonWidth) const {
    // There is one gap fewer than buttons: three of 80 pixels with gaps of 6 take 240 + 12 = 252.
    return count * buttonWidth + (count - 1) * across(ButtonGapUnits);
}

void DialogLayout::placeButtonRow(const std::vector<int>& ids, int buttonWidth, int left, int top) const {
    for (int id : ids) {
        place(id, left, top, buttonWidth, buttonHeight());
        left += buttonWidth + across(ButtonGapUnits);
    }
}

void DialogLayout::place(int id, int left, int top, int width, int height) const {
    MoveWindow(GetDlgItem(dialog_, id), left, top, width, height, FALSE);
}

void DialogLayout::finish(int clientWidth, int clientHeight) const {
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;

    HWND owner = GetWindow(dialog_, GW_OWNER);
    const RECT work = workAreaOf(owner ? owner : dialog_);
    RECT around = work;
    // A hidden or minimised owner has no useful place on the screen, so the dialog is centred in
    // the work area instead.
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &around);
    }
    LONG left = around.left + (around.right - around.left - width) / 2;
    LONG top = around.top + (around.bottom - around.top - height) / 2;
    // The left and top limits are applied last, so they win when the dialog is too large: at width
    // 1200 in a work area from 0 to 1000, the minimum gives -200 and the maximum brings it back to
    // 0.
    left = std::max(work.left, std::min(left, work.right - width));
    top = std::max(work.top, std::min(top, work.bottom - height));
    SetWindowPos(dialog_, nullptr, static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace morvanta::win32
