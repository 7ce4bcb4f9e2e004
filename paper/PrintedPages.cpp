#include "paper/PrintedPages.h"

#include <algorithm>
#include <utility>

namespace morvanta::paper {
namespace {

// Pages between two kept points: a page is never more than this many pages
// of reading away.
constexpr int CheckpointPages = 8;

// Reads on from `offset` until page `number` is done; `pagesBefore` pages
// were done before `offset`.
std::optional<Page> readToPage(Printer printer, std::string_view stream, std::size_t offset, int pagesBefore,
                               int number) {
    while (offset < stream.size()) {
        offset += printer.feedToPage(stream.substr(offset));
        for (Page& page : printer.takeFinishedPages()) {
            if (++pagesBefore == number) {
                return std::move(page);
            }
        }
    }
    printer.end();
    for (Page& page : printer.takeFinishedPages()) {
        if (++pagesBefore == number) {
            return std::move(page);
        }
    }
    return std::nullopt;
}

}  // namespace

PrintedPages::PrintedPages(std::string stream, Profile profile) : stream_(std::move(stream)) {
    Printer printer(profile);
    checkpoints_.push_back({0, 0, printer});
    std::size_t offset = 0;
    while (offset < stream_.size()) {
        offset += printer.feedToPage(std::string_view(stream_).substr(offset));
        pageCount_ += static_cast<int>(printer.takeFinishedPages().size());
        // Kept only where a page has just ended, with no line in hand.
        if (pageCount_ - checkpoints_.back().pagesBefore >= CheckpointPages && offset < stream_.size()) {
            checkpoints_.push_back({offset, pageCount_, printer});
        }
    }
    printer.end();
    pageCount_ += static_cast<int>(printer.takeFinishedPages().size());
    reports_ = printer.takeDiagnostics();
}

Page PrintedPages::page(int number) const {
    // The last point with fewer pages done than `number`.
    auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), number - 1,
                                  [](int pages, const Checkpoint& point) { return pages < point.pagesBefore; });
    const Checkpoint& start = *std::prev(after);
    return *readToPage(start.printer, stream_, start.offset, start.pagesBefore, number);
}

std::optional<Page> printPage(std::string_view stream, const Profile& profile, int number) {
    return readToPage(Printer(profile), stream, 0, 0, number);
}

std::optional<Page> printedPage(std::string_view stream, const Profile& profile, const PrintedPages* pages,
                                int number) {
    if (!pages) {
        return printPage(stream, profile, number);
    }
    if (number < 1 || number > pages->pageCount()) {
        return std::nullopt;
    }
    return pages->page(number);
}

std::optional<Area> reportArea(const Diagnostic& report, Resolution resolution, bool condensed) {
    if (report.line < 1 || report.column < 1) {
        return std::nullopt;
    }
    const int cell = condensed ? CondensedCell : PicaCell;
    const int left = LeftMargin + (report.column - 1) * cell;
    // Lines a sixth of an inch apart, as the print command leaves them.
    const int top = (report.line - 1) * SixthInch;
    return Area{left * resolution.x / UnitsPerInch, top * resolution.y / UnitsDownPerInch,
                cell * resolution.x / UnitsPerInch, SixthInch * resolution.y / UnitsDownPerInch};
}

}  // namespace morvanta::paper
