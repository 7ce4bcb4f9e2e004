#pragma once

#include "paper/PrintedPages.h"
#include "printer/PrintStream.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace morvanta::win32 {

// The print preview: a page at a time as the virtual printer draws it,
// fitted to the window's width; Page Up and Page Down turn the pages and
// the title says which of how many is shown. The whole stream is read for
// the page count on a thread of its own, so the editor never waits for it.
class PreviewWindow {
public:
    // `source` is asked for what Print would send whenever the window is
    // shown.
    PreviewWindow(HWND owner, std::function<PrintPreview()> source);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    // Shows the window, read afresh.
    void show();
    void showPage(int page);

    HWND handle() const { return window_; }
    int pageNumber() const { return page_; }
    // 0 until every page has been read.
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    // The page shown, as a DIB section of the virtual printer's picture.
    HBITMAP pageBitmap() const { return bitmap_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void startReading();
    void pagesRead(int generation);
    void showTitle();
    void paint();

    HWND window_ = nullptr;
    std::function<PrintPreview()> source_;
    PrintPreview print_;
    std::shared_ptr<const paper::PrintedPages> pages_;
    int page_ = 1;
    HBITMAP bitmap_ = nullptr;

    // The reading thread hands its pages over here.
    std::thread reader_;
    std::mutex handOver_;
    std::shared_ptr<const paper::PrintedPages> read_;
    int generation_ = 0;
};

}  // namespace morvanta::win32
