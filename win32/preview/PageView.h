#pragma once

#include "paper/PrintedPages.h"
#include "win32/preview/PreviewPaper.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace morvanta::win32 {

// One sheet, scaled, in a child window that scrolls over it, with the
// places the printer reported outlined on it. The wheel scrolls; with Ctrl
// held it asks for a zoom step instead. Smaller than its pixels the sheet
// is shown from a picture shrunk to the zoom, which it asks for whenever
// the zoom changes: stretching the whole picture at each paint would keep
// the window waiting.
class PageView {
public:
    PageView(HWND parent, int id, std::function<void(int steps)> zoomAsked,
             std::function<void(double zoom)> shrinkAsked);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    HWND handle() const { return window_; }
    // `marks` in the picture's pixels; `shrunk`, drawn for `shrunkZoom`,
    // may be null.
    void show(PageBitmapHandle bitmap, PageBitmapHandle shrunk, double shrunkZoom, std::vector<paper::Area> marks);
    void setShrunk(PageBitmapHandle shrunk, double zoom);
    void setMarks(std::vector<paper::Area> marks);
    // The mark drawn stronger and scrolled into view; -1 for none.
    void choose(int mark);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    HBITMAP bitmap() const { return bitmap_.get(); }
    SIZE pictureSize() const { return picture_; }
    // The room the page has; the scroll bars always stand beside it, greyed
    // when the page fits, so that fitting it never brings one and so
    // changes the room.
    SIZE room() const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc);
    SIZE shownSize() const;
    // Where the sheet's top left corner is drawn in the window.
    POINT origin() const;
    void updateScrollBars();
    void scroll(int bar, int position);
    void scrollBy(int bar, WPARAM request);

    HWND window_ = nullptr;
    std::function<void(int steps)> zoomAsked_;
    std::function<void(double zoom)> shrinkAsked_;
    PageBitmapHandle bitmap_;
    PageBitmapHandle shrunk_;
    double shrunkZoom_ = 1.0;
    SIZE picture_{0, 0};
    std::vector<paper::Area> marks_;
    int chosen_ = -1;
    double zoom_ = 1.0;
    POINT scrolled_{0, 0};
    int wheelTurned_ = 0;
};

}  // namespace morvanta::win32
