/*
 * Shows one page bitmap in a scrolling child window and draws the marks over it. The window
 * procedure finds its object through the window's user data and passes messages to
 * handleMessage(), where keys, wheel and scroll bars all end in scroll(), the one place that
 * changes the scrolled position. Zoom, picture size and scrolled position together decide where
 * the sheet lies, and paint() works it out anew each time. A zoom below 1 calls shrinkAsked_, and
 * the owner answers later through setShrunk().
 */
#include "win32/preview/PageView.h"

#include "win32/preview/PageBitmap.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace morvanta::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"TPreviewPage";
// Where a report's outline stands clear of its character, on screen.
constexpr int MarkClearance = 2;
constexpr COLORREF MarkColour = RGB(240, 120, 0);
constexpr COLORREF ChosenColour = RGB(220, 0, 0);
// A wheel's notch or an arrow scrolls this many pixels.
constexpr int ScrollStep = 40;

// A second view registers the class again; that call fails harmlessly, as the first registration
// stays. The class has no background brush, since paint() fills the whole client area.
void registerClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
}

// Rounds to the nearest pixel, halves away from zero: 5 at a zoom of 0.5 gives 3. The sheet and
// its marks both go through here, so they are rounded alike.
int scaled(int pixels, double zoom) { return static_cast<int>(std::lround(pixels * zoom)); }

}  // namespace

PageView::PageView(HWND parent, int id, std::function<void(int steps)> zoomAsked,
                   std::function<void(double zoom)> shrinkAsked)
    : zoomAsked_(std::move(zoomAsked)), shrinkAsked_(std::move(shrinkAsked)) {
    registerClass(&PageView::procedure);
    // The window gets its own pointer as the creation parameter, and window_ is set from inside
    // this call, because messages such as WM_SIZE are handled before it returns. The size is a
    // placeholder until the owner moves the window.
    CreateWindowExW(WS_EX_CLIENTEDGE, WindowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, 0,
                    0, 10, 10,
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
}

PageView::~PageView() {
    if (IsWindow(window_)) {
        // The window itself is left to its parent to destroy; without its pointer it falls back to
        // DefWindowProcW instead of calling a view that is gone.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

LRESULT CALLBACK PageView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* view = static_cast<PageView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<PageView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return view ? view->handleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT PageView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT painting{};
        HDC dc = BeginPaint(window_, &painting);
        paint(dc);
        EndPaint(window_, &painting);
        return 0;
    }
    // What the window shows, drawn where it is asked: the tests read it so.
    case WM_PRINTCLIENT: paint(reinterpret_cast<HDC>(wParam)); return 0;
    // Reports the background as erased, as paint() covers every pixel and erasing first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: updateScrollBars(); return 0;
    case WM_VSCROLL: scrollBy(SB_VERT, wParam); return 0;
    case WM_HSCROLL: scrollBy(SB_HORZ, wParam); return 0;
    case WM_LBUTTONDOWN: SetFocus(window_); return 0;
    // The arrows scroll the sheet; Tab leaves it for the next control.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP: scroll(SB_VERT, scrolled_.y - ScrollStep); return 0;
        case VK_DOWN: scroll(SB_VERT, scrolled_.y + ScrollStep); return 0;
        case VK_LEFT: scroll(SB_HORZ, scrolled_.x - ScrollStep); return 0;
        case VK_RIGHT: scroll(SB_HORZ, scrolled_.x + ScrollStep); return 0;
        case VK_HOME: scroll(SB_VERT, 0); return 0;
        // Past the end on purpose: scroll() clamps it to the last position.
        case VK_END: scroll(SB_VERT, shownSize().cy); return 0;
        default: break;
        }
        break;
    case WM_MOUSEWHEEL: {
        // Fine wheels send less than a notch of 120 at a time, so the turns are summed and the
        // rest is kept: three turns of 50 make 150, which is one notch with 30 left over. Turning
        // back works alike with negative values.
        wheelTurned_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = wheelTurned_ / WHEEL_DELTA;
        wheelTurned_ -= notches * WHEEL_DELTA;
        if (notches == 0) {
            return 0;
        }
        if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) {
            zoomAsked_(notches);
        } else {
            scroll(SB_VERT, scrolled_.y - notches * ScrollStep);
        }
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void PageView::show(PageBitmapHandle bitmap, PageBitmapHandle shrunk, double shrunkZoom,
                    std::vector<paper::Area> marks) {
    bitmap_ = std::move(bitmap);
    shrunk_ = std::move(shrunk);
    shrunkZoom_ = shrunkZoom;
    // Stays zero when there is no bitmap, which makes the picture 0 by 0 and leaves nothing to
    // scroll.
    BITMAP size{};
    GetObjectW(bitmap_.get(), sizeof size, &size);
    picture_ = SIZE{size.bmWidth, size.bmHeight};
    marks_ = std::move(marks);
    // The index belongs to the old marks and would point at a wrong one among the new.
    chosen_ = -1;
    updateScrollBars();
    InvalidateRect(window_, nullptr, FALSE);
}

void PageView::setShrunk(PageBitmapHandle shrunk, double zoom) {
    shrunk_ = std::move(shrunk);
    shrunkZoom_ = zoom;
    InvalidateRect(window_, nullptr, FALSE);
}

void PageView::setMarks(std::vector<paper::Area> marks) {
    marks_ = std::move(marks);
    chosen_ = -1;
    InvalidateRect(window_, nullptr, FALSE);
}

// `mark` is an index into the marks last given to show() or setMarks(). One out of range scrolls
// nothing and leaves no mark drawn stronger.
void PageView::choose(int mark) {
    chosen_ = mark;
    if (mark >= 0 && mark < static_cast<int>(marks_.size())) {
        const paper::Area& area = marks_[static_cast<std::size_t>(mark)];
        const SIZE shown = room();
        // The mark in the middle of the room, where the page lets it be.
        scroll(SB_HORZ, scaled(area.x, zoom_) - shown.cx / 2);
        scroll(SB_VERT, scaled(area.y, zoom_) - shown.cy / 2);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void PageView::setZoom(double zoom) {
    // The point in the middle of the room stays where it is.
    const SIZE shown = room();
    // The middle is kept in the picture's own pixels. With a room of 800, scrolled by 200 at a
    // zoom of 1, it is 600; at a zoom of 2 that lies at 1200, so the new position is 800. The old
    // zoom divides here and must not be 0.
    const double middleX = (scrolled_.x + shown.cx / 2.0) / zoom_;
    const double middleY = (scrolled_.y + shown.cy / 2.0) / zoom_;
    zoom_ = zoom;
    // Nothing is asked for when the shrunk picture held already fits this zoom. The comparison can
    // be exact because the zoom asked for comes back with the picture unchanged.
    if (bitmap_ && zoom_ < 1.0 && (!shrunk_ || shrunkZoom_ != zoom_)) {
        shrinkAsked_(zoom_);
    }
    // The new ranges come first, since Windows holds a scroll bar's position within its current
    // range.
    updateScrollBars();
    scroll(SB_HORZ, static_cast<int>(std::lround(middleX * zoom_ - shown.cx / 2.0)));
    scroll(SB_VERT, static_cast<int>(std::lround(middleY * zoom_ - shown.cy / 2.0)));
    InvalidateRect(window_, nullptr, FALSE);
}

SIZE PageView::room() const {
    RECT client{};
    GetClientRect(window_, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

SIZE PageView::shownSize() const { return SIZE{scaled(picture_.cx, zoom_), scaled(picture_.cy, zoom_)}; }

POINT PageView::origin() const {
    const SIZE shown = shownSize();
    const SIZE space = room();
    // A sheet narrower than the room is centred, one shorter than it stays at the top: 600 in a
    // room of 1000 starts at 200. A wider sheet starts at 0, less what is scrolled.
    return POINT{std::max(0L, (space.cx - shown.cx) / 2) - scrolled_.x, -scrolled_.y};
}

void PageView::updateScrollBars() {
    const SIZE shown = shownSize();
    const SIZE space = room();
    for (const auto& [bar, length, page] :
         {std::tuple(SB_HORZ, shown.cx, space.cx), std::tuple(SB_VERT, shown.cy, space.cy)}) {
        // The range's end is inclusive and the page counts within it: a length of 1000 with a page
        // of 300 gives 0 to 999 and a last position of 700, the same limit scroll() works out.
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, std::max(0L, length - 1),
                        static_cast<UINT>(std::max(0L, page)), 0, 0};
        SetScrollInfo(window_, bar, &info, TRUE);
    }
    // A smaller sheet or a larger room may have put the old position out of reach; scrolling to it
    // again clamps it.
    scroll(SB_HORZ, scrolled_.x);
    scroll(SB_VERT, scrolled_.y);
}

void PageView::scroll(int bar, int position) {
    const SIZE shown = shownSize();
    const SIZE space = room();
    const int most = bar == SB_HORZ ? std::max(0L, shown.cx - space.cx) : std::max(0L, shown.cy - space.cy);
    const int to = std::clamp(position, 0, most);
    LONG& at = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    if (to != at) {
        at = to;
        InvalidateRect(window_, nullptr, FALSE);
    }
    // Set even when nothing moved, so that the thumb always shows the clamped position.
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, to, 0};
    SetScrollInfo(window_, bar, &info, TRUE);
}

void PageView::scrollBy(int bar, WPARAM request) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (LOWORD(request)) {
    case SB_LINEUP: position -= ScrollStep; break;
    case SB_LINEDOWN: position += ScrollStep; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    // The request itself carries only 16 bits of the position; nTrackPos has it whole, for sheets
    // longer than that.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    scroll(bar, position);
}

void PageView::paint(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    // Drawn off screen first, so that scrolling and zooming never flicker.
    HDC canvas = CreateCompatibleDC(dc);
    // Made for `dc`, not for `canvas`: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would have no colours. The least size of 1 keeps the bitmap valid for an
    // empty client area.
    HBITMAP surface = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ oldSurface = SelectObject(canvas, surface);
    FillRect(canvas, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
    if (bitmap_) {
        const POINT at = origin();
        const SIZE shown = shownSize();
        // Until the picture shrunk to this zoom comes, one shrunk to another
        // stands in for it.
        const bool fromShrunk = shrunk_ && zoom_ < 1.0;
        drawPagePart(canvas, fromShrunk ? shrunk_.get() : bitmap_.get(),
                     RECT{at.x, at.y, at.x + shown.cx, at.y + shown.cy}, client);
        // Without a brush Rectangle draws the outline only and leaves the character under it
        // readable.
        HGDIOBJ oldBrush = SelectObject(canvas, GetStockObject(NULL_BRUSH));
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            const bool chosen = static_cast<int>(i) == chosen_;
            HPEN pen = CreatePen(PS_SOLID, chosen ? 2 : 1, chosen ? ChosenColour : MarkColour);
            HGDIOBJ oldPen = SelectObject(canvas, pen);
            const paper::Area& area = marks_[i];
            // Marks are in the full picture's pixels, also when the shrunk one is drawn. At a zoom
            // of 0.5 a mark at 100, 20 wide, runs from 48 to 62, counted from the sheet's left
            // edge.
            Rectangle(canvas, at.x + scaled(area.x, zoom_) - MarkClearance, at.y + scaled(area.y, zoom_) - MarkClearance,
                      at.x + scaled(area.x + area.width, zoom_) + MarkClearance,
                      at.y + scaled(area.y + area.height, zoom_) + MarkClearance);
            SelectObject(canvas, oldPen);
            DeleteObject(pen);
        }
        SelectObject(canvas, oldBrush);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC can't be deleted, so the old one goes back first.
    SelectObject(canvas, oldSurface);
    DeleteObject(surface);
    DeleteDC(canvas);
}

}  // namespace morvanta::win32
