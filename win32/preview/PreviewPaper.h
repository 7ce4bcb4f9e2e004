#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"
#include "paper/Profile.h"
#include "paper/preview/PreviewZoom.h"
#include "printer/PrintStream.h"
#include "win32/preview/LatestWork.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morvanta::win32 {

// A page's picture as a DIB section, freed with its last holder.
using PageBitmapHandle = std::shared_ptr<std::remove_pointer_t<HBITMAP>>;

// The paper of what the print command would send, made, read and drawn on
// threads of their own so that the editor never waits for it. Each result
// is handed to the window's thread by posting `message` to `window`, where
// takeResults() passes it on; those of a print since replaced are dropped.
class PreviewPaper {
public:
    // How the window shows its page, for a page to be drawn at that size.
    struct Shown {
        paper::Fit fit = paper::Fit::width;
        double zoom = 1.0;
        SIZE room{0, 0};
    };

    // A page's picture, and below a zoom of 1 the same shrunk to it.
    struct Drawn {
        int page = 0;
        std::shared_ptr<const paper::Picture> picture;
        PageBitmapHandle bitmap;
        PageBitmapHandle shrunk;
        double shrunkZoom = 1.0;
    };

    struct Listener {
        std::function<void(Drawn drawn)> pageDrawn;
        // The page last drawn, shrunk to another zoom.
        std::function<void(int page, PageBitmapHandle shrunk, double zoom)> pageShrunk;
        std::function<void()> paperRead;
        std::function<void(const std::exception& error)> failed;
    };

    PreviewPaper(HWND window, UINT message, Listener listener);
    ~PreviewPaper();
    PreviewPaper(const PreviewPaper&) = delete;
    PreviewPaper& operator=(const PreviewPaper&) = delete;

    // A new print, made by `make` away from the window: page `page` is drawn
    // first, then its pages are counted and its reports read.
    void setPrint(std::function<PrintPreview()> make, int page);
    void drawPage(int page);
    void setShown(const Shown& shown) { shown_ = shown; }
    // The page whose picture this is, shrunk to `zoom`.
    void shrinkPage(int page, std::shared_ptr<const paper::Picture> picture, double zoom);
    // On the window's thread, at `message`.
    void takeResults();

    // 0 until the whole stream has been read.
    int pageCount() const { return pages_ ? pages_->pageCount() : 0; }
    bool read() const { return pages_ != nullptr; }
    // The printer's reports and the characters it lacks, by page and line.
    const std::vector<paper::Diagnostic>& reports() const { return reports_; }
    bool condensed() const { return profile_.condensed; }

private:
    void deliver(int generation, std::function<void()> result);
    // In a catch block: the error goes to the window.
    void deliverFailure(int generation);

    HWND window_;
    UINT message_;
    Listener listener_;
    int generation_ = 0;
    std::shared_ptr<const std::string> stream_;
    paper::Profile profile_;
    std::vector<LackingPlace> lacking_;
    std::shared_ptr<const paper::PrintedPages> pages_;
    std::vector<paper::Diagnostic> reports_;
    // The page last asked for, drawn once the stream is made.
    int pageWanted_ = 0;
    Shown shown_;

    std::mutex resultsLock_;
    std::vector<std::pair<int, std::function<void()>>> results_;
    // Last, so that they end before what their work uses.
    LatestWork reading_;
    LatestWork drawing_;
    LatestWork shrinking_;
};

}  // namespace morvanta::win32
