#pragma once

#include "paper/Diagnostic.h"

#include <array>
#include <utility>
#include <vector>

namespace morvanta::paper {

// The printer's reports as a user can read them, however long the stream:
// of each kind the first ten on a page, then how many more the page had;
// and once ten pages have shown a kind, only how many more the rest of the
// stream had.
class Reports {
public:
    static constexpr int ShownPerPage = 10;
    static constexpr int PagesShown = 10;

    void add(Diagnostic diagnostic);
    // Counts a report of `finding` on `page`: whether it is one to show.
    bool admit(Finding finding, int page);
    void show(Diagnostic diagnostic) { shown_.push_back(std::move(diagnostic)); }
    // The page is done: what it held back.
    void endPage(int page);
    // No page follows: what the pages past the first ten held back.
    void endStream();
    std::vector<Diagnostic> take();

private:
    struct Tally {
        long long onPage = 0;
        bool shownOnPage = false;
        int pagesShown = 0;
        long long heldOnPage = 0;
        long long heldLater = 0;
        int firstHeldPage = 0;
        int lastHeldPage = 0;
    };

    std::array<Tally, static_cast<std::size_t>(Finding::streamEnd) + 1> tallies_{};
    std::vector<Diagnostic> shown_;
};

}  // namespace morvanta::paper
