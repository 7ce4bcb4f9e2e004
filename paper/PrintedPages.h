#pragma once

#include "paper/Diagnostic.h"
#include "paper/Page.h"
#include "paper/PagePicture.h"
#include "paper/Printer.h"
#include "paper/Profile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta::paper {

// A whole print stream on paper, for a window that shows it a page at a
// time. The stream is read once, for the page count and the reports; a page
// is printed again when it is asked for, from the nearest of the points
// that reading kept, so that a long stream's pages are never all held.
class PrintedPages {
public:
    PrintedPages(std::string stream, Profile profile);

    int pageCount() const { return pageCount_; }
    const std::vector<Diagnostic>& reports() const { return reports_; }
    // Page `number`, counting from 1; there must be that many.
    Page page(int number) const;

private:
    // The printer as it stood at `offset`, with `pagesBefore` pages done.
    struct Checkpoint {
        std::size_t offset;
        int pagesBefore;
        Printer printer;
    };

    std::string stream_;
    std::vector<Checkpoint> checkpoints_;
    int pageCount_ = 0;
    std::vector<Diagnostic> reports_;
};

// Page `number` of the stream, reading only as far as that page: for a page
// to show before the whole stream has been read. Nothing when the stream
// has fewer pages.
std::optional<Page> printPage(std::string_view stream, const Profile& profile, int number);

// Page `number` for a preview: from `pages` once the stream has been read
// through, before that read to by itself. Nothing past the last page.
std::optional<Page> printedPage(std::string_view stream, const Profile& profile, const PrintedPages* pages,
                                int number);

// Where the character a report is about lies on its page's picture, in
// pixels; nothing for a report that stands for several places.
struct Area {
    int x;
    int y;
    int width;
    int height;
};
std::optional<Area> reportArea(const Diagnostic& report, Resolution resolution, bool condensed);

}  // namespace morvanta::paper
