/*
 * Builds the About window as an ordinary overlapped window, without a dialog template, and keeps
 * it for showing again. The TForm2 constructor registers two window classes, creates the window
 * hidden and then adds its controls at fixed pixel positions. showForward() brings it up, closing
 * it hides it, and the destructor destroys it. aboutProcedure() also colours two of the controls.
 * The object owns the two fonts the controls use, so these must outlive the window.
 */
#include "win32/dialogs/Unit2.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/WideText.h"

#include "errors/Error.h"
#include "ui/ProgramTexts.h"

#include <algorithm>
#include <string>

namespace morvanta::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"MorvantaAbout";
constexpr wchar_t PanelClass[] = L"MorvantaPanel";
constexpr wchar_t FormFontName[] = L"MS Sans Serif";
constexpr int FormFontHeight = 11;
constexpr int TitleFontHeight = 32;

HFONT createFont(int pixelHeight) {
    // A negative height asks for the height of the characters themselves; a positive one would be
    // taken as the cell height, internal leading included, and give smaller letters.
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, FormFontName);
}

// The brushes returned are a system colour brush and a stock object, which are not to be deleted.
// 0 leaves the control to the default colours.
LRESULT colourControl(HDC dc, int id) {
    switch (id) {
    case AboutEdit1Id:
        // The disabled contact field still looks like a field.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case AboutLabel1Id:
        // The title's lowest pixels reach into the panel below it; drawn
        // over the panel without a background, its underscore stays seen.
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    default:
        return 0;
    }
}

LRESULT CALLBACK aboutProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // DefWindowProcW would destroy the window; hiding it keeps handle_ valid for the next
        // showForward().
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    // A disabled edit field sends this message too, not WM_CTLCOLOREDIT, which is how the contact
    // field reaches colourControl(). The label inside the panel asks the panel, its parent,
    // instead.
    if (message == WM_CTLCOLORSTATIC) {
        if (const LRESULT brush = colourControl(reinterpret_cast<HDC>(wParam),
                                                GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) {
            return brush;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A raised panel, drawn by hand: no standard control draws just a bevel
// around other controls.
LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT r;
        GetClientRect(window, &r);
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A class stays registered after its windows are gone, and registering it twice fails, so a
    // later TForm2 uses the class already there.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a colour index plus 1 here in place of a brush, so that index 0 is not
    // mistaken for no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    if (!RegisterClassExW(&windowClass)) {
        throw Error(u"Cannot register the window class of the About window");
    }
}

HICON programIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON, size, size, 0));
}

void registerClasses() {
    registerClass(WindowClass, aboutProcedure, programIcon(GetSystemMetrics(SM_CXICON)),
                  programIcon(GetSystemMetrics(SM_CXSMICON)));
    registerClass(PanelClass, panelProcedure, nullptr, nullptr);
}

// Left, top, width and height as the window was designed.
struct Bounds {
    int left, top, width, height;
};

struct Child {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

HWND createChild(Child kind, const std::wstring& text, HWND parent, int id, Bounds bounds, HFONT font) {
    HWND child = CreateWindowExW(kind.extendedStyle, kind.windowClass, text.c_str(),
                                 WS_CHILD | WS_VISIBLE | kind.style, bounds.left, bounds.top, bounds.width,
                                 bounds.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                 nullptr);
    // The control uses the font without owning it, so the font must stay until the control is
    // destroyed.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

SIZE textExtent(const std::wstring& text, HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

// A label sizes itself to its text, as the designed sizes did in the
// designer's font; where the system gives a wider font (Wine's stand-in for
// MS Sans Serif is), it grows rather than cut its text short.
HWND createLabel(const char* text, HWND parent, int id, Bounds bounds, HFONT font) {
    const std::wstring shown = wideText(text);
    const SIZE needed = textExtent(shown, font);
    // The designed size is the minimum: a width of 380 stays 380 for a text of 350 pixels and
    // becomes 400 for one of 400.
    bounds.width = std::max(bounds.width, static_cast<int>(needed.cx));
    bounds.height = std::max(bounds.height, static_cast<int>(needed.cy));
    return createChild({L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0}, shown, parent, id, bounds, font);
}

}  // namespace

TForm2::TForm2(HWND owner) : formFont_(createFont(FormFontHeight)), titleFont_(createFont(TitleFontHeight)) {
    registerClasses();
    handle_ = CreateWindowExW(0, WindowClass, wideText(AboutCaption).c_str(), WS_OVERLAPPEDWINDOW, 134, 172, 435,
                              133, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) {
        // The destructor does not run for an object whose constructor throws, so the fonts are
        // released here.
        DeleteObject(titleFont_);
        DeleteObject(formFont_);
        throw Error(u"Cannot create the About window");
    }
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), FALSE);
    createControls();
}

TForm2::~TForm2() {
    // The window may be gone already, since Windows destroys an owned window together with its
    // owner. If not, it goes before the fonts its controls use.
    if (IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    DeleteObject(titleFont_);
    DeleteObject(formFont_);
}

void TForm2::createControls() {
    // At its designed size the title runs from 40 down to 77 and so overlaps the panel, which
    // starts at 72, by 5 pixels.
    createLabel(ApplicationTitle, handle_, AboutLabel1Id, {0, 40, 241, 37}, titleFont_);
    createLabel(AboutStatement, handle_, AboutLabel2Id, {8, 8, 380, 13}, formFont_);
    createLabel(AboutStatementPolish, handle_, AboutLabel3Id, {8, 24, 386, 13}, formFont_);
    createChild({L"EDIT", ES_AUTOHSCROLL | WS_DISABLED, WS_EX_CLIENTEDGE}, wideText(AboutContact), handle_,
                AboutEdit1Id, {248, 48, 177, 21}, formFont_);
    // Created after the title, so below it, and kept from painting over it.
    HWND panel =
        createChild({PanelClass, WS_CLIPSIBLINGS, 0}, {}, handle_, AboutPanel1Id, {0, 72, 425, 33}, formFont_);
    // Placed relative to the panel, so its top of 8 is 80 in the About window.
    createLabel(AboutNotice, panel, AboutLabel5Id, {8, 8, 411, 13}, formFont_);
}

void TForm2::showForward() {
    // SW_SHOW leaves a minimised window minimised, so it is restored first.
    if (IsIconic(handle_)) {
        ShowWindow(handle_, SW_RESTORE);
    }
    ShowWindow(handle_, SW_SHOW);
    BringWindowToTop(handle_);
    SetForegroundWindow(handle_);
}

}  // namespace morvanta::win32
