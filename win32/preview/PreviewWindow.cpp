#include "win32/preview/PreviewWindow.h"

#include "ui/ProgramTexts.h"
#include "win32/preview/PageBitmap.h"

#include <optional>
#include <string>
#include <utility>

namespace morvanta::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"TPreview";
// Posted by the reading thread: wParam is the reading's generation.
constexpr UINT PagesReadMessage = WM_APP + 20;

std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

void registerClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
}

}  // namespace

PreviewWindow::PreviewWindow(HWND owner, std::function<PrintPreview()> source) : source_(std::move(source)) {
    registerClass(&PreviewWindow::procedure);
    window_ = CreateWindowExW(0, WindowClass, wide(PreviewCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                              CW_USEDEFAULT, CW_USEDEFAULT, 700, 800, owner, nullptr, GetModuleHandleW(nullptr),
                              this);
}

PreviewWindow::~PreviewWindow() {
    if (reader_.joinable()) {
        reader_.join();
    }
    if (window_) {
        DestroyWindow(window_);
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
}

LRESULT CALLBACK PreviewWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* preview = static_cast<PreviewWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        preview->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(preview));
    }
    auto* preview = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return preview ? preview->handleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT PreviewWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_NEXT || wParam == VK_PRIOR) {
            showPage(page_ + (wParam == VK_NEXT ? 1 : -1));
            return 0;
        }
        if (wParam == VK_ESCAPE) {
            ShowWindow(window_, SW_HIDE);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closed, the window is only hidden: the editor stays as it was.
        ShowWindow(window_, SW_HIDE);
        return 0;
    case WM_SIZE: InvalidateRect(window_, nullptr, TRUE); return 0;
    case WM_PAINT: paint(); return 0;
    case PagesReadMessage: pagesRead(static_cast<int>(wParam)); return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void PreviewWindow::show() {
    print_ = source_();
    pages_.reset();
    startReading();
    showPage(page_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

void PreviewWindow::startReading() {
    if (reader_.joinable()) {
        reader_.join();
    }
    const int generation = ++generation_;
    reader_ = std::thread([this, generation, stream = print_.stream, condensed = print_.condensed] {
        auto pages = std::make_shared<const paper::PrintedPages>(stream, paper::Profile{.condensed = condensed});
        {
            const std::lock_guard lock(handOver_);
            read_ = std::move(pages);
        }
        PostMessageW(window_, PagesReadMessage, static_cast<WPARAM>(generation), 0);
    });
}

void PreviewWindow::pagesRead(int generation) {
    if (generation != generation_) {
        return;
    }
    {
        const std::lock_guard lock(handOver_);
        pages_ = std::move(read_);
    }
    if (pageCount() > 0 && page_ > pageCount()) {
        showPage(pageCount());
    }
    showTitle();
}

void PreviewWindow::showPage(int page) {
    if (page < 1 || (pages_ && page > pageCount())) {
        return;
    }
    // Before the whole stream is read, the page is read to by itself.
    std::optional<paper::Page> printed;
    if (pages_) {
        printed = pages_->page(page);
    } else {
        printed = paper::printPage(print_.stream, paper::Profile{.condensed = print_.condensed}, page);
    }
    if (!printed) {
        return;
    }
    page_ = page;
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    bitmap_ = win32::pageBitmap(paper::drawPage(*printed, {}));
    showTitle();
    InvalidateRect(window_, nullptr, TRUE);
}

void PreviewWindow::showTitle() {
    const std::string title = std::string(PreviewCaption) + " - " + previewPageText(page_, pageCount());
    SetWindowTextW(window_, wide(title).c_str());
}

void PreviewWindow::paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    BITMAP size{};
    if (bitmap_ && GetObjectW(bitmap_, sizeof size, &size) == sizeof size && size.bmWidth > 0) {
        const int width = client.right - client.left;
        const int height = static_cast<int>(static_cast<long long>(size.bmHeight) * width / size.bmWidth);
        drawPageBitmap(dc, bitmap_, RECT{0, 0, width, height});
    }
    EndPaint(window_, &paint);
}

}  // namespace morvanta::win32
