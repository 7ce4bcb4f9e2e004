/*
 * Makes, reads and draws a print on three worker threads, one each for reading, drawing and
 * shrinking, and brings their results back to the window's thread. A worker hands deliver() a
 * closure, which takeResults() later runs; members other than the results list are touched on the
 * window's thread only and so need no lock. Each print has a generation number, and a result
 * carrying an older one is dropped.
 */
#include "win32/preview/PreviewPaper.h"

#include "paper/PagePicture.h"
#include "paper/preview/PreviewReports.h"
#include "paper/preview/ShrunkPicture.h"
#include "win32/preview/PageBitmap.h"

#include <new>
#include <optional>
#include <utility>

namespace morvanta::win32 {
namespace {

PageBitmapHandle bitmapOf(const paper::Picture& picture) {
    // A failed bitmap becomes an exception, so that the worker's catch block reports it like other
    // errors.
    PageBitmapHandle bitmap(pageBitmap(picture), DeleteObject);
    if (!bitmap) {
        throw std::bad_alloc();
    }
    return bitmap;
}

}  // namespace

PreviewPaper::PreviewPaper(HWND window, UINT message, Listener listener)
    : window_(window), message_(message), listener_(std::move(listener)) {}

PreviewPaper::~PreviewPaper() = default;

void PreviewPaper::deliver(int generation, std::function<void()> result) {
    {
        // The result is stored before the message is posted, so the message finds it there.
        const std::lock_guard lock(resultsLock_);
        results_.emplace_back(generation, std::move(result));
    }
    PostMessageW(window_, message_, 0, 0);
}

void PreviewPaper::takeResults() {
    std::vector<std::pair<int, std::function<void()>>> taken;
    {
        const std::lock_guard lock(resultsLock_);
        // Swapped out so that results run without the lock and workers can go on delivering. One
        // message may take several results; the messages after it then find an empty list.
        taken.swap(results_);
    }
    for (auto& [generation, result] : taken) {
        // Compared anew for each result, as one run just before may have started another print.
        if (generation == generation_) {
            result();
        }
    }
}

void PreviewPaper::deliverFailure(int generation) {
    // The exception is kept on the worker's thread and thrown again on the window's, which gives
    // the listener the original error.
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
    // With no stream, drawPage() only notes the page it is asked for until the new stream arrives.
    stream_.reset();
    pages_.reset();
    reports_.clear();
    pageWanted_ = page;
    reading_.run([this, generation, make = std::move(make)] {
        try {
            auto print = std::make_shared<PrintPreview>(make());
            const paper::Profile profile{.condensed = print->condensed};
            auto stream = std::make_shared<const std::string>(std::move(print->stream));
            // Delivered before the pages are read, so the first page needn't wait for the rest.
            // From here on `print` belongs to the window's thread; the worker goes on with the
            // shared stream and its own profile.
            deliver(generation, [this, print, stream, profile] {
                stream_ = stream;
                profile_ = profile;
                lacking_ = std::move(print->lacking);
                // The page wanted now, which may have changed since setPrint().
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
    // Everything is captured by value on the window's thread, so the drawing thread reads no
    // member that may change. `pages` is null until the whole stream has been read.
    drawing_.run([this, generation = generation_, stream = stream_, profile = profile_, pages = pages_, page,
                  shown = shown_] {
        try {
            const std::optional<paper::Page> printed = paper::printedPage(*stream, profile, pages.get(), page);
            if (!printed) {
                // No such page: nothing is delivered, and the window keeps what it shows.
                return;
            }
            Drawn drawn;
            drawn.page = page;
            drawn.picture = std::make_shared<const paper::Picture>(paper::drawPage(*printed, {}));
            drawn.bitmap = bitmapOf(*drawn.picture);
            const paper::Picture& picture = *drawn.picture;
            drawn.shrunkZoom =
                paper::shownZoom(shown.fit, shown.zoom, shown.room.cx, shown.room.cy, picture.width, picture.height);
            if (drawn.shrunkZoom < 1.0) {
                drawn.shrunk = bitmapOf(paper::shrunkPicture(picture, drawn.shrunkZoom));
            }
            deliver(generation, [this, drawn = std::move(drawn)] { listener_.pageDrawn(drawn); });
        } catch (const std::exception&) {
            deliverFailure(generation);
        }
    });
}

void PreviewPaper::shrinkPage(int page, std::shared_ptr<const paper::Picture> picture, double zoom) {
    // The picture is shared, so it outlives a change of page while it is being shrunk.
    shrinking_.run([this, generation = generation_, page, picture = std::move(picture), zoom] {
        try {
            PageBitmapHandle shrunk = bitmapOf(paper::shrunkPicture(*picture, zoom));
            deliver(generation, [this, page, shrunk = std::move(shrunk), zoom] {
                listener_.pageShrunk(page, shrunk, zoom);
            });
        } catch (const std::exception&) {
            deliverFailure(generation);
        }
    });
}

}  // namespace morvanta::win32
