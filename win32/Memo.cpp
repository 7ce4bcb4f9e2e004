#include "win32/Memo.h"

#include "win32/CommandGuard.h"
#include "win32/MemoText.h"
#include "win32/WordBreak.h"

#include "errors/Error.h"
#include "text/Cp1250.h"
#include "text/DisplayColumns.h"
#include "text/DocumentLines.h"

#include <algorithm>
#include <limits>

namespace morvanta::win32 {
namespace {

constexpr wchar_t FontName[] = L"Courier New";
// The designed size, the characters' own height in pixels.
constexpr int DesignedFontPixels = 11;
// Tab stops are given in quarters of the font's average width.
constexpr int TabStopUnits = TabColumns * 4;
// Windows keeps a window's size in 16 bits.
constexpr std::int32_t LargestSize = 0x7FFF;
// The control takes a line as too wide once it comes within two pixels of
// the formatting rectangle's edge.
constexpr int EdgeAllowance = 2;

constexpr DWORD MemoStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

// A negative height is the characters' own height: a positive one would be
// the cell's, and clip the accents of the capitals.
HFONT createEditorFont(int pixels) {
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, FontName);
}

Memo* memoOf(HWND window) { return reinterpret_cast<Memo*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

bool isHighSurrogate(WPARAM c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(WPARAM c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool keyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

std::wstring clipboardText(HWND owner) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

[[noreturn]] void throwOverCapacity() { throw Error(cp1250::decode(MemoCapacityMessage)); }

}  // namespace

Memo::Memo(HWND parent, const RECT& bounds)
    : fontPixels_(DesignedFontPixels),
      font_(createEditorFont(fontPixels_)),
      handle_(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", MemoStyle, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr)),
      originalProcedure_(nullptr),
      advance_(0),
      designedAdvance_(0),
      designedWidth_(bounds.right - bounds.left) {
    // Font, margins, size and rectangle, in that order: the font resets the
    // margins, and a new size resets the rectangle.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    advance_ = characterAdvance();
    designedAdvance_ = advance_;
    SendMessageW(handle_, EM_SETLIMITTEXT, MemoCapacity, 0);
    int tabStop = TabStopUnits;
    SendMessageW(handle_, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    SendMessageW(handle_, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&wordBreakProcedure));
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    originalProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Memo::procedure)));
}

Memo::~Memo() {
    if (IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    DeleteObject(font_);
}

void Memo::resize(std::int32_t width, std::int32_t height) {
    SetWindowPos(handle_, nullptr, 0, 0, std::clamp<std::int32_t>(width, 0, LargestSize),
                 std::clamp<std::int32_t>(height, 0, LargestSize), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Memo::setWidth(std::int32_t pixels) {
    designedWidth_ = pixels;
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    RECT area{};
    GetClientRect(handle_, &area);
    std::int32_t width = pixels;
    if (fontPixels_ != DesignedFontPixels) {
        // The border and the control's allowance keep their size; the text
        // area follows the advance.
        const std::int32_t chrome = (bounds.right - bounds.left) - (area.right - area.left) + EdgeAllowance;
        width = chrome + zoomedWidth(std::max(pixels - chrome, 0), designedAdvance_, advance_);
    }
    resize(width, bounds.bottom - bounds.top);
}

void Memo::setHeight(std::int32_t pixels) {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    resize(bounds.right - bounds.left, pixels);
}

void Memo::setFontPixels(int pixels) {
    const HFONT previous = font_;
    fontPixels_ = pixels;
    font_ = createEditorFont(pixels);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    DeleteObject(previous);
    // The font resets the margins, and the tab stops count in its width.
    SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    int tabStop = TabStopUnits;
    SendMessageW(handle_, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    advance_ = characterAdvance();
    setWidth(designedWidth_);
    setFormattingRectangle();
}

std::int32_t Memo::width() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    return bounds.right - bounds.left;
}

void Memo::wrapAtColumns(std::int32_t printerColumns) {
    printerColumns_ = printerColumns;
    setFormattingRectangle();
}

void Memo::setFormattingRectangle() {
    if (printerColumns_ < 0) {
        return;
    }
    RECT area{};
    GetClientRect(handle_, &area);
    const int areaWidth = std::max<int>(area.right - area.left, 0);
    columns_ = wrapColumns(printerColumns_, std::max(areaWidth - EdgeAllowance, 0), advance_);
    setWrapColumns(columns_);
    // Room for the columns and less than one more, so that the control's
    // rounding never takes the last column away nor lets one more in.
    RECT rectangle = area;
    rectangle.right = area.left + std::min(columns_ * advance_ + std::max(EdgeAllowance + 1, advance_ / 2), areaWidth);
    SendMessageW(handle_, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rectangle));
}

int Memo::displayLineCount() const {
    const int count = static_cast<int>(SendMessageW(handle_, EM_GETLINECOUNT, 0, 0));
    const LRESULT lastStart = SendMessageW(handle_, EM_LINEINDEX, count - 1, 0);
    const bool lastIsEmpty = SendMessageW(handle_, EM_LINELENGTH, lastStart, 0) == 0;
    return lastIsEmpty ? count - 1 : count;
}

std::string Memo::displayLine(int index) const {
    const LRESULT start = SendMessageW(handle_, EM_LINEINDEX, index, 0);
    const auto length = static_cast<std::size_t>(SendMessageW(handle_, EM_LINELENGTH, start, 0));
    // EM_GETLINE takes the buffer's size in its first unit and, for an
    // empty line, copies nothing.
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');
    line[0] = static_cast<wchar_t>(std::min<std::size_t>(length, std::numeric_limits<WORD>::max()));
    const auto copied = static_cast<std::size_t>(
        SendMessageW(handle_, EM_GETLINE, index, reinterpret_cast<LPARAM>(line.data())));
    line.resize(std::min(copied, length));
    const std::string bytes = win32::documentBytes(line);
    const int columns = printerColumns_ < 0 ? std::numeric_limits<int>::max() : columns_;
    return std::string(withinColumns(bytes, columns));
}

std::string Memo::documentBytes() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return win32::documentBytes(text);
}

void Memo::setDocumentBytes(std::string_view bytes) {
    const std::wstring text = editorText(bytes);
    if (text.size() > MemoCapacity) {
        throwOverCapacity();
    }
    SetWindowTextW(handle_, text.c_str());
}

LRESULT CALLBACK Memo::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return memoOf(window)->handleMessage(message, wParam, lParam);
}

LRESULT Memo::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: return typed(wParam, lParam);
    case WM_PASTE:
        runGuarded(GetParent(handle_), [this] { paste(); });
        return 0;
    case WM_KEYDOWN:
        // Shift+Insert pastes without a WM_PASTE of its own.
        if (wParam == VK_INSERT && keyIsDown(VK_SHIFT) && !keyIsDown(VK_CONTROL)) {
            runGuarded(GetParent(handle_), [this] { paste(); });
            return 0;
        }
        break;
    case WM_SIZE: {
        const LRESULT result = original(message, wParam, lParam);
        setFormattingRectangle();
        return result;
    }
    default: break;
    }
    return original(message, wParam, lParam);
}

LRESULT Memo::typed(WPARAM character, LPARAM keyData) {
    // A character beyond 16 bits comes as two messages and is one "?".
    if (swallowLowSurrogate_ && isLowSurrogate(character)) {
        swallowLowSurrogate_ = false;
        return 0;
    }
    swallowLowSurrogate_ = isHighSurrogate(character);
    if (character < L' ' && character != L'\r' && character != L'\n') {
        // Control keys: Backspace, Tab and the editing shortcuts.
        return original(WM_CHAR, character, keyData);
    }
    const std::wstring text = editorInput(std::wstring(1, static_cast<wchar_t>(character)));
    if (text.size() == 1) {
        return original(WM_CHAR, text[0], keyData);
    }
    // A line break is two characters: typed where only one fits, the
    // control would keep a lone CR. A full editor takes no more keys.
    if (!fits(text)) {
        MessageBeep(MB_OK);
        return 0;
    }
    SendMessageW(handle_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    return 0;
}

LRESULT Memo::original(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(originalProcedure_, handle_, message, wParam, lParam);
}

// A paste goes in whole or not at all.
void Memo::paste() {
    const std::wstring pasted = clipboardText(handle_);
    if (pasted.empty()) {
        return;
    }
    const std::wstring text = editorInput(pasted);
    if (!fits(text)) {
        throwOverCapacity();
    }
    SendMessageW(handle_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

bool Memo::fits(const std::wstring& text) const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto kept = static_cast<std::size_t>(GetWindowTextLengthW(handle_)) - (end - start);
    return kept + text.size() <= MemoCapacity;
}

int Memo::characterAdvance() const {
    HDC context = GetDC(handle_);
    const HGDIOBJ previous = SelectObject(context, font_);
    SIZE size{};
    GetTextExtentPoint32W(context, L"x", 1, &size);
    SelectObject(context, previous);
    ReleaseDC(handle_, context);
    return std::max<int>(size.cx, 1);
}

}  // namespace morvanta::win32
