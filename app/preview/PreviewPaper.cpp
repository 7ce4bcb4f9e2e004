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
            if (generation == generation_) {
                result();
            }
        },
        Qt::QueuedConnection);
}

void PreviewPaper::setPrint(PrintPreview print, int page) {
    const int generation = ++generation_;
    stream_ = std::make_shared<const std::string>(std::move(print.stream));
    profile_ = paper::Profile{.condensed = print.condensed};
    pages_.reset();
    lacking_ = std::move(print.lacking);
    reports_.clear();
    drawPage(page);
    run(reading_, [this, generation, stream = stream_, profile = profile_] {
        auto pages = std::make_shared<const paper::PrintedPages>(*stream, profile);
        deliver(generation, [this, pages = std::move(pages)] {
            pages_ = pages;
            reports_ = paper::previewReports(pages_->reports(), lacking_);
            emit paperRead();
        });
    });
}

void PreviewPaper::drawPage(int page) {
    run(drawing_, [this, generation = generation_, stream = stream_, profile = profile_, pages = pages_, page] {
        // Before the whole stream is read, the page is read to by itself.
        std::optional<paper::Page> printed;
        if (pages) {
            if (page >= 1 && page <= pages->pageCount()) {
                printed = pages->page(page);
            }
        } else {
            printed = paper::printPage(*stream, profile, page);
        }
        if (!printed) {
            return;
        }
        QImage image = pageImage(paper::drawPage(*printed, {}));
        deliver(generation, [this, page, image = std::move(image)] { emit pageDrawn(page, image); });
    });
}

}  // namespace morvanta
