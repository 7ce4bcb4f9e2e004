/*
 * Turns a print into a stream, its page count, its reports and page images on two single-thread
 * pools, one reading and one drawing. setPrint raises the generation and clears the old results;
 * the reading thread then delivers the stream, which starts the drawing, and later the pages and
 * reports. Results pass through a queued call that checks the generation again on the UI thread,
 * where the shared pointers are set.
 */
#include "app/preview/PreviewPaper.h"

#include "app/preview/PageImage.h"
#include "paper/PagePicture.h"
#include "paper/preview/PreviewReports.h"

#include <optional>
#include <utility>

namespace morvanta {

PreviewPaper::PreviewPaper(QObject* parent) : QObject(parent) {
    reading_.setMaxThreadCount(1);
    drawing_.setMaxThreadCount(1);
}

// The work still running holds `this`: it must end first.
PreviewPaper::~PreviewPaper() {
    // Makes running work see itself as replaced, so that it stops at its next check and the waits
    // below are shorter.
    ++generation_;
    reading_.clear();
    drawing_.clear();
    reading_.waitForDone();
    drawing_.waitForDone();
}

void PreviewPaper::run(QThreadPool& pool, std::function<void()> work) {
    pool.clear();
    pool.start(std::move(work));
}

void PreviewPaper::deliver(int generation, std::function<void()> result) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, result = std::move(result)] {
            if (!replaced(generation)) {
                result();
            }
        },
        Qt::QueuedConnection);
}

void PreviewPaper::setPrint(PrintWork print, int page) {
    const int generation = ++generation_;
    wanted_ = page;
    stream_.reset();
    pages_.reset();
    reports_.reset();
    run(reading_, [this, generation, print = std::move(print)] { readPaper(generation, print); });
}

// On the reading thread: the stream first, for the page shown to be drawn
// while the rest is read.
void PreviewPaper::readPaper(int generation, const PrintWork& print) {
    PrintPreview made = print();
    if (replaced(generation)) {
        return;
    }
    auto stream = std::make_shared<const std::string>(std::move(made.stream));
    const paper::Profile profile{.condensed = made.condensed};
    // The page is looked up on arrival, so one asked for while the stream was being made is the
    // one drawn.
    deliver(generation, [this, stream, profile] {
        stream_ = stream;
        profile_ = profile;
        drawPage(wanted_);
    });
    auto pages = std::make_shared<const paper::PrintedPages>(*stream, profile);
    if (replaced(generation)) {
        return;
    }
    auto listed =
        std::make_shared<const std::vector<paper::Diagnostic>>(paper::previewReports(pages->reports(), made.lacking));
    deliver(generation, [this, pages = std::move(pages), listed = std::move(listed)] {
        pages_ = pages;
        reports_ = listed;
        emit paperRead();
    });
}

void PreviewPaper::drawPage(int page) {
    wanted_ = page;
    if (!stream_) {
        return;
    }
    // The stream and pages are held by the work itself, so a new print can drop them meanwhile.
    // `pages_` is still null while the stream is being read. A drawing already running for another
    // page of the same print is still delivered, which is why the signal carries the page number.
    run(drawing_, [this, generation = generation_.load(), stream = stream_, profile = profile_, pages = pages_, page] {
        const std::optional<paper::Page> printed = paper::printedPage(*stream, profile, pages.get(), page);
        if (!printed || replaced(generation)) {
            return;
        }
        QImage image = pageImage(paper::drawPage(*printed, {}));
        deliver(generation, [this, page, image = std::move(image)] { emit pageDrawn(page, image); });
    });
}

}  // namespace morvanta
