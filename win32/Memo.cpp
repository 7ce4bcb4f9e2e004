/*
 * Implements a text editor as a window class that answers many of the standard edit control's
 * messages. The text, its selection, its wrapping and its undo live in buffer_; the Memo adds what
 * belongs to the screen: the first line shown, the font's measures and the side of a wrap on which
 * the caret stands. Messages reach procedure, which finds the Memo through the window's user data,
 * then handleMessage and, for the rest, editMessage. An edit changes buffer_ first, then the caret
 * and the painted area, and tells the parent last. The font has to be measured before the text is
 * laid out.
 */
#include "win32/Memo.h"

#include "win32/CommandGuard.h"
#include "win32/MemoText.h"

#include "errors/Error.h"
#include "text/Cp1250.h"
#include "text/DisplayColumns.h"
#include "text/DocumentLines.h"

#include <imm.h>
#include <windowsx.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace morvanta::win32 {
namespace {

constexpr wchar_t ClassName[] = L"MorvantaMemo";
constexpr wchar_t FontName[] = L"Courier New";
// The designed size, the characters' own height in pixels.
constexpr int DesignedFontPixels = 11;
// Windows keeps a window's size in 16 bits.
constexpr std::int32_t LargestSize = 0x7FFF;
constexpr int WheelLines = 3;

// There is no scroll bar: the view moves with the wheel and with the caret.
constexpr DWORD MemoStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The keys that the edit control takes as characters.
constexpr wchar_t BackspaceKey = 0x08;
constexpr wchar_t CopyKey = 0x03;
constexpr wchar_t PasteKey = 0x16;
constexpr wchar_t CutKey = 0x18;
constexpr wchar_t UndoKey = 0x1A;

// The edit control's context menu, in its order.
enum MenuCommand : UINT { UndoCommand = 1, CutCommand, CopyCommand, PasteCommand, DeleteCommand, SelectAllCommand };

// A negative height is the characters' own height: a positive one would be
// the cell's, and clip the accents of the capitals.
HFONT createEditorFont(int pixels) {
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, FontName);
}

void registerClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without this style no WM_LBUTTONDBLCLK would come, and a double click could not select a
    // word.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    windowClass.lpszClassName = ClassName;
    // A second editor finds the class there already.
    RegisterClassExW(&windowClass);
}

bool isHighSurrogate(WPARAM c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(WPARAM c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The high bit means held down. GetKeyState tells the state as of the message being handled, so a
// key released since then does not falsify a shortcut.
bool keyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

std::wstring clipboardText(HWND owner) {
    std::wstring text;
    // No text on the clipboard and a clipboard that cannot be opened both give an empty string,
    // which paste() takes as nothing to do.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied up to the first null while the clipboard is still open. The handle stays the
            // clipboard's, so it is unlocked but not freed.
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void putOnClipboard(HWND owner, std::wstring_view text) {
    // One more character than the text, for the closing null: "ab" takes 3 characters, 6 bytes.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!data) {
        return;
    }
    auto* characters = static_cast<wchar_t*>(GlobalLock(data));
    text.copy(characters, text.size());
    characters[text.size()] = L'\0';
    GlobalUnlock(data);
    if (!OpenClipboard(owner)) {
        GlobalFree(data);
        return;
    }
    EmptyClipboard();
    // Once this succeeds the memory belongs to the system and must not be freed here; the failing
    // paths still own it and free it.
    if (!SetClipboardData(CF_UNICODETEXT, data)) {
        GlobalFree(data);
    }
    CloseClipboard();
}

// Both callers throw before they touch buffer_, so the text stays as it was.
[[noreturn]] void throwOverCapacity() { throw Error(cp1250::decode(MemoCapacityMessage)); }

int columnAfter(int column, wchar_t c) { return morvanta::columnAfter(column, c == L'\t' ? '\t' : 'x'); }

}  // namespace

Memo::Memo(HWND parent, const RECT& bounds)
    : fontPixels_(DesignedFontPixels),
      font_(createEditorFont(fontPixels_)),
      designedWidth_(bounds.right - bounds.left) {
    registerClass(&Memo::procedure);
    // The last argument brings this object to procedure, which sets handle_ during WM_NCCREATE.
    // The messages sent before CreateWindowExW returns therefore already find it.
    CreateWindowExW(WS_EX_CLIENTEDGE, ClassName, L"", MemoStyle, bounds.left, bounds.top, bounds.right - bounds.left,
                    bounds.bottom - bounds.top, parent, nullptr, GetModuleHandleW(nullptr), this);
    // The text is wrapped by advance_, so measuring comes before layOut. The advance of the
    // designed size is kept as the base from which setWidth works out a zoomed width.
    measureFont();
    designedAdvance_ = advance_;
    layOut();
}

void Memo::measureFont() {
    HDC context = GetDC(handle_);
    const HGDIOBJ previous = SelectObject(context, font_);
    SIZE size{};
    GetTextExtentPoint32W(context, L"x", 1, &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    // The context gets its old font back before its release, so that font_ is not still selected
    // when it is deleted later.
    SelectObject(context, previous);
    ReleaseDC(handle_, context);
    // At least 1, as the advance and the line height serve as divisors when a point is turned into
    // a line and a column.
    advance_ = std::max<int>(size.cx, 1);
    lineHeight_ = std::max<int>(metrics.tmHeight, 1);
}

Memo::~Memo() {
    // A parent that was destroyed first has taken this window with it, so there may be none left
    // to destroy. The font goes last because the window paints with it.
    if (IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    DeleteObject(font_);
}

void Memo::resize(std::int32_t width, std::int32_t height) {
    // A changed size comes back as WM_SIZE, which lays out the text anew. SWP_NOMOVE makes the
    // position 0, 0 count for nothing.
    SetWindowPos(handle_, nullptr, 0, 0, std::clamp<std::int32_t>(width, 0, LargestSize),
                 std::clamp<std::int32_t>(height, 0, LargestSize), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Memo::setWidth(std::int32_t pixels) {
    // The width asked for belongs to the designed font size. It is kept so that each zoom starts
    // from it and not from the rounded result of the zoom before.
    designedWidth_ = pixels;
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    RECT area{};
    GetClientRect(handle_, &area);
    std::int32_t width = pixels;
    if (fontPixels_ != DesignedFontPixels) {
        // The border keeps its size; the text area follows the advance.
        const std::int32_t border = (bounds.right - bounds.left) - (area.right - area.left);
        width = border + zoomedWidth(std::max(pixels - border, 0), designedAdvance_, advance_);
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
    // The new font is in place before the old one is deleted, and it is measured before setWidth
    // uses its advance.
    font_ = createEditorFont(pixels);
    DeleteObject(previous);
    measureFont();
    setWidth(designedWidth_);
    // Needed besides setWidth: if the window's size stays the same, no WM_SIZE comes to lay out
    // the text.
    layOut();
    if (GetFocus() == handle_) {
        // The caret is a line high.
        DestroyCaret();
        CreateCaret(handle_, nullptr, 1, lineHeight_);
        placeCaret();
        ShowCaret(handle_);
    }
}

std::int32_t Memo::width() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    return bounds.right - bounds.left;
}

void Memo::wrapAtColumns(std::int32_t printerColumns) {
    printerColumns_ = printerColumns;
    layOut();
}

// The columns that the text area shows, at most the printer's.
void Memo::layOut() {
    RECT area{};
    GetClientRect(handle_, &area);
    // A negative number means no limit by the printer; the largest int leaves the text area to
    // decide.
    const int printerColumns = printerColumns_ < 0 ? std::numeric_limits<int>::max() : printerColumns_;
    const int columns = wrapColumns(printerColumns, std::max<LONG>(area.right - area.left, 0), advance_);
    // A change of height alone keeps the columns and spares the wrapping. The buffer's own number
    // is compared as well, so text wrapped at another width is not left that way.
    if (columns != columns_ || buffer_.lines().columns() != columns) {
        columns_ = columns;
        buffer_.wrapAt(columns);
    }
    // Runs even with unchanged columns, as a lower window may have left the caret's line out of
    // view.
    showCaretLine();
    InvalidateRect(handle_, nullptr, FALSE);
}

namespace {

// The screen lines, less a last empty one.
int shownLineCount(const MemoLines& lines) {
    const int count = lines.count();
    // Three lines with an empty last one count as 2, and a single empty line counts as 0, so empty
    // text gives no lines.
    return lines.start(count - 1) == lines.end(count - 1) ? count - 1 : count;
}

std::string shownLine(std::wstring_view text, const MemoLines& lines, int index, int columns) {
    const std::string bytes = win32::documentBytes(text.substr(lines.start(index), lines.end(index) - lines.start(index)));
    return std::string(withinColumns(bytes, columns));
}

// `lines` must have been laid out over this same `text`, since its starts and ends are positions
// in it.
std::vector<std::string> shownLines(std::wstring_view text, const MemoLines& lines, int columns) {
    std::vector<std::string> shown;
    const int count = shownLineCount(lines);
    shown.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        shown.push_back(shownLine(text, lines, i, columns));
    }
    return shown;
}

}  // namespace

std::vector<std::string> Memo::displayLines() const { return shownLines(buffer_.text(), buffer_.lines(), columns_); }

std::function<std::vector<std::string>()> Memo::displayLinesLater() const {
    // Text and widths are captured as copies, so the function can run after the editor has changed
    // or gone and still gives the lines of this moment. The wrapping is done when it is called,
    // not here.
    return [text = buffer_.text(), wrap = buffer_.lines().columns(), columns = columns_] {
        MemoLines lines(text);
        lines.layOut(wrap);
        return shownLines(text, lines, columns);
    };
}

std::string Memo::documentBytes() const { return win32::documentBytes(buffer_.text()); }

void Memo::setDocumentBytes(std::string_view bytes) {
    std::wstring text = editorText(bytes);
    // Measured after the conversion and before buffer_ changes, so a document that is too long
    // leaves the old one in place.
    if (text.size() > MemoCapacity) {
        throwOverCapacity();
    }
    buffer_.setText(std::move(text));
    top_ = 0;
    // The scroll position, the caret's side and its goal column belonged to the old text. The side
    // must be cleared before placeCaret, because caretLine() takes one line off while it is set.
    caretAtLineEnd_ = false;
    goalColumn_ = 0;
    placeCaret();
    InvalidateRect(handle_, nullptr, FALSE);
    notifyChange();
}

LRESULT CALLBACK Memo::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The pointer that the constructor passed. Messages that come before WM_NCCREATE find no
        // Memo and get the default handling.
        auto* memo = static_cast<Memo*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        memo->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(memo));
    } else if (message == WM_NCDESTROY) {
        // Cleared before the lookup below, so neither this message nor a later one reaches the
        // object.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    auto* memo = reinterpret_cast<Memo*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return memo ? memo->handleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Memo::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A case that returns has dealt with its message; one that breaks still goes on to
    // DefWindowProcW.
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // Claims the background as erased, because paint() covers the area itself; erasing first would
    // make the text flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: layOut(); return 0;
    case WM_SETFOCUS:
        CreateCaret(handle_, nullptr, 1, lineHeight_);
        placeCaret();
        ShowCaret(handle_);
        // The selection is painted only while the editor has the focus, so gaining and losing it
        // both need a repaint.
        InvalidateRect(handle_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        DestroyCaret();
        InvalidateRect(handle_, nullptr, FALSE);
        return 0;
    // Asks dialog key handling to leave Tab, Return and the arrows to the editor; otherwise they
    // would move the focus or press a button.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_CHAR: typed(static_cast<wchar_t>(wParam)); return 0;
    case WM_KEYDOWN: keyDown(wParam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: mouse(message, lParam); return 0;
    case WM_MOUSEWHEEL:
        // One notch is 120, so 120 * 3 / 120 goes 3 lines up and -120 goes 3 down. Multiplying
        // first lets a finer wheel's step of 40 still move one line. scrollTo keeps the result
        // within the text.
        scrollTo(top_ - GET_WHEEL_DELTA_WPARAM(wParam) * WheelLines / WHEEL_DELTA);
        return 0;
    case WM_CONTEXTMENU: contextMenu(lParam); return 0;
    case WM_IME_STARTCOMPOSITION:
        // Puts the input method's window at the caret, then breaks, so that the default handling
        // still starts the composition.
        if (HIMC context = ImmGetContext(handle_)) {
            POINT caret{};
            GetCaretPos(&caret);
            COMPOSITIONFORM form{CFS_POINT, caret, {}};
            ImmSetCompositionWindow(context, &form);
            ImmReleaseContext(handle_, context);
        }
        break;
    default: return editMessage(message, wParam, lParam);
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// The edit control's own messages, as other windows and tests send them.
LRESULT Memo::editMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(buffer_.text().size());
    case WM_GETTEXT: {
        const std::size_t room = static_cast<std::size_t>(wParam);
        if (room == 0) {
            return 0;
        }
        // The room includes the closing null: with room for 4, "abcdef" is copied as "abc" and the
        // result is 3.
        const std::size_t copied = buffer_.text().copy(reinterpret_cast<wchar_t*>(lParam), room - 1);
        reinterpret_cast<wchar_t*>(lParam)[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_SETTEXT: {
        const std::wstring text = editorInput(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        // Refused whole, with the old text kept. The sender learns it from the result, as no
        // exception may leave a window procedure.
        if (text.size() > MemoCapacity) {
            return FALSE;
        }
        buffer_.setText(text);
        top_ = 0;
        placeCaret();
        InvalidateRect(handle_, nullptr, FALSE);
        notifyChange();
        return TRUE;
    }
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(buffer_.selectionStart());
        const auto end = static_cast<DWORD>(buffer_.selectionEnd());
        if (wParam) {
            *reinterpret_cast<DWORD*>(wParam) = start;
        }
        if (lParam) {
            *reinterpret_cast<DWORD*>(lParam) = end;
        }
        // The result has 16 bits for each end, so a position of 70000 is given there as 65535; the
        // pointers receive it in full.
        return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL: {
        const auto anchor = static_cast<int>(wParam);
        const auto caret = static_cast<int>(lParam);
        const std::size_t end = buffer_.text().size();
        // A negative start drops the selection and leaves the caret where it is. A negative end
        // means the end of the text, so 0 and -1 select everything.
        if (anchor < 0) {
            moveCaret(buffer_.caret(), false);
        } else {
            buffer_.select(static_cast<std::size_t>(anchor), caret < 0 ? end : static_cast<std::size_t>(caret));
            moveCaret(buffer_.caret(), true);
        }
        return 0;
    }
    case EM_REPLACESEL: {
        const std::wstring text = editorInput(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        if (fits(text)) {
            replaceSelection(text);
        }
        return 0;
    }
    case EM_CANUNDO: return buffer_.canUndo();
    case EM_EMPTYUNDOBUFFER: buffer_.forgetUndo(); return 0;
    case EM_UNDO:
    case WM_UNDO: undo(); return TRUE;
    case WM_COPY: copy(); return 0;
    case WM_CUT: cut(); return 0;
    case WM_CLEAR: replaceSelection(L""); return 0;
    case WM_PASTE: runGuarded(GetParent(handle_), [this] { paste(); }); return 0;
    case EM_GETLINECOUNT: return buffer_.lines().count();
    case EM_LINEINDEX: {
        // A negative number asks for the caret's line. It comes from caretLine(), so a caret at
        // the end of a wrapped line counts for that line and not for the next.
        const int line = static_cast<int>(wParam) < 0 ? caretLine() : static_cast<int>(wParam);
        return line < buffer_.lines().count() ? static_cast<LRESULT>(buffer_.lines().start(line)) : -1;
    }
    case EM_LINEFROMCHAR:
        return buffer_.lines().lineOf(static_cast<int>(wParam) < 0 ? buffer_.caret() : static_cast<std::size_t>(wParam));
    case EM_POSFROMCHAR: {
        const auto position = static_cast<std::size_t>(wParam);
        // The position just behind the last character is still a valid one; beyond it the answer
        // is -1.
        if (position > buffer_.text().size()) {
            return -1;
        }
        const int line = buffer_.lines().lineOf(position);
        return MAKELRESULT(buffer_.columnOf(line, position) * advance_, (line - top_) * lineHeight_);
    }
    default: return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void Memo::typed(wchar_t character) {
    // A character beyond 16 bits comes as two messages and is one "?".
    if (swallowLowSurrogate_ && isLowSurrogate(character)) {
        swallowLowSurrogate_ = false;
        return;
    }
    // U+1F600 comes as D83D and DE00: the first is typed and sets the flag, the second is then
    // dropped. The flag is set anew for the other characters, so it does not outlast the one that
    // follows.
    swallowLowSurrogate_ = isHighSurrogate(character);
    switch (character) {
    case BackspaceKey: deleteBeside(false); return;
    case CopyKey: copy(); return;
    case CutKey: cut(); return;
    case PasteKey: runGuarded(GetParent(handle_), [this] { paste(); }); return;
    case UndoKey: undo(); return;
    default: break;
    }
    // Other control keys type nothing; Tab and Return do.
    if (character < L' ' && character != L'\t' && character != L'\r' && character != L'\n') {
        return;
    }
    const std::wstring text = editorInput(std::wstring(1, character));
    // A full editor takes no more keys.
    if (!fits(text)) {
        MessageBeep(MB_OK);
        return;
    }
    replaceSelection(text, MemoBuffer::Edit::key);
}

void Memo::keyDown(WPARAM key) {
    const bool shift = keyIsDown(VK_SHIFT);
    const bool control = keyIsDown(VK_CONTROL);
    // With a selection, an arrow without Shift goes to the selection's edge and not one character
    // on: from 3 to 7, Left gives 3 and Right gives 7. Ctrl comes first and moves by words from
    // the caret.
    const bool collapse = !shift && buffer_.anchor() != buffer_.caret();
    const std::size_t caret = buffer_.caret();
    const int line = caretLine();
    const MemoLines& lines = buffer_.lines();
    switch (key) {
    case VK_LEFT:
        moveCaret(control ? buffer_.wordBefore(caret) : collapse ? buffer_.selectionStart() : buffer_.before(caret), shift);
        break;
    case VK_RIGHT:
        moveCaret(control ? buffer_.wordAfter(caret) : collapse ? buffer_.selectionEnd() : buffer_.after(caret), shift);
        break;
    case VK_UP: moveCaretVertically(-1, shift); break;
    case VK_DOWN: moveCaretVertically(1, shift); break;
    case VK_PRIOR: moveCaretVertically(-visibleLines(), shift); break;
    case VK_NEXT: moveCaretVertically(visibleLines(), shift); break;
    case VK_HOME: moveCaret(control ? 0 : lines.start(line), shift); break;
    case VK_END:
        if (control) {
            moveCaret(buffer_.text().size(), shift);
        } else {
            // The line is passed on because the end of a wrapped line can be the same position as
            // the start of the next; without it the caret would jump down a line.
            moveCaret(lines.end(line), shift, line);
        }
        break;
    case VK_DELETE:
        if (shift) {
            cut();
        } else {
            deleteBeside(true);
        }
        break;
    case VK_INSERT:
        if (control && !shift) {
            copy();
        } else if (shift && !control) {
            runGuarded(GetParent(handle_), [this] { paste(); });
        }
        break;
    default: break;
    }
}

void Memo::mouse(UINT message, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(handle_);
        // The capture keeps the mouse messages coming when the pointer leaves the window, so a
        // drag can go on past its edge.
        SetCapture(handle_);
        selecting_ = true;
        // The clicked row goes along, so a click behind the end of a wrapped line puts the caret
        // there and not at the start of the next.
        moveCaret(positionAt(point), keyIsDown(VK_SHIFT), top_ + point.y / lineHeight_);
        break;
    case WM_LBUTTONDBLCLK: {
        const std::size_t start = buffer_.wordStart(positionAt(point));
        // The anchor is set at the word's start, then the caret is drawn on to where the next word
        // begins, which makes the word the selection.
        buffer_.select(start, start);
        moveCaret(buffer_.wordAfter(start), true);
        break;
    }
    case WM_MOUSEMOVE:
        if (selecting_) {
            moveCaret(positionAt(point), true, top_ + point.y / lineHeight_);
        }
        break;
    // The button's release, the one message left of the four that handleMessage passes here.
    default:
        selecting_ = false;
        ReleaseCapture();
        break;
    }
}

void Memo::contextMenu(LPARAM lParam) {
    SetFocus(handle_);
    const bool selected = buffer_.anchor() != buffer_.caret();
    const UINT whenSelected = selected ? MF_ENABLED : MF_GRAYED;
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, buffer_.canUndo() ? MF_ENABLED : MF_GRAYED, UndoCommand, L"&Undo");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, whenSelected, CutCommand, L"Cu&t");
    AppendMenuW(menu, whenSelected, CopyCommand, L"&Copy");
    AppendMenuW(menu, IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED, PasteCommand, L"&Paste");
    AppendMenuW(menu, whenSelected, DeleteCommand, L"&Delete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_ENABLED, SelectAllCommand, L"Select &All");
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: at the caret.
        GetCaretPos(&point);
        ClientToScreen(handle_, &point);
    }
    // TPM_RETURNCMD gives the chosen command as the result and sends no WM_COMMAND, so the menu
    // can be destroyed before the command runs. A menu closed without a choice gives 0 and falls
    // to the default.
    const UINT command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, handle_, nullptr);
    DestroyMenu(menu);
    switch (command) {
    case UndoCommand: undo(); break;
    case CutCommand: cut(); break;
    case CopyCommand: copy(); break;
    case PasteCommand: runGuarded(GetParent(handle_), [this] { paste(); }); break;
    case DeleteCommand: replaceSelection(L""); break;
    case SelectAllCommand:
        buffer_.select(0, buffer_.text().size());
        moveCaret(buffer_.caret(), true);
        break;
    default: break;
    }
}

void Memo::paint() {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(handle_, &paint);
    const HGDIOBJ previous = SelectObject(context, font_);
    RECT area{};
    GetClientRect(handle_, &area);
    // Tests the top of a row, so one that is cut off at the bottom is painted too: 100 pixels with
    // lines of 15 take 7 rows, the last from 90. Rows below the text are filled, since nothing
    // else erases them.
    for (int row = 0; row * lineHeight_ < area.bottom; ++row) {
        const int line = top_ + row;
        if (line < buffer_.lines().count()) {
            paintLine(context, line, row * lineHeight_, area.right);
        } else {
            const RECT rest{0, row * lineHeight_, area.right, (row + 1) * lineHeight_};
            FillRect(context, &rest, GetSysColorBrush(COLOR_WINDOW));
        }
    }
    SelectObject(context, previous);
    EndPaint(handle_, &paint);
}

// Each character in its column, whatever the font's own advance: runs of
// the same colours at once, tabs as the gap to their stop.
void Memo::paintLine(HDC context, int line, int top, int right) {
    const MemoLines& lines = buffer_.lines();
    const std::wstring& text = buffer_.text();
    const bool focused = GetFocus() == handle_;
    const auto selected = [&](std::size_t i) {
        return focused && i >= buffer_.selectionStart() && i < buffer_.selectionEnd();
    };
    std::vector<INT> advances;
    int column = 0;
    std::size_t i = lines.start(line);
    const std::size_t end = lines.end(line);
    // Stops at the right edge; what lies beyond would not show.
    while (i < end && column * advance_ < right) {
        const bool inSelection = selected(i);
        SetTextColor(context, GetSysColor(inSelection ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(context, GetSysColor(inSelection ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const int first = column;
        std::size_t runEnd = i;
        if (text[i] == L'\t') {
            column = columnAfter(column, L'\t');
            runEnd = i + 1;
        } else {
            // A run ends at a tab, at a change of selection or at the line's end. Unselected "ab",
            // a tab and "cd" make three runs.
            while (runEnd < end && text[runEnd] != L'\t' && selected(runEnd) == inSelection) {
                ++column;
                ++runEnd;
            }
        }
        const RECT cells{first * advance_, top, column * advance_, top + lineHeight_};
        const bool tab = text[i] == L'\t';
        // One advance for each character holds them to the column grid. A tab passes no text, and
        // ETO_OPAQUE alone fills its gap, so a selected tab shows in the selection's colour.
        advances.assign(runEnd - i, advance_);
        ExtTextOutW(context, cells.left, top, ETO_OPAQUE, &cells, tab ? L"" : text.data() + i,
                    tab ? 0 : static_cast<UINT>(runEnd - i), tab ? nullptr : advances.data());
        i = runEnd;
    }
    const RECT rest{column * advance_, top, right, top + lineHeight_};
    if (rest.left < rest.right) {
        FillRect(context, &rest, GetSysColorBrush(COLOR_WINDOW));
    }
}

// Typing, deleting, cutting and pasting come through here. The capacity is not checked, so a
// caller that adds text asks fits() first.
void Memo::replaceSelection(std::wstring_view text, MemoBuffer::Edit edit) {
    buffer_.replaceSelection(text, edit);
    moveCaret(buffer_.caret(), false);
    InvalidateRect(handle_, nullptr, FALSE);
    notifyChange();
}

// Backspace or Delete: the selection, or the character beside the caret.
void Memo::deleteBeside(bool forward) {
    if (buffer_.anchor() == buffer_.caret()) {
        const std::size_t caret = buffer_.caret();
        // Selects the neighbouring character, so that one call removes either it or an existing
        // selection.
        buffer_.select(caret, forward ? buffer_.after(caret) : buffer_.before(caret));
    }
    // Still nothing selected means there was no character on that side; then the text stays and
    // the parent hears of no change.
    if (buffer_.anchor() != buffer_.caret()) {
        replaceSelection(L"", MemoBuffer::Edit::key);
    }
}

void Memo::undo() {
    if (!buffer_.canUndo()) {
        return;
    }
    buffer_.undo();
    // Extending keeps the anchor that the undo has set; otherwise the selection it restored would
    // collapse.
    moveCaret(buffer_.caret(), true);
    InvalidateRect(handle_, nullptr, FALSE);
    notifyChange();
}

// As the edit control tells its parent, so that a window that follows the
// text hears of every change.
void Memo::notifyChange() {
    // Sent, not posted, so the parent has dealt with the change before the edit returns. It comes
    // last in the methods above because the parent may read the text at once.
    SendMessageW(GetParent(handle_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle_), EN_CHANGE),
                 reinterpret_cast<LPARAM>(handle_));
}

// The stand-ins go onto the clipboard as they show, so that a paste of a
// copy gives back the same bytes.
void Memo::copy() const {
    // Without a selection the clipboard keeps what it holds.
    if (buffer_.anchor() != buffer_.caret()) {
        putOnClipboard(handle_, buffer_.selection());
    }
}

void Memo::cut() {
    if (buffer_.anchor() != buffer_.caret()) {
        copy();
        replaceSelection(L"");
    }
}

// A paste goes in whole or not at all.
void Memo::paste() {
    const std::wstring pasted = clipboardText(handle_);
    if (pasted.empty()) {
        return;
    }
    // The converted text is what goes in, so that is what has to fit.
    const std::wstring text = editorInput(pasted);
    if (!fits(text)) {
        throwOverCapacity();
    }
    replaceSelection(text);
}

bool Memo::fits(std::wstring_view text) const {
    // The selection is about to be replaced and does not count: of 1000 characters with 200
    // selected, 800 are kept.
    const std::size_t kept = buffer_.text().size() - (buffer_.selectionEnd() - buffer_.selectionStart());
    return kept + text.size() <= MemoCapacity;
}

void Memo::moveCaret(std::size_t position, bool extend, int line) {
    // Without extending, both ends go to the new position and the selection is empty.
    buffer_.select(extend ? buffer_.anchor() : position, position);
    const MemoLines& lines = buffer_.lines();
    const int holding = lines.lineOf(buffer_.caret());
    caretAtLineEnd_ = line >= 0 && line == holding - 1 && !lines.endsParagraph(line) &&
                      lines.start(holding) == buffer_.caret();
    // Comes after the flag because caretLine() depends on it.
    goalColumn_ = buffer_.columnOf(caretLine(), buffer_.caret());
    showCaretLine();
    InvalidateRect(handle_, nullptr, FALSE);
}

// Up, Down and the page keys keep to the column where the caret started.
void Memo::moveCaretVertically(int lines, bool extend) {
    // moveCaret overwrites the goal with the column it reached, so it is saved here and put back
    // below. From column 20 across a line of 5 characters, the caret returns to column 20 on the
    // next long one.
    const int goal = goalColumn_;
    // A page past either end stops at the first or last line.
    const int line = std::clamp(caretLine() + lines, 0, buffer_.lines().count() - 1);
    moveCaret(buffer_.positionAt(line, goal), extend, line);
    goalColumn_ = goal;
}

int Memo::caretLine() const {
    const int line = buffer_.lines().lineOf(buffer_.caret());
    return caretAtLineEnd_ ? line - 1 : line;
}

// The row is counted from top_, so this has to run again after scrolling as well as after the
// caret or the text has changed.
void Memo::placeCaret() {
    const int line = caretLine();
    const int column = caretAtLineEnd_ ? buffer_.columnOf(line, buffer_.lines().end(line))
                                       : buffer_.columnOf(line, buffer_.caret());
    SetCaretPos(column * advance_, (line - top_) * lineHeight_);
}

void Memo::scrollTo(int top) {
    // The last page stays full: 100 lines with 20 in view allow 80 at most. A text shorter than
    // the view stays at 0.
    top = std::clamp(top, 0, std::max(buffer_.lines().count() - visibleLines(), 0));
    if (top != top_) {
        top_ = top;
        InvalidateRect(handle_, nullptr, FALSE);
    }
    // Done even when nothing scrolled, as showCaretLine relies on it after the caret has moved.
    placeCaret();
}

void Memo::showCaretLine() {
    const int line = caretLine();
    if (line < top_) {
        scrollTo(line);
    } else if (line >= top_ + visibleLines()) {
        scrollTo(line - visibleLines() + 1);
    } else {
        placeCaret();
    }
}

int Memo::visibleLines() const {
    RECT area{};
    GetClientRect(handle_, &area);
    // Counts whole lines, so 100 pixels with lines of 15 give 6. At least 1, or the page keys
    // would not move in a very low window.
    return std::max<int>(static_cast<int>(area.bottom) / lineHeight_, 1);
}

std::size_t Memo::positionAt(POINT point) const {
    const int line = std::clamp<int>(top_ + point.y / lineHeight_, 0, buffer_.lines().count() - 1);
    // Divided as a double so that the place within a character is not lost: x of 18 with an
    // advance of 7 is about 2.57 columns.
    return buffer_.positionAt(line, static_cast<double>(point.x) / advance_);
}

}  // namespace morvanta::win32
