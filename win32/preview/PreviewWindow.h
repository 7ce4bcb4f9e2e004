#pragma once

#include "printer/PrintStream.h"
#include "win32/preview/PageView.h"
#include "win32/preview/PreviewPaper.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvanta::win32 {

// The pages as the printer will put them on paper, a page at a time, with
// the printer's reports listed beside them and outlined on them; choosing
// a report shows its page. It follows the editor while it is open and
// leaves it as it was when it closes.
class PreviewWindow {
public:
    // What Print would send, as made later from the editor as it is now.
    using Source = std::function<std::function<PrintPreview()>()>;

    // `source` is asked whenever the editor or the pitch may have changed;
    // `print` runs the menu's Print command.
    PreviewWindow(HWND owner, Source source, std::function<void()> print);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    // Shows the window, read afresh.
    void show();
    // The editor changed: read afresh once it has been left alone a moment,
    // so that typing never waits for the paper.
    void editorChanged();
    // The pitch changed: read afresh now.
    void refresh();

    void showPage(int page);
    void zoomBy(int steps);
    void fitWidth();
    void fitPage();
    void actualSize();

    HWND handle() const { return window_; }
    HWND pageView() const { return view_->handle(); }
    // The keys of its buttons and zoom, for the message loop.
    HACCEL keys() const { return keys_; }
    int pageNumber() const { return page_; }
    // The page whose picture is shown, 0 before any.
    int shownPageNumber() const { return shownPage_; }
    // 0 until every page has been read.
    int pageCount() const { return paper_->pageCount(); }
    // The page shown, as a DIB section of the virtual printer's picture.
    HBITMAP pageBitmap() const { return view_->bitmap(); }
    double zoom() const { return view_->zoom(); }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void buildWindow();
    void layOut();
    void command(int id);
    void pageDrawn(PreviewPaper::Drawn drawn);
    void pageShrunk(int page, PageBitmapHandle shrunk, double zoom);
    void paperRead();
    void failed(const std::exception& error);
    void listReports();
    void reportChosen();
    std::vector<paper::Area> marksOn(int page) const;
    void showPosition();
    void applyZoom();
    void hide();

    HWND window_ = nullptr;
    Source source_;
    std::function<void()> print_;
    HACCEL keys_ = nullptr;
    HFONT font_ = nullptr;
    // Made once the window is, as it hands its results over through it.
    std::unique_ptr<PreviewPaper> paper_;
    int page_ = 1;
    int shownPage_ = 0;
    paper::Fit fit_ = paper::Fit::width;
    // The page shown, for it to be shrunk to another zoom.
    std::shared_ptr<const paper::Picture> picture_;

    std::vector<HWND> buttons_;
    HWND previous_ = nullptr;
    HWND next_ = nullptr;
    HWND position_ = nullptr;
    HWND reports_ = nullptr;
    std::unique_ptr<PageView> view_;
};

}  // namespace morvanta::win32
