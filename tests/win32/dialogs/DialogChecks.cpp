/*
 * Inspects a live dialog from outside, through window handles alone, and works for any dialog
 * without knowing its controls. The child windows are collected first, then each is measured in
 * the dialog's client coordinates and compared with the client area, with the children before it
 * and with the room its text needs. The faults are gathered into one text, so a single run reports
 * them all.
 */
#include "DialogChecks.h"

#include "DialogDriver.h"

#include <vector>

namespace morvanta::test {
namespace {

BOOL CALLBACK addChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// EnumChildWindows descends into children of children too, so nested controls are in the list
// along with direct ones.
std::vector<HWND> childrenOf(HWND dialog) {
    std::vector<HWND> children;
    EnumChildWindows(dialog, addChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

RECT clientBoundsOf(HWND child, HWND dialog) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string nameOf(HWND child) {
    const std::wstring text = windowText(child);
    return "control " + std::to_string(GetDlgCtrlID(child)) + " \"" + std::string(text.begin(), text.end()) + "\"";
}

// The room a static text needs in its own font, broken at the control's width.
SIZE neededForText(HWND control, int width) {
    const std::wstring text = windowText(control);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT r{0, 0, width, 0};
    // DT_CALCRECT draws nothing and only adjusts the rectangle: wrapped lines make it taller, and
    // a word that cannot be broken makes it wider. At width 100 a word of 120 pixels gives a right
    // edge of 120. DT_NOPREFIX measures an ampersand as a character.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {r.right, r.bottom};
}

bool isStatic(HWND child) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    return lstrcmpiW(name, L"Static") == 0;
}

}  // namespace

std::string layoutFaults(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    const std::vector<HWND> children = childrenOf(dialog);
    std::string faults;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RECT r = clientBoundsOf(children[i], dialog);
        if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom || r.right <= r.left ||
            r.bottom <= r.top) {
            faults += nameOf(children[i]) + " lies outside the dialog; ";
        }
        // Looking only at earlier children takes each pair once and never compares a control with
        // itself.
        for (std::size_t j = 0; j < i; ++j) {
            RECT overlap;
            const RECT other = clientBoundsOf(children[j], dialog);
            // Controls that merely share an edge have no common area and do not count as
            // overlapping.
            if (IntersectRect(&overlap, &r, &other)) {
                faults += nameOf(children[i]) + " overlaps " + nameOf(children[j]) + "; ";
            }
        }
        if (isStatic(children[i]) && !windowText(children[i]).empty()) {
            const SIZE needed = neededForText(children[i], r.right - r.left);
            if (needed.cx > r.right - r.left || needed.cy > r.bottom - r.top) {
                faults += nameOf(children[i]) + " cuts its text short; ";
            }
        }
    }
    return faults;
}

bool showsIcon(HWND dialog) {
    for (HWND child : childrenOf(dialog)) {
        if (isStatic(child) && IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace morvanta::test
