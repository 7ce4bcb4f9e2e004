#include "win32/preview/PreviewPaper.h"

#include "paper/PagePicture.h"
#include "paper/preview/PreviewReports.h"
#include "win32/preview/PageBitmap.h"

#include <optional>
#include <utility>

namespace morvanta::win32 {

PreviewPaper::PreviewPaper(HWND window, UINT message, Listener listener)
    : window_(window), message_(message), listener_(std::move(listener)) {}

PreviewPaper::~PreviewPaper() = default;

void PreviewPaper::deliver(int generation, std::function<void()> result) {
    {
        const std::lock_guard lock(resultsLock_);
        results_.emplace_back(generation, std::move(result));
    }
    PostMessageW(window_, message_, 0, 0);
}

void PreviewPaper::takeResults() {
    std::vector<std::pair<int, std::function<void()>>> taken;
    {
        const std::lock_guard lock(resultsLock_);
        taken.swap(results_);
    }
    for (auto& [generation, result] : taken) {
        if (generation == generation_) {
            result();
        }
    }
}

void PreviewPaper::deliverFailure(int generation) {
    deliver(generation, [this, error = std::current_exception()] {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            listener_.failed(thrown);
        }
    });
}

void PreviewPaper::setPrint(std::function<PrintPreview()> make, int page) {
    const int generation = ++generation_;
    stream_.reset();
    pages_.reset();
    reports_.clear();
    pageWanted_ = page;
    reading_.run([this, generation, make = std::move(make)] {
        try {
            auto print = std::make_shared<PrintPreview>(make());
            const paper::Profile profile{.condensed = print->condensed};
            auto stream = std::make_shared<const std::string>(std::move(print->stream));
            deliver(generation, [this, print, stream, profile] {
                stream_ = stream;
                profile_ = profile;
                lacking_ = std::move(print->lacking);
                drawPage(pageWanted_);
            });
            auto pages = std::make_shared<const paper::PrintedPages>(*stream, profile);
            deliver(generation, [this, pages = std::move(pages)] {
                pages_ = pages;
                reports_ = paper::previewReports(pages_->reports(), lacking_);
                listener_.paperRead();
            });
        } catch (const std::exception&) {
            deliverFailure(generation);
        }
    });
}

void PreviewPaper::drawPage(int page) {
    pageWanted_ = page;
    if (!stream_) {
        return;
    }
    drawing_.run([this, generation = generation_, stream = stream_, profile = profile_, pages = pages_, page] {
        try {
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
            PageBitmapHandle bitmap(pageBitmap(paper::drawPage(*printed, {})), DeleteObject);
            if (!bitmap) {
                throw std::bad_alloc();
            }
            deliver(generation, [this, page, bitmap = std::move(bitmap)] { listener_.pageDrawn(page, bitmap); });
        } catch (const std::exception&) {
            deliverFailure(generation);
        }
    });
}

}  // namespace morvanta::win32
