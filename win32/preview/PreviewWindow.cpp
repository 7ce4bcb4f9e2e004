/*
 * Runs the preview window: buttons and keys above, the sheet at the left and the list of reports
 * at the right. refresh() hands the source's print to the paper, whose results come back through a
 * posted message to pageDrawn(), pageShrunk(), paperRead() or failed(), all on the window's
 * thread. page_ is the page wanted and shownPage_ the one whose picture is in the view, and they
 * differ while a page is being drawn. The zoom is settled in applyZoom(), which also tells the
 * paper how to prepare the next page.
 */
#include "win32/preview/PreviewWindow.h"

#include "errors/Error.h"
#include "paper/preview/PreviewFollowing.h"
#include "paper/preview/PreviewReports.h"
#include "paper/preview/PreviewZoom.h"
#include "ui/ProgramTexts.h"
#include "win32/Application.h"
#include "win32/dialogs/Dialogs.h"
#include "win32/dialogs/WideText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvanta::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"TPreview";
// Posted by the paper's threads when a result waits.
constexpr UINT PaperResultMessage = WM_APP + 20;
constexpr UINT_PTR EditorPauseTimer = 1;

// The buttons' and keys' commands, and the children's ids.
enum : int {
    PreviousPageId = 101,
    NextPageId,
    FitWidthId,
    FitPageId,
    ActualSizeId,
    PrintId,
    CloseId,
    ZoomInId,
    ZoomOutId,
    PositionId,
    PageViewId,
    ReportsId,
};

struct Button {
    int id;
    const char* caption;
    int width;
};

// Left to right; the page's position stands between the first two.
constexpr std::array<Button, 7> Buttons = {{
    {PreviousPageId, PreviousPageCaption, 150},
    {NextPageId, NextPageCaption, 120},
    {FitWidthId, FitWidthCaption, 130},
    {FitPageId, FitPageCaption, 110},
    {ActualSizeId, ActualSizeCaption, 60},
    {PrintId, PreviewPrintCaption, 110},
    {CloseId, PreviewCloseCaption, 110},
}};

constexpr int Gap = 4;
constexpr int BarHeight = 24;
constexpr int PositionWidth = 230;
constexpr int ReportsWidth = 320;
constexpr SIZE DesignedSize{1100, 850};

void registerClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
}

// The reports are UTF-8.
std::wstring fromUtf8(const std::string& text) {
    // The first call only measures and the second converts. The length is passed, so no
    // terminating null is counted, and an empty text gives an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// Page Up and Down turn the pages; the plus sits on the "=" key, with or
// without Shift, and on the keypad; Escape closes.
HACCEL createKeys() {
    std::array<ACCEL, 9> keys = {{
        {FVIRTKEY, VK_PRIOR, static_cast<WORD>(PreviousPageId)},
        {FVIRTKEY, VK_NEXT, static_cast<WORD>(NextPageId)},
        {FVIRTKEY | FCONTROL, VK_OEM_PLUS, static_cast<WORD>(ZoomInId)},
        {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, static_cast<WORD>(ZoomInId)},
        {FVIRTKEY | FCONTROL, VK_ADD, static_cast<WORD>(ZoomInId)},
        {FVIRTKEY | FCONTROL, VK_OEM_MINUS, static_cast<WORD>(ZoomOutId)},
        {FVIRTKEY | FCONTROL, VK_SUBTRACT, static_cast<WORD>(ZoomOutId)},
        {FVIRTKEY | FCONTROL, '0', static_cast<WORD>(ActualSizeId)},
        {FVIRTKEY, VK_ESCAPE, static_cast<WORD>(CloseId)},
    }};
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

PreviewWindow::PreviewWindow(HWND owner, Source source, std::function<void()> print)
    : source_(std::move(source)), print_(std::move(print)), keys_(createKeys()) {
    registerClass(&PreviewWindow::procedure);
    // As large as designed, on a screen that has room for it.
    RECT screen{0, 0, DesignedSize.cx, DesignedSize.cy};
    // If this fails, the designed size stands in for the screen. A work area of 1024 by 728 gives
    // a window of that size, one of 1920 by 1040 gives 1100 by 850.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    CreateWindowExW(0, WindowClass, wideText(PreviewCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                    CW_USEDEFAULT, CW_USEDEFAULT, std::min(DesignedSize.cx, screen.right - screen.left),
                    std::min(DesignedSize.cy, screen.bottom - screen.top), owner, nullptr, GetModuleHandleW(nullptr),
                    this);
    // Made after the window, whose handle it needs for posting, and before buildWindow(), which
    // already asks it for the page count.
    paper_ = std::make_unique<PreviewPaper>(
        window_, PaperResultMessage,
        PreviewPaper::Listener{
            [this](PreviewPaper::Drawn drawn) { pageDrawn(std::move(drawn)); },
            [this](int page, PageBitmapHandle shrunk, double zoom) { pageShrunk(page, std::move(shrunk), zoom); },
            [this] { paperRead(); }, [this](const std::exception& error) { failed(error); }});
    buildWindow();
    setWindowKeys(window_, keys_);
}

PreviewWindow::~PreviewWindow() {
    setWindowKeys(nullptr, nullptr);
    // Its threads end first: their results go to the window.
    paper_.reset();
    // The view goes while its window still exists, so that it can take its pointer out of it;
    // DestroyWindow below then destroys that child too.
    view_.reset();
    // The window may be gone already, as Windows destroys an owned window along with its owner.
    if (IsWindow(window_)) {
        // Messages sent during DestroyWindow then go to DefWindowProcW and not to an object half
        // taken down.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Freed only now, after the keys were withdrawn above and the controls using the font are
    // gone.
    DestroyAcceleratorTable(keys_);
    DeleteObject(font_);
}

LRESULT CALLBACK PreviewWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* preview = static_cast<PreviewWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        preview->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(preview));
    }
    auto* preview = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // While paper_ is null, during creation and again during destruction, messages get the default
    // handling, since handleMessage() counts on the paper being there.
    return preview && preview->paper_ ? preview->handleMessage(message, wParam, lParam)
                                      : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT PreviewWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // The list sends other notifications under the same id; they end here and don't reach
        // command().
        if (LOWORD(wParam) == ReportsId) {
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                reportChosen();
            }
            return 0;
        }
        command(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel scrolls or zooms the sheet wherever the focus is.
        SendMessageW(view_->handle(), message, wParam, lParam);
        return 0;
    case WM_TIMER:
        if (wParam == EditorPauseTimer) {
            refresh();
        }
        return 0;
    case WM_CLOSE:
        // Closed, the window is only hidden: the editor stays as it was.
        hide();
        return 0;
    case WM_SIZE:
        // The layout comes first, as a fitted zoom is worked out from the view's new room.
        layOut();
        applyZoom();
        return 0;
    case PaperResultMessage: paper_->takeResults(); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void PreviewWindow::buildWindow() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    auto child = [&](const wchar_t* kind, const std::wstring& text, DWORD style, int id) {
        // Created at a placeholder size; layOut() gives each control its place.
        HWND made = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return made;
    };
    for (const Button& button : Buttons) {
        // Kept in the order of Buttons, so layOut() can take the width for buttons_[i] from
        // Buttons[i].
        buttons_.push_back(child(L"BUTTON", wideText(button.caption), BS_PUSHBUTTON | WS_TABSTOP, button.id));
    }
    previous_ = buttons_[0];
    next_ = buttons_[1];
    position_ = child(L"STATIC", L"", SS_CENTER | SS_CENTERIMAGE, PositionId);
    reports_ = child(L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
                     ReportsId);
    view_ = std::make_unique<PageView>(
        window_, PageViewId, [this](int steps) { zoomBy(steps); },
        [this](double zoom) {
            // Without a picture there is nothing to shrink. Otherwise the picture and shownPage_
            // belong together, which lets pageShrunk() tell whether the answer still fits the
            // sheet in view.
            if (picture_) {
                paper_->shrinkPage(shownPage_, picture_, zoom);
            }
        });
    layOut();
    showPosition();
}

void PreviewWindow::layOut() {
    RECT client{};
    GetClientRect(window_, &client);
    int x = Gap;
    // Places a control and moves x past it: the first button starts at 4, the position at 4 + 150
    // + 4 = 158, and the second button at 158 + 230 + 4 = 392.
    auto place = [&](HWND child, int width) {
        MoveWindow(child, x, Gap, width, BarHeight, TRUE);
        x += width + Gap;
    };
    place(previous_, Buttons[0].width);
    place(position_, PositionWidth);
    for (std::size_t i = 1; i < Buttons.size(); ++i) {
        place(buttons_[i], Buttons[i].width);
    }
    const int top = BarHeight + 2 * Gap;
    const int height = std::max(0L, client.bottom - top);
    // The list keeps its 320 pixels and the sheet gets the rest; in a window narrower than that,
    // the sheet gets none and the list all there is.
    const int pageWidth = std::max(0L, client.right - ReportsWidth);
    MoveWindow(view_->handle(), 0, top, pageWidth, height, TRUE);
    MoveWindow(reports_, pageWidth, top, client.right - pageWidth, height, TRUE);
}

void PreviewWindow::command(int id) {
    switch (id) {
    // Page 0 or one past the end may be asked for here; showPage() turns it down.
    case PreviousPageId: showPage(page_ - 1); break;
    case NextPageId: showPage(page_ + 1); break;
    case FitWidthId: fitWidth(); break;
    case FitPageId: fitPage(); break;
    case ActualSizeId: actualSize(); break;
    case ZoomInId: zoomBy(1); break;
    case ZoomOutId: zoomBy(-1); break;
    case PrintId: print_(); break;
    case CloseId: hide(); break;
    default: break;
    }
}

void PreviewWindow::show() {
    // Shown before refresh(), which does nothing for a hidden window.
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(view_->handle());
    refresh();
}

void PreviewWindow::hide() {
    // A refresh still pending would be pointless; show() starts one anyway.
    KillTimer(window_, EditorPauseTimer);
    ShowWindow(window_, SW_HIDE);
}

void PreviewWindow::editorChanged() {
    if (IsWindowVisible(window_)) {
        // Setting a timer that is already running starts its time anew, so the refresh waits until
        // the editor has been quiet for the whole pause.
        SetTimer(window_, EditorPauseTimer, paper::EditorPauseMs, nullptr);
    }
}

void PreviewWindow::refresh() {
    // Windows timers repeat until stopped, and one refresh per pause is enough.
    KillTimer(window_, EditorPauseTimer);
    if (!IsWindowVisible(window_)) {
        return;
    }
    // Before setPrint(), so that the page is drawn for the present fit and room.
    applyZoom();
    // source_() is called here, on the window's thread, while the function it returns runs on the
    // paper's reading thread. The old sheet stays in view until the new one is drawn.
    paper_->setPrint(source_(), page_);
    // setPrint() has emptied the reports, and the rows must not outlive them, since a row's number
    // is used as an index into them.
    SendMessageW(reports_, LB_RESETCONTENT, 0, 0);
    showPosition();
}

void PreviewWindow::showPage(int page) {
    // Until the paper is read the count is unknown and any page from 1 up is accepted; paperRead()
    // corrects one that proves too high.
    if (page < 1 || (paper_->read() && page > pageCount())) {
        return;
    }
    page_ = page;
    paper_->drawPage(page_);
    showPosition();
}

void PreviewWindow::pageDrawn(PreviewPaper::Drawn drawn) {
    // The user has turned to another page meanwhile, and its own picture will follow.
    if (drawn.page != page_) {
        return;
    }
    shownPage_ = drawn.page;
    picture_ = std::move(drawn.picture);
    view_->show(std::move(drawn.bitmap), std::move(drawn.shrunk), drawn.shrunkZoom, marksOn(shownPage_));
    // After the view has the picture, because a fit depends on its size.
    applyZoom();
    // Showing a picture clears the chosen mark, so the mark of a report selected in the list is
    // chosen again.
    reportChosen();
}

void PreviewWindow::pageShrunk(int page, PageBitmapHandle shrunk, double zoom) {
    if (page == shownPage_) {
        view_->setShrunk(std::move(shrunk), zoom);
    }
}

void PreviewWindow::paperRead() {
    const int count = pageCount();
    if (count == 0) {
        page_ = 1;
        // No page has this number, so no late shrunk picture is taken for the empty view.
        shownPage_ = 0;
        picture_.reset();
        view_->show(nullptr, nullptr, 1.0, {});
    } else if (page_ > count) {
        page_ = count;
        paper_->drawPage(page_);
    } else if (shownPage_ == page_) {
        // The page was drawn before its reports were known.
        view_->setMarks(marksOn(page_));
    }
    listReports();
    showPosition();
}

void PreviewWindow::failed(const std::exception& error) {
    // The text comes as UTF-16 and is copied unit by unit, as wchar_t holds the same units on
    // Windows.
    const std::u16string text = errorBoxText(error);
    showErrorBox(window_, std::wstring(text.begin(), text.end()));
}

void PreviewWindow::listReports() {
    std::vector<std::wstring> rows;
    for (const paper::Diagnostic& report : paper_->reports()) {
        rows.push_back(fromUtf8(paper::describe(report)));
    }
    if (rows.empty()) {
        // This single row has no report behind it; reportChosen() finds its number out of range
        // and chooses nothing.
        rows.push_back(wideText(PreviewNoReports));
    }
    // Drawing is held back while the rows change, then done once at the end.
    SendMessageW(reports_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(reports_, LB_RESETCONTENT, 0, 0);
    // A row longer than the list scrolls into view sideways.
    HDC dc = GetDC(reports_);
    // A DC from GetDC starts with the system font, and the widths must be measured in the list's
    // own.
    HGDIOBJ oldFont = SelectObject(dc, font_);
    LONG widest = 0;
    for (const std::wstring& row : rows) {
        // The list isn't sorted, so each row is added at the end and keeps the index of its
        // report.
        SendMessageW(reports_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        SIZE size{};
        GetTextExtentPoint32W(dc, row.c_str(), static_cast<int>(row.size()), &size);
        widest = std::max(widest, size.cx);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(reports_, dc);
    // A list box doesn't work out its sideways range itself. The two gaps leave a margin: a widest
    // row of 500 gives 508.
    SendMessageW(reports_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 2 * Gap), 0);
    SendMessageW(reports_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(reports_, nullptr, TRUE);
}

void PreviewWindow::reportChosen() {
    const auto& reports = paper_->reports();
    const LRESULT row = SendMessageW(reports_, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives -1 when no row is selected.
    if (row < 0 || row >= static_cast<LRESULT>(reports.size())) {
        view_->choose(-1);
        return;
    }
    const paper::Diagnostic& report = reports[static_cast<std::size_t>(row)];
    // The report's page is asked for first; pageDrawn() calls this method again once it is there,
    // and then the mark is chosen.
    if (report.page != page_) {
        showPage(report.page);
        return;
    }
    // The same call as in marksOn(), so a mark's place in this list is also its index in the view.
    // A report without a mark on the page chooses none.
    const auto marks = paper::pageMarks(reports, page_, paper_->condensed());
    const auto mark = std::find_if(marks.begin(), marks.end(), [row](const paper::PageMark& m) {
        return m.report == static_cast<std::size_t>(row);
    });
    view_->choose(mark == marks.end() ? -1 : static_cast<int>(mark - marks.begin()));
}

std::vector<paper::Area> PreviewWindow::marksOn(int page) const {
    std::vector<paper::Area> marks;
    for (const paper::PageMark& mark : paper::pageMarks(paper_->reports(), page, paper_->condensed())) {
        marks.push_back(mark.area);
    }
    return marks;
}

void PreviewWindow::showPosition() {
    const int count = pageCount();
    // A count of 0 alone could also mean that the paper is still being read.
    const bool none = paper_->read() && count == 0;
    const std::string position = none ? std::string(PreviewNoPages) : previewPageText(page_, count);
    SetWindowTextW(position_, wideText(position).c_str());
    SetWindowTextW(window_, wideText(std::string(PreviewCaption) + " - " + position).c_str());
    EnableWindow(previous_, page_ > 1);
    // While the count is unknown the next page may exist, so the button stays enabled.
    EnableWindow(next_, !paper_->read() || page_ < count);
}

void PreviewWindow::zoomBy(int steps) {
    // The fit is given up first, or applyZoom() would put the fitted zoom straight back.
    fit_ = paper::Fit::none;
    view_->setZoom(paper::zoomedBy(view_->zoom(), steps));
    applyZoom();
}

void PreviewWindow::fitWidth() {
    fit_ = paper::Fit::width;
    applyZoom();
}

void PreviewWindow::fitPage() {
    fit_ = paper::Fit::page;
    applyZoom();
}

void PreviewWindow::actualSize() {
    fit_ = paper::Fit::none;
    view_->setZoom(1.0);
    applyZoom();
}

// The next page is drawn for the zoom shown now.
void PreviewWindow::applyZoom() {
    const SIZE picture = view_->pictureSize();
    const SIZE room = view_->room();
    // Before the first page is drawn there is no size to fit, and the zoom stays as it is.
    if (picture.cx > 0 && fit_ != paper::Fit::none) {
        view_->setZoom(paper::shownZoom(fit_, view_->zoom(), room.cx, room.cy, picture.cx, picture.cy));
    }
    // Passed on even without a picture, so that the first page too is prepared for this fit and
    // room.
    paper_->setShown({fit_, view_->zoom(), room});
}

}  // namespace morvanta::win32
