#pragma once

#include "paper/Diagnostic.h"
#include "paper/PrintedPages.h"
#include "paper/Profile.h"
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
    struct Listener {
        std::function<void(int page, PageBitmapHandle bitmap)> pageDrawn;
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

    std::mutex resultsLock_;
    std::vector<std::pair<int, std::function<void()>>> results_;
    // Last, so that they end before what their work uses.
    LatestWork reading_;
    LatestWork drawing_;
};

}  // namespace morvanta::win32
